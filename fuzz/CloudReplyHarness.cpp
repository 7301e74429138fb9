#include "CloudReplyHarness.h"

#include "Imagecore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSettings>
#include <QThread>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt takes a plain function as message handler, so handleMessage reaches the instance through this
// pointer.
CloudReplyHarness* s_harness = nullptr;

// The root forwards the two inner events as signals of its own, which start() can connect to by
// name. The alias makes tDatabase reachable for the scripts passed to evaluate().
const char* const kEntry = R"(import QtQuick 2.5
import TBase 1.0
import TComponents 1.0
import TPresets 1.0
Item {
    property real fontSizeStd: 11
    property alias tDatabase: _facade
    signal syncEnded()
    signal loginEnded()
    TDatabaseInterface { id: _facade }
    Connections { target: _facade.dbSync; function onEndSync() { syncEnded() } }
    Connections { target: _facade.user; function onLoginStatus() { loginEnded() } }
    QtObject { id: tLogin; function open(show) {} }
    QtObject { id: tImportBrush; function open(show) {} }
}
)";

// A local change waiting to be pushed, part of the store every run starts from.
const char* const kPendingChange =
    "tDatabase.local.query(\"INSERT INTO nodeType (guid, type) VALUES (?, ?);\", "
    "[\"3f1c2a7e-0b4d-4c5e-9a8f-1d2e3c4b5a69\", \"pending\"])";

// Indexed by (first byte / 3) % 4 in run(), so the length here and that 4 must change together.
const int kStatuses[] = {200, 201, 401, 503};
// Longer than the transport's time-out, shorter than the fuzzer's.
const int kExchangeMs = 8000;

// A failed query returns its own SQL in angle brackets, which keeps it distinct from a NULL cell,
// read as an empty string.
QString firstCell(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    QString cell = QStringLiteral("<%1>").arg(QString::fromUtf8(sql));
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        cell = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // The cell's text belongs to the statement, so it is copied into the QString before this.
    sqlite3_finalize(statement);
    return cell;
}

// The store lives in memory where the system offers a memory file system.
QString homeTemplate()
{
    const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return folder + QStringLiteral("/zv-cloudreply-XXXXXX");
}

// Replaces the whole content of `to`, schema included. SQLite keeps a backup's errors on the
// destination connection, which is why restoreStore() asks m_store for the message.
bool copyDatabase(sqlite3* from, sqlite3* to)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return false;
    // -1 copies all the pages in a single step.
    sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup) == SQLITE_OK;
}

} // namespace

CloudReplyHarness& CloudReplyHarness::instance()
{
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz_cloudreply";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        // The platform is chosen while the application is constructed, so this has to come first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives as long as the process
    }
    static CloudReplyHarness harness;
    return harness;
}

CloudReplyHarness::CloudReplyHarness()
    : m_home(homeTemplate())
{
    // Set before the handler is installed and start() runs, so that start-up messages are kept and
    // its failures counted.
    s_harness = this;
    qInstallMessageHandler(&CloudReplyHarness::handleMessage);
    start();
}

CloudReplyHarness::~CloudReplyHarness()
{
    // The QML objects go before the engine they run in, and the handler stays installed until both
    // are gone, with s_harness still valid.
    m_root.reset();
    m_engine.reset();
    sqlite3_close(m_store);
    sqlite3_close(m_pristine);
    qInstallMessageHandler(nullptr);
    s_harness = nullptr;
}

// Messages are kept, not printed: a finding prints the last ones.
void CloudReplyHarness::handleMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!s_harness)
        return;
    CloudReplyHarness& h = *s_harness;
    h.m_recent << text.left(400);
    if (h.m_recent.size() > 30)
        h.m_recent.removeFirst();
    // syncEnded() depends on these log texts: if their wording changes, a failed request is no
    // longer seen as an end and the wait runs out. The full text is kept here because the endpoint
    // is looked up in it.
    if (text.contains(QLatin1String("TCloudTransport::send(): request to")))
        h.m_outcome.failures << text;
    else if (text.contains(QLatin1String("TSync::")) && text.contains(QLatin1String("answered with an error")))
        h.m_outcome.failures << QStringLiteral("backend error");
}

