#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QIODevice;
class QNetworkReply;

// Download queue offered to QML as TDownloadManager: every request runs at
// once; the queue pairs replies with their target files and tells when the
// last one has finished. Targets are written through a temporary file, so a
// failed download leaves an existing file as it was.
class TNetworkUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY isDownloadingChanged)

public:
    explicit TNetworkUtils(QObject* parent = nullptr);

    bool isDownloading() const { return m_isDownloading; }
    bool saveToDisk(const QString& filename, QIODevice* data);

signals:
    void downloadFinished(const QUrl& url, const QString& errorMessage);
    void isDownloadingChanged(bool isDownloading);
    void updateDownloadProgress(qint64 bytesRead, qint64 totalBytes);

public slots:
    void requestDownload(const QUrl& fromUrl, const QString& toFilename);

private slots:
    void dlFinished(QNetworkReply* reply);
    void uDownloadProgress(qint64 bytesRead, qint64 totalBytes);

private:
    struct Request
    {
        QNetworkReply* reply;
        QString filename;
    };

    void setDownloading(bool downloading);

    QNetworkAccessManager m_manager;
    QList<Request> m_queue;
    bool m_isDownloading = false;
};
