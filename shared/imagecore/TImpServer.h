#pragma once

#include "ImagecoreExport.h"

#include <QQuickItem>
#include <QString>
#include <memory>

class QOpenGLFunctions_3_3_Core;
class TImpServerThread;

// The image server as a QML item (main.qml declares one). Completing the item
// starts the server thread with its own OpenGL 3.3 core context, shared with
// Qt Quick; isReady turns true, queued, once that context is current there.
// Without QML, construct one and call componentComplete() (public for that).
//
// The server stops when the item goes or at Imagecore::shutDown(), whichever
// comes first; after shutDown() no server starts again.
class IMAGECORE_EXPORT TImpServer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool isReady READ isReady NOTIFY isReadyChanged)
    Q_PROPERTY(QString openGLInfo READ openGLInfo NOTIFY isReadyChanged)

public:
    explicit TImpServer(QQuickItem* parent = nullptr);
    ~TImpServer() override;

    bool isReady() const { return m_isReady; }
    // "GL_VENDOR | GL_RENDERER | GL_VERSION | GLSL version"; "" before ready.
    QString openGLInfo() const;

    static QString gpuRenderer();
    static int glMaxTextureSize();
    static int cpuRamKB();
    // The server context's function table; valid on the server thread.
    static QOpenGLFunctions_3_3_Core* glFuncs();

    void componentComplete() override;

signals:
    void isReadyChanged();

private:
    void setReady();

    std::unique_ptr<TImpServerThread> m_thread;
    bool m_isReady = false;
};
