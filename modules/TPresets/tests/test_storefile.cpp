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

// Result of one finished helper process. Each case puts a store in a StoreProfile's temporary
// directory, lets the helper open it, and judges the outcome by exit code, merged output and the
// files left behind. StoreDump reads the store from the test process, and expectCompleteStore
// compares it with the rows of an undisturbed first start, which are made once and shared by the
// cases.
struct StoreRun
{
    int exitCode = -1;
    QString log;
};

// Owns the temporary directory and deletes it when destroyed, so anything needed from the store
// must be read while the profile lives. Separate profiles share no files, which lets each case
// damage or kill its own store.
class StoreProfile
{
public:
    // Creates only the storage folder. The Databases folder below it is left to the helper, or to
    // writeStoreFile when a case needs a file there before the first start.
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
    // Names only, without the folder, in name order; the list is empty when nothing was moved
    // aside.
    QStringList asideFiles() const
    {
        return QDir(databases()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files, QDir::Name);
    }

    // Returns with the helper still running, for cases that act on it meanwhile. Standard error is
    // merged into the output so that both end up in one log. The ASSERT leaves only this function,
    // not the calling test.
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
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitCode(), QString::fromUtf8(process.readAll())};
    }

    // Has to be called before the helper starts. It replaces any earlier content, and an empty
    // array leaves a file of zero length. The bytes are flushed when the QFile goes out of scope.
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

// The presets of an uninterrupted first start.
int referencePresetCount()
{
    static const int presets = [] {
        StoreProfile profile;
        profile.run();
        return StoreDump(profile.storeFile()).value(QStringLiteral("SELECT COUNT(*) FROM preset;")).toInt();
    }();
    return presets;
}

// A file that can't be opened reads the same as an empty one, so callers compare against content
// they know.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The row comparison also has to hold between stores with different machine guids, as after a
// reset, so it relies on StoreDump::rows() giving the same rows for both. The sizes are compared
// on their own to give a short message before the full lists.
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
    // Guards the reference itself: if it were nearly empty, a store that was never filled could
    // match it.
    ASSERT_GT(referenceRows().size(), 500);
    StoreProfile profile;
    const StoreRun run = profile.run();
    ASSERT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_FALSE(run.log.contains(QStringLiteral("ERROR:"))) << run.log.toStdString();
    expectCompleteStore(profile);
    // In QFile permissions the mask 0x0077 covers the group bits (0x0070) and the bits for others
    // (0x0007).
    EXPECT_EQ(QFile::permissions(profile.storeFile()) & 0x0077, 0) << "owner-only store file";

    // Opening a missing 1.x database would create it.
    EXPECT_FALSE(QFile::exists(profile.databaseFile("VelarteUser"))) << "no 1.x user file is made up";

    // The bytes are taken before the second start, because equal rows alone would not show that
    // values had been rewritten unchanged.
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
    // An empty guid would also differ from the old one; the equal length rules that out.
    EXPECT_EQ(rebuilt.size(), machine.size());
    EXPECT_NE(rebuilt, machine);
}

// Kills the first start once the store records this many migrations and
// seeds (-1: as soon as the file exists), then starts again.
TEST(StoreFile, KilledFirstStartsEndAsAnUninterruptedOne)
{
    // Number of migrations and seeds a complete first start records. It sets the range of kill
    // moments and tells a partial store from a finished one.
    const int reference = [] {
        StoreProfile profile;
        profile.run();
        return StoreDump(profile.storeFile()).migrationCount();
    }();
    ASSERT_GE(reference, 8);
    int interrupted = 0;
    // With a reference of 8 the moments run from -1 to 7, nine separate first starts.
    for (int moment = -1; moment < reference; ++moment) {
        SCOPED_TRACE(moment);
        StoreProfile profile;
        QProcess process;
        profile.start(process);
        bool killed = false;
        QElapsedTimer timer;
        timer.start();
        while (process.state() == QProcess::Running && timer.elapsed() < 120000) {
            // The existence test comes first, so that StoreDump is not pointed at a path the
            // helper has yet to create. The helper keeps working between this count and the kill,
            // so the store may hold more than the requested moment.
            if (QFile::exists(profile.storeFile()) && StoreDump(profile.storeFile()).migrationCount() >= moment) {
                process.kill();
                killed = true;
                break;
            }
            QThread::usleep(200);
        }
        // kill() does not wait for the process to end. The store is read and started again only
        // after this wait, so that the old process no longer writes to it.
        process.waitForFinished(10000);
        if (killed)
            EXPECT_NE(process.exitStatus(), QProcess::NormalExit);
        // Counts only kills that left an incomplete store. A helper that finished first, or got
        // everything recorded before the kill took effect, says nothing about recovery.
        if (killed && StoreDump(profile.storeFile()).migrationCount() < reference)
            ++interrupted;
        const StoreRun next = profile.run();
        ASSERT_EQ(next.exitCode, 0) << next.log.toStdString();
        EXPECT_TRUE(profile.asideFiles().isEmpty()) << "a killed start is no damage";
        expectCompleteStore(profile);
    }
    EXPECT_GE(interrupted, reference / 2) << "most kills land inside the first start";
}

