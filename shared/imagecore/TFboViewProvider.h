#pragma once

#include "ImagecoreExport.h"
#include "TSFbo.h"

#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <deque>
#include <map>
#include <vector>

// Frame buffers of nodes for the frame-buffer views, by key. Lives on the
// server thread (TImpServerThread::m_fboViewProvider_p); views register
// requests from the GUI thread and reach the slots by queued connections.
//
// - publish() copies the image into a texture of the provider's own (scaled
//   down to fit the largest desired size of the key's requests, never up),
//   finishes it and announces it by textureReady. Keys nobody requests are
//   not kept: a view registers before its node renders for it.
// - Textures: each key keeps its newest one. A view that takes an announced
//   texture holds it (holdTexture, refused once a newer one replaced it and
//   nobody holds it) until its node no longer shows it (releaseTexture, once
//   per hold). A texture is freed once it is neither the newest of its key
//   nor held, so no view ever shows a freed texture.
// - A withdrawn key (its last request removed) keeps its newest texture for
//   a repeated request, until the last hold on that texture ends; at most
//   kMaxWithdrawn withdrawn keys are kept. Textures are freed on the server
//   thread only. The driver keeps the memory of a freed texture that another
//   context sampled until that context flushes: texturesFreed asks the views
//   for a frame of their windows.
class IMAGECORE_EXPORT TFboViewProvider : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxWithdrawn = 8;

    explicit TFboViewProvider(QObject* parent = nullptr);
    ~TFboViewProvider() override;

    // Equal triples give equal keys; any thread.
    static uint key(const QString& tag, int nodeUid, const QString& fboId);

    // Any thread (views: GUI thread). Every insertReq is matched by one removeReq.
    void insertReq(uint key, QSize desiredSize);
    void removeReq(uint key);
    bool hasRequest(uint key) const;

    // Server thread: the frame buffer the node rendered for the key.
    void publish(uint key, const TSFbo& image);

    // Any thread (views: GUI thread): one hold on a texture announced for
    // the key; false when it is gone or going.
    bool holdTexture(uint key, int textureId);

signals:
    // Server thread, whenever the provider has a texture for a key.
    void textureReady(uint key, int textureId, QSize size, float imageScale);
    // Server thread, once textures were freed.
    void texturesFreed();

public slots:
    void emitTexture(uint key);
    // Any thread: ends one hold; unknown textures are ignored.
    void releaseTexture(int textureId);

private:
    struct Slot
    {
        int requests = 0;
        QSize desiredSize; // the largest asked for; invalid = full size
        TSFbo current;
    };

    struct Held
    {
        TSFbo image;
        uint key = 0; // announced for
        int holds = 0;
    };

    TSFbo copyFor(const QSize& desiredSize, const TSFbo& image) const;
    void announce(uint key, const TSFbo& texture);
    // With the lock held: moves images into the bin.
    void bin(TSFbo& image);
    void dropSlot(uint key);
    void collect();
    // Frees the bin's textures; false when it was empty.
    bool emptyBin();
    // Empties the bin on the server thread, from any thread.
    void collectOnServer();

    mutable QMutex m_mutex;
    std::map<uint, Slot> m_slots;
    std::map<GLuint, Held> m_held; // by texture name
    std::deque<uint> m_withdrawn; // oldest first
    std::vector<TSFbo> m_bin;
};
