#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    default: return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(QObject* parent)
    : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        }
    });
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LocalHttpServer::setResponse(const QString& path, int status, const QByteArray& body)
{
    m_responses.insert(path, Response{status, body});
}

void LocalHttpServer::setTextResponse(const QString& path, int status, const QString& body)
{
    setResponse(path, status, body.toUtf8());
}

void LocalHttpServer::releaseReplies()
{
    m_holdReplies = false;
    const auto held = m_held;
    m_held.clear();
    for (const auto& entry : held) {
        if (entry.first)
            reply(entry.first, entry.second);
    }
}

QString LocalHttpServer::requestPath(int index) const
{
    const QByteArray& target = m_received.at(index).target;
    const int query = target.indexOf('?');
    return QString::fromUtf8(query < 0 ? target : target.left(query));
}

QString LocalHttpServer::queryValue(int index, const QString& key) const
{
    const QByteArray& target = m_received.at(index).target;
    const int query = target.indexOf('?');
    if (query < 0)
        return QString();
    for (QByteArray item : target.mid(query + 1).split('&')) {
        item.replace('+', ' ');
        const int eq = item.indexOf('=');
        if (QByteArray::fromPercentEncoding(item.left(eq)) == key.toUtf8())
            return QString::fromUtf8(QByteArray::fromPercentEncoding(item.mid(eq + 1)));
    }
    return QString();
}

QString LocalHttpServer::base64QueryText(int index, const QString& key) const
{
    const QByteArray encoded = queryValue(index, key).toLatin1();
    return QString::fromUtf8(QByteArray::fromBase64(encoded, QByteArray::AbortOnBase64DecodingErrors));
}

void LocalHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    Received request;
    if (!takeHttpRequest(buffer, request))
        return;

    m_received.append(request);
    emit requestReceived();
    if (m_holdReplies)
        m_held.append(qMakePair(socket, request.target));
    else
        reply(socket, request.target);
}

void LocalHttpServer::reply(QTcpSocket* socket, const QByteArray& target)
{
    const int query = target.indexOf('?');
    const QString path = QString::fromUtf8(query < 0 ? target : target.left(query));
    const Response response = m_responses.value(path);
    QByteArray message = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reasonPhrase(response.status)
        + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(response.body.size())
        + "\r\nConnection: close\r\n\r\n" + response.body;
    socket->write(message);
    socket->disconnectFromHost();
}
