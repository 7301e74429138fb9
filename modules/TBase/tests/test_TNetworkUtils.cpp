/*
 * Runs TNetworkUtils against a local HTTP server and checks its downloads, uploads and saves by
 * the signals it emits, the files it leaves and the requests the server received. A test attaches
 * its signal spies, starts a request, and lets waitFor() run the event loop until the end is
 * signalled. Downloads end through finished, with an empty message on success, while uploads end
 * only through isBusyChanged. Tests about overlapping requests make the server hold its replies
 * until all requests have arrived, so that the overlap does not depend on timing.
 */
#include "LocalHttpServer.h"
#include "TNetworkUtils.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The length is given because the text holds a zero byte, at which a plain C string would end
// after "binary". The 38 bytes are the 37 written out plus the literal's own terminating zero.
const QByteArray kPayload("binary\0data\r\n with every byte kind \xff\x80", 38);

// A file that cannot be opened reads as empty, so tests for a missing file ask QFile::exists()
// instead.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT here leaves only this helper; the calling test goes on with its failure
// recorded.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Each test gets a new server and folder, so request counts start from zero and no held reply or
// file carries over.
class TNetworkUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        server.setResponse("/photo.bin", 200, kPayload);
    }

    QString url(const QString& path) const { return server.baseUrl() + path; }

    // Waits until the spy holds `count` signals; false on time-out.
    static bool waitFor(QSignalSpy& spy, int count)
    {
        // The test is "at least count", so a surplus signal passes unnoticed here; tests that
        // allow no more compare count() exactly afterwards.
        return QTest::qWaitFor([&] { return spy.count() >= count; }, 10000);
    }

    LocalHttpServer server;
    QTemporaryDir folder;
};

TEST_F(TNetworkUtilsTest, DownloadReplacesTheFileWithExactlyTheBytesAndTogglesBusyOnce)
{
    const QString target = folder.filePath("photo.bin");
    // The old content is longer than the payload: writing 38 bytes over 500 without truncating
    // would leave 462 old ones behind.
    writeFile(target, QByteArray(500, 'x'));
    TNetworkUtils net;
    // The spies come before the request because busy already turns true inside reqDownload(), and
    // a later spy would miss that first signal.
    QSignalSpy finished(&net, &TNetworkUtils::finished);
    QSignalSpy busy(&net, &TNetworkUtils::isBusyChanged);
    QSignalSpy progress(&net, &TNetworkUtils::progress);

    const int id = net.reqDownload(QUrl(url("/photo.bin")), target);
    EXPECT_NE(id, 0);
    EXPECT_TRUE(net.isBusy());
    ASSERT_TRUE(waitFor(finished, 1));

    EXPECT_EQ(finished.at(0).at(0).toInt(), id);
    EXPECT_TRUE(finished.at(0).at(1).toString().isEmpty());
    EXPECT_EQ(readFile(target), kPayload);
    // There is no further wait, so busy must have dropped by the time the wait for finished
    // returns.
    ASSERT_EQ(busy.count(), 2);
    EXPECT_TRUE(busy.at(0).at(0).toBool());
    EXPECT_FALSE(busy.at(1).at(0).toBool());
    EXPECT_FALSE(net.isBusy());
    // How many progress steps there are is left open; only the last must give the full 38 bytes.
    ASSERT_GE(progress.count(), 1);
    EXPECT_EQ(progress.last().at(0).toInt(), id);
    EXPECT_EQ(progress.last().at(1).toLongLong(), kPayload.size());
}

TEST_F(TNetworkUtilsTest, FailedRequestsReportTheUrlAndWriteNothing)
{
    // Listening on port 0 lets the system pick a free port; closing it again leaves an address
    // where connections are refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/photo.bin").arg(closed.serverPort());
    closed.close();

    for (const QString& from : {url("/missing.bin"), refused}) {
        SCOPED_TRACE(from.toStdString());
        const QString target = folder.filePath("failed.bin");
        TNetworkUtils net;
        QSignalSpy finished(&net, &TNetworkUtils::finished);
        const int id = net.reqDownload(QUrl(from), target);
        ASSERT_TRUE(waitFor(finished, 1));
        EXPECT_EQ(finished.at(0).at(0).toInt(), id);
        const QString message = finished.at(0).at(1).toString();
        EXPECT_TRUE(message.startsWith("Download failed: " + from)) << message.toStdString();
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_FALSE(net.isBusy());
    }
}

