#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// A folder of one program run for the apply history's cache files, under a
// base folder shared by all runs. The folder is locked while its run lives:
// making one first removes the folders of runs that ended without removing
// theirs (a crash), never the folder of a run that is still alive.
class THistoryCacheFolder
{
public:
    // Sweeps the ended runs' folders under base, then makes and locks one of
    // its own; when it cannot, the folder is invalid (logged).
    explicit THistoryCacheFolder(const QString& base);
    ~THistoryCacheFolder();
    THistoryCacheFolder(const THistoryCacheFolder&) = delete;
    THistoryCacheFolder& operator=(const THistoryCacheFolder&) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // Removes the folder with its files and gives up the lock; invalid after.
    void remove();

    // The folder of this run under the program's cache location, made at the
    // first call; removed when the application is about to quit (made anew
    // when asked for after that) and at the latest when the process exits.
    static std::shared_ptr<THistoryCacheFolder> forRun();
    static QString runsBase();

private:
    static void sweepEndedRuns(const QString& base);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