// Adds a preset of the person's own (no creator) with its name to a store file.
void addOwnPreset(sqlite3* db, const QString& guid)
{
    const QString nameGuid = guid + QStringLiteral("-n");
    const QString params = QStringLiteral("{\"className\":\"TVelarte\",\"version\":20000,\"note\":\"%1\"}")
                               .arg(QString(3000, QLatin1Char('p')));
    // For own-front-1 the string type is own-front-1-n and the visible name is "Mine own-front-1",
    // which the salvage check looks for. The three-argument arg() replaces all places in one pass,
    // so the text of params is not searched for placeholders.
    const QString sql = QStringLiteral(
        "INSERT INTO string_type (guid) VALUES ('%2');"
        "INSERT INTO internationalString (guid, string_type_guid, en_US) VALUES ('%2-i', '%2', 'Mine %1');"
        "INSERT INTO preset (guid, params, parentNode_guid, name_guid, description_guid, module_uid, className, version)"
        " VALUES ('%1', '%3', '053d4087-9958-4222-9429-935d1329ca0c', '%2', '%2', 'TVelarte', 'TVelarte', '200');")
                            .arg(guid, nameGuid, params);
    ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

// Rows of a table the store does not know, to place what follows further back in the file.
void addFiller(sqlite3* db, int bytes)
{
    // One row holding a blob of the given number of zero bytes; 3 << 20 makes the file grow by a
    // little over 3 MB.
    const QByteArray sql = "CREATE TABLE IF NOT EXISTS filler (b BLOB);"
                           "INSERT INTO filler (b) VALUES (zeroblob(" + QByteArray::number(bytes) + "));";
    ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

TEST(StoreFile, DamagedFilesAreMovedAsideWithThePresetsThatCanStillBeRead)
{
    // A store with four presets of the person's own: two near the front of
    // the file, two behind 3 MB of other rows, and 1 MB behind them.
    const QByteArray sound = [] {
        StoreProfile profile;
        profile.run();
        sqlite3* db = nullptr;
        sqlite3_open(profile.storeFile().toUtf8().constData(), &db);
        addOwnPreset(db, "own-front-1");
        addOwnPreset(db, "own-front-2");
        addFiller(db, 3 << 20);
        addOwnPreset(db, "own-back-1");
        addOwnPreset(db, "own-back-2");
        addFiller(db, 1 << 20);
        // The connection is closed before the bytes are read, and they are read before the profile
        // deletes its directory.
        sqlite3_close(db);
        return readFile(profile.storeFile());
    }();
    // The two fillers alone are 4 MB. If the store takes B bytes before them, half the file ends
    // near B/2 + 2 MB, ahead of the back presets at about B + 3 MB, so the cut loses those.
    ASSERT_GT(sound.size(), 4 << 20);
    QByteArray garbage(20000, '\0');
    // A fixed formula gives the same bytes in each run. They begin 13, 151, so the file lacks the
    // header text of a SQLite database.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 251);
    const struct
    {
        const char* name;
        QByteArray bytes;
        // Presets expected back, in the order in which the lookup loop below asks for them, since
        // the two lists are compared as a whole.
        QStringList back;
    } cases[] = {{"garbage", garbage, {}},
                 {"cut in half", sound.left(sound.size() / 2), {"own-front-1", "own-front-2"}}};
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        StoreProfile profile;
        profile.writeStoreFile(damaged.bytes);
        const StoreRun run = profile.run();
        ASSERT_EQ(run.exitCode, 0) << run.log.toStdString();
        const QStringList aside = profile.asideFiles();
        ASSERT_EQ(aside.size(), 1);
        const QString keptAs = profile.databases() + '/' + aside.first();
        EXPECT_EQ(readFile(keptAs), damaged.bytes) << "kept byte for byte";
        EXPECT_EQ(run.log.count(QStringLiteral("ERROR: tpreset::TDatabase::init(") + keptAs + ") damaged store"), 1)
            << run.log.toStdString();
        // What the program tells the person, once.
        EXPECT_EQ(run.log.count(QStringLiteral("report: kept=%1 salvaged=%2").arg(keptAs).arg(damaged.back.size())), 1)
            << run.log.toStdString();

        StoreDump dump(profile.storeFile());
        EXPECT_EQ(dump.integrityCheck(), QStringLiteral("ok"));
        QStringList back;
        for (const char* guid : {"own-front-1", "own-front-2", "own-back-1", "own-back-2"}) {
            const QString name = dump.value(QStringLiteral("SELECT i.en_US FROM preset AS p JOIN internationalString AS i"
                                                           " ON i.string_type_guid = p.name_guid WHERE p.guid = '%1';")
                                                .arg(guid))
                                     .toString();
            // The name stays empty when the preset or its name row is gone, so a preset counts as
            // recovered only with both.
            if (!name.isEmpty()) {
                EXPECT_EQ(name, QStringLiteral("Mine ") + guid);
                back.append(guid);
            }
        }
        EXPECT_EQ(back, damaged.back);
        // Salvaged presets come on top of the factory ones: two more for the cut file, none for
        // the garbage. A preset restored twice would show here.
        EXPECT_EQ(dump.value(QStringLiteral("SELECT COUNT(*) FROM preset;")).toInt(),
                  referencePresetCount() + damaged.back.size());
    }
}

// SQLite takes a file of zero bytes for a new, empty database, so this must run as a plain first
// start with no error and nothing moved aside.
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
    // EXCLUSIVE takes the lock at once, without waiting for a first write, so it is held before
    // the helper starts.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    QProcess process;
    profile.start(process);
    QThread::msleep(1500);
    EXPECT_EQ(process.state(), QProcess::Running) << "the start waits for the lock";
    // Nothing was written; the commit only gives up the lock. It has to come before the wait
    // below, as the helper can't finish while the lock is held.
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    EXPECT_TRUE(profile.asideFiles().isEmpty());
    expectCompleteStore(profile);
}

} // namespace
