/*
 * Maps a store's name to its file and works on that file directly, beside QML's own access to it.
 * prepare() belongs before the store is opened: it checks the file and moves a damaged one away.
 * Once the store has been created again with its tables, salvage() can take the moved file's path
 * and copy rows back. The other methods restrict permissions, install the factory copy or pass a
 * migration on, all finding the file through databaseFile().
 */
#include "TStoreFile.h"

#include "TCloudMigration.h"
#include "TStoreSalvage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSaveFile>

#include <sqlite3.h>

namespace {

const QFileDevice::Permissions s_ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder needs the execute bit to be entered.
const QFileDevice::Permissions s_ownerFolder = s_ownerFile | QFileDevice::ExeOwner;

// Waits this long for another connection's lock before the check gives up
// (and leaves the file alone).
const int s_busyTimeoutMs = 30000;

enum class FileState { Sound, Damaged, Unknown };

// Opens the file as the store would (a hot journal is rolled back) and runs
// SQLite's quick check.
FileState checkDatabaseFile(const QString& path)
{
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is not made by the check. Opening reads little, so
    // a file that is no database often shows itself only in the later calls, which is why rc is
    // carried through them.
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    FileState state = FileState::Unknown;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, s_busyTimeoutMs);
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                // quick_check gives the single row "ok" or one row per problem, so the first row
                // decides.
                state = qstrcmp(text, "ok") == 0 ? FileState::Sound : FileState::Damaged;
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(stmt);
    }
    // The low byte is the primary code: SQLITE_CORRUPT_INDEX, 779, gives 11, which is
    // SQLITE_CORRUPT. Other failures, such as a busy file, leave the state Unknown.
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        state = FileState::Damaged;
    // Needed after a failed open too, since SQLite usually hands out a handle even then.
    sqlite3_close(db);
    return state;
}

// "<file>.damaged-<date>", with a counter when that name is taken.
QString asideName(const QString& path, const QString& stamp)
{
    QString name = path + QStringLiteral(".damaged-") + stamp;
    // The first name has no counter, so the second file of the same stamp ends in "-2".
    for (int i = 2; QFileInfo::exists(name); ++i)
        name = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(i);
    return name;
}

} // namespace

TStoreFile::TStoreFile(QObject* parent)
    : QObject(parent)
{
}

void TStoreFile::setOfflineStoragePath(const QString& path)
{
    m_offlineStoragePath = path;
}

QString TStoreFile::databasesFolder() const
{
    QString base = m_offlineStoragePath;
    if (base.isEmpty()) {
        if (const QQmlEngine* engine = qmlEngine(this))
            base = engine->offlineStoragePath();
    }
    return base + QStringLiteral("/Databases");
}

QString TStoreFile::databaseFile(const QString& name) const
{
    // QML's LocalStorage names its files in this way; with another scheme the two would no longer
    // meet at the same file.
    const QByteArray md5 = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex();
    return databasesFolder() + QLatin1Char('/') + QString::fromLatin1(md5) + QStringLiteral(".sqlite");
}

bool TStoreFile::databaseExists(const QString& name) const
{
    return QFileInfo(databaseFile(name)).isFile();
}

QStringList TStoreFile::prepare(const QString& name) const
{
    const QString folder = databasesFolder();
    QDir().mkpath(folder);
    // Applied on every call, so a folder that already existed with wider permissions is narrowed
    // too.
    QFile::setPermissions(folder, s_ownerFolder);

    const QString path = databaseFile(name);
    // SQLite takes an empty file for a new database, so there is nothing to check or keep.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return {};
    if (checkDatabaseFile(path) != FileState::Damaged)
        return {};

    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QStringList moved;
    // The journal has to go along: left behind, it could be rolled back into the new database
    // created under the old name. Both get the same stamp, so they can be matched later.
    for (const QString& file : {path, path + QStringLiteral("-journal")}) {
        if (!QFileInfo::exists(file))
            continue;
        const QString aside = asideName(file, stamp);
        // A file that could not be renamed is missing from the result.
        if (QFile::rename(file, aside))
            moved.append(aside);
    }
    return moved;
}

int TStoreFile::salvage(const QString& name, const QString& damagedFile) const
{
    // The named database must already exist with its tables: salvage creates neither, and returns
    // 0 without them.
    return TStoreSalvage(damagedFile, databaseFile(name)).run();
}

void TStoreFile::secure(const QString& name) const
{
    const QString path = databaseFile(name);
    // The .ini that LocalStorage keeps beside a database shares its base name: "x.sqlite" gives
    // "x.ini".
    const QString ini = path.left(path.size() - int(qstrlen(".sqlite"))) + QStringLiteral(".ini");
    for (const QString& file : {path, path + QStringLiteral("-journal"), ini}) {
        if (QFileInfo::exists(file))
            QFile::setPermissions(file, s_ownerFile);
    }
}

QString TStoreFile::factoryResource()
{
    return QStringLiteral(":/TPresets/factory/Velarte.sqlite");
}

bool TStoreFile::installFactoryDatabase() const
{
    const QString target = databaseFile(QStringLiteral("Velarte"));
    // Any existing file is kept, even an empty one, and false is returned; false thus also means
    // that nothing needed installing.
    if (QFileInfo::exists(target))
        return false;
    QFile source(factoryResource());
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QDir().mkpath(databasesFolder());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Set on the temporary file, so the database never appears under its final name with wider
    // permissions.
    out.setPermissions(s_ownerFile);
    if (out.write(source.readAll()) != source.size())
        return false;
    return out.commit();
}

QString TStoreFile::runCloudMigration(const QString& name, const QString& key, const QString& queries) const
{
    return TCloudMigration(databaseFile(name)).run(key, queries);
}
