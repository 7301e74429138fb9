#include "TSceneGraphDriverLock.h"

#include "TGLDriverLock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPointer>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGNode>
#include <QThread>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgcontext_p.h>

namespace {

// Posted to a render thread after a frame's rendering; whether it runs or not,
// the render thread deletes it before it sleeps or starts the next frame.
class LetGoWhenDone : public QRunnable
{
public:
    void run() override {}
    ~LetGoWhenDone() override { TGLDriverLock::release(); }
};

// Set while a render thread releases a scene graph: the thread holds on until
// it has let go of its context (or ends).
thread_local bool t_stopping = false;

} // namespace

// Put first among the nodes a window's scene graph release deletes, so the
// render thread holds before it deletes the others.
class TSceneGraphDriverLock::ReleaseStarts : public QSGNode
{
public:
    explicit ReleaseStarts(TSceneGraphDriverLock* hook)
        : m_hook(hook)
    {
    }
    ~ReleaseStarts() override
    {
        if (m_hook)
            m_hook->frameStarts();
    }

private:
    QPointer<TSceneGraphDriverLock> m_hook; // gone with the application
};

void TSceneGraphDriverLock::install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [app] {
        if (app->findChild<TSceneGraphDriverLock*>(QString(), Qt::FindDirectChildrenOnly))
            return;
        auto* hook = new TSceneGraphDriverLock(app);
        app->installEventFilter(hook);
        for (QWindow* window : QGuiApplication::allWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window))
                hook->watch(quick);
        }
    }, QThread::currentThread() == app->thread() ? Qt::DirectConnection : Qt::QueuedConnection);
}

TSceneGraphDriverLock::TSceneGraphDriverLock(QObject* parent)
    : QObject(parent)
{
}

bool TSceneGraphDriverLock::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWindowType())
        return false;
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window)
        return false;
    // Shown before it is exposed, so before its first frame.
    if (event->type() == QEvent::Show)
        watch(window);
    if (m_watched.contains(window))
        checkNotHeld(window, event);
    return false;
}

bool TSceneGraphDriverLock::hasRenderThread(QQuickWindow* window) const
{
    // The render context lives on the render thread from its start to its end.
    const QSGRenderContext* context = QQuickWindowPrivate::get(window)->context;
    return context && context->thread() != thread();
}

void TSceneGraphDriverLock::checkNotHeld(QQuickWindow* window, QEvent* event) const
{
    if (!TGLDriverLock::held())
        return;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Expose:
    case QEvent::UpdateRequest:
    case QEvent::Close:
    case QEvent::DeferredDelete:
        break;
    default:
        return;
    }
    if (!hasRenderThread(window))
        return;
    qCritical() << "TSceneGraphDriverLock: the GUI thread holds the driver lock at" << event->type() << "of"
                << window << "which waits for its render thread";
    Q_ASSERT_X(false, "TSceneGraphDriverLock", "the GUI thread waits for a render thread while it holds the driver lock");
}

void TSceneGraphDriverLock::watch(QQuickWindow* window)
{
    if (m_watched.contains(window))
        return;
    m_watched.insert(window);
    connect(window, &QObject::destroyed, this, [this, window] { m_watched.remove(window); });
    // Held from the synchronisation on: the render thread deletes the
    // textures let go during it before it renders.
    connect(window, &QQuickWindow::sceneGraphInitialized, this, &TSceneGraphDriverLock::frameStarts, Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeSynchronizing, this, &TSceneGraphDriverLock::frameStarts, Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeRendering, this, &TSceneGraphDriverLock::frameStarts, Qt::DirectConnection);
    connect(window, &QQuickWindow::afterRendering, this, [this, window] { renderingEnds(window); }, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &TSceneGraphDriverLock::frameEnds, Qt::DirectConnection);
    connect(window, &QQuickWindow::sceneGraphAboutToStop, this, [this, window] { stopStarts(window); }, Qt::DirectConnection);
    connect(window, &QQuickWindow::sceneGraphInvalidated, this, &TSceneGraphDriverLock::sceneGraphGone, Qt::DirectConnection);
}

void TSceneGraphDriverLock::frameStarts()
{
    TGLDriverLock::hold();
    if (!TGLDriverLock::held())
        return; // a driver that needs no lock
    // Lets go when the thread next turns to its events: after a sync that
    // renders nothing, and after a grab on the GUI thread.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        const auto direct = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TSceneGraphDriverLock::frameEnds, direct);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &TSceneGraphDriverLock::frameEnds, direct);
    }
}

void TSceneGraphDriverLock::renderingEnds(QQuickWindow* window)
{
    // Held on through the swap. A render thread of its own runs its posted
    // jobs only between frames, so this one lets go after a grab's read-back.
    if (TGLDriverLock::held() && QThread::currentThread() != thread())
        window->scheduleRenderJob(new LetGoWhenDone, QQuickWindow::NoStage);
}

void TSceneGraphDriverLock::stopStarts(QQuickWindow* window)
{
    frameStarts();
    if (!TGLDriverLock::held() || QThread::currentThread() == thread())
        return;
    // The scene graph's release may follow, with no signal first (as the
    // window is deleted, or its resources released): the first node it
    // deletes makes the thread hold. Should the window show again, its next
    // synchronisation deletes that node instead. The GUI thread waits for
    // this stop meanwhile.
    QQuickWindowPrivate::get(window)->cleanupNodeList.prepend(new ReleaseStarts(this));
    // The thread lets go once this event is handled (at once, when the window
    // is no longer its to post to).
    window->scheduleRenderJob(new LetGoWhenDone, QQuickWindow::NoStage);
}

void TSceneGraphDriverLock::sceneGraphGone()
{
    // Held on through the textures let go meanwhile and the context's end,
    // after the thread has turned to its events.
    if (TGLDriverLock::held() && QThread::currentThread() != thread())
        t_stopping = true;
}

void TSceneGraphDriverLock::frameEnds()
{
    if (t_stopping && QOpenGLContext::currentContext())
        return;
    t_stopping = false;
    TGLDriverLock::release();
}
