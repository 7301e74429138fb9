/*
 * Turns network replies back into the ids that callers hold. A request method starts the transfer
 * and addRequest enters its reply in requestTable; pProgress looks the reply up there, and
 * pFinished takes it out, saves a download and ends the busy state once the table is empty. The
 * shared manager is counted by instance without a lock, so instances belong on one thread.
 */
#include "TNetworkUtils.h"

#include "TUid.h"

#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

int TNetworkUtils::m_count = 0;
QNetworkAccessManager* TNetworkUtils::m_manager_p = nullptr;

namespace {

const QByteArray kBoundary = QByteArrayLiteral("margin");

// Builds the whole form in memory: a text field "action", then the file's bytes. The empty line
// after each part's headers separates them from its content, and the boundary followed by "--"
// ends the form.
QByteArray uploadBody(const QString& fromFile, const QByteArray& content)
{
    QByteArray body;
    body += "--" + kBoundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"action\"\r\n\r\n";
    body += "testuploads.php\r\n";
    body += "--" + kBoundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"uploaded\"; filename=" + fromFile.toUtf8() + "\r\n";
    body += "Content-Type: image/jpeg\r\n\r\n";
    body += content;
    body += "\r\n";
    body += "--" + kBoundary + "--\r\n";
    return body;
}

} // namespace

TNetworkUtils::TNetworkUtils(QObject* parent)
    : QObject(parent)
{
    // The first instance creates the manager and the last one deletes it: with two instances the
    // count goes 0, 1, 2 and back, and only the step from 1 to 0 deletes.
    if (m_count++ == 0)
        m_manager_p = new QNetworkAccessManager();
    connect(m_manager_p, &QNetworkAccessManager::finished, this, &TNetworkUtils::pFinished);
}

TNetworkUtils::~TNetworkUtils()
{
    // Disconnected before the aborts, because abort() emits finished at once and pFinished would
    // then change requestTable and emit signals from an object being destroyed.
    disconnect(m_manager_p, nullptr, this, nullptr);
    // keys() returns a copy of the list, so the loop does not depend on the table itself.
    for (QNetworkReply* reply : requestTable.keys()) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (--m_count == 0) {
        delete m_manager_p;
        m_manager_p = nullptr;
    }
}

int TNetworkUtils::reqDownload(const QUrl& fromUrl, const QString& toFilename)
{
    setBusy(true);
    QNetworkReply* reply = m_manager_p->get(QNetworkRequest(fromUrl));
    connect(reply, &QNetworkReply::downloadProgress, this, &TNetworkUtils::pProgress);
    return addRequest(reply, toFilename, true);
}

int TNetworkUtils::reqUpload(const QString& fromFile, const QUrl& destUrl)
{
    QFile file(fromFile);
    // A file that cannot be opened gives the id 0, with no request started, no signal sent and
    // isBusy unchanged.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    setBusy(true);
    const QByteArray body = uploadBody(fromFile, file.readAll());
    QNetworkRequest request(destUrl);
    request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + kBoundary);
    request.setRawHeader("Content-Length", QByteArray::number(body.size()));
    QNetworkReply* reply = m_manager_p->post(request, body);
    connect(reply, &QNetworkReply::uploadProgress, this, &TNetworkUtils::pProgress);
    return addRequest(reply, fromFile, false);
}

int TNetworkUtils::addRequest(QNetworkReply* reply, const QString& filePath, bool isDownload)
{
    Request request;
    request.filePath = filePath;
    request.reqId = TUid().uid();
    request.isDownload = isDownload;
    // Entered before control returns to the event loop, so that signals delivered from there find
    // the reply.
    requestTable.insert(reply, request);
    return int(request.reqId);
}

void TNetworkUtils::pProgress(qint64 bytesDone, qint64 bytesTotal)
{
    const auto it = requestTable.constFind(qobject_cast<QNetworkReply*>(sender()));
    if (it != requestTable.constEnd())
        emit progress(int(it->reqId), bytesDone, bytesTotal);
}

void TNetworkUtils::pFinished(QNetworkReply* reply)
{
    const auto it = requestTable.find(reply);
    if (it == requestTable.end())
        return; // another instance's request
    // Copied first, since erasing the entry invalidates the iterator.
    const Request request = it.value();
    requestTable.erase(it);

    const int reqId = int(request.reqId);
    if (reply->error() != QNetworkReply::NoError) {
        emit finished(reqId, QStringLiteral("Download failed: ") + reply->url().toString() + reply->errorString());
    } else if (request.isDownload) {
        if (saveToDisk(request.filePath, reply))
            emit finished(reqId, QString());
        else
            emit finished(reqId, QStringLiteral("Save Downloaded file failed: ") + request.filePath);
    }
    // Deleted later rather than here, because the reply's own finished signal is still being
    // delivered.
    reply->deleteLater();

    // Tested after finished is emitted: a handler that starts the next request refills the table,
    // so isBusy stays true without a change in between.
    if (requestTable.isEmpty())
        setBusy(false);
}

bool TNetworkUtils::saveToDisk(const QString& filePath, QIODevice* data)
{
    if (!data || !data->isReadable()) {
        qDebug().nospace() << "ERROR: TNetworkUtils::saveToDisk - nothing to read for: " << filePath;
        return false;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().nospace() << "ERROR: TDownloadManager::saveToDisk - cannot open file to write: " << filePath;
        return false;
    }
    const QByteArray content = data->readAll();
    // QFile buffers its writes, so a full disk may show only at the flush. Empty content counts as
    // written: 0 bytes of 0 leave an empty file.
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    // Asked after close(), which can itself fail and set the error.
    if (written && file.error() == QFileDevice::NoError)
        return true;
    qDebug().nospace() << "ERROR: TNetworkUtils::saveToDisk - cannot write file: " << filePath << " "
                       << file.errorString();
    return false;
}

// Signals only real changes: two overlapping downloads give one change to true and, after the
// second ends, one to false.
void TNetworkUtils::setBusy(bool busy)
{
    if (m_isBusy == busy)
        return;
    m_isBusy = busy;
    emit isBusyChanged(busy);
}
