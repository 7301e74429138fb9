// ThreadSanitizer (ZV_TSAN builds) sees no synchronisation inside Qt, which is
// not instrumented. The test programs link this library ahead of Qt, so our
// code's calls into Qt's locks, wait conditions and semaphores pass through
// here: each forwards to Qt's own function and tells TSan of the hand-over.
// So do events and queued calls our code posts to an object: they happen
// before the object's next delivery, seen in QCoreApplication::notify (which
// QGuiApplication calls, QApplication does not) and in QObject::event of our
// classes that keep it; a blocking call returns after its delivery. Qt's
// calls to itself bypass this library. TsanQtSync.map gives the wrappers Qt's
// symbol version, so that calls bound to Qt_5 reach them.
#include <QDeadlineTimer>
#include <Qt>
#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

class QEvent;
class QMutex;
class QObject;
class QReadWriteLock;
class QSemaphore;
class QWaitCondition;
namespace QtPrivate {
class QSlotObjectBase;
}

namespace {

// Qt's definition of the symbol this library hides.
template <typename Fn>
Fn qtFunction(const char* symbol)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, symbol));
}

template <typename Object>
bool acquired(bool taken, Object* object)
{
    if (taken)
        __tsan_acquire(object);
    return taken;
}

// A wait releases the lock while it sleeps and takes it again, with what a waker published.
template <typename Lock, typename Deadline>
bool waitOn(bool (*wait)(QWaitCondition*, Lock*, Deadline), QWaitCondition* condition, Lock* lock, Deadline deadline)
{
    __tsan_release(lock);
    const bool woken = wait(condition, lock, deadline);
    __tsan_acquire(lock);
    __tsan_acquire(condition);
    return woken;
}

// A delivery sees what was posted to the receiver before; what it did is seen
// by a caller blocked on it.
template <typename Deliver>
bool delivered(QObject* receiver, Deliver deliver)
{
    __tsan_acquire(receiver);
    const bool handled = deliver();
    __tsan_release(receiver);
    return handled;
}

} // namespace

extern "C" {

// QMutex::lock(), tryLock(int), unlock()
void _ZN6QMutex4lockEv(QMutex* mutex)
{
    static const auto lock = qtFunction<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    lock(mutex);
    __tsan_acquire(mutex);
}

bool _ZN6QMutex7tryLockEi(QMutex* mutex, int timeout)
{
    static const auto tryLock = qtFunction<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    return acquired(tryLock(mutex, timeout), mutex);
}

void _ZN6QMutex6unlockEv(QMutex* mutex)
{
    static const auto unlock = qtFunction<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    __tsan_release(mutex);
    unlock(mutex);
}

// QReadWriteLock::lockForRead(), lockForWrite(), unlock()
void _ZN14QReadWriteLock11lockForReadEv(QReadWriteLock* rwLock)
{
    static const auto lock = qtFunction<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock11lockForReadEv");
    lock(rwLock);
    __tsan_acquire(rwLock);
}

void _ZN14QReadWriteLock12lockForWriteEv(QReadWriteLock* rwLock)
{
    static const auto lock = qtFunction<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock12lockForWriteEv");
    lock(rwLock);
    __tsan_acquire(rwLock);
}

void _ZN14QReadWriteLock6unlockEv(QReadWriteLock* rwLock)
{
    static const auto unlock = qtFunction<void (*)(QReadWriteLock*)>("_ZN14QReadWriteLock6unlockEv");
    __tsan_release(rwLock);
    unlock(rwLock);
}

// QWaitCondition::wait(QMutex*, QDeadlineTimer), wait(QMutex*, unsigned long), wakeOne(), wakeAll()
bool _ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer(QWaitCondition* condition, QMutex* mutex,
                                                       QDeadlineTimer deadline)
{
    static const auto wait = qtFunction<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    return waitOn(wait, condition, mutex, deadline);
}

bool _ZN14QWaitCondition4waitEP6QMutexm(QWaitCondition* condition, QMutex* mutex, unsigned long time)
{
    static const auto wait =
        qtFunction<bool (*)(QWaitCondition*, QMutex*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    return waitOn(wait, condition, mutex, time);
}

void _ZN14QWaitCondition7wakeOneEv(QWaitCondition* condition)
{
    static const auto wake = qtFunction<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(condition);
    wake(condition);
}

void _ZN14QWaitCondition7wakeAllEv(QWaitCondition* condition)
{
    static const auto wake = qtFunction<void (*)(QWaitCondition*)>("_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(condition);
    wake(condition);
}

// QSemaphore::acquire(int), tryAcquire(int), tryAcquire(int, int), release(int)
void _ZN10QSemaphore7acquireEi(QSemaphore* semaphore, int n)
{
    static const auto acquire = qtFunction<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7acquireEi");
    acquire(semaphore, n);
    __tsan_acquire(semaphore);
}

bool _ZN10QSemaphore10tryAcquireEi(QSemaphore* semaphore, int n)
{
    static const auto tryAcquire = qtFunction<bool (*)(QSemaphore*, int)>("_ZN10QSemaphore10tryAcquireEi");
    return acquired(tryAcquire(semaphore, n), semaphore);
}

bool _ZN10QSemaphore10tryAcquireEii(QSemaphore* semaphore, int n, int timeout)
{
    static const auto tryAcquire = qtFunction<bool (*)(QSemaphore*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    return acquired(tryAcquire(semaphore, n, timeout), semaphore);
}

void _ZN10QSemaphore7releaseEi(QSemaphore* semaphore, int n)
{
    static const auto release = qtFunction<void (*)(QSemaphore*, int)>("_ZN10QSemaphore7releaseEi");
    __tsan_release(semaphore);
    release(semaphore, n);
}

// QCoreApplication::postEvent(QObject*, QEvent*, int), notify(QObject*, QEvent*)
void _ZN16QCoreApplication9postEventEP7QObjectP6QEventi(QObject* receiver, QEvent* event, int priority)
{
    static const auto post = qtFunction<void (*)(QObject*, QEvent*, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(receiver);
    post(receiver, event, priority);
}

bool _ZN16QCoreApplication6notifyEP7QObjectP6QEvent(void* application, QObject* receiver, QEvent* event)
{
    static const auto notify =
        qtFunction<bool (*)(void*, QObject*, QEvent*)>("_ZN16QCoreApplication6notifyEP7QObjectP6QEvent");
    return delivered(receiver, [&] { return notify(application, receiver, event); });
}

// QObject::event(QEvent*)
bool _ZN7QObject5eventEP6QEvent(QObject* receiver, QEvent* event)
{
    static const auto handle = qtFunction<bool (*)(QObject*, QEvent*)>("_ZN7QObject5eventEP6QEvent");
    return delivered(receiver, [&] { return handle(receiver, event); });
}

// QMetaObject::invokeMethodImpl(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)
bool _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    QObject* receiver, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type, void* result)
{
    static const auto invoke = qtFunction<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    __tsan_release(receiver);
    const bool invoked = invoke(receiver, slot, type, result);
    if (type == Qt::BlockingQueuedConnection)
        __tsan_acquire(receiver);
    return invoked;
}

} // extern "C"
