#pragma once

#include <QString>

struct sqlite3;

// One migration sent by the cloud, run on its own connection to the store:
// its statements (split where SQLite ends them) run in one transaction under
// an authorizer that allows only new tables, indexes and added columns; the
// entry is recorded in "migration" with batch 4 in the same transaction.
class TCloudMigration
{
public:
    explicit TCloudMigration(const QString& databaseFile);
    ~TCloudMigration();

    TCloudMigration(const TCloudMigration&) = delete;
    TCloudMigration& operator=(const TCloudMigration&) = delete;

    // Empty text when the entry ran and was recorded, else why nothing of it stays.
    QString run(const QString& key, const QString& queries);

private:
    QString runStatements(const QByteArray& sql);
    QString exec(const char* sql);
    QString record(const QString& key);
    QString lastError() const;

    sqlite3* m_db = nullptr;
    QString m_openError;
};
