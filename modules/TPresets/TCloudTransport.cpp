/*
 * Checks the address and method of each request, hands it to the network manager and returns a
 * TCloudReply that watches it. Refused requests return such an object too, failing through the
 * event loop, so callers handle every outcome in one way. The replies are children of the
 * transport, which ends those still open when it is destroyed.
 */
#include "TCloudTransport.h"

#include "TCloudReply.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QUrl>

namespace {

// Host, port and path: what the log may show of an address.
QString endpointOf(const QUrl& url)
{
    // port() is -1 when the address names none. User info, query and fragment are left out, so
    // "/a?x=1" is logged as "/a".
    const QString port = url.port() >= 0 ? QStringLiteral(":%1").arg(url.port()) : QString();
    return url.host() + port + url.path();
}

} // namespace

TCloudTransport::TCloudTransport(QObject* parent)
    : QObject(parent)
{
    // Redirects are not followed, since the new address would not have passed allowedUrl(); a 3xx
    // status then ends as a failure in TCloudReply.
    m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

TCloudTransport::~TCloudTransport()
{
    // Done here because m_manager, a member, would otherwise be destroyed before QObject deletes
    // the children that watch its replies.
    qDeleteAll(findChildren<TCloudReply*>(QString(), Qt::FindDirectChildrenOnly));
}

bool TCloudTransport::allowedUrl(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    if (parsed.scheme() == QLatin1String("https"))
        return true;
    const QString host = parsed.host();
    return parsed.scheme() == QLatin1String("http")
        && (host == QLatin1String("localhost") || QHostAddress(host).isLoopback());
}

TCloudReply* TCloudTransport::send(const QString& verb, const QString& url, const QVariantList& headers,
                                   const QString& body, bool expectJsonObject)
{
    const QUrl parsed(url);
    auto* reply = new TCloudReply(endpointOf(parsed), this);
    // The transport owns its replies; each deletes itself once it has ended.
    QQmlEngine::setObjectOwnership(reply, QQmlEngine::CppOwnership);
    if (!allowedUrl(url)) {
        reply->failLater(QStringLiteral("refused scheme or address"));
        return reply;
    }
    if (verb != QLatin1String("GET") && verb != QLatin1String("POST")) {
        reply->failLater(QStringLiteral("unknown method"));
        return reply;
    }
    QNetworkRequest request(parsed);
    for (const QVariant& header : headers) {
        const QVariantList pair = header.toList();
        request.setRawHeader(pair.value(0).toString().toLatin1(), pair.value(1).toString().toUtf8());
    }
    QNetworkReply* network = verb == QLatin1String("POST") ? m_manager.post(request, body.toUtf8())
                                                           : m_manager.get(request);
    // The limits are read at this moment, so changing a property affects later requests only.
    reply->watch(network, m_timeout, m_maxReplySize, expectJsonObject);
    return reply;
}
