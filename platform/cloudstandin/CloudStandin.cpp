#include "CloudStandin.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

QByteArray jsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray errorText(const QString& message)
{
    return jsonText(QJsonObject{{"error", true}, {"results", message}});
}

QString pathOf(const QByteArray& target)
{
    const int query = target.indexOf('?');
    return QString::fromUtf8(query < 0 ? target : target.left(query));
}

} // namespace

CloudStandin::CloudStandin(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        }
    });
    listen(0);
}

// The open connections go first: their handlers use the members.
CloudStandin::~CloudStandin()
{
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
        socket->disconnect(this);
        delete socket;
    }
}

bool CloudStandin::listen(quint16 port)
{
    m_server.close();
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server.serverPort();
    return true;
}

void CloudStandin::setDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    if (down) {
        m_server.close();
        for (const auto& entry : m_held) {
            if (entry.first)
                entry.first->abort();
        }
        m_held.clear();
    } else {
        m_server.listen(QHostAddress::LocalHost, quint16(m_port));
    }
    emit downChanged();
}

void CloudStandin::addAccount(const QString& username, const QString& password, const QString& email,
                              const QString& trueName, const QString& displayName)
{
    m_data.addAccount({username, password, email, trueName, displayName});
}

void CloudStandin::setReply(const QString& pathPrefix, int status, const QString& text)
{
    setReplyBytes(pathPrefix, status, text.toUtf8());
}

void CloudStandin::setReplyBytes(const QString& pathPrefix, int status, const QByteArray& body)
{
    Answer fixed;
    fixed.status = status;
    fixed.body = body;
    m_fixed.insert(pathPrefix, fixed);
}

void CloudStandin::setDelay(const QString& pathPrefix, int milliseconds)
{
    m_delays.insert(pathPrefix, milliseconds);
}

void CloudStandin::setPadding(const QString& pathPrefix, int bytes)
{
    m_padding.insert(pathPrefix, bytes);
}

void CloudStandin::clearSwitches()
{
    m_fixed.clear();
    m_delays.clear();
    m_padding.clear();
    m_holdReplies = false;
}

void CloudStandin::releaseReplies()
{
    m_holdReplies = false;
    const auto held = m_held;
    m_held.clear();
    for (const auto& entry : held) {
        if (entry.first)
            answer(entry.first, entry.second);
    }
}

QVariantMap CloudStandin::request(int index) const
{
    const Received& received = m_received.at(index);
    const int query = received.target.indexOf('?');
    QVariantMap headers;
    QStringList names;
    for (const auto& header : received.headers) {
        headers.insert(QString::fromLatin1(header.first), QString::fromUtf8(header.second));
        names << QString::fromLatin1(header.first);
    }
    return QVariantMap{
        {"method", QString::fromLatin1(received.method)},
        {"path", pathOf(received.target)},
        {"query", query < 0 ? QString() : QString::fromUtf8(received.target.mid(query + 1))},
        {"body", QString::fromUtf8(received.body)},
        {"json", QJsonDocument::fromJson(received.body).toVariant()},
        {"headers", headers},
        {"headerNames", names}};
}

QStringList CloudStandin::requestLines() const
{
    QStringList lines;
    for (const Received& received : m_received)
        lines << QString::fromLatin1(received.method) + ' ' + pathOf(received.target);
    return lines;
}

QVariantList CloudStandin::rows(const QString& table) const
{
    return m_data.rows(table).toVariantList();
}

void CloudStandin::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    Received request;
    if (!takeHttpRequest(buffer, request))
        return;

    m_received.append(request);
    if (m_holdReplies)
        m_held.append(qMakePair(QPointer<QTcpSocket>(socket), request));
    emit requestReceived(QString::fromLatin1(request.method), pathOf(request.target));
    if (!m_holdReplies)
        answer(socket, request);
}

template<typename T>
T CloudStandin::switchFor(const QMap<QString, T>& table, const QString& path, const T& fallback) const
{
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (path.startsWith(it.key()))
            return it.value();
    }
    return fallback;
}

void CloudStandin::answer(QTcpSocket* socket, const Received& request)
{
    const QString path = pathOf(request.target);
    Answer reply = switchFor(m_fixed, path, Answer{0, {}, {}});
    if (reply.status == 0)
        reply = route(request);
    const int padding = switchFor(m_padding, path, 0);
    if (reply.body.size() < padding)
        reply.body.append(QByteArray(padding - reply.body.size(), ' '));
    const int delay = switchFor(m_delays, path, 0);
    if (delay <= 0) {
        write(socket, reply);
        return;
    }
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(delay, this, [this, guarded, reply] {
        if (guarded)
            write(guarded, reply);
    });
}

CloudStandin::Answer CloudStandin::route(const Received& request)
{
    const QString path = pathOf(request.target);
    if (path == QLatin1String("/pw_check") && request.method == "GET") {
        const QUrlQuery query(QString::fromUtf8(request.target.mid(request.target.indexOf('?') + 1)));
        const auto value = [&query](const char* key) {
            return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
        };
        return Answer{200, "text/plain", m_data.passwordCheck(value("user"), value("pass"), value("auth"))};
    }
    for (const char* base : {"/v3/", "/public/v3/"}) {
        if (path.startsWith(QLatin1String(base)))
            return routeCloud(request, path.mid(int(qstrlen(base))));
    }
    return Answer{404, "text/plain", "not found"};
}

CloudStandin::Answer CloudStandin::routeCloud(const Received& request, const QString& endpoint)
{
    QByteArray backendId;
    for (const auto& header : request.headers) {
        if (header.first.toLower() == "tcloud-backend-id")
            backendId = header.second;
    }
    if (QString::fromLatin1(backendId) != m_backendId)
        return Answer{401, "application/json", errorText(QStringLiteral("unknown backend"))};

    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QStringList parts = endpoint.split('/');
    const QString name = parts.value(0);
    const bool post = request.method == "POST";
    if (post && endpoint == QLatin1String("login"))
        return Answer{200, "application/json", jsonText(m_data.login(body))};
    if (post && endpoint == QLatin1String("authUser"))
        return Answer{200, "application/json", jsonText(m_data.authUser(body))};
    if (post && endpoint == QLatin1String("unAuthUser"))
        return Answer{200, "application/json", jsonText(m_data.unAuthUser(body))};
    if (post && name == QLatin1String("push") && parts.size() == 3)
        return Answer{200, "application/json", m_data.push(parts.at(1), parts.at(2), body)};
    if (!post && name == QLatin1String("pull") && parts.size() == 2)
        return Answer{200, "application/json", m_data.pull(parts.at(1))};
    if (!post && name == QLatin1String("setSync") && parts.size() == 2)
        return Answer{200, "application/json", jsonText(QJsonObject{{"error", false}, {"results", "OK"}})};
    return Answer{404, "application/json", errorText(QStringLiteral("no such endpoint"))};
}

void CloudStandin::write(QTcpSocket* socket, const Answer& answer)
{
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status)
                  + "\r\nContent-Type: " + answer.contentType + "\r\nContent-Length: "
                  + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
    socket->disconnectFromHost();
}
