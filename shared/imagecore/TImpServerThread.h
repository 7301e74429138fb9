#pragma once

#include "ImagecoreExport.h"

#include <QSemaphore>
#include <QSize>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFunctions_3_3_Core;
class TDrawObserver;
class TFboViewProvider;
class TSFbo;
class TSMat;

// The image-server thread: every worker and every GL call of the core and the
// modules runs here, with the server's own OpenGL 3.3 core context current
// (shared with Qt Quick through the global share context).
//
// - Requests come from the process-wide request queue, one at a time; between
//   requests the thread drains the queued GL deletions and serves its event
//   loop (queued calls from the views). No request re-enters the event loop.
// - A request that throws is caught and logged here as the last resort; the
//   thread never dies (effect requests turn it into an error result first).
// - Workers belong to the thread: created at an owner's first request,
//   destroyed here when the owner goes or the server stops.
// - Stopping drops queued requests, asks the running one to end early (an
//   interruption request of the thread), waits for it, then destroys
//   workers, the views' textures, cached images and GL objects with the
//   context current.
class IMAGECORE_EXPORT TImpServerThread : public QThread
{
    Q_OBJECT

public:
    explicit TImpServerThread(QObject* parent = nullptr);
    ~TImpServerThread() override;

    // GUI thread. Creates the surface and the context and starts the thread;
    // false when no OpenGL 3.3 core context can be made. ready() or failed()
    // follows from the server thread.
    bool startServer();
    // GUI thread. Idempotent.
    void stopServer();

    // The running server (null while none runs).
    static TImpServerThread* current();

    // Server thread: the owner's worker, made by create() at the first call.
    QObject* worker(uint owner, const std::function<QObject*()>& create);
    void destroyWorker(uint owner);

    // Filled once the context is current; "" / 0 / null before.
    static QString openGLInfo();
    static QString gpuRenderer();
    static int glMaxTextureSize();
    static QOpenGLFunctions_3_3_Core* glFuncs();

    // Server thread: hands a copy of the image to the view with this uid (see
    // TDrawTextureBase); without such a view nothing is drawn. Each call is
    // told to the draw observer, when one is set.
    static void drawToView(uint viewUid, const TSFbo& image);
    // Any thread: the one draw observer (null: none, the default). Once this
    // returns, the observer it replaced is called no more.
    static void setDrawObserver(TDrawObserver* observer);
    static TDrawObserver* drawObserver();

    // Any thread: runs fn on the server thread, queued, between requests;
    // dropped when no server runs.
    static void invokeOnServer(const std::function<void()>& fn);
    // Any thread (the GUI thread above all): this reference to the pixels is
    // dropped on the server thread, so giving back the pages of a
    // full-resolution image, when it is the last one, never holds up the
    // caller; dropped here when no server runs.
    static void releaseOnServer(TSMat image);

    // The server thread's provider of node frame buffers; null while no server
    // exists. Set and cleared on the GUI thread (where the views read it); the
    // server's node renders read it too, the one in hand while a stop clears it.
    static std::atomic<TFboViewProvider*> m_fboViewProvider_p;

signals:
    void ready();
    void failed(const QString& message);

protected:
    void run() override;

private:
    bool setUpContext();
    void processNext();
    void releaseAll();

    std::unique_ptr<QOffscreenSurface> m_surface;
    QOpenGLContext* m_context = nullptr; // lives on the server thread, deleted there
    QObject* m_dispatcher = nullptr;     // server-thread object receiving queued work
    TFboViewProvider* m_provider = nullptr; // lives on the server thread, deleted there
    QSemaphore m_startedUp;
    bool m_stopped = false;
    std::map<uint, std::unique_ptr<QObject>> m_workers;
};
