// Applying a sync reply: the stand-in service answers a pull with 100, 1,000
// and 10,000 presets and their name rows, which the synchronisation stores;
// beside it the same rows inserted through QtSql in one transaction.
#include "CloudStandin.h"
#include "Imagecore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// syncs goes up at each endSync signal, whatever syncResult holds; waitForSyncs polls it to learn
// that a run has ended.
const char* const kEntry = R"(
import QtQuick 2.5
import TBase 1.0
import TControls 1.0
import TPresets 1.0
Item {
    property real fontSizeStd: 11
    property int syncs: 0
    property alias tDatabase: facade
    TDatabaseInterface { id: facade }
    QtObject { id: tLogin; function open(show) {} }
    Connections { target: facade.dbSync; function onEndSync(syncResult) { syncs++ } }
    function syncNow() { facade.dbSync.syncNow() }
})";

// One folder for the whole process, holding the settings, the shared files and the store. Each
// SyncBench therefore works on the store its predecessor filled.
QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

QString storeFile()
{
    return home().path() + "/OfflineStorage/Databases/"
           + QCryptographicHash::hash("Zanther", QCryptographicHash::Md5).toHex() + ".sqlite";
}

// count presets of the bench module, each with its name and description strings.
QJsonObject replyTables(int count)
{
    // A reply holds five rows per preset plus one module and one node type: 502 rows for 100
    // presets, 50,002 for 10,000.
    QJsonArray types, strings, presets;
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        // For i = 7 this gives string types bench-n7 and bench-d7 with the strings bench-sn7 and
        // bench-sd7; the preset bench-p7 then refers to the two types.
        for (const QString& kind : {QStringLiteral("n"), QStringLiteral("d")}) {
            types.append(QJsonObject{{"guid", "bench-" + kind + n}});
            strings.append(QJsonObject{{"guid", "bench-s" + kind + n}, {"string_type_guid", "bench-" + kind + n},
                                       {"en_US", "Preset " + n}});
        }
        presets.append(QJsonObject{{"guid", "bench-p" + n}, {"params", "{\"className\":\"TBench\"}"},
                                   {"parentNode_guid", "bench-node"}, {"name_guid", "bench-n" + n},
                                   {"description_guid", "bench-d" + n}, {"module_uid", "TBench"},
                                   {"className", "TBench"}, {"version", "200"}, {"favorite", 0}, {"local", 0}});
    }
    return QJsonObject{{"module", QJsonArray{QJsonObject{{"uid", "TBench"}}}},
                       {"nodeType", QJsonArray{QJsonObject{{"guid", "bench-node"}, {"type", "bench"}}}},
                       {"string_type", types}, {"internationalString", strings}, {"preset", presets}};
}

