// Start-up of the preset store: a first start on a fresh profile and a second
// start (each a process of the store runner), beside the same rows written
// in one raw QtSql transaction.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>

#include <benchmark/benchmark.h>

namespace {

QString storeFile(const QString& storage)
{
    const QByteArray md5 = QCryptographicHash::hash("Zanther", QCryptographicHash::Md5).toHex();
    return storage + "/Databases/" + md5 + ".sqlite";
}

// False when the runner cannot start, takes longer than two minutes or exits with a code other
// than 0. The call blocks, so the measured real time covers the whole life of the process, its
// loading included.
bool runStore(const QString& storage)
{
    QProcess runner;
    runner.start(QStringLiteral(STORE_RUNNER), {storage});
    return runner.waitForFinished(120000) && runner.exitCode() == 0;
}

void BM_FirstStart(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new folder for each pass, or every pass after the first would be a second start. Only
        // its creation is left out of the timing; its removal at the end of the body is inside.
        QTemporaryDir dir;
        state.ResumeTiming();
        if (!runStore(dir.filePath("OfflineStorage")))
            state.SkipWithError("the store did not come up");
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

void BM_SecondStart(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString storage = dir.filePath("OfflineStorage");
    // This untimed run creates the store that the timed runs then find in place.
    runStore(storage);
    for (auto _ : state) {
        if (!runStore(storage))
            state.SkipWithError("the store did not come up");
    }
}
BENCHMARK(BM_SecondStart)->Unit(benchmark::kMillisecond);

// What is needed to rebuild one table: its CREATE statement, an INSERT with one placeholder per
// column, and the values of each row in column order.
struct TableRows
{
    QString create;
    QString insert;
    QVector<QVariantList> rows;
};

// The schema and rows of a store after its first start.
QVector<TableRows> seededRows()
{
    QTemporaryDir dir;
    const QString storage = dir.filePath("OfflineStorage");
    runStore(storage);
    QVector<TableRows> tables;
    {
        // The inner block ends the life of db and its queries before removeDatabase is called. The
        // rows are copied into tables, so they outlive both the connection and the temporary
        // folder.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "seeded");
        db.setDatabaseName(storeFile(storage));
        db.open();
        QSqlQuery list(db);
        // Names starting with sqlite_ are reserved for SQLite's own tables, which a CREATE TABLE
        // statement may not make, so replaying them would fail.
        list.exec("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid;");
        while (list.next()) {
            TableRows table{list.value(1).toString(), QString(), {}};
            QSqlQuery rows(db);
            rows.exec(QStringLiteral("SELECT * FROM \"%1\";").arg(list.value(0).toString()));
            // The column count comes from the result's description and not from a row, so an empty
            // table still gets a valid INSERT. Three columns give "?, ?, ?".
            const QSqlRecord record = rows.record();
            QStringList marks;
            for (int i = 0; i < record.count(); ++i)
                marks << "?";
            table.insert = QStringLiteral("INSERT INTO \"%1\" VALUES (%2);").arg(list.value(0).toString(), marks.join(", "));
            while (rows.next()) {
                QVariantList values;
                for (int i = 0; i < record.count(); ++i)
                    values << rows.value(i);
                table.rows << values;
            }
            tables << table;
        }
    }
    QSqlDatabase::removeDatabase("seeded");
    return tables;
}

void BM_RawSeedRowsInOneTransaction(benchmark::State& state)
{
    const QVector<TableRows> tables = seededRows();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
            db.setDatabaseName(dir.filePath("raw.sqlite"));
            db.open();
            // Without the surrounding transaction SQLite would commit every INSERT by itself, and
            // the time would mostly show those commits.
            db.transaction();
            for (const TableRows& table : tables) {
                QSqlQuery query(db);
                query.exec(table.create);
                // Prepared after the CREATE has run, since SQLite resolves the table while
                // preparing, and once per table; the rows below only bind new values and execute
                // again.
                query.prepare(table.insert);
                for (const QVariantList& row : table.rows) {
                    for (int i = 0; i < row.size(); ++i)
                        query.bindValue(i, row.at(i));
                    query.exec();
                }
            }
            if (!db.commit())
                state.SkipWithError(db.lastError().text().toUtf8().constData());
        }
        QSqlDatabase::removeDatabase("raw");
    }
}
BENCHMARK(BM_RawSeedRowsInOneTransaction)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // QtSql loads its driver as a plugin, which needs an application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
