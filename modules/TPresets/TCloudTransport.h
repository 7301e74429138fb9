#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QVariantList>

class TCloudReply;

// Requests to the community service: https, or http to a loopback host only;
// each is aborted past timeout (ms) or maxReplySize (bytes), and only a 2xx
// reply counts (with expectJsonObject, one holding a JSON object).
class TCloudTransport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int timeout MEMBER m_timeout NOTIFY settingsChanged)
    Q_PROPERTY(qint64 maxReplySize MEMBER m_maxReplySize NOTIFY settingsChanged)

public:
    explicit TCloudTransport(QObject* parent = nullptr);
    // Open requests end silently: no handler runs while the owner goes.
    ~TCloudTransport() override;

    // Sends one request; headers is a list of [name, value] pairs, sent in
    // that order. The reply ends later through the event loop, so a handler
    // connected after the call still sees it.
    Q_INVOKABLE TCloudReply* send(const QString& verb, const QString& url, const QVariantList& headers,
                                  const QString& body, bool expectJsonObject);
    // Whether a request may go to this address.
    Q_INVOKABLE static bool allowedUrl(const QString& url);

signals:
    void settingsChanged();

private:
    QNetworkAccessManager m_manager;
    int m_timeout = 30000;
    qint64 m_maxReplySize = 32 * 1024 * 1024;
};
