#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// Brings back what SQLite can still read of the person's presets from a
// damaged store file into a new store: the rows of the preset tables, each
// read on its own by rowid so that a damaged page costs only the rows on it.
// Rows the new store already holds (its seeds) stay as they are.
class TStoreSalvage
{
public:
    TStoreSalvage(const QString& damagedFile, const QString& storeFile);

    // The number of presets brought back (0 when nothing could be read).
    int run();

private:
    // Copies the readable rows of one table; the number of rows added.
    int copyTable(sqlite3* from, sqlite3* to, const QString& table) const;

    QString m_damagedFile;
    QString m_storeFile;
};
