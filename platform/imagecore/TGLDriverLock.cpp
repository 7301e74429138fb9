#include "TGLDriverLock.h"

#include <QByteArray>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace {

// Tickets served in turn, so a thread that gives way is not let in again
// before the one waiting.
class TicketLock
{
public:
    void lock()
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        const std::uint64_t ticket = m_next++;
        m_turn.wait(guard, [&] { return m_serving == ticket; });
    }

    void unlock()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            ++m_serving;
        }
        m_turn.notify_all();
    }

    bool contended()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_next - m_serving > 1;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    std::uint64_t m_next = 0;
    std::uint64_t m_serving = 0;
};

TicketLock& driverLock()
{
    static TicketLock lock;
    return lock;
}

enum class Need { Unknown, Yes, No };

struct ThreadState
{
    Need need = Need::Unknown;
    bool held = false;
    std::chrono::steady_clock::time_point since; // of the hold

    ~ThreadState()
    {
        if (held)
            driverLock().unlock();
    }
};

thread_local ThreadState t_state;

// What the first thread to decide found: a thread with no context of its own
// (one that waits on another's GL work) takes it over.
std::atomic<Need> g_need{Need::Unknown};

bool rendererNeedsLock()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) {
        t_state.need = g_need; // unknown: decide at a later hold
        return t_state.need == Need::Yes;
    }
    const auto* renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    t_state.need = renderer && QByteArray(renderer).contains("llvmpipe") ? Need::Yes : Need::No;
    g_need = t_state.need;
    return t_state.need == Need::Yes;
}

bool needed()
{
    return t_state.need == Need::Unknown ? rendererNeedsLock() : t_state.need == Need::Yes;
}

} // namespace

void TGLDriverLock::hold()
{
    if (t_state.held || !needed())
        return;
    driverLock().lock();
    t_state.held = true;
    t_state.since = std::chrono::steady_clock::now();
}

void TGLDriverLock::release()
{
    if (!t_state.held)
        return;
    t_state.held = false;
    driverLock().unlock();
}

bool TGLDriverLock::held()
{
    return t_state.held;
}

namespace {

// A frame on llvmpipe holds the lock for tens of milliseconds, most of it
// rasterising at the swap. Were it let in at every pass or batch, the holder
// would wait out a frame after each few milliseconds of its own work while
// an animation asks for frames back to back; within its slice it goes on.
constexpr std::chrono::milliseconds kSlice{33};

bool handOver()
{
    if (!t_state.held || std::chrono::steady_clock::now() - t_state.since < kSlice || !driverLock().contended())
        return false;
    driverLock().unlock();
    driverLock().lock();
    t_state.since = std::chrono::steady_clock::now();
    return true;
}

} // namespace

void TGLDriverLock::letIn()
{
    handOver();
}

void TGLDriverLock::giveWay()
{
    if (!handOver())
        QThread::yieldCurrentThread();
}

TGLDriverLock::Section::Section()
    : m_took(!held())
{
    if (m_took)
        hold();
}

TGLDriverLock::Section::~Section()
{
    if (m_took)
        release();
}

TGLDriverLock::Pause::Pause()
    : m_was(held())
{
    release();
}

TGLDriverLock::Pause::~Pause()
{
    if (m_was)
        hold();
}
