#pragma once

#include "ImagecoreExport.h"

// Who may hold it while waiting for whom: see the lock order in
// TSceneGraphDriverLock.h.
//
// One thread at a time in OpenGL, where the driver cannot take two. llvmpipe
// checks a resource against every context's pending scenes with no lock
// against the threads that fill and reset them, so two shared contexts drawing
// at once (the image server and a window's render thread) can crash it. Each
// thread decides once, from its current context's renderer, whether it takes
// the lock; a thread without a context follows the first thread that
// decided. On any other driver every call here does nothing but giveWay's
// yield.
//
// A thread's hold is a state, not a count: hold() while holding and release()
// while not holding do nothing. A thread that ends lets go. The lock is fair:
// a waiting thread comes in at the holder's release, or at its first letIn
// or giveWay once the holder has held for a slice (33 ms) since it came in.
class IMAGECORE_EXPORT TGLDriverLock
{
public:
    static void hold();
    static void release();
    static bool held(); // by the calling thread

    // Between two GL calls: lets a waiting thread draw, then holds again;
    // nothing when nobody waits or the slice is not over (cheap enough for
    // every pass).
    static void letIn();
    // As letIn, in a long run's loop: yields the processor when nobody waits.
    static void giveWay();

    // Holds for its scope, unless the thread already held.
    class Section
    {
    public:
        Section();
        ~Section();
        Section(const Section&) = delete;
        Section& operator=(const Section&) = delete;

    private:
        bool m_took;
    };

    // Lets go for its scope, while the thread waits on another's drawing.
    class Pause
    {
    public:
        Pause();
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        bool m_was;
    };
};
