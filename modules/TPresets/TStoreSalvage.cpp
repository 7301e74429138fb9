#include "TStoreSalvage.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

// The tables of the presets and what they show with (names, descriptions,
// thumbnails, categories, marks), those referred to first.
const char* const kPresetTables[] = {
    "string_type", "internationalString", "resource_type", "resource", "resource_extension_type", "nodeType",
    "preset", "preset_category", "preset_texture", "presetMeta_te", "favorite_preset", "depend_nodeType",
    "download_preset",
};

// When a table's greatest rowid cannot be read, rowids are probed up to one
// per this many bytes of the damaged file (no row of these tables is smaller),
// and only until this many rowids in a row are found free.
const qint64 kSmallestRowBytes = 32;
const int kFreeRun = 4096;
const int s_busyTimeoutMs = 30000;

struct Closer
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Database = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

Statement prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return Statement(stmt);
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The column names of a table; empty when its schema cannot be read.
QStringList columns(sqlite3* db, const QString& table)
{
    const Statement stmt = prepare(db, QStringLiteral("SELECT * FROM %1 LIMIT 0;").arg(quoted(table)));
    QStringList names;
    for (int i = 0; stmt && i < sqlite3_column_count(stmt.get()); ++i)
        names.append(QString::fromUtf8(sqlite3_column_name(stmt.get(), i)));
    return names;
}

// The greatest rowid to probe: the table's own, or a bound from the file's size.
sqlite3_int64 lastRowid(sqlite3* db, const QString& table, qint64 fileBytes)
{
    const Statement stmt = prepare(db, QStringLiteral("SELECT max(rowid) FROM %1;").arg(quoted(table)));
    if (stmt && sqlite3_step(stmt.get()) == SQLITE_ROW)
        return sqlite3_column_int64(stmt.get(), 0);
    return std::max<sqlite3_int64>(1, fileBytes / kSmallestRowBytes);
}

Database open(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, s_busyTimeoutMs);
    return Database(db);
}

} // namespace

TStoreSalvage::TStoreSalvage(const QString& damagedFile, const QString& storeFile)
    : m_damagedFile(damagedFile)
    , m_storeFile(storeFile)
{
}

int TStoreSalvage::run()
{
    // Read-only and immutable: nothing is written beside the kept file.
    const QString uri = QStringLiteral("file:") + QString::fromUtf8(QUrl::toPercentEncoding(m_damagedFile, "/"))
        + QStringLiteral("?immutable=1");
    const Database from = open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    const Database to = open(m_storeFile, SQLITE_OPEN_READWRITE);
    if (!from || !to)
        return 0;
    // A file shorter than its header says is otherwise refused whole.
    sqlite3_exec(from.get(), "PRAGMA writable_schema = ON;", nullptr, nullptr, nullptr);
    if (sqlite3_exec(to.get(), "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 0;
    int presets = 0;
    for (const char* table : kPresetTables) {
        const int added = copyTable(from.get(), to.get(), QString::fromLatin1(table));
        if (qstrcmp(table, "preset") == 0)
            presets = added;
    }
    if (sqlite3_exec(to.get(), "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(to.get(), "ROLLBACK;", nullptr, nullptr, nullptr);
        qWarning().noquote() << "ERROR: tpresets::TStoreSalvage::run(): the rows read could not be stored:"
                             << sqlite3_errmsg(to.get());
        return 0;
    }
    return presets;
}

int TStoreSalvage::copyTable(sqlite3* from, sqlite3* to, const QString& table) const
{
    const QStringList target = columns(to, table);
    QStringList shared;
    for (const QString& column : columns(from, table)) {
        if (target.contains(column))
            shared.append(quoted(column));
    }
    if (shared.isEmpty())
        return 0;
    const QString names = shared.join(QLatin1Char(','));
    const Statement read = prepare(from, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?;").arg(names, quoted(table)));
    QStringList marks;
    for (int i = 0; i < shared.size(); ++i)
        marks.append(QStringLiteral("?"));
    const Statement write = prepare(to, QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3);")
                                            .arg(quoted(table), names, marks.join(QLatin1Char(','))));
    if (!read || !write)
        return 0;
    const sqlite3_int64 last = lastRowid(from, table, QFileInfo(m_damagedFile).size());
    int added = 0;
    int free = 0;
    for (sqlite3_int64 rowid = 1; rowid <= last && free < kFreeRun; ++rowid) {
        sqlite3_reset(read.get());
        sqlite3_bind_int64(read.get(), 1, rowid);
        // A row on a damaged page (or its overflow) fails alone.
        const int rc = sqlite3_step(read.get());
        free = rc == SQLITE_DONE ? free + 1 : 0;
        if (rc != SQLITE_ROW)
            continue;
        sqlite3_reset(write.get());
        for (int i = 0; i < shared.size(); ++i)
            sqlite3_bind_value(write.get(), i + 1, sqlite3_column_value(read.get(), i));
        if (sqlite3_step(write.get()) == SQLITE_DONE)
            added += sqlite3_changes(to);
    }
    return added;
}
