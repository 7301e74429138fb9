#pragma once

#include "CloudStandinData.h"
#include "HttpRequestReader.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QVariantList>
#include <QVariantMap>

class QTcpSocket;

// The stand-in of the community service: HTTP/1.1 on 127.0.0.1 with the
// password check ("/pw_check") and the cloud endpoints under "/v3/" (also
// "/public/v3/"). Every request is recorded with its headers and body; the
// test switches take the service down, hold replies, fix a reply per path,
// delay or pad one.
class CloudStandin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(bool down READ down WRITE setDown NOTIFY downChanged)
    Q_PROPERTY(bool holdReplies READ holdReplies WRITE setHoldReplies)
    Q_PROPERTY(QString backendId MEMBER m_backendId)
    Q_PROPERTY(QString authKey READ authKey WRITE setAuthKey)
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requestReceived)
    Q_PROPERTY(int heldCount READ heldCount NOTIFY requestReceived)

public:
    using Received = HttpRequest;

    explicit CloudStandin(QObject* parent = nullptr);
    ~CloudStandin() override;

    // Listens on the port (0: any free one); false when it is taken.
    bool listen(quint16 port);
    int port() const { return m_port; }
    bool down() const { return m_down; }
    void setDown(bool down);
    bool holdReplies() const { return m_holdReplies; }
    void setHoldReplies(bool hold) { m_holdReplies = hold; }
    QString authKey() const { return m_data.authKey(); }
    void setAuthKey(const QString& key) { m_data.setAuthKey(key); }
    int requestCount() const { return m_received.size(); }
    int heldCount() const { return m_held.size(); }
    CloudStandinData& data() { return m_data; }

    Q_INVOKABLE void addAccount(const QString& username, const QString& password, const QString& email,
                                const QString& trueName, const QString& displayName);
    Q_INVOKABLE QString userGuid(const QString& username) const { return m_data.userGuid(username); }
    // A fixed reply for every request whose path starts with pathPrefix.
    Q_INVOKABLE void setReply(const QString& pathPrefix, int status, const QString& text);
    // The same with the reply's bytes as they are (not necessarily UTF-8).
    void setReplyBytes(const QString& pathPrefix, int status, const QByteArray& body);
    // Replies to such requests after the given milliseconds.
    Q_INVOKABLE void setDelay(const QString& pathPrefix, int milliseconds);
    // Pads replies to such requests with blanks to at least the given size.
    Q_INVOKABLE void setPadding(const QString& pathPrefix, int bytes);
    Q_INVOKABLE void clearSwitches();
    Q_INVOKABLE void releaseReplies();

    // A recorded request: method, path (without the query), query, body (text),
    // json (the parsed body or null), headers (name to value) and headerNames (in order).
    Q_INVOKABLE QVariantMap request(int index) const;
    // "METHOD path" of every recorded request, in order.
    Q_INVOKABLE QStringList requestLines() const;
    Q_INVOKABLE void clearRequests() { m_received.clear(); }
    // The rows kept for a table.
    Q_INVOKABLE QVariantList rows(const QString& table) const;

signals:
    void requestReceived(const QString& method, const QString& path);
    void downChanged();

private:
    struct Answer
    {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
    };

    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Received& request);
    Answer route(const Received& request);
    Answer routeCloud(const Received& request, const QString& endpoint);
    void write(QTcpSocket* socket, const Answer& answer);
    template<typename T> T switchFor(const QMap<QString, T>& table, const QString& path, const T& fallback) const;

    QTcpServer m_server;
    int m_port = 0;
    bool m_down = false;
    bool m_holdReplies = false;
    QString m_backendId = QStringLiteral("a19d7730b4e2fc0619ad8e57");
    CloudStandinData m_data;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QList<QPair<QPointer<QTcpSocket>, Received>> m_held;
    QList<Received> m_received;
    QMap<QString, Answer> m_fixed;
    QMap<QString, int> m_delays;
    QMap<QString, int> m_padding;
};
