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
// - Textures: the newest of a key is kept until a newer one was handed out;
//   releaseTexture frees the key's oldest superseded one, and at most
//   kMaxSuperseded superseded ones are kept (views skip textures that a
//   newer one overtook and never report those). releaseTexture(0) and stale
//   or unknown keys are ignored.
// - A withdrawn key (its last request removed) keeps its textures for a view
//   still showing one: its next release frees them; at most kMaxWithdrawn
//   withdrawn keys are kept. Textures are freed on the server thread only.
class IMAGECORE_EXPORT TFboViewProvider : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxSuperseded = 4;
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

    // Textures held (current, superseded and withdrawn ones).
    int textureCount() const;

signals:
    // Server thread, whenever the provider has a texture for a key.
    void textureReady(uint key, int textureId, QSize size, float imageScale);

public slots:
    void emitTexture(uint key);
    void releaseTexture(uint key);

private:
    struct Slot
    {
        int requests = 0;
        QSize desiredSize; // the largest asked for; invalid = full size
        TSFbo current;
        std::deque<TSFbo> superseded; // oldest first
    };

    TSFbo copyFor(const QSize& desiredSize, const TSFbo& image) const;
    void announce(uint key, const TSFbo& texture);
    // With the lock held: moves images into the bin.
    void bin(TSFbo& image);
    void dropSlot(uint key);
    void collect();

    mutable QMutex m_mutex;
    std::map<uint, Slot> m_slots;
    std::deque<uint> m_withdrawn; // oldest first
    std::vector<TSFbo> m_bin;
};
