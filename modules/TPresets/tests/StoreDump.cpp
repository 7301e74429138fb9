/*
 * Opens one SQLite file read-only and turns its contents into values that tests can compare. The
 * object holds just the random connection name; each method looks the connection up again with
 * false, so that a lookup does not open it anew. The constructor reports no failure: isOpen()
 * tells, and on a closed connection the queries end in "no answer", an invalid value, -1 or an
 * empty list.
 */
#include "StoreDump.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

namespace {

// Columns whose values depend on when a row was written.
const QStringList s_timeColumns = {"created_at", "updated_at", "deleted_at", "ran_at", "lastSync"};

} // namespace

StoreDump::StoreDump(const QString& file)
    : m_connection(QUuid::createUuid().toString())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10"));
    db.open();
}

StoreDump::~StoreDump()
{
    QSqlDatabase::database(m_connection, false).close();
    // No QSqlDatabase handle may be alive here, or Qt warns that the connection is still in use;
    // the temporary of the line above is already gone.
    QSqlDatabase::removeDatabase(m_connection);
}

bool StoreDump::isOpen() const
{
    return QSqlDatabase::database(m_connection, false).isOpen();
}

QString StoreDump::integrityCheck() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("PRAGMA integrity_check;")) || !query.next())
        return QStringLiteral("no answer");
    return query.value(0).toString();
}

QVariant StoreDump::value(const QString& sql) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}

int StoreDump::migrationCount() const
{
    const QVariant count = value(QStringLiteral("SELECT COUNT(*) FROM migration;"));
    // COUNT(*) gives a row even for an empty table, so 0 means no entries and -1 a failed query.
    return count.isValid() ? count.toInt() : -1;
}

QStringList StoreDump::rows() const
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QStringList tables;
    QSqlQuery list(db);
    list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"));
    while (list.next())
        tables << list.value(0).toString();
    QStringList lines;
    for (const QString& table : tables) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid;").arg(table));
        while (query.next()) {
            const QSqlRecord record = query.record();
            QStringList values{table};
            for (int i = 0; i < record.count(); ++i) {
                const QString column = record.fieldName(i);
                if (s_timeColumns.contains(column) || (table == QLatin1String("machine") && column == QLatin1String("guid")))
                    continue;
                // A row of table t with a = 1 and b null becomes "t|a=1|b=NULL".
                values << column + '=' + (record.isNull(i) ? QStringLiteral("NULL") : record.value(i).toString());
            }
            lines << values.join('|');
        }
    }
    return lines;
}
