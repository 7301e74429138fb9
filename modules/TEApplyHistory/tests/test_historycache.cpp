// The run's cache folder of the apply history: folders of runs that ended
// without removing theirs go when the next run makes its own, the folder of a
// run still alive stays, and a run removes its folder when it ends.
#include "CacheHome.h"
#include "THistoryCacheFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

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
        QFile file(path + "/entry.pix");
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
    QFile file(other.path() + "/entry.pix");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("pixels") == 6);
    file.close();
    // A folder left without its lock file (a crash right after making it).
    ASSERT_TRUE(QDir(base.path()).mkpath("run-unlocked"));

    {
        THistoryCacheFolder alive(base.path());
        ASSERT_TRUE(alive.isValid());
        EXPECT_TRUE(QFile::exists(other.path() + "/entry.pix")) << "the other run lives";
        EXPECT_FALSE(QFile::exists(base.path() + "/run-unlocked"));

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
