#pragma once

#include <QString>
#include <functional>
#include <future>

// The stroke placement of a painterly run, on a thread of its own (CPU work
// that overlaps the GL passes). A placement that throws never escapes as an
// exception: finish() logs it and hands back the error text for the run;
// settle() and the destructor only wait (and log), so they may end a scope
// that is being left by an exception or an early return.
class StrokePlacementRun
{
public:
    StrokePlacementRun() = default;
    ~StrokePlacementRun();

    StrokePlacementRun(const StrokePlacementRun&) = delete;
    StrokePlacementRun& operator=(const StrokePlacementRun&) = delete;

    // Starts work on another thread; a placement still running is settled first.
    void start(std::function<void()> work);
    bool isRunning() const { return m_running.valid(); }
    // Waits for the placement: "" when it placed its strokes (or none ran),
    // else why not ("stroke placement failed: ...").
    QString finish();
    // Waits for the placement, dropping its outcome (a failure is logged).
    void settle() noexcept;

private:
    std::future<void> m_running;
};
