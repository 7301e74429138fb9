#include "TImpServer.h"

#include "Imagecore.h"
#include "ImagecoreInternal.h"
#include "TImpServerThread.h"

#include <QDebug>
#include <QMetaObject>
#include <mutex>
#include <unistd.h>

namespace {

void registerServerShutDown()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Imagecore::detail::addShutDownHook([] {
            if (TImpServerThread* server = TImpServerThread::current())
                server->stopServer();
        });
    });
}

} // namespace

TImpServer::TImpServer(QQuickItem* parent)
    : QQuickItem(parent)
{
}

TImpServer::~TImpServer() = default;

QString TImpServer::openGLInfo() const
{
    return TImpServerThread::openGLInfo();
}

QString TImpServer::gpuRenderer()
{
    return TImpServerThread::gpuRenderer();
}

int TImpServer::glMaxTextureSize()
{
    return TImpServerThread::glMaxTextureSize();
}

int TImpServer::cpuRamKB()
{
    const long long pages = sysconf(_SC_PHYS_PAGES);
    const long long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? int(pages * pageSize / 1024) : 0;
}

QOpenGLFunctions_3_3_Core* TImpServer::glFuncs()
{
    return TImpServerThread::glFuncs();
}

void TImpServer::componentComplete()
{
    QQuickItem::componentComplete();
    if (Imagecore::isShutDown()) {
        qWarning() << "TImpServer::componentComplete() - ERROR: the core is shut down; no server starts";
        return;
    }
    registerServerShutDown();
    if (TImpServerThread* running = TImpServerThread::current()) {
        // One server per process: a second item reports the running one.
        if (TImpServerThread::glFuncs())
            QMetaObject::invokeMethod(this, &TImpServer::setReady, Qt::QueuedConnection);
        else
            connect(running, &TImpServerThread::ready, this, &TImpServer::setReady, Qt::QueuedConnection);
        return;
    }
    m_thread = std::make_unique<TImpServerThread>();
    connect(m_thread.get(), &TImpServerThread::ready, this, &TImpServer::setReady, Qt::QueuedConnection);
    connect(m_thread.get(), &TImpServerThread::failed, this, [](const QString& message) {
        qWarning() << "TImpServer::componentComplete() - ERROR:" << message;
    });
    if (!m_thread->startServer())
        m_thread.reset();
}

void TImpServer::setReady()
{
    if (m_isReady)
        return;
    m_isReady = true;
    emit isReadyChanged();
}
