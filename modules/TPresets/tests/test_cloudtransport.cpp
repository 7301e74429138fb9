// The community transport against a loopback server of its own thread: an
// endless chunked reply ends at the size limit without being buffered past
// it, and the log line of a failed request names host, port and path.
#include "LogRecorder.h"
#include "TCloudReply.h"
#include "TCloudTransport.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Answers one request on 127.0.0.1 with chunks of 64 KiB until the client
// goes or the bound is sent; counts the bytes the client took.
class EndlessChunkServer
{
public:
    static constexpr qint64 bound = qint64(512) * 1024 * 1024;

    EndlessChunkServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        ::listen(m_listener, 1);
        m_thread = std::thread([this] { serve(); });
    }

    ~EndlessChunkServer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    int port() const { return m_port; }
    qint64 sent() const { return m_sent; }

private:
    void serve()
    {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        char request[4096];
        (void)::recv(client, request, sizeof(request), 0);
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
        const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
        bool open = ::send(client, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        while (open && !m_stop && m_sent < bound) {
            const ssize_t n = ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            open = n > 0;
            if (open)
                m_sent += n;
        }
        ::close(client);
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<qint64> m_sent {0};
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

} // namespace

TEST(CloudTransport, EndlessReplyStopsAtTheLimitWithoutBufferingBeyondIt)
{
    zvtest::LogRecorder::install();
    EndlessChunkServer server;
    TCloudTransport transport;
    const qint64 limit = 1024 * 1024;
    transport.setProperty("maxReplySize", limit);
    const QString url = QStringLiteral("http://127.0.0.1:%1/v3/pull/").arg(server.port());
    TCloudReply* reply = transport.send("GET", url, {}, "", true);
    QSignalSpy finished(reply, &TCloudReply::finished);

    // A program busy elsewhere: the reply may not take the stream meanwhile.
    const auto busyUntil = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    const qint64 beyond = limit + 64 * 1024 * 1024;
    while (server.sent() < beyond && std::chrono::steady_clock::now() < busyUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LT(server.sent(), beyond) << "the reply was buffered far past its limit";

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 20000));
    EXPECT_FALSE(reply->ok());
    EXPECT_EQ(reply->reason(), "too large");
    EXPECT_LT(server.sent(), beyond);
    const QString logged = QStringLiteral("request to 127.0.0.1:%1/v3/pull/ failed: too large").arg(server.port());
    EXPECT_EQ(zvtest::LogRecorder::count(logged), 1);
    zvtest::LogRecorder::uninstall();
}
