/*
 * Lets GL work be requested from any thread. Work that cannot run at once waits in a single
 * mutex-guarded queue until drainGLQueue takes it out. A deletion decides anew at each attempt
 * whether the current context suits it, and goes back into the queue if not.
 */
#include "GLThreadQueue.h"

#include "GLProg.h"
#include "ImagecoreInternal.h"

#include <QMutex>
#include <QMutexLocker>
#include <QOpenGLFunctions_3_3_Core>
#include <QVector>

namespace Imagecore {
namespace detail {

namespace {

struct GLQueue
{
    QMutex mutex;
    QVector<std::function<void()>> work;
};

GLQueue& glQueue()
{
    static GLQueue queue;
    return queue;
}

void enqueue(const std::function<void()>& fn)
{
    GLQueue& queue = glQueue();
    QMutexLocker lock(&queue.mutex);
    queue.work.append(fn);
}

// One attempt; false when the work has to wait for another context.
bool tryRelease(const GLObjectOwner& owner, const GLDeleter& deleteShared, const GLDeleter& deleteContainer)
{
    QOpenGLContext* current = QOpenGLContext::currentContext();
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    const bool groupCurrent = f && owner.group && current->shareGroup() == owner.group;
    // With nothing bound to one context, any context of the share group will do, not just the
    // owner.
    if (!deleteContainer && groupCurrent) {
        if (deleteShared)
            deleteShared(f);
        return true;
    }
    if (owner.context) {
        // Refused before either deleter has run, so a later attempt starts from the beginning and
        // no object is deleted twice.
        if (owner.context != current || !f)
            return false;
        if (deleteContainer)
            deleteContainer(f);
        if (deleteShared)
            deleteShared(f);
        return true;
    }
    // The owner context is gone and its frame buffers and vertex arrays with it;
    // a gone group took the shared objects too.
    if (!owner.group)
        return true;
    if (!groupCurrent)
        return false;
    if (deleteShared)
        deleteShared(f);
    return true;
}

} // namespace

GLObjectOwner GLObjectOwner::current()
{
    GLObjectOwner owner;
    owner.context = QOpenGLContext::currentContext();
    if (owner.context)
        owner.group = owner.context->shareGroup();
    return owner;
}

void runOnGLThread(const std::function<void()>& fn)
{
    if (QOpenGLContext::currentContext())
        fn();
    else
        enqueue(fn);
}

void drainGLQueue()
{
    QVector<std::function<void()>> work;
    {
        GLQueue& queue = glQueue();
        QMutexLocker lock(&queue.mutex);
        // The jobs run after the lock is released, since a job may call enqueue, which takes the
        // same non-recursive mutex. Work queued meanwhile waits for the next drain, so a deletion
        // that keeps being postponed cannot make this loop endless.
        work.swap(queue.work);
    }
    for (const auto& fn : work)
        fn();
}

void releaseGLObjects(const GLObjectOwner& owner, GLDeleter deleteShared, GLDeleter deleteContainer)
{
    // The queued job holds copies of the owner and both deleters, so the object that asked for the
    // release may be gone by then.
    if (!tryRelease(owner, deleteShared, deleteContainer))
        enqueue([owner, deleteShared, deleteContainer]() { releaseGLObjects(owner, deleteShared, deleteContainer); });
}

} // namespace detail
} // namespace Imagecore
