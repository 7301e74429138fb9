#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Reads a store file on a connection of its own: its rows as comparable text
// (times and the machine's own guid left out), SQLite's integrity check, and
// how many migrations and seeds it records.
class StoreDump
{
public:
    explicit StoreDump(const QString& file);
    ~StoreDump();

    StoreDump(const StoreDump&) = delete;
    StoreDump& operator=(const StoreDump&) = delete;

    bool isOpen() const;
    QString integrityCheck() const;
    // -1 while the table does not exist.
    int migrationCount() const;
    QStringList rows() const;
    // The first value of a query's first row.
    QVariant value(const QString& sql) const;

private:
    QString m_connection;
};
