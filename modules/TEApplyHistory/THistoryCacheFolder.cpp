#include "THistoryCacheFolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString lockSuffix = QStringLiteral(".lock");

// A run's folder is locked by "<folder>.lock" beside it, taken before the
// folder is made, so a sweep never sees a new folder unlocked. No age makes a
// lock stale: only a lock whose process is gone.
std::unique_ptr<QLockFile> runLock(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(folder + lockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

THistoryCacheFolder::THistoryCacheFolder(const QString& base)
{
    sweepEndedRuns(base);
    const QString folder = base + QStringLiteral("/run-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::unique_ptr<QLockFile> lock = runLock(folder);
    if (!QDir().mkpath(base) || !lock->tryLock(0) || !QDir().mkpath(folder)) {
        qWarning().noquote() << "THistoryCacheFolder() - Warning - cannot make the history cache folder" << folder
                             << "- the apply history keeps every entry in memory";
        return;
    }
    m_path = folder;
    m_lock = std::move(lock);
}

THistoryCacheFolder::~THistoryCacheFolder()
{
    remove();
}

void THistoryCacheFolder::remove()
{
    if (!isValid())
        return;
    QDir(m_path).removeRecursively();
    m_lock.reset(); // unlocks, removing the lock file
    m_path.clear();
}

void THistoryCacheFolder::sweepEndedRuns(const QString& base)
{
    const QDir dir(base);
    QSet<QString> runs;
    for (const QString& name : dir.entryList({QStringLiteral("run-*")}, QDir::Dirs | QDir::Files | QDir::Hidden)) {
        runs.insert(name.endsWith(lockSuffix) ? name.chopped(lockSuffix.size()) : name);
    }
    for (const QString& run : runs) {
        const QString folder = dir.filePath(run);
        std::unique_ptr<QLockFile> lock = runLock(folder);
        // Taken only when no live process holds it (a stale lock is broken).
        if (lock->tryLock(0))
            QDir(folder).removeRecursively();
    }
}

QString THistoryCacheFolder::runsBase()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/history");
}

std::shared_ptr<THistoryCacheFolder> THistoryCacheFolder::forRun()
{
    static std::shared_ptr<THistoryCacheFolder> run;
    static bool watchingQuit = false;
    if (!watchingQuit && QCoreApplication::instance()) {
        watchingQuit = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
            if (run)
                run->remove();
            run.reset();
        });
    }
    if (!run)
        run = std::make_shared<THistoryCacheFolder>(runsBase());
    return run;
}
