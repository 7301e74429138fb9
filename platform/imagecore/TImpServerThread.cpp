#include "TImpServerThread.h"

#include "GLCache.h"
#include "GLProg.h"
#include "Imagecore.h"
#include "ImagecoreInternal.h"
#include "TDrawObserver.h"
#include "TDrawTextureRegistry.h"
#include "TFboViewProvider.h"
#include "TImpRequestQueue.h"
#include "TGLDriverLock.h"
#include "TSFbo.h"
#include "TSMat.h"
#include "TSceneGraphDriverLock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMutex>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <exception>

std::atomic<TFboViewProvider*> TImpServerThread::m_fboViewProvider_p{nullptr};

namespace {

// The draw observer: read with one load where none is set; the mutex is held
// while it is called or replaced.
struct DrawObserverSlot
{
    QMutex mutex;
    std::atomic<TDrawObserver*> observer{nullptr};
};

DrawObserverSlot& drawObserverSlot()
{
    static DrawObserverSlot slot;
    return slot;
}

void tellDrawObserver(uint viewUid, const TSFbo& image)
{
    DrawObserverSlot& slot = drawObserverSlot();
    if (!slot.observer.load(std::memory_order_acquire))
        return;
    QMutexLocker lock(&slot.mutex);
    if (TDrawObserver* const observer = slot.observer)
        observer->drawn(viewUid, image);
}

// What the running server learnt of its GL implementation; read from any thread.
struct ServerInfo
{
    QMutex mutex;
    TImpServerThread* current = nullptr;
    QObject* dispatcher = nullptr; // set while the server's event loop runs
    QString openGLInfo;
    QString renderer;
    int maxTextureSize = 0;
    QOpenGLFunctions_3_3_Core* funcs = nullptr;
};

ServerInfo& info()
{
    static ServerInfo serverInfo;
    return serverInfo;
}

// An image on its way to the server's event loop, which deletes the event
// (and with it the image) on the server thread once delivered. A queued
// call would not do: its slot object may lose its last reference on the
// caller's thread, when the call has run before invokeMethod returns.
class ReleaseEvent : public QEvent
{
public:
    explicit ReleaseEvent(TSMat image)
        : QEvent(type())
        , m_image(std::move(image))
    {
    }

private:
    static Type type()
    {
        static const Type registered = Type(registerEventType());
        return registered;
    }

    TSMat m_image;
};

// Everything the server thread runs reaches it as an event to this object:
// each one draws under the driver lock.
class Dispatcher : public QObject
{
public:
    bool event(QEvent* e) override
    {
        const TGLDriverLock::Section gl;
        return QObject::event(e);
    }
};

QString glString(QOpenGLFunctions_3_3_Core* f, GLenum name)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(f->glGetString(name)));
}

} // namespace

TImpServerThread::TImpServerThread(QObject* parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("TImpServerThread"));
}

TImpServerThread::~TImpServerThread()
{
    stopServer();
}

bool TImpServerThread::startServer()
{
    if (isRunning() || m_stopped)
        return isRunning();
    // The program's default format is 3.3 core; a host that set none still gets it.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    if (format.profile() != QSurfaceFormat::CoreProfile || format.version() < qMakePair(3, 3)) {
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
    }
    m_surface = std::make_unique<QOffscreenSurface>();
    m_surface->setFormat(format);
    m_surface->create();

    m_context = new QOpenGLContext;
    m_context->setFormat(format);
    m_context->setShareContext(QOpenGLContext::globalShareContext());
    const QSurfaceFormat f = m_context->create() ? m_context->format() : QSurfaceFormat();
    if (f.profile() != QSurfaceFormat::CoreProfile || f.version() < qMakePair(3, 3)) {
        qWarning() << "TImpServerThread::startServer() - ERROR: no OpenGL 3.3 core context:" << f;
        delete m_context;
        m_context = nullptr;
        m_surface.reset();
        return false;
    }
    m_context->moveToThread(this);
    m_provider = new TFboViewProvider;
    m_provider->moveToThread(this);
    m_fboViewProvider_p = m_provider;
    TSceneGraphDriverLock::install();
    {
        QMutexLocker lock(&info().mutex);
        info().current = this;
    }
    start();
    return true;
}

