#include "TCloudMigration.h"

#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

const int s_busyTimeoutMs = 30000;

bool isSchemaTable(const char* table)
{
    return table && (qstrcmp(table, "sqlite_master") == 0 || qstrcmp(table, "sqlite_temp_master") == 0
                     || qstrcmp(table, "sqlite_schema") == 0);
}

// Adding tables, indexes and columns; the schema catalogue may be written
// only by those statements themselves. Columns are read only where an index
// is built: no SELECT may run, so nothing is copied out of a table.
int authorize(void*, int action, const char* arg1, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_REINDEX: // filling a new index
    case SQLITE_ALTER_TABLE:
    case SQLITE_FUNCTION:
    case SQLITE_READ:
        return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
        return isSchemaTable(arg1) ? SQLITE_OK : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

// The statement text without its leading blanks and comments.
QString statementHead(const char* sql)
{
    static const QRegularExpression lead(QStringLiteral("^(\\s+|--[^\\n]*(\\n|$)|/\\*.*?\\*/)+"),
                                         QRegularExpression::DotMatchesEverythingOption);
    return QString::fromUtf8(sql).remove(lead);
}

// ALTER TABLE is allowed only as ADD [COLUMN] (the authorizer cannot tell it
// from RENAME or DROP COLUMN).
bool isAllowedAlter(const char* sql)
{
    static const QString ident = QStringLiteral("(\"(?:[^\"]|\"\")+\"|\\[[^\\]]+\\]|`[^`]+`|[A-Za-z_][A-Za-z0-9_$]*)");
    static const QRegularExpression alter(QStringLiteral("^ALTER\\s"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression addColumn(
        QStringLiteral("^ALTER\\s+TABLE\\s+") + ident + QStringLiteral("(\\s*\\.\\s*") + ident
            + QStringLiteral(")?\\s+ADD\\s"),
        QRegularExpression::CaseInsensitiveOption);
    const QString head = statementHead(sql);
    return !alter.match(head).hasMatch() || addColumn.match(head).hasMatch();
}

} // namespace

TCloudMigration::TCloudMigration(const QString& databaseFile)
{
    if (sqlite3_open_v2(QFile::encodeName(databaseFile).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        m_openError = lastError();
        return;
    }
    sqlite3_busy_timeout(m_db, s_busyTimeoutMs);
}

TCloudMigration::~TCloudMigration()
{
    sqlite3_close(m_db);
}

QString TCloudMigration::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("no database");
}

QString TCloudMigration::exec(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? QString() : lastError();
}

QString TCloudMigration::run(const QString& key, const QString& queries)
{
    if (!m_openError.isEmpty())
        return m_openError;
    QString error = exec("BEGIN IMMEDIATE;");
    if (!error.isEmpty())
        return error;
    sqlite3_set_authorizer(m_db, authorize, nullptr);
    error = runStatements(queries.toUtf8());
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
    if (error.isEmpty())
        error = record(key);
    if (error.isEmpty())
        error = exec("COMMIT;");
    if (!error.isEmpty())
        exec("ROLLBACK;");
    return error;
}

QString TCloudMigration::runStatements(const QByteArray& sql)
{
    const char* next = sql.constData();
    while (next && *next) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_db, next, -1, &stmt, &tail) != SQLITE_OK)
            return lastError();
        next = tail;
        if (!stmt)
            continue; // blanks or a comment only
        if (!isAllowedAlter(sqlite3_sql(stmt))) {
            sqlite3_finalize(stmt);
            return QStringLiteral("not authorized");
        }
        int rc = sqlite3_step(stmt);
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            return lastError();
    }
    return {};
}

QString TCloudMigration::record(const QString& key)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO migration (name, batch) VALUES (?, 4);", -1, &stmt, nullptr)
        != SQLITE_OK)
        return lastError();
    const QByteArray name = key.toUtf8();
    sqlite3_bind_text(stmt, 1, name.constData(), name.size(), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? QString() : lastError();
}
