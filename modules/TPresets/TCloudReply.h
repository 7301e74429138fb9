#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkReply;

// One request of the community transport. It ends exactly once: finished()
// with ok and the reply text, or with the reason it failed (the HTTP status,
// a time-out, a reply that is too large or not JSON, a refused address, a
// network error). The reason never holds the address, query or body.
class TCloudReply : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool done READ done NOTIFY finished)
    Q_PROPERTY(bool ok READ ok NOTIFY finished)
    Q_PROPERTY(int status READ status NOTIFY finished)
    Q_PROPERTY(QString text READ text NOTIFY finished)
    Q_PROPERTY(QString reason READ reason NOTIFY finished)
    Q_PROPERTY(QString endpoint READ endpoint CONSTANT)

public:
    TCloudReply(const QString& endpoint, QObject* parent);
    ~TCloudReply() override;

    bool done() const { return m_done; }
    bool ok() const { return m_ok; }
    int status() const { return m_status; }
    QString text() const { return m_text; }
    QString reason() const { return m_reason; }
    QString endpoint() const { return m_endpoint; }

    // Watches a network reply; aborted past the time-out or the size limit.
    void watch(QNetworkReply* reply, int timeoutMs, qint64 maxSize, bool expectJsonObject);
    // Ends with a failure from the next turn of the event loop.
    void failLater(const QString& reason);

signals:
    void finished();

private:
    // Moves what arrived into the body, at most one byte past the limit.
    void takeBody();
    void onFinished();
    void checkSize(qint64 size);
    void abortWith(const QString& reason);
    void finish(bool ok, const QString& reason);

    QString m_endpoint;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    qint64 m_maxSize = 0;
    bool m_expectJsonObject = false;
    bool m_done = false;
    bool m_ok = false;
    int m_status = 0;
    QByteArray m_body;
    QString m_text;
    QString m_reason;
    QString m_abortReason;
};
