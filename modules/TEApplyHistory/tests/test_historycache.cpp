// The run's cache folder of the apply history: folders of runs that ended
// without removing theirs go when the next run makes its own, the folder of a
// run still alive stays, and a run removes its folder when it ends; nothing
// else is removed, nothing is followed out of the cache, and the folders and
// files are the user's alone.
#include "CacheHome.h"
#include "LogRecorder.h"
#include "THistoryCacheFolder.h"
#include "THistoryDiskStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using zvtest::LogRecorder;

namespace {

const auto* cacheHome = ::testing::AddGlobalTestEnvironment(new CacheHome);

// Another run in a process of its own: it makes its folder under base, tells
// the folder's path and lives until killed.
class OtherRun
{
public:
    explicit OtherRun(const QString& base)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            THistoryCacheFolder folder(base);
            const QByteArray path = folder.path().toLocal8Bit() + '\n';
            if (::write(ready[1], path.constData(), size_t(path.size())) < 0)
                _exit(1);
            for (;;)
                pause();
        }
        ::close(ready[1]);
        char buffer[4096];
        ssize_t got = 0;
        while (m_pid > 0 && got < ssize_t(sizeof buffer) && (got == 0 || buffer[got - 1] != '\n')) {
            const ssize_t more = ::read(ready[0], buffer + got, sizeof buffer - size_t(got));
            if (more <= 0)
                break;
            got += more;
        }
        ::close(ready[0]);
        m_path = QString::fromLocal8Bit(buffer, int(got)).trimmed();
    }
    ~OtherRun() { crash(); }

    QString path() const { return m_path; }
    // Ends the run as a crash does: nothing of it cleans up.
    void crash()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    QString m_path;
};

} // namespace

TEST(THistoryCacheFolder, MakesALockedFolderOfItsOwnAndRemovesItWhenDone)
{
    QTemporaryDir base;
    QString path;
    {
        THistoryCacheFolder folder(base.path());
        ASSERT_TRUE(folder.isValid());
        path = folder.path();
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_TRUE(QFile::exists(path + ".lock"));
        QFile file(folder.entryFilePath(0, 1));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("pixels") == 6);
        EXPECT_NE(THistoryCacheFolder(base.path()).path(), path) << "each run a folder of its own";
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + ".lock"));
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(THistoryCacheFolder, SweepsFoldersOfCrashedRunsAndKeepsThoseOfLiveOnes)
{
    QTemporaryDir base;
    OtherRun other(base.path());
    ASSERT_TRUE(QFileInfo(other.path()).isDir()) << other.path().toStdString();
    QFile file(other.path() + "/h0-1.pix");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("pixels") == 6);
    file.close();
    // A folder left without its lock file (a crash right after making it).
    const QString unlocked = base.path() + "/run-5d41402a-bc4b-4a76-b971-9d911017c592";
    ASSERT_TRUE(QDir().mkpath(unlocked));

    {
        THistoryCacheFolder alive(base.path());
        ASSERT_TRUE(alive.isValid());
        EXPECT_TRUE(QFile::exists(other.path() + "/h0-1.pix")) << "the other run lives";
        EXPECT_FALSE(QFile::exists(unlocked));

        THistoryCacheFolder inThisProcess(base.path());
        EXPECT_TRUE(QFileInfo(alive.path()).isDir()) << "a live run of this process is kept too";
    }

    other.crash();
    THistoryCacheFolder next(base.path());
    ASSERT_TRUE(next.isValid());
    EXPECT_FALSE(QFile::exists(other.path()));
    EXPECT_FALSE(QFile::exists(other.path() + ".lock"));
    EXPECT_EQ(QDir(base.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QFileInfo(next.path()).fileName()});
}

namespace {

const QString deadRun = QStringLiteral("run-0b6f1c58-3f0e-4d8c-9a51-7d2e6c1a9b40");

// Everything under a folder (links not followed) with the contents of its
// files: what a person keeps there.
QStringList contentsOf(const QString& folder)
{
    QStringList listed;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QByteArray data = it.fileInfo().isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : "";
        listed.append(path.mid(folder.size()) + "=" + data);
    }
    listed.sort();
    return listed;
}

