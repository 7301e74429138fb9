/*
 * Starts each download at once and remembers its target file until the manager reports the reply
 * finished. dlFinished() then looks up the target, saves the body and emits downloadFinished(),
 * where an empty message means success. The downloading flag spans the whole queue, not a single
 * file.
 */
#include "TNetworkUtils.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

TNetworkUtils::TNetworkUtils(QObject* parent)
    : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &TNetworkUtils::dlFinished);
}

void TNetworkUtils::setDownloading(bool downloading)
{
    if (m_isDownloading == downloading)
        return;
    m_isDownloading = downloading;
    emit isDownloadingChanged(downloading);
}

void TNetworkUtils::requestDownload(const QUrl& fromUrl, const QString& toFilename)
{
    setDownloading(true);
    QNetworkReply* reply = m_manager.get(QNetworkRequest(fromUrl));
    connect(reply, &QNetworkReply::downloadProgress, this, &TNetworkUtils::uDownloadProgress);
    m_queue.append({reply, toFilename});
}

// Passes on the figures of whichever reply reported them; Qt gives -1 as the total when the size
// is unknown.
void TNetworkUtils::uDownloadProgress(qint64 bytesRead, qint64 totalBytes)
{
    emit updateDownloadProgress(bytesRead, totalBytes);
}

void TNetworkUtils::dlFinished(QNetworkReply* reply)
{
    const QUrl url = reply->url();
    QString filename;
    for (int i = 0; i < m_queue.size(); ++i) {
        if (m_queue[i].reply == reply) {
            // Removed before any signal goes out, so the queue holds just the unfinished downloads
            // when handlers run.
            filename = m_queue.takeAt(i).filename;
            break;
        }
    }
    if (reply->error() != QNetworkReply::NoError)
        emit downloadFinished(url, QStringLiteral("Download failed: ") + url.toString() + reply->errorString());
    else if (saveToDisk(filename, reply))
        emit downloadFinished(url, QString());
    else
        emit downloadFinished(url, QStringLiteral("Save Downloaded file failed: ") + filename);
    reply->deleteLater();
    // Tested after downloadFinished(): a handler that requests the next file has already refilled
    // the queue, and the flag stays true without flickering.
    if (m_queue.isEmpty())
        setDownloading(false);
}

bool TNetworkUtils::saveToDisk(const QString& filename, QIODevice* data)
{
    QSaveFile file(filename);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "ERROR: TDownloadManager::saveToDisk - cannot open file to write: " + filename;
        return false;
    }
    const QByteArray body = data->readAll();
    // Returning without commit() makes QSaveFile discard its temporary file and leave the target
    // untouched.
    if (file.write(body) != body.size())
        return false;
    return file.commit();
}
