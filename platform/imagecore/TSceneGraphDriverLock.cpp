#include "TSceneGraphDriverLock.h"

#include "TGLDriverLock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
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
    // Shown before it is exposed, so before its first frame.
    if (event->type() == QEvent::Show && watched->isWindowType()) {
        if (auto* window = qobject_cast<QQuickWindow*>(watched))
            watch(window);
    }
    return false;
}

void TSceneGraphDriverLock::watch(QQuickWindow* window)
{
    if (m_watched.contains(window))
        return;
    m_watched.insert(window);
    connect(window, &QObject::destroyed, this, [this, window] { m_watched.remove(window); });
    connect(window, &QQuickWindow::beforeSynchronizing, this, &TSceneGraphDriverLock::frameStarts, Qt::DirectConnection);
    connect(window, &QQuickWindow::afterSynchronizing, this, &TSceneGraphDriverLock::frameEnds, Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeRendering, this, &TSceneGraphDriverLock::frameStarts, Qt::DirectConnection);
    connect(window, &QQuickWindow::afterRendering, this, [this, window] { renderingEnds(window); }, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &TSceneGraphDriverLock::frameEnds, Qt::DirectConnection);
}

void TSceneGraphDriverLock::frameStarts()
{
    TGLDriverLock::hold();
    if (!TGLDriverLock::held())
        return; // a driver that needs no lock
    // A window rendered on the GUI thread lets go after a grab when the
    // thread next turns to its events.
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

void TSceneGraphDriverLock::frameEnds()
{
    TGLDriverLock::release();
}
