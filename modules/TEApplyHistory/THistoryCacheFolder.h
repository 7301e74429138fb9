#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// A folder of one program run for the apply history's cache files, under a
// base folder shared by all runs. The folder is locked while its run lives:
// making one first removes the folders of runs that ended without removing
// theirs (a crash), never the folder of a run that is still alive.
//
// Only what the history makes is ever removed: folders named "run-<uuid>"
// that are real folders of this user (a link is never followed), their lock
// files, and in them the history's entry files; anything else is left where
// it is. A base that is not a real folder of this user is not used at all.
// The folders are made 0700 and the locks 0600 whatever the umask.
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
    // The file of an entry (key) of a store (number) in this folder.
    QString entryFilePath(int store, int key) const;
    // Removes the folder with its entry files and gives up the lock; invalid
    // after.
    void remove();

    // The folder of this run under the program's cache location, made at the
    // first call; removed when the application is about to quit (made anew
    // when asked for after that) and at the latest when the process exits.
    static std::shared_ptr<THistoryCacheFolder> forRun();
    static QString runsBase();

private:
    void sweepEndedRuns();

    QString m_base;
    int m_baseFd = -1; // the base folder as opened when checked
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
