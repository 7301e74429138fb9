// The daily update check against a descriptor server on 127.0.0.1.
#include "QtPrinters.h"
#include "ZnUpdateManager.h"

#include <QCoreApplication>
#include <QDate>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Serves one fixed reply to every GET and remembers the paths asked for.
class DescriptorServer : public QObject
{
public:
    // The port is chosen by the system and known only once listen() has run, so baseUrl() is
    // usable as soon as the constructor returns.
    DescriptorServer(int statusCode, QByteArray body)
        : m_statusCode(statusCode)
        , m_body(std::move(body))
    {
        connect(&m_server, &QTcpServer::newConnection, this, &DescriptorServer::accept);
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QStringList paths;

private:
    void accept()
    {
        QTcpSocket* socket = m_server.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray request = socket->readAll();
            // Split at blanks, a request line such as "GET /a HTTP/1.1" has the path as item 1;
            // value(1) gives an empty array instead of failing when there is no blank.
            paths << QString::fromLatin1(request.split(' ').value(1));
            const QByteArray reason = m_statusCode == 200 ? "OK" : "Not Found";
            socket->write("HTTP/1.1 " + QByteArray::number(m_statusCode) + " " + reason + "\r\n"
                          + "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
            // Closes only after the pending bytes are written, so the reply is not cut short.
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    int m_statusCode;
    QByteArray m_body;
};

// Records the notice instead of showing it; always answers "download".
class RecordingUpdateManager : public ZnUpdateManager
{
public:
    // The installed version is fixed at 2.0.5; the versions in the descriptors below are chosen
    // around it.
    RecordingUpdateManager()
        : ZnUpdateManager(QStringLiteral("Zanther Velarte 2"), QStringLiteral("2.0.5"))
    {
    }
    QStringList asked;
    QString notes;
    QList<QUrl> opened;

protected:
    // Answering true lets the manager go on to the link, so an empty opened list in a test comes
    // from the link and not from a refusal.
    bool askToDownload(const QString& latestVersion, const QString& n) override
    {
        asked << latestVersion;
        notes = n;
        return true;
    }
    void openLink(const QUrl& link) override { opened << link; }
};

class UpdateManagerTest : public ::testing::Test
{
protected:
    // A QSettings without arguments takes its organization and application names from
    // QCoreApplication, so both are set before clear(). Clearing removes the last check date and
    // the base address that an earlier test stored.
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("ZantherTest"));
        QCoreApplication::setApplicationName(QStringLiteral("Zanther Velarte 2 update test"));
        QSettings().clear();
    }

    // Runs one check against a server with this reply; true when the reply was handled.
    bool check(RecordingUpdateManager& manager, DescriptorServer& server)
    {
        QSettings().setValue(ZnUpdateManager::baseUrlKey, server.baseUrl());
        // The tables below get here several times on one day without removing the last check date,
        // so they rely on checkForUpdate() not applying the daily limit of isTimeToCheckUpdate()
        // itself.
        manager.checkForUpdate();
        auto* network = manager.findChild<QNetworkAccessManager*>();
        if (!network)
            return false;
        // Attaching the spy after the request is early enough, because the reply needs the event
        // loop, which runs in wait(). The same loop drives the server, which lives in this thread.
        QSignalSpy finished(network, &QNetworkAccessManager::finished);
        return finished.wait(5000);
    }
};

// The children are inserted as given, in their order, which the tests use to move or leave out
// elements.
QByteArray descriptor(const QByteArray& children, const QByteArray& root = "ZantherVelarte2")
{
    return "<?xml version=\"1.0\"?><" + root + ">" + children + "</" + root + ">";
}

} // namespace

TEST_F(UpdateManagerTest, ChecksAtMostOncePerCalendarDay)
{
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    const struct
    {
        const char* stored; // null: no value
        bool expected;
    } cases[] = {
        {nullptr, true},
        {"20100101", true},
        {"garbage", true},
        {"", true},
    };
    ZnUpdateManager manager(QStringLiteral("Zanther Velarte 2"), QStringLiteral("2.0.5"));
    for (const auto& c : cases) {
        QSettings settings;
        // Removed first so that a null entry really means no value, a different case from the
        // stored empty string.
        settings.remove(ZnUpdateManager::lastCheckKey);
        if (c.stored)
            settings.setValue(ZnUpdateManager::lastCheckKey, c.stored);
        // The call also writes: when it answers true it stores today's date, which is why the
        // second call below answers false.
        EXPECT_EQ(manager.isTimeToCheckUpdate(), c.expected) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(QSettings().value(ZnUpdateManager::lastCheckKey).toString(), today);
        EXPECT_FALSE(manager.isTimeToCheckUpdate()) << "second start on the same day";
    }
    const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyyMMdd");
    QSettings().setValue(ZnUpdateManager::lastCheckKey, yesterday);
    EXPECT_TRUE(manager.isTimeToCheckUpdate());

    // The clock was set back: no check until the stored date has passed.
    const QString tomorrow = QDate::currentDate().addDays(1).toString("yyyyMMdd");
    QSettings().setValue(ZnUpdateManager::lastCheckKey, tomorrow);
    EXPECT_FALSE(manager.isTimeToCheckUpdate());
    // A call that answers false leaves the later date in place.
    EXPECT_EQ(QSettings().value(ZnUpdateManager::lastCheckKey).toString(), tomorrow);
}

