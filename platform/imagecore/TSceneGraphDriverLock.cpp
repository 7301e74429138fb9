#include "TSceneGraphDriverLock.h"

#include "TGLDriverLock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QRunnable>
#include <QThread>

namespace {

// Posted to a render thread after a frame's rendering; whether it runs or not,
// the render thread deletes it before it sleeps or starts the next frame.
class LetGoWhenDone : public QRunnable
{
public:
    void run() override {}
    ~LetGoWhenDone() override { TGLDriverLock::release(); }
};

// Set while a render thread's window goes: the thread holds on until it has
// let go of its context (or ends).
thread_local bool t_stopping = false;

} // namespace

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
    // Shown before it is exposed, so before its first frame.
    if (window && event->type() == QEvent::Show)
        watch(window);
    if (window && event->type() == QEvent::DeferredDelete && m_watched.contains(window))
        going(window);
    return false;
}

void TSceneGraphDriverLock::going(QQuickWindow* window)
{
    if (window->isVisible() && window->isExposed()) {
        // Its render thread stops it on a signal, and holds until it is done.
        QMutexLocker lock(&m_goingMutex);
        m_going.insert(window);
        return;
    }
    // The render thread of a window hidden or obscured releases its scene
    // graph and context with no signal first: the GUI thread, which waits for
    // it meanwhile, holds for it.
    TGLDriverLock::hold();
    connect(window, &QObject::destroyed, this, &TSceneGraphDriverLock::frameEnds, Qt::DirectConnection);
}

bool TSceneGraphDriverLock::isGoing(QQuickWindow* window)
{
    QMutexLocker lock(&m_goingMutex);
    return m_going.contains(window);
}

void TSceneGraphDriverLock::watch(QQuickWindow* window)
{
    if (m_watched.contains(window))
        return;
    m_watched.insert(window);
    connect(window, &QObject::destroyed, this, [this, window] {
        m_watched.remove(window);
        QMutexLocker lock(&m_goingMutex);
        m_going.remove(window);
    });
    // Held from the synchronisation on: the render thread deletes the
    // textures let go during it before it renders.
    connect(window, &QQuickWindow::sceneGraphInitialized, this, &TSceneGraphDriverLock::frameStarts, Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeSynchronizing, this, &TSceneGraphDriverLock::frameStarts, Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeRendering, this, &TSceneGraphDriverLock::frameStarts, Qt::DirectConnection);
    connect(window, &QQuickWindow::afterRendering, this, [this, window] { renderingEnds(window); }, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &TSceneGraphDriverLock::frameEnds, Qt::DirectConnection);
    connect(window, &QQuickWindow::sceneGraphAboutToStop, this, [this, window] { stopStarts(window); }, Qt::DirectConnection);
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
    if (isGoing(window)) {
        t_stopping = true; // its scene graph and context go next
        return;
    }
    // Hidden or obscured: the thread lets go once this event is handled (at
    // once, when the window is no longer its to post to).
    window->scheduleRenderJob(new LetGoWhenDone, QQuickWindow::NoStage);
}

void TSceneGraphDriverLock::frameEnds()
{
    if (t_stopping && QOpenGLContext::currentContext())
        return;
    t_stopping = false;
    TGLDriverLock::release();
}