void CloudReplyHarness::start()
{
    if (!m_home.isValid())
        finding(QStringLiteral("no temporary folder"));
    // Set before the first QSettings is made, so configuration and data land in the temporary
    // folder and not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + "/data"));
    QCoreApplication::setOrganizationName(QStringLiteral("ZantherFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("cloudreply"));
    Imagecore::init(m_home.path() + "/coredata/", QUrl(), QDir::cleanPath(m_home.path() + "/zmrc"));

    if (!m_standin.listen(0))
        finding(QStringLiteral("the stand-in service cannot listen"));
    m_standin.addAccount(QStringLiteral("ann"), QStringLiteral("pw-ann"), QStringLiteral("ann@example.org"),
                         QStringLiteral("Ann Example"), QStringLiteral("Ann"));
    const QString host = QStringLiteral("127.0.0.1:%1").arg(m_standin.port());
    QSettings settings;
    settings.beginGroup(QStringLiteral("Community"));
    settings.setValue(QStringLiteral("scheme"), QStringLiteral("http"));
    settings.setValue(QStringLiteral("backendBase"), host + QStringLiteral("/v3/"));
    settings.setValue(QStringLiteral("siteUrl"), QStringLiteral("http://") + host);
    settings.setValue(QStringLiteral("requestTimeout"), 5);
    settings.sync();

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral(ZV_QML_IMPORT_DIR));
    m_engine->setOfflineStoragePath(m_home.path() + "/storage");
    m_engine->setOutputWarningsToStandardError(false);
    // Warnings from QML are only collected here; waitFor() and run() turn them into findings.
    connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            m_scriptErrors << error.toString();
    });
    QQmlComponent component(m_engine.get());
    component.setData(kEntry, QUrl(QStringLiteral("qrc:/CloudReplyEntry.qml")));
    m_root.reset(component.create());
    if (!m_root)
        finding(QStringLiteral("the entry does not load: ") + component.errorString());
    // Signals declared in QML have no C++ member to point to, hence the connection by name.
    connect(m_root.get(), SIGNAL(syncEnded()), this, SLOT(countSync()));
    connect(m_root.get(), SIGNAL(loginEnded()), this, SLOT(countLogin()));

    // An empty Outcome, so that a failure logged while the entry was being created counts as an
    // end too.
    const Outcome before;
    waitFor([&] { return syncEnded(before, "/v3/pull/"); }, "the start-up synchronisation");
    evaluate(QString::fromLatin1(kPendingChange));
    if (!m_scriptErrors.isEmpty())
        finding(QStringLiteral("start-up: ") + m_scriptErrors.join('\n'));

    const QByteArray file = QFile::encodeName(
        evaluate(QStringLiteral("tDatabase.local.storeFile.databaseFile(tDatabase.local.storeName)")).toString());
    // A second connection to the client's own database file. Without the create flag a wrong path
    // fails here instead of giving an empty store.
    if (sqlite3_open_v2(file.constData(), &m_store, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_open(":memory:", &m_pristine) != SQLITE_OK || !copyDatabase(m_store, m_pristine))
        finding(QStringLiteral("the store cannot be copied"));
    // Taken after the pending change is stored; run() compares with these after every reply.
    m_pristineFacts = storeFacts();
    m_pristineTables = tableNames();
}

void CloudReplyHarness::countSync()
{
    ++m_outcome.syncs;
}

void CloudReplyHarness::countLogin()
{
    ++m_outcome.logins;
}

// The first byte picks the exchange and the status, the rest is the reply's body. A first byte of
// 7 gives exchange 7 % 3 = 1 and status index (7 / 3) % 4 = 2, which is 401. A single byte means
// an empty body.
void CloudReplyHarness::run(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const auto exchange = Exchange(data[0] % 3);
    const int status = kStatuses[(data[0] / 3) % 4];
    const QByteArray body(reinterpret_cast<const char*>(data + 1), int(size - 1));

    restoreStore();
    m_standin.clearSwitches();
    m_standin.clearRequests();
    m_scriptErrors.clear();
    // m_outcome is never reset between runs, so the end is judged against this copy, which must be
    // taken before the exchange starts.
    const Outcome before = m_outcome;
    switch (exchange) {
    case Exchange::Pull:
        m_standin.setReplyBytes(QStringLiteral("/v3/pull/"), status, body);
        evaluate(QStringLiteral("tDatabase.user.authed = null, tDatabase.dbSync.syncNow()"));
        waitFor([&] { return syncEnded(before, "/v3/pull/"); }, "the pull");
        break;
    case Exchange::Push:
        m_standin.setReplyBytes(QStringLiteral("/v3/push/"), status, body);
        evaluate(QStringLiteral("tDatabase.user.authed = { \"guid\": \"%1\", \"username\": \"ann\" }, "
                                "tDatabase.dbSync.syncNow()")
                     .arg(m_standin.userGuid(QStringLiteral("ann"))));
        waitFor([&] { return syncEnded(before, "/v3/push/"); }, "the push");
        break;
    case Exchange::Login: {
        m_standin.setReplyBytes(QStringLiteral("/v3/login"), status, body);
        // Only the login reply carries the input; a synchronisation that follows gets plain empty
        // answers.
        m_standin.setReply(QStringLiteral("/v3/pull/"), 200, QStringLiteral("{}"));
        m_standin.setReply(QStringLiteral("/v3/push/"), 200, QStringLiteral("{}"));
        evaluate(QStringLiteral("tDatabase.user.authed = null, tDatabase.user.login(\"ann\", \"pw-ann\", false)"));
        waitFor([&] { return m_outcome.logins > before.logins; }, "the login");
        const Outcome loggedIn = m_outcome;
        // Whether the input logged the user in is up to its content, so a synchronisation is
        // awaited only if it did. The prefix "/v3/pu" matches both pull and push.
        if (evaluate(QStringLiteral("tDatabase.user.authed !== null")).toBool())
            waitFor([&] { return syncEnded(loggedIn, "/v3/pu"); }, "the synchronisation after the login");
        break;
    }
    }
    // Restoring the database does not reset this property of the QML object.
    evaluate(QStringLiteral("tDatabase.user.authed = null"));

    if (!m_scriptErrors.isEmpty())
        finding(QStringLiteral("a script error: ") + m_scriptErrors.join('\n'));
    if (storeFacts() != m_pristineFacts)
        finding(QStringLiteral("a reply changed what it may not:\n%1\nwas\n%2").arg(storeFacts(), m_pristineFacts));
    // Added tables and indexes are accepted, only missing ones are findings.
    const QStringList tables = tableNames();
    for (const QString& name : m_pristineTables) {
        if (!tables.contains(name))
            finding(QStringLiteral("a reply removed ") + name);
    }
}