// The facade on a store of its own, pulling from the stand-in.
class SyncBench
{
public:
    explicit SyncBench(int count)
        : m_tables(replyTables(count))
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Community"));
        settings.setValue(QStringLiteral("scheme"), QStringLiteral("http"));
        settings.setValue(QStringLiteral("backendBase"), QStringLiteral("127.0.0.1:%1/v3/").arg(m_standin.port()));
        settings.sync();
        // Members in the store's creation order, so that referenced rows come first.
        QByteArray text = "{\"sharedData\":{";
        // The text is put together by hand because QJsonObject sorts its keys: preset would then
        // come before the string_type rows it refers to.
        const char* order[] = {"module", "nodeType", "string_type", "internationalString", "preset"};
        for (const char* table : order) {
            // The comparison is between pointers and holds for the first table alone, which takes
            // no leading comma.
            text += (table == order[0] ? "\"" : ",\"") + QByteArray(table) + "\":"
                    + QJsonDocument(m_tables.value(QLatin1String(table)).toArray()).toJson(QJsonDocument::Compact);
        }
        m_standin.setReply(QStringLiteral("/v3/pull/"), 200, QString::fromUtf8(text + "}}"));
        m_engine.addImportPath(QStringLiteral(ZV_QML_IMPORT_DIR));
        m_engine.setOfflineStoragePath(home().path() + "/OfflineStorage");
        QQmlComponent component(&m_engine);
        component.setData(kEntry, QUrl());
        m_root.reset(component.create());
        // Ready only after that first sync has ended, so it never falls into a timed pass.
        m_ready = m_root && waitForSyncs(1);
    }

    bool ready() const { return m_ready; }

    bool applyOnce()
    {
        // The count is read before the call, so a sync that ends while syncNow is still running is
        // not missed.
        const int before = m_root->property("syncs").toInt();
        QMetaObject::invokeMethod(m_root.data(), "syncNow");
        return waitForSyncs(before + 1);
    }

    bool insertThroughQtSql()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(storeFile());
        bool ok = db.open() && db.transaction();
        // Tables come in key order here, internationalString before string_type. That works
        // because this connection does not turn on SQLite's foreign key checks.
        for (auto table = m_tables.begin(); ok && table != m_tables.end(); ++table) {
            const QJsonArray rows = table.value().toArray();
            // The first row names the columns for the whole table, so a table needs at least one
            // row and all its rows the same keys.
            const QStringList columns = rows.first().toObject().keys();
            QSqlQuery insert(db);
            // For nodeType the text becomes INSERT OR REPLACE INTO "nodeType" (guid, type) VALUES
            // (?, ?); and REPLACE lets every pass write the same keys again.
            ok = insert.prepare("INSERT OR REPLACE INTO \"" + table.key() + "\" (" + columns.join(", ") + ") VALUES ("
                                + QStringList(QVector<QString>(columns.size(), QStringLiteral("?")).toList()).join(", ")
                                + ");");
            for (int i = 0; ok && i < rows.size(); ++i) {
                const QJsonObject row = rows.at(i).toObject();
                for (int c = 0; c < columns.size(); ++c)
                    insert.bindValue(c, row.value(columns.at(c)).toVariant());
                ok = insert.exec();
            }
        }
        // Commits only if every row went in; otherwise closing the connection drops the open
        // transaction and the store keeps its former rows.
        ok = ok && db.commit();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
        return ok;
    }

private:
    // Runs the event loop in slices of at most 5 ms, for up to ten minutes. The count is read once
    // more at the end, so a sync that finishes in the last slice still counts.
    bool waitForSyncs(int count)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_root->property("syncs").toInt() < count && timer.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_root->property("syncs").toInt() >= count;
    }

    QJsonObject m_tables;
    CloudStandin m_standin;
    QQmlEngine m_engine;
    QScopedPointer<QObject> m_root;
    bool m_ready = false;
};

void BM_ApplySyncReply(benchmark::State& state)
{
    SyncBench bench(int(state.range(0)));
    if (!bench.ready())
        state.SkipWithError("the store did not come up");
    // A pass lasts from syncNow to endSync, so it includes the request and the reading of the
    // reply as well as the storing.
    for (auto _ : state) {
        if (!bench.applyOnce())
            state.SkipWithError("the reply was not applied");
    }
}
BENCHMARK(BM_ApplySyncReply)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_InsertRowsThroughQtSql(benchmark::State& state)
{
    // Needed here for the tables it brings up and the rows it holds; its own first sync is not
    // timed.
    SyncBench bench(int(state.range(0)));
    if (!bench.ready())
        state.SkipWithError("the store did not come up");
    for (auto _ : state) {
        if (!bench.insertThroughQtSql())
            state.SkipWithError("the rows were not inserted");
    }
}
BENCHMARK(BM_InsertRowsThroughQtSql)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home().path() + "/config"));
    QGuiApplication app(argc, argv);
    // The QSettings object in SyncBench is made without arguments and takes its file from this
    // name.
    QCoreApplication::setOrganizationName(QStringLiteral("ZvBench"));
    Imagecore::init(home().filePath(QStringLiteral("shared/")), QUrl(), home().filePath(QStringLiteral("zmrc")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
