/*
 * Runs one piece of work at a time through a future whose validity is the whole state: start fills
 * it, finish empties it and turns an exception into text, and settle and the destructor go through
 * finish.
 */
#include "StrokePlacementRun.h"

#include <QDebug>
#include <exception>

StrokePlacementRun::~StrokePlacementRun()
{
    settle();
}

void StrokePlacementRun::start(std::function<void()> work)
{
    settle();
    // The async policy forces a thread of its own; the default policy could put the work off until
    // finish asks for it.
    m_running = std::async(std::launch::async, std::move(work));
}

QString StrokePlacementRun::finish()
{
    if (!m_running.valid())
        return QString();
    QString error;
    try {
        // get waits, rethrows what the work threw and leaves the future invalid, so an error is
        // reported once and a second finish returns an empty string.
        m_running.get();
    } catch (const std::exception& e) {
        error = QStringLiteral("stroke placement failed: ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        error = QStringLiteral("stroke placement failed");
    }
    if (!error.isEmpty())
        qWarning().noquote() << "StrokePlacementRun::finish() - ERROR:" << error;
    return error;
}

void StrokePlacementRun::settle() noexcept
{
    finish();
}
