#include "THistoryCacheFolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString lockSuffix = QStringLiteral(".lock");
constexpr mode_t folderMode = 0700;

bool isRunName(const QString& name)
{
    static const QRegularExpression run(
        QStringLiteral("^run-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return run.match(name).hasMatch();
}

// The names entryFilePath() gives.
bool isEntryFileName(const QString& name)
{
    static const QRegularExpression entry(QStringLiteral("^h[0-9]+-[0-9]+\\.pix$"));
    return entry.match(name).hasMatch();
}

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString& name)
{
    return QFile::encodeName(name);
}

// A run's folder is locked by "<folder>.lock" beside it, taken before the
// folder is made, so a sweep never sees a new folder unlocked. No age makes a
// lock stale: only a lock whose process is gone.
std::unique_ptr<QLockFile> runLock(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(folder + lockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

// What an entry of an open folder is, a link itself (not followed); 0 when
// there is no such entry.
mode_t typeAt(int dirFd, const QString& name, uid_t* owner = nullptr, mode_t* mode = nullptr)
{
    struct stat status;
    if (::fstatat(dirFd, native(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    if (owner)
        *owner = status.st_uid;
    if (mode)
        *mode = status.st_mode & 07777;
    return status.st_mode & S_IFMT;
}

bool ownFolder(const struct stat& status)
{
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

bool isOwnFolderAt(int dirFd, const QString& name)
{
    uid_t owner = 0;
    return typeAt(dirFd, name, &owner) == S_IFDIR && owner == ::geteuid();
}

// The names in an open folder.
QStringList namesIn(int dirFd)
{
    QStringList names;
    const int listed = ::dup(dirFd);
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

// Makes the folders missing above path, 0700 each.
void makeParents(const QString& path)
{
    QStringList missing;
    for (QString at = QFileInfo(path).absolutePath(); !QFileInfo::exists(at) && !QDir(at).isRoot();
         at = QFileInfo(at).absolutePath())
        missing.prepend(at);
    for (const QString& folder : qAsConst(missing))
        ::mkdir(native(folder).constData(), folderMode);
}

// The base folder opened, made when missing; -1 (why in reason) when it is
// not a real folder of this user: a link to one is not followed.
int openBase(const QString& base, QString& reason)
{
    makeParents(base);
    if (::mkdir(native(base).constData(), folderMode) != 0 && errno != EEXIST) {
        reason = lastError();
        return -1;
    }
    const int fd = ::open(native(base).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        reason = errno == ELOOP || errno == ENOTDIR ? QStringLiteral("not a folder but a link or a file") : lastError();
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !ownFolder(status)) {
        reason = QStringLiteral("a folder of another user");
        ::close(fd);
        return -1;
    }
    if ((status.st_mode & 07777) != folderMode)
        ::fchmod(fd, folderMode);
    return fd;
}

// Removes the history's entry files of a run's folder, then the folder when
// nothing else is left in it; a link or a folder of another user stays.
void removeRunFolder(int baseFd, const QString& name)
{
    const int fd = ::openat(baseFd, native(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status;
    if (::fstat(fd, &status) == 0 && ownFolder(status)) {
        for (const QString& entry : namesIn(fd)) {
            if (isEntryFileName(entry) && typeAt(fd, entry) == S_IFREG)
                ::unlinkat(fd, native(entry).constData(), 0);
        }
        if (::unlinkat(baseFd, native(name).constData(), AT_REMOVEDIR) != 0 && errno == ENOTEMPTY)
            qWarning().noquote() << "THistoryCacheFolder - Warning - the history cache folder" << name
                                 << "holds files the program did not write: left as it is";
    }
    ::close(fd);
}

} // namespace

THistoryCacheFolder::THistoryCacheFolder(const QString& base)
    : m_base(base)
{
    QString reason;
    m_baseFd = openBase(base, reason);
    if (m_baseFd < 0) {
        qWarning().noquote() << "THistoryCacheFolder() - Warning - the history cache folder" << base << "is not used ("
                                 + reason + ") - the apply history keeps every entry in memory";
        return;
    }
    sweepEndedRuns();
    const QString name = QStringLiteral("run-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString folder = base + QLatin1Char('/') + name;
    std::unique_ptr<QLockFile> lock = runLock(folder);
    if (!lock->tryLock(0) || ::mkdirat(m_baseFd, native(name).constData(), folderMode) != 0) {
        qWarning().noquote() << "THistoryCacheFolder() - Warning - cannot make the history cache folder" << folder
                             << "- the apply history keeps every entry in memory";
        return;
    }
    // The lock was made just now by its owner alone; the umask set its mode.
    ::fchmodat(m_baseFd, native(name + lockSuffix).constData(), 0600, 0);
    mode_t made = 0;
    if (typeAt(m_baseFd, name, nullptr, &made) == S_IFDIR && made != folderMode)
        ::fchmodat(m_baseFd, native(name).constData(), folderMode, 0);
    m_path = folder;
    m_lock = std::move(lock);
}

THistoryCacheFolder::~THistoryCacheFolder()
{
    remove();
    if (m_baseFd >= 0)
        ::close(m_baseFd);
}

QString THistoryCacheFolder::entryFilePath(int store, int key) const
{
    return m_path + QStringLiteral("/h%1-%2.pix").arg(store).arg(key);
}

void THistoryCacheFolder::remove()
{
    if (!isValid())
        return;
    removeRunFolder(m_baseFd, QFileInfo(m_path).fileName());
    m_lock.reset(); // unlocks, removing the lock file
    m_path.clear();
}

void THistoryCacheFolder::sweepEndedRuns()
{
    QSet<QString> runs;
    for (const QString& name : namesIn(m_baseFd)) {
        const QString run = name.endsWith(lockSuffix) ? name.chopped(lockSuffix.size()) : name;
        if (isRunName(run))
            runs.insert(run);
    }
    for (const QString& run : qAsConst(runs)) {
        const mode_t lockType = typeAt(m_baseFd, run + lockSuffix);
        const mode_t folderType = typeAt(m_baseFd, run);
        // A link or a file under a run's name is not the history's.
        if ((lockType != 0 && lockType != S_IFREG) || (folderType != 0 && !isOwnFolderAt(m_baseFd, run)))
            continue;
        std::unique_ptr<QLockFile> lock = runLock(m_base + QLatin1Char('/') + run);
        // Taken only when no live process holds it (a stale lock is broken).
        if (lock->tryLock(0) && folderType != 0)
            removeRunFolder(m_baseFd, run);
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