// A target that cannot be opened, and a write that does not reach the disk
// (/dev/full fails every write), are both failed saves.
TEST_F(TNetworkUtilsTest, UnsavableTargetsReportAFailedSave)
{
    for (const QString& target : {folder.filePath("no/such/folder/photo.bin"), QString("/dev/full")}) {
        SCOPED_TRACE(target.toStdString());
        TNetworkUtils net;
        QSignalSpy finished(&net, &TNetworkUtils::finished);
        net.reqDownload(QUrl(url("/photo.bin")), target);
        ASSERT_TRUE(waitFor(finished, 1));
        // The download itself succeeds here, so the message names the target path and not the URL.
        EXPECT_EQ(finished.at(0).at(1).toString(), "Save Downloaded file failed: " + target);
    }
}

TEST_F(TNetworkUtilsTest, SaveToDiskOfAnUnreadableDeviceLeavesTheFileAlone)
{
    const QString target = folder.filePath("kept.bin");
    writeFile(target, "kept");
    // Never opened, so it cannot be read. Opening the target for plain writing would empty it, so
    // "kept" survives only if the device is turned down before the file is touched.
    QBuffer closed;
    TNetworkUtils net;
    EXPECT_FALSE(net.saveToDisk(target, &closed));
    EXPECT_EQ(readFile(target), "kept");
}

TEST_F(TNetworkUtilsTest, UploadSendsTheMultipartBodyAndEndsOnlyThroughBusy)
{
    // Holds zero bytes, a line break and text resembling the boundary, all of which must arrive
    // unchanged. The 33 bytes again include the literal's terminating zero.
    const QByteArray content("\xff\xd8 jpeg bytes \r\n--margin inside\0", 33);
    const QString source = folder.filePath("upload me.jpg");
    writeFile(source, content);
    server.setResponse("/upload", 200, "ok");
    TNetworkUtils net;
    QSignalSpy finished(&net, &TNetworkUtils::finished);
    QSignalSpy busy(&net, &TNetworkUtils::isBusyChanged);
    QSignalSpy progress(&net, &TNetworkUtils::progress);

    const int id = net.reqUpload(source, QUrl(url("/upload")));
    EXPECT_NE(id, 0);
    // The second busy signal, the drop to false, is the only end an upload announces; waiting for
    // finished would run into the time-out.
    ASSERT_TRUE(waitFor(busy, 2));

    const QByteArray expected = "--margin\r\n"
                                "Content-Disposition: form-data; name=\"action\"\r\n\r\n"
                                "testuploads.php\r\n"
                                "--margin\r\n"
                                "Content-Disposition: form-data; name=\"uploaded\"; filename="
        + source.toUtf8() + "\r\nContent-Type: image/jpeg\r\n\r\n" + content + "\r\n--margin--\r\n";
    ASSERT_EQ(server.requestCount(), 1);
    const LocalHttpServer::Received& request = server.received(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, expected);
    EXPECT_EQ(request.header("content-length"), QByteArray::number(expected.size()));
    EXPECT_EQ(request.header("content-type"), "multipart/form-data; boundary=margin");
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(busy.at(1).at(0).toBool());
    ASSERT_GE(progress.count(), 1);
    EXPECT_EQ(progress.at(0).at(0).toInt(), id);
}

