#pragma once

#include <QMap>
#include <QObject>
#include <QUrl>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// The QML singleton "TNetworkUtils": downloads a URL into a local file and
// uploads a local image file as a multipart form. Each request returns an id at
// once; progress and the end arrive later as signals with that id, and isBusy
// is true while any request of this instance is outstanding.
//
// All instances share one QNetworkAccessManager, whose finished signal reaches
// every instance; an instance handles only the replies it started. A download
// is held in memory and written in one piece; a failed or short write of the
// target file is reported as a failed save. Destroying an instance aborts its
// outstanding requests.
class TNetworkUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)

public:
    struct Request
    {
        QString filePath;
        quint32 reqId = 0;
        bool isDownload = false;
    };

    explicit TNetworkUtils(QObject* parent = nullptr);
    ~TNetworkUtils() override;

    bool isBusy() const { return m_isBusy; }

    // Writes everything the device still holds into the file (truncated first);
    // false, with a debug line, when the device cannot be read, the file cannot
    // be opened or not everything reached it.
    bool saveToDisk(const QString& filePath, QIODevice* data);

public slots:
    int reqDownload(const QUrl& fromUrl, const QString& toFilename);
    int reqUpload(const QString& fromFile, const QUrl& destUrl);

signals:
    void finished(int reqId, const QString& errorMessage);
    void isBusyChanged(bool isBusy);
    void progress(int reqId, qint64 bytesRead, qint64 totalBytes);

private slots:
    void pFinished(QNetworkReply* reply);
    void pProgress(qint64 bytesDone, qint64 bytesTotal);

private:
    int addRequest(QNetworkReply* reply, const QString& filePath, bool isDownload);
    void setBusy(bool busy);

    QMap<QNetworkReply*, Request> requestTable;
    bool m_isBusy = false;

    static int m_count;
    static QNetworkAccessManager* m_manager_p;
};
