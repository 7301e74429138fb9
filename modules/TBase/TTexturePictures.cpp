/*
 * Reads one picture on a worker thread and writes it out as scaled image files and, if asked, a
 * TIFF of texture levels. start() packs the request into a Job and launches its thread; the job
 * checks the header, writes the TIFF, then the scaled files, and posts its result back to this
 * object's thread, where ended() reports it. Running state and signals are handled on that thread
 * only. Files that already exist are not overwritten, and a failed or cancelled job removes those
 * it wrote.
 */
#include "TTexturePictures.h"

#include "ImageIOManager.h"
#include "PictureReaderProcess.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QMetaObject>
#include <QThread>

namespace {

QString quotedName(const QString& path)
{
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}

QString unwritten(const QString& path, const QString& why)
{
    return QStringLiteral("the texture file %1 could not be written: %2").arg(quotedName(path), why);
}

// The decoder's words ("Unsupported image format") in a sentence's middle.
QString unreadable(QString why)
{
    if (!why.isEmpty())
        why[0] = why[0].toLower();
    return QStringLiteral("the picture could not be read (%1)").arg(why);
}

} // namespace

// One job's steps, on its thread; each step's failure is the job's.
struct TTexturePictures::Job
{
    QString picture;
    QList<Output> outputs;
    QString txOutput;
    ImageReaderProcess::CancelToken cancel;
    // Files that this job made and run() has to remove if it does not succeed. A path that existed
    // beforehand must not get in here, or run() would delete someone else's file.
    QStringList written;
    QSize m_stored; // the size the picture's header tells

    // The steps stop at the first that fails. If the second of three outputs fails, the first one
    // and the TIFF are removed again and the third is not tried. A cancel noticed only after the
    // last step also removes the files.
    bool run(QString& failure)
    {
        const bool done = checkHeader(failure) && writeTx(failure) && writeOutputs(failure);
        if (!done || cancel.isCancelled()) {
            for (const QString& file : qAsConst(written))
                QFile::remove(file);
            qWarning().noquote() << "TTexturePictures -" << picture << "not written:"
                                 << (cancel.isCancelled() ? QStringLiteral("cancelled") : failure);
        }
        return done;
    }

    // Fails in two ways: the header could not be read, with the reason already in failure, or it
    // was read but the picture is refused, with the reason in refusal. m_stored is set here, which
    // is why this step precedes writeOutputs().
    bool checkHeader(QString& failure)
    {
        QString refusal;
        const PictureReaderProcess::Outcome outcome =
            PictureReaderProcess::wholePictures().header(picture, m_stored, refusal, failure, cancel);
        if (outcome != PictureReaderProcess::Outcome::Read)
            return false;
        failure = refusal;
        return refusal.isEmpty();
    }

    bool writeTx(QString& failure)
    {
        // An empty path means that no TIFF is wanted, which counts as success.
        if (txOutput.isEmpty())
            return true;
        if (QFileInfo::exists(txOutput)) {
            failure = unwritten(txOutput, QStringLiteral("a file of that name exists"));
            return false;
        }
        cv::Mat image;
        Zanther::FileInfo info;
        std::string why;
        const ImageReaderProcess::Outcome outcome =
            ImageReaderProcess::read(picture.toStdString(), image, info, why, cancel);
        if (outcome != ImageReaderProcess::Outcome::Read) {
            failure = ImageReaderProcess::failureMessage(outcome, picture.toStdString(), why);
            // Drops one closing full stop, so that the text can stand inside a longer sentence;
            // without one, chop(0) changes nothing.
            failure.chop(failure.endsWith(QLatin1Char('.')) ? 1 : 0);
            return false;
        }
        // Listed before the writing starts, so that a file left half written is removed too.
        written.append(txOutput);
        if (!ImageIOManager::generateMipImageTIFFFile(image, txOutput)) {
            failure = unwritten(txOutput, QStringLiteral("the texture levels were not written"));
            return false;
        }
        return true;
    }

