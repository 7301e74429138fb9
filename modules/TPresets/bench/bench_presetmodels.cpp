// The gallery's read through the table models: searchPresets with the preset
// model's default include and flatten and a favoritedByUser check, over 1,000
// and 10,000 presets, beside the same rows read by one hand-written join.
#include "Imagecore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

// Three places must agree on this uid: the facade's module_uid inside kGallery, the rows the
// Gallery constructor inserts, and the value bound in searchByJoin. A change here alone leaves the
// model search looking at another module.
const char* const kModule = "TBench";
const char* const kUser = "bench-user-0000-0000-0000-000000000000";

// search hands back only the length of the loaded list, so one number crosses into C++ and
// converting the rows is not part of the measured time.
const char* const kGallery = R"(
import QtQuick 2.5
import TBase 1.0
import TPresets 1.0
Item {
    property alias tDatabase: facade
    TDatabaseInterface { id: facade; module_uid: "TBench" }
    TModelPreset { id: presets }
    function search(user) {
        var all = { "text": "All", "guid": "" }
        var rows = presets.searchPresets(all, all, user, "Both", "", { "sort": { "sortBy": "name", "direction": "asc" } })
        return presets.load(rows, { "checkRelations": { "favoritedByUser": { "relation": user } } }).length
    }
})";

// The same rows by one join: preset columns, English name, author and flag.
const char* const kJoin =
    "SELECT p.*, s.en_US AS name, u.username AS author, EXISTS (SELECT 1 FROM favorite_preset AS f "
    "WHERE f.preset_guid = p.guid AND f.user_guid = ? AND f.deleted_at IS NULL) AS favoritedByUser "
    "FROM preset AS p LEFT JOIN internationalString AS s ON s.string_type_guid = p.name_guid "
    "LEFT JOIN user AS u ON u.guid = p.created_by WHERE p.module_uid = ? AND p.deleted_at IS NULL "
    "ORDER BY name COLLATE NOCASE ASC;";

// QML local storage names a database file after the MD5 of the database name, in hex, below the
// Databases folder of the offline storage path. The path is rebuilt here so that QtSql can open
// the same file.
QString storeFile(const QString& storage)
{
    return storage + "/Databases/" + QCryptographicHash::hash("Zanther", QCryptographicHash::Md5).toHex() + ".sqlite";
}

// The process's offline storage: the local storage keeps one connection per
// database name for the whole process.
QString storage()
{
    // Static, so every Gallery of the run meets the store the first one created.
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("OfflineStorage"));
}

// The store brought up by the facade, holding count presets of the bench
// module, each named, every fifth a favourite of the bench user.
class Gallery
{
public:
    // The component comes first because creating it brings up the store and its tables; the SQL
    // below only fills them. An early return leaves m_ready false, which the benchmarks check.
    explicit Gallery(int count)
    {
        m_engine.addImportPath(QStringLiteral(ZV_QML_IMPORT_DIR));
        m_engine.setOfflineStoragePath(storage());
        QQmlComponent component(&m_engine);
        component.setData(kGallery, QUrl());
        m_root.reset(component.create());
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        m_db.setDatabaseName(storeFile(storage()));
        if (!m_root || !m_db.open())
            return;
        QSqlQuery fill(m_db);
        const QString n = QString::number(count);
        // The three deletes clear what an earlier Gallery left in the shared store, so the number
        // of presets equals count again. The chain stops at the first failing statement. With
        // count 1000 the recursive queries yield i = 1 to 1000, so preset bench-p7 points to
        // string type bench-n7, whose English text is "Preset 7", and 1000 consecutive rowids hold
        // 200 multiples of five.
        m_ready = fill.exec(QStringLiteral("DELETE FROM preset WHERE module_uid = '%1';").arg(kModule))
            && fill.exec(QStringLiteral("DELETE FROM internationalString WHERE guid LIKE 'bench-%';"))
            && fill.exec(QStringLiteral("DELETE FROM favorite_preset WHERE user_guid = '%1';").arg(kUser))
            && fill.exec(QStringLiteral("INSERT OR REPLACE INTO user (guid, username) VALUES ('%1', 'bench');").arg(kUser))
            && fill.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ") "
                         "INSERT INTO internationalString (guid, string_type_guid, en_US) "
                         "SELECT 'bench-s' || i, 'bench-n' || i, 'Preset ' || i FROM n;")
            && fill.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ") "
                         "INSERT INTO preset (guid, params, parentNode_guid, name_guid, description_guid, module_uid, created_by) "
                         "SELECT 'bench-p' || i, '{}', 'x', 'bench-n' || i, 'x', '" + QString(kModule) + "', '" + kUser + "' FROM n;")
            && fill.exec(QStringLiteral("INSERT INTO favorite_preset (user_guid, preset_guid) SELECT '%1', guid FROM preset "
                                        "WHERE module_uid = '%2' AND rowid % 5 = 0;").arg(kUser, kModule));
    }
    ~Gallery()
    {
        // QtSql wants no handle left on a connection when it is removed, so the member is closed
        // and replaced by an empty one first. The next Gallery takes the name "bench" again.
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    }

    bool ready() const { return m_ready; }

    int searchThroughModels()
    {
        // A QML function takes and returns QVariant. If the call fails, rows stays invalid and
        // converts to 0, which the caller's count check catches.
        QVariant rows;
        const QVariantMap user{{QStringLiteral("guid"), QString(kUser)}};
        QMetaObject::invokeMethod(m_root.data(), "search", Q_RETURN_ARG(QVariant, rows), Q_ARG(QVariant, user));
        return rows.toInt();
    }

    int searchByJoin()
    {
        QSqlQuery query(m_db);
        query.prepare(QString::fromLatin1(kJoin));
        // Placeholders bind in text order: the user stands in the EXISTS subquery, ahead of the
        // module in the WHERE clause.
        query.addBindValue(QString(kUser));
        query.addBindValue(QString(kModule));
        query.exec();
        QVariantList rows;
        // Each row becomes a map of named values, so that the join also pays for building row
        // objects and not just for stepping through the result.
        while (query.next()) {
            const QSqlRecord record = query.record();
            QVariantMap row;
            for (int i = 0; i < record.count(); ++i)
                row.insert(record.fieldName(i), record.value(i));
            rows.append(row);
        }
        return rows.size();
    }

private:
    // Declared before m_root and therefore destroyed after it: the QML objects must go before
    // their engine.
    QQmlEngine m_engine;
    QScopedPointer<QObject> m_root;
    QSqlDatabase m_db;
    bool m_ready = false;
};

void BM_SearchPresetsThroughModels(benchmark::State& state)
{
    // Built outside the loop, so bringing up and filling the store is not timed.
    Gallery gallery(int(state.range(0)));
    if (!gallery.ready())
        state.SkipWithError("the store did not come up");
    for (auto _ : state) {
        if (gallery.searchThroughModels() != state.range(0))
            state.SkipWithError("not every preset was listed");
    }
}
BENCHMARK(BM_SearchPresetsThroughModels)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SearchPresetsByOneJoin(benchmark::State& state)
{
    Gallery gallery(int(state.range(0)));
    if (!gallery.ready())
        state.SkipWithError("the store did not come up");
    for (auto _ : state) {
        if (gallery.searchByJoin() != state.range(0))
            state.SkipWithError("not every preset was listed");
    }
}
BENCHMARK(BM_SearchPresetsByOneJoin)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen when the application object is constructed, so the default
    // must be set before it; a value from outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folders;
    Imagecore::init(folders.filePath(QStringLiteral("shared/")), QUrl(), folders.filePath(QStringLiteral("zmrc")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
