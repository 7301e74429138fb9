#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QSize>
#include <QString>
#include <memory>

class TFboViewHandOver;
class TFboViewProvider;

// Shows one frame buffer of a node as the image server renders it: QML names
// it by nodeUid, fboId and tag; the view registers a request under the
// provider's key for that triple and shows each texture the provider hands
// over for it, scaled into the item.
//
// Threads: the provider announces textures on the server thread; they reach
// the view queued, on the GUI thread, and the view takes a hold on each one
// for its node's key and keeps it in the hand-over (under its mutex). The
// node (render thread) swaps the texture in before each frame and ends the
// hold of every texture it drops, queued to the provider; the view ends
// those of offers the node never took. No call crosses into an object
// another thread may delete: the hand-over is shared by view and node.
// Once the server freed textures, the window draws once more: the driver
// keeps a freed texture's memory until each context that sampled it flushes.
class TFboView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int nodeUid READ nodeUid WRITE setNodeUid NOTIFY nodeUidChanged)
    Q_PROPERTY(QString fboId READ fboId WRITE setFboId NOTIFY fboIdChanged)
    Q_PROPERTY(QString tag READ tag WRITE setTag NOTIFY tagChanged)
    Q_PROPERTY(QSize desiredSize READ desiredSize WRITE setDesiredSize NOTIFY desiredSizeChanged)
    Q_PROPERTY(float imageScale READ imageScale NOTIFY imageScaleChanged)

public:
    explicit TFboView(QQuickItem* parent = nullptr);
    ~TFboView() override;

    int nodeUid() const { return m_nodeUid; }
    void setNodeUid(int nodeUid);
    QString fboId() const { return m_fboId; }
    void setFboId(const QString& fboId);
    QString tag() const { return m_tag; }
    void setTag(const QString& tag);
    QSize desiredSize() const { return m_desiredSize; }
    void setDesiredSize(const QSize& desiredSize);
    float imageScale() const { return m_imageScale; }

    // The provider key of the current request; 0 before the first.
    uint key() const { return m_key; }

signals:
    void nodeUidChanged(int nodeUid);
    void fboIdChanged(QString fboId);
    void tagChanged(QString tag);
    void desiredSizeChanged(QSize desiredSize);
    void imageScaleChanged(float imageScale);
    void requestTexture(uint key);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

protected slots:
    void setImageSizeScale(QSize size, float scale);

private slots:
    // GUI thread, queued from the provider's textureReady.
    void newTexture(uint destKey, int id, QSize size, float imageScale);
    // GUI thread, queued from the provider's texturesFreed.
    void flushWindow();

private:
    void updateKey();
    // Connects to the provider now running (a restarted server has a new one).
    void connectProvider(TFboViewProvider* provider);
    // The running provider if it is the one the current request went to, else null.
    TFboViewProvider* registeredProvider() const;
    // Ends the hold of an offer the node has not taken.
    void releaseUntaken(TFboViewProvider* provider);

    int m_nodeUid = 0;
    QString m_fboId;
    QString m_tag;
    uint m_key = 0;
    float m_imageScale = 1.f;
    QSize m_desiredSize{-1, -1};
    std::shared_ptr<TFboViewHandOver> m_handOver;
    TFboViewProvider* m_provider = nullptr; // the one connected below; compared, never called
    QMetaObject::Connection m_textureReady;
    QMetaObject::Connection m_requestTexture;
    QMetaObject::Connection m_texturesFreed;
};
