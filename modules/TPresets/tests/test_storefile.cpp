// The store file across processes: a first start killed at several moments,
// damaged files moved aside, an empty file, and a store locked by another
// connection. Each case starts the store in a helper process on its own
// offline storage.
#include "StoreDump.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct StoreRun
{
    int exitCode = -1;
    QString log;
};

class StoreProfile
{
public:
    StoreProfile() { QDir().mkpath(storage()); }

    QString storage() const { return m_dir.filePath(QStringLiteral("OfflineStorage")); }
    QString databases() const { return storage() + QStringLiteral("/Databases"); }
    // "<databases>/<md5 of name>.sqlite".
    QString databaseFile(const QByteArray& name) const
    {
        const QByteArray md5 = QCryptographicHash::hash(name, QCryptographicHash::Md5).toHex();
        return databases() + '/' + QString::fromLatin1(md5) + QStringLiteral(".sqlite");
    }
    QString storeFile() const { return databaseFile("Zanther"); }
    QStringList asideFiles() const
    {
        return QDir(databases()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files, QDir::Name);
    }

    void start(QProcess& process, const QStringList& extra = {}) const
    {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(STORE_RUNNER), QStringList{storage()} + extra);
        ASSERT_TRUE(process.waitForStarted());
    }

    StoreRun run(const QStringList& extra = {}) const
    {
        QProcess process;
        start(process, extra);
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitCode(), QString::fromUtf8(process.readAll())};
    }

    void writeStoreFile(const QByteArray& bytes) const
    {
        QDir().mkpath(databases());
        QFile file(storeFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
};

// The rows of an uninterrupted first start, made once.
const QStringList& referenceRows()
{
    static const QStringList rows = [] {
        StoreProfile profile;
        const StoreRun run = profile.run();
        EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
        return StoreDump(profile.storeFile()).rows();
    }();
    return rows;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void expectCompleteStore(const StoreProfile& profile)
{
    StoreDump dump(profile.storeFile());
    ASSERT_TRUE(dump.isOpen());
    EXPECT_EQ(dump.integrityCheck(), QStringLiteral("ok"));
    const QStringList rows = dump.rows();
    EXPECT_EQ(rows.size(), referenceRows().size());
    EXPECT_EQ(rows, referenceRows());
}

TEST(StoreFile, FirstStartBuildsTheWholeStore)
{
    ASSERT_GT(referenceRows().size(), 500);
    StoreProfile profile;
    const StoreRun run = profile.run();
    ASSERT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_FALSE(run.log.contains(QStringLiteral("ERROR:"))) << run.log.toStdString();
    expectCompleteStore(profile);
    EXPECT_EQ(QFile::permissions(profile.storeFile()) & 0x0077, 0) << "owner-only store file";

    // Opening a missing 1.x database would create it.
    EXPECT_FALSE(QFile::exists(profile.databaseFile("VelarteUser"))) << "no 1.x user file is made up";

    const QByteArray before = readFile(profile.storeFile());
    const StoreRun second = profile.run();
    ASSERT_EQ(second.exitCode, 0);
    expectCompleteStore(profile);
    EXPECT_FALSE(QFile::exists(profile.databaseFile("VelarteUser")));
    EXPECT_EQ(readFile(profile.storeFile()), before) << "a second start writes nothing";
}

QString machineGuid(const QString& file)
{
    StoreDump dump(file);
    return dump.value(QStringLiteral("SELECT guid FROM machine;")).toString();
}

TEST(StoreFile, ResetRebuildsIdenticalRowsWithANewMachine)
{
    StoreProfile profile;
    ASSERT_EQ(profile.run().exitCode, 0);
    const QString machine = machineGuid(profile.storeFile());
    const StoreRun reset = profile.run({QStringLiteral("reset")});
    ASSERT_EQ(reset.exitCode, 0) << reset.log.toStdString();
    expectCompleteStore(profile); // audit IDs count from 1 again
    const QString rebuilt = machineGuid(profile.storeFile());
    EXPECT_EQ(rebuilt.size(), machine.size());
    EXPECT_NE(rebuilt, machine);
}

// Kills the first start once the store records this many migrations and
// seeds (-1: as soon as the file exists), then starts again.
TEST(StoreFile, KilledFirstStartsEndAsAnUninterruptedOne)
{
    const int reference = [] {
        StoreProfile profile;
        profile.run();
        return StoreDump(profile.storeFile()).migrationCount();
    }();
    ASSERT_GE(reference, 8);
    int interrupted = 0;
    for (int moment = -1; moment < reference; ++moment) {
        SCOPED_TRACE(moment);
        StoreProfile profile;
        QProcess process;
        profile.start(process);
        bool killed = false;
        QElapsedTimer timer;
        timer.start();
        while (process.state() == QProcess::Running && timer.elapsed() < 120000) {
            if (QFile::exists(profile.storeFile()) && StoreDump(profile.storeFile()).migrationCount() >= moment) {
                process.kill();
                killed = true;
                break;
            }
            QThread::usleep(200);
        }
        process.waitForFinished(10000);
        if (killed)
            EXPECT_NE(process.exitStatus(), QProcess::NormalExit);
        if (killed && StoreDump(profile.storeFile()).migrationCount() < reference)
            ++interrupted;
        const StoreRun next = profile.run();
        ASSERT_EQ(next.exitCode, 0) << next.log.toStdString();
        EXPECT_TRUE(profile.asideFiles().isEmpty()) << "a killed start is no damage";
        expectCompleteStore(profile);
    }
    EXPECT_GE(interrupted, reference / 2) << "most kills land inside the first start";
}

TEST(StoreFile, DamagedFilesAreMovedAsideAndANewStoreIsBuilt)
{
    const QByteArray sound = [] {
        StoreProfile profile;
        profile.run();
        return readFile(profile.storeFile());
    }();
    ASSERT_GT(sound.size(), 8192);
    QByteArray garbage(20000, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 251);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"garbage", garbage}, {"cut in half", sound.left(sound.size() / 2)}};
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        StoreProfile profile;
        profile.writeStoreFile(damaged.bytes);
        const StoreRun run = profile.run();
        ASSERT_EQ(run.exitCode, 0) << run.log.toStdString();
        EXPECT_TRUE(run.log.contains(QStringLiteral("ERROR: tpreset::TDatabase::init(") + profile.storeFile() + ".damaged-"))
            << run.log.toStdString();
        const QStringList aside = profile.asideFiles();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(readFile(profile.databases() + '/' + aside.first()), damaged.bytes) << "kept byte for byte";
        expectCompleteStore(profile);
    }
}

TEST(StoreFile, ZeroLengthFileIsAnEmptyStore)
{
    StoreProfile profile;
    profile.writeStoreFile(QByteArray());
    const StoreRun run = profile.run();
    ASSERT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_FALSE(run.log.contains(QStringLiteral("ERROR:"))) << run.log.toStdString();
    EXPECT_TRUE(profile.asideFiles().isEmpty());
    expectCompleteStore(profile);
}

TEST(StoreFile, LockedStoreIsWaitedForNotMoved)
{
    StoreProfile profile;
    ASSERT_EQ(profile.run().exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(profile.storeFile()).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    QProcess process;
    profile.start(process);
    QThread::msleep(1500);
    EXPECT_EQ(process.state(), QProcess::Running) << "the start waits for the lock";
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    EXPECT_TRUE(profile.asideFiles().isEmpty());
    expectCompleteStore(profile);
}

} // namespace