TEST_F(TNetworkUtilsTest, UploadOfAMissingFileStartsNothing)
{
    TNetworkUtils net;
    QSignalSpy busy(&net, &TNetworkUtils::isBusyChanged);
    // An id of 0 means that no request was started.
    EXPECT_EQ(net.reqUpload(folder.filePath("missing.jpg"), QUrl(url("/upload"))), 0);
    EXPECT_FALSE(net.isBusy());
    // Gives a late signal or request time to show up before the counts are checked for zero.
    QTest::qWait(50);
    EXPECT_EQ(busy.count(), 0);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(TNetworkUtilsTest, BackToBackDownloadsStayBusyUntilBothEnd)
{
    server.setHoldReplies(true);
    TNetworkUtils net;
    QSignalSpy finished(&net, &TNetworkUtils::finished);
    QSignalSpy busy(&net, &TNetworkUtils::isBusyChanged);
    const int first = net.reqDownload(QUrl(url("/photo.bin")), folder.filePath("a.bin"));
    const int second = net.reqDownload(QUrl(url("/photo.bin")), folder.filePath("b.bin"));
    EXPECT_NE(first, second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 2; }, 10000));
    // Only the first request raises busy; the second starts while it is already true and adds no
    // signal. The drop makes it two, once both have ended.
    EXPECT_EQ(busy.count(), 1);

    server.releaseReplies();
    ASSERT_TRUE(waitFor(finished, 2));
    ASSERT_EQ(busy.count(), 2);
    EXPECT_FALSE(busy.at(1).at(0).toBool());
    EXPECT_EQ(readFile(folder.filePath("a.bin")), kPayload);
    EXPECT_EQ(readFile(folder.filePath("b.bin")), kPayload);
}

// Both instances hear the shared manager's every reply; each must report and
// release only its own.
TEST_F(TNetworkUtilsTest, TwoInstancesInFlightEachReportOnlyTheirOwnRequest)
{
    server.setHoldReplies(true);
    TNetworkUtils netA;
    TNetworkUtils netB;
    QSignalSpy finishedA(&netA, &TNetworkUtils::finished);
    QSignalSpy finishedB(&netB, &TNetworkUtils::finished);
    const int idA = netA.reqDownload(QUrl(url("/photo.bin")), folder.filePath("a.bin"));
    // One request succeeds and the other fails, so a reply reported by the wrong instance would
    // show in the message as well as in the id.
    const int idB = netB.reqDownload(QUrl(url("/missing.bin")), folder.filePath("b.bin"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 2; }, 10000));
    EXPECT_TRUE(netA.isBusy());
    EXPECT_TRUE(netB.isBusy());

    server.releaseReplies();
    ASSERT_TRUE(waitFor(finishedA, 1));
    ASSERT_TRUE(waitFor(finishedB, 1));
    // Both ends are in; the extra time lets a wrongly repeated signal arrive before the exact
    // counts below.
    QTest::qWait(50);

    ASSERT_EQ(finishedA.count(), 1);
    ASSERT_EQ(finishedB.count(), 1);
    EXPECT_EQ(finishedA.at(0).at(0).toInt(), idA);
    EXPECT_TRUE(finishedA.at(0).at(1).toString().isEmpty());
    EXPECT_EQ(finishedB.at(0).at(0).toInt(), idB);
    EXPECT_TRUE(finishedB.at(0).at(1).toString().startsWith("Download failed: "));
    EXPECT_EQ(readFile(folder.filePath("a.bin")), kPayload);
    EXPECT_FALSE(netA.isBusy());
    EXPECT_FALSE(netB.isBusy());
}

TEST_F(TNetworkUtilsTest, DestroyingAnInstanceAbortsOnlyItsOwnRequests)
{
    server.setHoldReplies(true);
    auto netA = std::make_unique<TNetworkUtils>();
    TNetworkUtils netB;
    QSignalSpy finishedB(&netB, &TNetworkUtils::finished);
    netA->reqDownload(QUrl(url("/photo.bin")), folder.filePath("a.bin"));
    const int idB = netB.reqDownload(QUrl(url("/photo.bin")), folder.filePath("b.bin"));
    // Both requests must have reached the server before netA goes, otherwise its destruction would
    // not meet a request in flight.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 2; }, 10000));

    // Destroyed before the replies are released, so a.bin could only appear if the request
    // outlived its instance.
    netA.reset();
    server.releaseReplies();
    ASSERT_TRUE(waitFor(finishedB, 1));
    EXPECT_EQ(finishedB.at(0).at(0).toInt(), idB);
    EXPECT_TRUE(finishedB.at(0).at(1).toString().isEmpty());
    EXPECT_EQ(readFile(folder.filePath("b.bin")), kPayload);
    EXPECT_FALSE(QFile::exists(folder.filePath("a.bin")));
    EXPECT_FALSE(netB.isBusy());
}

} // namespace
