#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The file side of the preset store, for what QML's local storage cannot do:
// where a database's file lies, checking a store file before it is opened
// (a damaged one is moved aside), keeping the store's folder and files
// owner-only, placing the factory 1.x database and running cloud migrations
// under an SQLite authorizer. Paths follow the QML engine's offline storage.
class TStoreFile : public QObject
{
    Q_OBJECT

public:
    explicit TStoreFile(QObject* parent = nullptr);

    // Offline storage folder (for objects outside a QML engine, e.g. tests).
    void setOfflineStoragePath(const QString& path);

    // "<offline storage>/Databases/<md5 of name>.sqlite".
    Q_INVOKABLE QString databaseFile(const QString& name) const;
    Q_INVOKABLE bool databaseExists(const QString& name) const;

    // Makes the databases folder (owner-only) and checks the file of the
    // named database. A damaged file and its journal are renamed beside it;
    // the new names are returned (empty when nothing was moved). A locked or
    // busy file is never taken for damaged.
    Q_INVOKABLE QStringList prepare(const QString& name) const;

    // Copies what can still be read of the presets in a damaged file (as
    // moved aside by prepare) into the named database; the number of presets
    // brought back.
    Q_INVOKABLE int salvage(const QString& name, const QString& damagedFile) const;

    // Sets the named database's files (database, journal, .ini) to owner-only.
    Q_INVOKABLE void secure(const QString& name) const;

    // Copies the factory database carried by the plug-in to "Velarte" when no
    // file is there; written through a temporary file, so never half a copy.
    Q_INVOKABLE bool installFactoryDatabase() const;

    // Runs the statements of one cloud migration on the named database in one
    // transaction, allowing only new tables, indexes and columns, and records
    // it in "migration" with batch 4. Returns an empty text on success, else
    // the reason (nothing of the entry stays).
    Q_INVOKABLE QString runCloudMigration(const QString& name, const QString& key, const QString& queries) const;

    static QString factoryResource();

private:
    QString databasesFolder() const;

    QString m_offlineStoragePath;
};