// A folder of a person's: a photo, a hidden file and a sub-folder.
void fillPersonsFolder(const QString& folder)
{
    ASSERT_TRUE(QDir().mkpath(folder + "/holiday"));
    for (const char* name : {"/photo.jpg", "/.hidden", "/holiday/beach.png"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(name) > 0);
    }
}

void writeFile(const QString& path, const QByteArray& data = "pixels")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(data) == data.size()) << path.toStdString();
}

mode_t modeOf(const QString& path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

// Only the folders of ended runs go, and in them only the history's files:
// what merely looks like a run, or is reached through a link, stays as it was.
TEST(THistoryCacheFolder, TheSweepRemovesOnlyWhatEndedRunsMade)
{
    QTemporaryDir home;
    const QString persons = home.filePath("Pictures");
    fillPersonsFolder(persons);
    const QStringList personsBefore = contentsOf(persons);
    const QString base = home.filePath("history");
    ASSERT_TRUE(QDir().mkpath(base));

    // A dead run: its folder with entry files, its lock left by a crash.
    OtherRun crashed(base);
    writeFile(crashed.path() + "/h0-1.pix");
    writeFile(crashed.path() + "/h3-12.pix");
    crashed.crash();
    OtherRun live(base);
    writeFile(live.path() + "/h0-1.pix");
    const struct Planted
    {
        const char* what;
        QString name;
    } links[] = {
        {"a link under a run's name", deadRun},
        {"a link under any run-* name", "run-anything"},
    };
    for (const Planted& link : links)
        ASSERT_TRUE(QFile::link(persons, base + "/" + link.name)) << link.what;
    // A link with a lock beside it.
    writeFile(base + "/" + deadRun + ".lock", "");
    fillPersonsFolder(base + "/run-photos");
    const QStringList runPhotosBefore = contentsOf(base + "/run-photos");
    // A dead run's folder holding a file the history did not write, and a
    // link under an entry file's name.
    const QString mixed = "run-6a1d2e3f-4b5c-4d6e-8f70-123456789abc";
    ASSERT_TRUE(QDir(base).mkdir(mixed));
    writeFile(base + "/" + mixed + "/notes.txt", "mine");
    writeFile(base + "/" + mixed + "/h1-2.pix");
    ASSERT_TRUE(QFile::link(persons + "/photo.jpg", base + "/" + mixed + "/h1-3.pix"));
    // A run's lock that is a link to a person's file.
    const QString linkedLock = "run-9c8b7a6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d";
    ASSERT_TRUE(QDir(base).mkdir(linkedLock));
    ASSERT_TRUE(QFile::link(persons + "/photo.jpg", base + "/" + linkedLock + ".lock"));

    const THistoryCacheFolder next(base);
    ASSERT_TRUE(next.isValid());

    EXPECT_EQ(contentsOf(persons), personsBefore) << "nothing is followed out of the cache";
    EXPECT_EQ(contentsOf(base + "/run-photos"), runPhotosBefore);
    const struct
    {
        const char* what;
        QString path;
        bool kept;
    } cases[] = {
        {"the dead run's folder", crashed.path(), false},
        {"the dead run's lock", crashed.path() + ".lock", false},
        {"the live run's entry", live.path() + "/h0-1.pix", true},
        {"the live run's lock", live.path() + ".lock", true},
        {"a link under a run's name", base + "/" + deadRun, true},
        {"a link under any run-* name", base + "/run-anything", true},
        {"a folder named run-photos", base + "/run-photos", true},
        {"an entry file in a run with other files", base + "/" + mixed + "/h1-2.pix", false},
        {"a file the history did not write", base + "/" + mixed + "/notes.txt", true},
        {"a link under an entry file's name", base + "/" + mixed + "/h1-3.pix", true},
        {"a run whose lock is a link", base + "/" + linkedLock, true},
        {"a lock that is a link", base + "/" + linkedLock + ".lock", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QFileInfo(c.path).isSymLink() || QFileInfo::exists(c.path), c.kept) << c.path.toStdString();
    }
}

// With the base itself a link, nothing under its target is swept or written:
// the history keeps its entries in memory.
TEST(THistoryCacheFolder, ABaseThatIsALinkIsNotUsed)
{
    QTemporaryDir home;
    const QString persons = home.filePath("Pictures");
    fillPersonsFolder(persons + "/run-photos");
    ASSERT_TRUE(QDir(persons).mkdir(deadRun));
    writeFile(persons + "/" + deadRun + "/h0-1.pix");
    const QStringList before = contentsOf(persons);
    ASSERT_TRUE(QFile::link(persons, home.filePath("history")));

    LogRecorder::Scope logs(LogRecorder::Output::Quiet);
    const THistoryCacheFolder folder(home.filePath("history"));
    EXPECT_FALSE(folder.isValid());
    EXPECT_EQ(contentsOf(persons), before);
    EXPECT_EQ(LogRecorder::count("is not used (not a folder but a link or a file)"), 1)
        << LogRecorder::lines().join('\n').toStdString();
}

// The folders are the user's alone, the lock and the entry files too,
// whatever the umask; a base made before with looser modes is tightened.
TEST(THistoryCacheFolder, FoldersAndLockAreTheUsersAloneWhateverTheUmask)
{
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        SCOPED_TRACE(mask);
        QTemporaryDir home;
        const QString base = home.filePath("cache/app/history");
        const mode_t before = ::umask(mask);
        {
            const auto folder = std::make_shared<THistoryCacheFolder>(base);
            ASSERT_TRUE(folder->isValid());
            THistoryDiskStore store(folder);
            ASSERT_TRUE(store.put(1, cv::Mat(2, 3, CV_8UC1, cv::Scalar(7))));
            store.waitForPendingAtMost(0);
            const QStringList entries = QDir(folder->path()).entryList(QDir::Files);
            ASSERT_EQ(entries.size(), 1);
            const struct
            {
                const char* what;
                QString path;
                mode_t mode;
            } cases[] = {
                {"a folder made above", home.filePath("cache"), 0700},
                {"the base", base, 0700},
                {"the run's folder", folder->path(), 0700},
                {"the run's lock", folder->path() + ".lock", 0600},
                {"an entry file", folder->path() + "/" + entries.first(), 0600},
            };
            for (const auto& c : cases)
                EXPECT_EQ(modeOf(c.path), c.mode) << c.what;
        }
        ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 0755), 0);
        EXPECT_TRUE(THistoryCacheFolder(base).isValid());
        EXPECT_EQ(modeOf(base), 0700u) << "a base of the user's made before";
        ::umask(before);
    }
}

TEST(THistoryCacheFolder, AFolderThatCannotBeMadeIsInvalid)
{
    QTemporaryDir base;
    QFile blocker(base.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const THistoryCacheFolder folder(base.path() + "/file/history");
    EXPECT_FALSE(folder.isValid());
    EXPECT_TRUE(folder.path().isEmpty());
}

// The run's folder lives under the cache location until the application is
// about to quit; asked for after that, there is a new one.
TEST(THistoryCacheFolder, TheRunsFolderGoesWhenTheApplicationQuits)
{
    const std::shared_ptr<THistoryCacheFolder> run = THistoryCacheFolder::forRun();
    ASSERT_TRUE(run->isValid());
    EXPECT_TRUE(run->path().startsWith(qEnvironmentVariable("XDG_CACHE_HOME")));
    EXPECT_EQ(THistoryCacheFolder::forRun(), run) << "one folder a run";
    const QString path = run->path();
    ASSERT_TRUE(QFileInfo(path).isDir());

    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(run->isValid());
    EXPECT_NE(THistoryCacheFolder::forRun(), run);
}