void TImpServerThread::run()
{
    if (!setUpContext()) {
        delete m_context; // on its own thread
        m_context = nullptr;
        {
            QMutexLocker lock(&info().mutex);
            info().current = nullptr;
        }
        m_startedUp.release();
        emit failed(QStringLiteral("cannot make the server's OpenGL context current"));
        return;
    }
    Dispatcher dispatcher;
    m_dispatcher = &dispatcher;
    {
        QMutexLocker lock(&info().mutex);
        info().dispatcher = &dispatcher;
    }
    TImpRequestQueue& queue = TImpRequestQueue::instance();
    const auto wakeUp = [this] {
        QMetaObject::invokeMethod(m_dispatcher, [this] { processNext(); }, Qt::QueuedConnection);
    };
    queue.setWakeUp(wakeUp);
    // Requests queued before the server was ready.
    for (int i = queue.size(); i > 0; --i)
        wakeUp();
    m_startedUp.release();
    emit ready();
    exec();
    {
        QMutexLocker lock(&info().mutex);
        info().dispatcher = nullptr;
    }
    m_dispatcher = nullptr;
}

bool TImpServerThread::setUpContext()
{
    if (!m_context->makeCurrent(m_surface.get())) {
        qWarning() << "TImpServerThread::run() - ERROR: makeCurrent failed";
        return false;
    }
    auto* f = m_context->versionFunctions<QOpenGLFunctions_3_3_Core>();
    if (!f || !f->initializeOpenGLFunctions()) {
        qWarning() << "TImpServerThread::run() - ERROR: cannot resolve the OpenGL 3.3 core functions";
        return false;
    }
    GLint maxTextureSize = 0;
    f->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    QMutexLocker lock(&info().mutex);
    info().renderer = glString(f, GL_RENDERER);
    info().openGLInfo = glString(f, GL_VENDOR) + " | " + info().renderer + " | " + glString(f, GL_VERSION)
                        + " | GLSL " + glString(f, GL_SHADING_LANGUAGE_VERSION);
    info().maxTextureSize = maxTextureSize;
    info().funcs = f;
    qDebug() << "TImpServerThread::run() - ready:" << info().openGLInfo << "max texture" << maxTextureSize;
    return true;
}

void TImpServerThread::processNext()
{
    TImpRequest request;
    if (!TImpRequestQueue::instance().takeNext(request))
        return; // dropped or coalesced after its wake-up was posted
    try {
        request.run();
    } catch (const std::exception& e) {
        qWarning() << "TImpServerThread::processNext() - ERROR: request" << request.tag << "threw:" << e.what();
    } catch (...) {
        qWarning() << "TImpServerThread::processNext() - ERROR: request" << request.tag << "threw";
    }
    // A request may leave a frame buffer bound or blending on after an error.
    if (auto* f = glFuncs()) {
        f->glBindFramebuffer(GL_FRAMEBUFFER, m_context->defaultFramebufferObject());
        f->glDisable(GL_BLEND);
    }
    Imagecore::detail::drainGLQueue();
}

QObject* TImpServerThread::worker(uint owner, const std::function<QObject*()>& create)
{
    auto it = m_workers.find(owner);
    if (it != m_workers.end())
        return it->second.get();
    QObject* created = create();
    if (created)
        m_workers[owner].reset(created);
    return created;
}

void TImpServerThread::destroyWorker(uint owner)
{
    m_workers.erase(owner);
    Imagecore::detail::drainGLQueue();
}

