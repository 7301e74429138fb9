/*
 * Follows one network reply to a single outcome. watch() connects the signals and starts the
 * timer, takeBody() gathers the data as it arrives, and a time-out or an oversized body goes
 * through abortWith(), which notes the reason and lets onFinished() report it. Every ending passes
 * through finish(), which publishes the result and then schedules the object's deletion, so
 * listeners must copy what they need while handling finished().
 */
#include "TCloudReply.h"

#include <QJsonDocument>
#include <QNetworkReply>

namespace {

const qint64 kReadAhead = 256 * 1024;

// Fixed texts are used rather than errorString(), which can quote the address that a reason must
// not hold.
QString networkReason(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("connection refused");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("connection closed");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("host not found");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("secure connection failed");
    default: return QStringLiteral("network error %1").arg(int(error));
    }
}

} // namespace

TCloudReply::TCloudReply(const QString& endpoint, QObject* parent)
    : QObject(parent)
    , m_endpoint(endpoint)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { abortWith(QStringLiteral("time-out")); });
}

TCloudReply::~TCloudReply()
{
    if (m_reply) {
        // Disconnected first, because abort() emits finished() at once and would call onFinished()
        // on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void TCloudReply::watch(QNetworkReply* reply, int timeoutMs, qint64 maxSize, bool expectJsonObject)
{
    m_reply = reply;
    m_maxSize = maxSize;
    m_expectJsonObject = expectJsonObject;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        // A reply without a Content-Length gives 0 here and passes; takeBody() then counts the
        // real bytes.
        checkSize(m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    // The network thread reads ahead only this far, so a reply past the limit
    // is never buffered beyond it.
    reply->setReadBufferSize(kReadAhead);
    connect(reply, &QNetworkReply::readyRead, this, &TCloudReply::takeBody);
    connect(reply, &QNetworkReply::finished, this, &TCloudReply::onFinished);
    m_timer.start(timeoutMs);
}

void TCloudReply::failLater(const QString& reason)
{
    QTimer::singleShot(0, this, [this, reason] { finish(false, reason); });
}

void TCloudReply::checkSize(qint64 size)
{
    if (m_maxSize > 0 && size > m_maxSize)
        abortWith(QStringLiteral("too large"));
}

void TCloudReply::takeBody()
{
    if (!m_reply || !m_abortReason.isEmpty())
        return;
    // The extra byte is what makes an overrun visible: with a limit of 10 and 8 bytes held, room
    // is 3, so the body can reach 11 and checkSize() sees 11 > 10.
    const qint64 room = m_maxSize > 0 ? m_maxSize + 1 - m_body.size() : m_reply->bytesAvailable();
    m_body.append(m_reply->read(qMax<qint64>(0, qMin(room, m_reply->bytesAvailable()))));
    checkSize(m_body.size());
}

void TCloudReply::abortWith(const QString& reason)
{
    if (m_done || !m_reply || !m_abortReason.isEmpty())
        return;
    // Must be set before abort(), which emits finished() synchronously: onFinished() reads the
    // reason within that call.
    m_abortReason = reason;
    m_reply->abort();
}

void TCloudReply::onFinished()
{
    m_timer.stop();
    // Takes what is still buffered while m_reply is set, so an overrun found only now still leaves
    // its reason for the test below.
    takeBody();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    m_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!m_abortReason.isEmpty())
        return finish(false, m_abortReason);
    // Tested before error(), since Qt also reports HTTP failures as network errors: a 404 reads
    // "status 404" here. Status 0 means that no HTTP answer came, which is left to the error test.
    if (m_status != 0 && (m_status < 200 || m_status > 299))
        return finish(false, QStringLiteral("status %1").arg(m_status));
    if (reply->error() != QNetworkReply::NoError)
        return finish(false, networkReason(reply->error()));
    const QByteArray& body = m_body;
    if (m_maxSize > 0 && body.size() > m_maxSize)
        return finish(false, QStringLiteral("too large"));
    m_text = QString::fromUtf8(body);
    if (m_expectJsonObject) {
        const QJsonDocument json = QJsonDocument::fromJson(body);
        if (!json.isObject())
            return finish(false, QStringLiteral("not a JSON object"));
        // The reader here lets some faults pass (a raw control character in a
        // text) that the scripts' JSON.parse refuses: they get its own writing.
        m_text = QString::fromUtf8(json.toJson(QJsonDocument::Compact));
    }
    finish(true, QString());
}

void TCloudReply::finish(bool ok, const QString& reason)
{
    if (m_done)
        return;
    // Set before the signal, so a second ending, even one caused by a handler, returns above.
    m_done = true;
    m_ok = ok;
    m_reason = reason;
    if (!ok) {
        m_text.clear();
        qWarning().noquote() << "ERROR: tpresets::TCloudTransport::send(): request to" << m_endpoint << "failed:" << reason;
    }
    emit finished();
    deleteLater();
}