    bool writeOutputs(QString& failure)
    {
        // Returns without a failure text; run() logs "cancelled" in its place.
        if (cancel.isCancelled())
            return false;
        QImage image;
        QSize declared;
        const PictureReaderProcess::Outcome outcome =
            PictureReaderProcess::wholePictures().read(picture, QSize(), image, declared, failure, cancel);
        // Only a refusal is put into a sentence here; for other outcomes failure stays as the
        // reader left it.
        if (outcome == PictureReaderProcess::Outcome::Refused)
            failure = unreadable(failure);
        if (outcome != PictureReaderProcess::Outcome::Read)
            return false;
        for (const Output& output : qAsConst(outputs)) {
            if (cancel.isCancelled())
                return false;
            // An output without a size has an invalid box and takes the size from the header.
            if (!writeScaled(image, output.path, output.box.isValid() ? output.box : m_stored, failure))
                return false;
            // Listed only after success, because writeScaled() removes its own unfinished file and
            // leaves an existing one alone.
            written.append(output.path);
        }
        return true;
    }
};

TTexturePictures::TTexturePictures(QObject* parent)
    : QObject(parent)
{
}

// The threads' functions use this object, so it must not go before they end. Cancelling first
// shortens the wait.
TTexturePictures::~TTexturePictures()
{
    m_cancel.cancel();
    for (QThread* thread : qAsConst(m_threads)) {
        thread->wait();
        delete thread;
    }
}

bool TTexturePictures::start(const QString& picture, const QVariantList& outputs, const QString& txOutput)
{
    if (m_running)
        return false;
    auto job = std::make_shared<Job>();
    job->picture = picture;
    job->txOutput = txOutput;
    for (const QVariant& output : outputs) {
        const QVariantMap entry = output.toMap();
        job->outputs.append(
            {entry.value(QStringLiteral("path")).toString(), entry.value(QStringLiteral("size")).toSize()});
    }
    // A fresh token for each job: a cancelled job may still be winding down when the next one
    // starts, and it must stay cancelled while the new one runs. m_threads can therefore hold
    // several threads.
    m_cancel = ImageReaderProcess::CancelToken();
    job->cancel = m_cancel;
    QThread* thread = QThread::create([this, job] {
        QString failure;
        const bool written = job->run(failure);
        // Queued, so that ended() runs on this object's thread and not on the worker.
        QMetaObject::invokeMethod(
            this, [this, job, written, failure] { ended(job->cancel, written, failure); }, Qt::QueuedConnection);
    });
    m_threads.append(thread);
    connect(thread, &QThread::finished, this, [this, thread] {
        m_threads.removeOne(thread);
        thread->wait(); // finished is told just before the thread's end
        delete thread;
    });
    setRunning(true);
    thread->start();
    return true;
}

// Reports the end at once instead of waiting for the worker, so start() is accepted again straight
// away. The finished signal is queued and reaches handlers after this call has returned.
void TTexturePictures::cancel()
{
    if (!m_running || m_cancel.isCancelled())
        return;
    m_cancel.cancel();
    setRunning(false);
    QMetaObject::invokeMethod(
        this, [this] { emit finished(false, true, QString()); }, Qt::QueuedConnection);
}

void TTexturePictures::ended(const ImageReaderProcess::CancelToken& cancel, bool written, const QString& failure)
{
    // A cancelled job was told ended as it was cancelled.
    if (cancel.isCancelled())
        return;
    setRunning(false);
    emit finished(written, false, failure);
}

void TTexturePictures::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
}

bool TTexturePictures::writeScaled(const QImage& image, const QString& path, const QSize& box, QString& failure)
{
    // Fits the picture into the box and keeps its proportions, enlarging if need be: 4000 x 2000
    // in a box of 1024 x 1024 becomes 1024 x 512, and so does 100 x 50.
    const QImage scaled = image.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
    QFile file(path);
    // NewOnly makes the opening itself fail if a file of that name appears after the check; the
    // second check then picks the matching message.
    if (QFileInfo::exists(path) || !file.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
        failure = unwritten(path, QFileInfo::exists(path) ? QStringLiteral("a file of that name exists")
                                                          : file.errorString());
        return false;
    }
    // The format follows the file name's suffix in lower case: "Wood.PNG" is written as "png".
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    const bool done = writer.write(scaled) && file.flush();
    file.close();
    if (done && file.error() == QFileDevice::NoError)
        return true;
    // UnknownError is also the writer's state when it has met no error; the cause then lies with
    // the file, whose text is used.
    failure = unwritten(path, writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString());
    file.remove();
    return false;
}