void TImpServerThread::stopServer()
{
    if (m_stopped || !m_surface)
        return;
    if (QThread::currentThread() == this) {
        qWarning() << "TImpServerThread::stopServer() - ERROR: called on the server thread";
        return;
    }
    m_stopped = true;
    m_fboViewProvider_p = nullptr;
    // A preview watcher waiting in the request in hand returns.
    requestInterruption();
    TImpRequestQueue& queue = TImpRequestQueue::instance();
    queue.setWakeUp({});
    queue.close();
    m_startedUp.acquire();
    if (m_dispatcher) {
        // Runs after the request in hand: the event loop serves one thing at a time.
        QMetaObject::invokeMethod(m_dispatcher, [this] { releaseAll(); }, Qt::BlockingQueuedConnection);
        quit();
    }
    wait();
    delete m_provider; // only when the server never ran: releaseAll deletes it
    m_provider = nullptr;
    m_surface.reset();
    {
        QMutexLocker lock(&info().mutex);
        if (info().current == this)
            info().current = nullptr;
        info().funcs = nullptr;
    }
    if (!Imagecore::isShutDown())
        queue.reopen();
    qDebug() << "TImpServerThread::stopServer() - stopped";
}

void TImpServerThread::releaseAll()
{
    {
        QMutexLocker lock(&info().mutex);
        info().dispatcher = nullptr; // nothing queued from now on runs
    }
    delete m_provider;
    m_provider = nullptr;
    TDrawTextureRegistry::instance().releaseAll();
    m_workers.clear();
    GLCache::clear();
    Imagecore::detail::drainGLQueue();
    {
        QMutexLocker lock(&info().mutex);
        info().funcs = nullptr;
    }
    m_context->doneCurrent();
    delete m_context;
    m_context = nullptr;
}

TImpServerThread* TImpServerThread::current()
{
    QMutexLocker lock(&info().mutex);
    return info().current;
}

QString TImpServerThread::openGLInfo()
{
    QMutexLocker lock(&info().mutex);
    return info().openGLInfo;
}

QString TImpServerThread::gpuRenderer()
{
    QMutexLocker lock(&info().mutex);
    return info().renderer;
}

int TImpServerThread::glMaxTextureSize()
{
    QMutexLocker lock(&info().mutex);
    return info().maxTextureSize;
}

QOpenGLFunctions_3_3_Core* TImpServerThread::glFuncs()
{
    QMutexLocker lock(&info().mutex);
    return info().funcs;
}

void TImpServerThread::drawToView(uint viewUid, const TSFbo& image)
{
    if (viewUid == 0 || image.isEmpty())
        return;
    tellDrawObserver(viewUid, image);
    TDrawTextureRegistry& views = TDrawTextureRegistry::instance();
    if (!views.hasView(viewUid))
        return;
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    if (!f) {
        qWarning() << "TImpServerThread::drawToView() - ERROR: no current OpenGL context";
        return;
    }
    // A copy of the view's own: the worker may go on drawing into the image
    // (drawPreview) or reuse it for the next request.
    const TSFbo copy = image.clone();
    if (copy.isEmpty())
        return;
    // Complete before the render thread's context samples it.
    f->glFinish();
    views.handOver(viewUid, copy);
}

void TImpServerThread::setDrawObserver(TDrawObserver* observer)
{
    DrawObserverSlot& slot = drawObserverSlot();
    QMutexLocker lock(&slot.mutex);
    slot.observer = observer;
}

TDrawObserver* TImpServerThread::drawObserver()
{
    return drawObserverSlot().observer;
}

void TImpServerThread::invokeOnServer(const std::function<void()>& fn)
{
    QMutexLocker lock(&info().mutex);
    if (info().dispatcher)
        QMetaObject::invokeMethod(info().dispatcher, fn, Qt::QueuedConnection);
}

void TImpServerThread::releaseOnServer(TSMat image)
{
    if (image.isEmpty())
        return;
    QMutexLocker lock(&info().mutex);
    // Moved into the event: no copy stays behind with the caller.
    if (info().dispatcher)
        QCoreApplication::postEvent(info().dispatcher, new ReleaseEvent(std::move(image)));
}