TEST_F(UpdateManagerTest, DescriptorAddressDefaultsToHttps)
{
    EXPECT_EQ(ZnUpdateManager::descriptorUrl().scheme(), QStringLiteral("https"));
    EXPECT_TRUE(ZnUpdateManager::descriptorUrl().path().endsWith("/updates/zanthervelarte2_mac.txt"));
    // The base address ends in a slash here and in none in baseUrl(); the result must have a
    // single slash before "updates" either way.
    QSettings().setValue(ZnUpdateManager::baseUrlKey, "http://127.0.0.1:8080/");
    EXPECT_EQ(ZnUpdateManager::descriptorUrl(), QUrl("http://127.0.0.1:8080/updates/zanthervelarte2_mac.txt"));
}

// Parts compare as numbers: 2.0.10 is newer than 2.0.5 because 10 > 5, although it sorts lower as
// text. In 2.1 the second part decides, 1 > 0, despite the missing third. Text that is not purely
// a version, such as 2.0.6beta, never counts as newer.
TEST_F(UpdateManagerTest, VersionsCompareNumerically)
{
    const struct
    {
        const char* latest;
        bool newer;
    } cases[] = {{"2.0.6", true}, {"2.0.5", false}, {"2.0.4", false}, {"2.0.10", true}, {"2.1", true},
                 {"10.0.0", true}, {"1.9.9", false}, {"", false}, {"soon", false}, {"2.0.6beta", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ZnUpdateManager::isNewerVersion("2.0.5", c.latest), c.newer) << c.latest;
}

TEST_F(UpdateManagerTest, RequestsTheDescriptorPath)
{
    DescriptorServer server(200, descriptor("<version>2.0.5</version>"));
    RecordingUpdateManager manager;
    ASSERT_TRUE(check(manager, server));
    // Comparing the whole list also proves that a single request was made.
    EXPECT_EQ(server.paths, QStringList {"/updates/zanthervelarte2_mac.txt"});
}

// Notes and link are optional for the notice, but version has to be the first child. The 404 case
// carries an otherwise valid descriptor, so the status alone must suppress it. A root name with
// blanks is not well-formed XML.
TEST_F(UpdateManagerTest, NoticeOnlyForANewerVersionInAWellFormedDescriptor)
{
    const struct
    {
        const char* what;
        int statusCode;
        QByteArray body;
        bool notice;
    } cases[] = {
        {"newer", 200, descriptor("<version>2.0.6</version><notes>fixes</notes><link>https://x.test/d</link>"), true},
        {"newer by number", 200, descriptor("<version>2.0.10</version>"), true},
        {"same", 200, descriptor("<version>2.0.5</version><notes>n</notes><link>https://x.test/d</link>"), false},
        {"older", 200, descriptor("<version>2.0.4</version>"), false},
        {"malformed xml", 200, "<ZantherVelarte2><version>2.0.6</version>", false},
        {"not xml", 200, "hello", false},
        {"wrong root", 200, descriptor("<version>2.0.6</version>", "Other"), false},
        {"root with blanks", 200, "<Zanther Velarte 2><version>2.0.6</version></Zanther Velarte 2>", false},
        {"version not first", 200, descriptor("<notes>n</notes><version>2.0.6</version>"), false},
        {"server error", 404, descriptor("<version>2.0.6</version>"), false},
    };
    for (const auto& c : cases) {
        DescriptorServer server(c.statusCode, c.body);
        RecordingUpdateManager manager;
        // Finished is emitted for failed replies too, so this only asserts that a reply came, not
        // that it was accepted.
        ASSERT_TRUE(check(manager, server)) << c.what;
        EXPECT_EQ(manager.asked.size(), c.notice ? 1 : 0) << c.what;
    }
}

// The link counts by position: without notes it moves to second place and is not opened. In third
// place, http and https pass, while file, javascript and empty links do not.
TEST_F(UpdateManagerTest, OpensOnlyAWebLinkInThirdPosition)
{
    const struct
    {
        const char* what;
        QByteArray children;
        QList<QUrl> opened;
    } cases[] = {
        {"https link", "<version>2.0.6</version><notes>n</notes><link>https://x.test/get</link>",
         {QUrl("https://x.test/get")}},
        {"http link", "<version>2.0.6</version><notes>n</notes><link>http://x.test/get</link>",
         {QUrl("http://x.test/get")}},
        {"file link", "<version>2.0.6</version><notes>n</notes><link>file:///etc/passwd</link>", {}},
        {"script link", "<version>2.0.6</version><notes>n</notes><link>javascript:alert(1)</link>", {}},
        {"empty link", "<version>2.0.6</version><notes>n</notes><link></link>", {}},
        {"link without notes", "<version>2.0.6</version><link>https://x.test/get</link>", {}},
    };
    for (const auto& c : cases) {
        DescriptorServer server(200, descriptor(c.children));
        RecordingUpdateManager manager;
        ASSERT_TRUE(check(manager, server)) << c.what;
        // The notice appears in every case; a rejected link only keeps openLink() from being
        // called.
        EXPECT_EQ(manager.asked, QStringList {"2.0.6"}) << c.what;
        EXPECT_EQ(manager.opened, c.opened) << c.what;
    }
}

TEST_F(UpdateManagerTest, NotesReachTheNotice)
{
    // 3.0 beats 2.0.5 on its first part, and without a link the notes must still arrive.
    DescriptorServer server(200, descriptor("<version>3.0</version><notes>New brushes</notes>"));
    RecordingUpdateManager manager;
    ASSERT_TRUE(check(manager, server));
    EXPECT_EQ(manager.asked, QStringList {"3.0"});
    EXPECT_EQ(manager.notes, QStringLiteral("New brushes"));
}
