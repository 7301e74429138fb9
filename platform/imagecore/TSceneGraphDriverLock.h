#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>

class QQuickWindow;

// Puts every Qt Quick window's GL work under TGLDriverLock: the scene graph's
// start, each frame from its synchronisation through its rendering up to the
// swap (or, when nothing changed, until the render thread turns to its
// events), a window's stop as it hides, and its scene graph's release as it
// is deleted (by deleteLater) until its render thread has let go of its
// context. A grab renders without a swap: the render
// thread lets go once it has read the image back. Windows made before
// install() are taken as they are; windows made after, before their first
// frame.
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
    // GUI thread, as a shown window is about to be deleted.
    void going(QQuickWindow* window);
    bool isGoing(QQuickWindow* window);
    // On the thread that renders the window.
    // Holds until the frame's end, or until the thread turns to its events.
    void frameStarts();
    void stopStarts(QQuickWindow* window);
    void frameEnds();
    void renderingEnds(QQuickWindow* window);

    QSet<QQuickWindow*> m_watched; // GUI thread
    QMutex m_goingMutex;
    QSet<QQuickWindow*> m_going; // shown windows being deleted
};
