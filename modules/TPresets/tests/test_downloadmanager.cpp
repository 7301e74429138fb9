// The store's download queue against a loopback HTTP server: batches, errors,
// targets that cannot be written, and existing files a failed download keeps.
#include "LocalHttpServer.h"
#include "TNetworkUtils.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The length is given because the body holds a NUL: without it the array would end after "brush".
// The 22 bytes take in the literal's closing NUL.
const QByteArray kBody("brush\0atlas\r\n\xff\x80 bytes", 22);

// A file that cannot be opened reads as empty, so comparing with a non-empty body also fails when
// the file is missing.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DownloadManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        server.setResponse("/brush.json", 200, kBody);
        server.setResponse("/canvas.png", 200, QByteArray(70000, 'c'));
    }

    QUrl url(const QString& path) const { return QUrl(server.baseUrl() + path); }

    // Runs the event loop until the spy holds at least count signals, or gives up after 10
    // seconds. Surplus signals pass here, so the tests check exact counts themselves.
    bool waitFor(QSignalSpy& spy, int count) const
    {
        return QTest::qWaitFor([&] { return spy.count() >= count; }, 10000);
    }

    LocalHttpServer server;
    QTemporaryDir folder;
    TNetworkUtils downloads;
    // The spies connect to downloads in their initialisers, so they must be declared after it.
    QSignalSpy finished{&downloads, &TNetworkUtils::downloadFinished};
    QSignalSpy busy{&downloads, &TNetworkUtils::isDownloadingChanged};
};

TEST_F(DownloadManagerTest, TwoRequestsMakeOneBatch)
{
    downloads.requestDownload(url("/brush.json"), folder.filePath("brush.json"));
    downloads.requestDownload(url("/canvas.png"), folder.filePath("canvas.png"));
    EXPECT_TRUE(downloads.isDownloading());
    ASSERT_TRUE(waitFor(finished, 2));
    // The flag is expected to change per batch, not per file: two downloads give true, then false,
    // and no more.
    ASSERT_TRUE(waitFor(busy, 2));
    EXPECT_EQ(busy.count(), 2);
    EXPECT_TRUE(busy.at(0).at(0).toBool());
    EXPECT_FALSE(busy.at(1).at(0).toBool());
    EXPECT_FALSE(downloads.isDownloading());
    for (const QList<QVariant>& signal : finished)
        EXPECT_EQ(signal.at(1).toString(), QString());
    EXPECT_EQ(readFile(folder.filePath("brush.json")), kBody) << "exactly the body";
    EXPECT_EQ(readFile(folder.filePath("canvas.png")), QByteArray(70000, 'c'));
}

TEST_F(DownloadManagerTest, FailuresEndInOneMessageAndWriteNothing)
{
    const QString existing = folder.filePath("kept.png");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the old file");
    }
    const struct
    {
        const char* name;
        QUrl from;
        QString to;
        QString message;
    } cases[] = {
        {"unreachable", QUrl("http://127.0.0.1:1/brush.json"), folder.filePath("unreachable.json"),
         "Download failed: http://127.0.0.1:1/brush.json"},
        {"not found over an existing file", url("/missing.png"), existing, "Download failed: " + url("/missing.png").toString()},
        {"folder that does not exist", url("/brush.json"), folder.filePath("no/such/folder/brush.json"),
         "Save Downloaded file failed: " + folder.filePath("no/such/folder/brush.json")},
        {"target is a folder", url("/brush.json"), folder.path(), "Save Downloaded file failed: " + folder.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one queue and one spy, so the count has to start from zero for each.
        finished.clear();
        downloads.requestDownload(c.from, c.to);
        ASSERT_TRUE(waitFor(finished, 1));
        // Gives a second message for the same failure time to arrive before the count is checked.
        QTest::qWait(50);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toUrl(), c.from);
        // Only the start is compared, so the message may go on with further detail.
        EXPECT_TRUE(finished.at(0).at(1).toString().startsWith(c.message)) << finished.at(0).at(1).toString().toStdString();
        EXPECT_FALSE(downloads.isDownloading());
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("unreachable.json")));
    EXPECT_EQ(readFile(existing), QByteArray("the old file"));
    // The four cases share the folder, so a file left by one of them would show as a second name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.png"}) << "no temporary file left";
}

} // namespace
