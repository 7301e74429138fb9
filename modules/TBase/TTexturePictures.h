#pragma once

#include "ImageReaderProcess.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantList>

class QThread;

// The picture files of a texture made from a picture from outside, written
// off the GUI thread so that the windows draw on meanwhile. start() runs, on
// a thread of its own: the picture's header (a picture beyond the pixel
// budget is refused unread), the ".tx" file when one is asked for, then one
// read of the picture by the picture reader, then each output scaled to fit
// its "size" (the stored size where it names none; the format by the file's
// extension; an output that exists already is refused). finished follows on
// the GUI thread: written, or why not in words for the person who chose the
// file ("the picture could not be read (unsupported image format)", "its
// reader stopped while reading "x.png"", "the texture file "x_thumb.png"
// could not be written: ..."), the log naming the file.
//
// cancel() ends the job that runs: finished(false, true, "") follows at
// once and the job's thread gives up at its next step (a read by a reader at
// once, its reader ended), removing what it wrote. One job at a time; a cancelled one may
// still end in the background while the next runs, and the object waits for
// them as it goes.
class TTexturePictures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit TTexturePictures(QObject* parent = nullptr);
    ~TTexturePictures() override;

    bool running() const { return m_running; }

    // outputs: maps with "path" and, optionally, "size". False, starting
    // nothing, while a job runs.
    Q_INVOKABLE bool start(const QString& picture, const QVariantList& outputs, const QString& txOutput = QString());
    Q_INVOKABLE void cancel();

    // Writes the image scaled to fit `box` (fast, no smoothing) to a file
    // that does not exist yet, in the format its extension names; a failed
    // write removes what it created, `failure` saying why.
    static bool writeScaled(const QImage& image, const QString& path, const QSize& box, QString& failure);

signals:
    void finished(bool written, bool cancelled, const QString& failure);
    void runningChanged();

private:
    struct Output
    {
        QString path;
        QSize box;
    };
    struct Job;

    void ended(const ImageReaderProcess::CancelToken& cancel, bool written, const QString& failure);
    void setRunning(bool running);

    bool m_running = false;
    ImageReaderProcess::CancelToken m_cancel; // the running job's
    QList<QThread*> m_threads;                // the jobs' threads, until they end
};