void CloudReplyHarness::restoreStore()
{
    if (!copyDatabase(m_pristine, m_store))
        finding(QStringLiteral("the store cannot be restored: ") + QString::fromUtf8(sqlite3_errmsg(m_store)));
}

void CloudReplyHarness::waitFor(const std::function<bool()>& done, const char* what)
{
    QDeadlineTimer deadline(kExchangeMs);
    // The condition is tested before the deadline, so an exchange that ended during the last turn
    // still counts. The loop relies on finding() not returning.
    while (!done()) {
        if (deadline.hasExpired())
            finding(QStringLiteral("%1 never ended").arg(QString::fromLatin1(what)));
        if (!m_scriptErrors.isEmpty())
            finding(QStringLiteral("a script error during %1: %2").arg(QString::fromLatin1(what), m_scriptErrors.join('\n')));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(100);
    }
}

// Ended: with endSync, or with a failed request or an error answer of the endpoint.
bool CloudReplyHarness::syncEnded(const Outcome& before, const char* endpoint) const
{
    if (m_outcome.syncs > before.syncs)
        return true;
    // Looks only at failures added since `before`: with 2 then and 3 now, just index 2 is checked.
    for (int i = before.failures.size(); i < m_outcome.failures.size(); ++i) {
        const QString& failure = m_outcome.failures[i];
        if (failure.contains(QLatin1String(endpoint)) || failure == QLatin1String("backend error"))
            return true;
    }
    return false;
}

QVariant CloudReplyHarness::evaluate(const QString& expression)
{
    // Runs in the root's context with the root as scope, which is how tDatabase resolves.
    QQmlExpression script(m_engine->contextForObject(m_root.get()), m_root.get(), expression);
    const QVariant result = script.evaluate();
    if (script.hasError())
        finding(QStringLiteral("the harness's script failed: ") + script.error().toString());
    return result;
}

// What no reply may change: the installation's own row, the remembered logins
// and the migrations that did not come from the cloud.
QString CloudReplyHarness::storeFacts() const
{
    // An empty session table gives "0:" thanks to COALESCE; a NULL from group_concat would blank
    // the whole cell. quote() likewise keeps a row with a NULL column from dropping out of the
    // list.
    return firstCell(m_store, "SELECT COUNT(*) || ':' || group_concat(guid) FROM machine;") + '\n'
        + firstCell(m_store, "SELECT COUNT(*) || ':' || COALESCE(group_concat(quote(created_by) || quote(mac) "
                             "|| quote(token)), '') FROM session;")
        + '\n'
        + firstCell(m_store, "SELECT COUNT(*) || ':' || group_concat(name) FROM "
                             "(SELECT name FROM migration WHERE batch <> 4 ORDER BY name);");
}

QStringList CloudReplyHarness::tableNames() const
{
    return firstCell(m_store, "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master "
                              "WHERE type IN ('table', 'index') ORDER BY name);")
        .split(',');
}

void CloudReplyHarness::finding(const QString& what) const
{
    // Written straight to stderr, since the installed handler would swallow a Qt message. abort()
    // runs no destructors, so the temporary folder stays behind.
    std::fprintf(stderr, "cloud reply: %s\nlast messages:\n%s\n", qPrintable(what), qPrintable(m_recent.join('\n')));
    std::abort();
}
