#pragma once

#include <QObject>
#include <QSet>

class QQuickWindow;

// Puts every Qt Quick window's GL work under TGLDriverLock: the scene graph's
// start, each frame from its synchronisation through its rendering up to the
// swap (or, when nothing changed, until the render thread turns to its
// events), and the window's stop (hidden, closed or deleted) until its render
// thread has let go of its context. A grab renders without a swap: the render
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
    // On the thread that renders the window.
    void frameStarts();
    void stopStarts(QQuickWindow* window);
    void frameEnds();
    void renderingEnds(QQuickWindow* window);

    QSet<QQuickWindow*> m_watched; // GUI thread
};
