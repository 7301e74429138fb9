#pragma once

#include <QObject>
#include <QSet>

class QQuickWindow;

// Puts every Qt Quick window's GL work under TGLDriverLock: the scene graph's
// start, each frame from its synchronisation through its rendering up to the
// swap (or, when nothing changed, until the render thread turns to its
// events), a window's stop as it hides, and its scene graph's release as it
// is deleted until its render thread has let go of its context. A grab
// renders without a swap: the render thread lets go once it has read the
// image back. Windows made before
// install() are taken as they are; windows made after, before their first
// frame.
//
// Lock order. Qt's threaded render loop blocks the GUI thread on a window's
// render thread as the window is exposed, updated, hidden and deleted, and
// the render thread takes the driver lock in that work; so nobody holds the
// lock while waiting for a thread that may be waiting for it:
// - The GUI thread never holds it across a call that may wait for a render
//   thread (a window's show, expose, update, hide, close or deletion). A
//   window event that reaches the GUI thread while it holds is reported. On
//   the GUI-thread render loop, which has no render threads, the GUI thread
//   holds for its own windows' frames, stops and releases.
// - A render thread takes it itself, only inside its own GL work: a frame
//   from its synchronisation to its swap, a stop until that event is handled,
//   a scene graph's release from its first deleted node until the context is
//   let go. Meanwhile it waits for nobody: the GUI thread is either free or
//   waiting for it. A window it never rendered has nothing to release.
// - The image server holds it per request and lets go (Pause) before it
//   waits on another thread.
// - Other locks are taken inside the driver lock, never around it.
class TSceneGraphDriverLock : public QObject
{
    Q_OBJECT

public:
    // Once per application; from any thread.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TSceneGraphDriverLock(QObject* parent);

    void watch(QQuickWindow* window);
    // GUI thread: whether the window is rendered by a thread of its own.
    bool hasRenderThread(QQuickWindow* window) const;
    // GUI thread, at an event that may wait for the window's render thread.
    void checkNotHeld(QQuickWindow* window, QEvent* event) const;
    // On the thread that renders the window.
    // Holds until the frame's end, or until the thread turns to its events.
    void frameStarts();
    void stopStarts(QQuickWindow* window);
    void sceneGraphGone();
    void frameEnds();
    void renderingEnds(QQuickWindow* window);

    class ReleaseStarts;

    QSet<QQuickWindow*> m_watched; // GUI thread
};
