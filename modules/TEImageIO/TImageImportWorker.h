#pragma once

#include "ImageReaderProcess.h"
#include "TEffectWorker.h"

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <opencv2/core.hpp>

// Reads the file of the request's srcUrl on the image-server thread, through
// the core's reader process (ImageReaderProcess), and publishes it as "output": CV_16UC3 RGB, upright, its
// longest side capped at getSizeLimit() (cubic), scale 1, named after the
// file. Every request runs the same steps, whatever its tag or mode.
//
// - A request for the file read last is answered at once without reading,
//   unless the file changed on disk since (modification time or size): then
//   it is read again, and its uid (URL + modification time + size) is new,
//   so caches and views never mix the two versions.
// - Only "file" URLs are read ("ERROR - URL in wrong scheme!!!" otherwise).
// - Grey (1 channel) and grey + alpha (2) images become RGB, RGBA loses its
//   alpha; other channel counts, like unreadable files, end the request as a
//   failure with a message in "errorMessage" and leave "output" as it was;
//   for a file that cannot be read the message is one sentence with the file
//   name and the reader's reason, shown to the person as it is; a reader
//   that crashed, hit a limit or ran out of time says "The photo could not
//   be read: ..." with the file name. The read ends at once when the
//   request's CancelToken (TImageImport::openCancelKey) is cancelled; the
//   update carries the token back and the reader's outcome
//   (TImageImport::outcomeKey; absent while it is Read).
// - A file whose colour profile is damaged opens as sRGB without it: the
//   request succeeds with a notice in "errorMessage" that says so.
// - Workspace::m_fileInfo is replaced only when a file was read and
//   published, so after a failure it still describes the image last opened
//   (the export relies on it).
// - "metaData" is never sent: the effect then keeps its empty map, as it
//   would with the empty map the update could carry.
class TImageImportWorker : public TEffectWorker
{
    Q_OBJECT

public:
    TImageImportWorker(const QString& name, unsigned a, unsigned b);
    ~TImageImportWorker() override;

    void processProcReq(const QString& reqTag, const QVariantMap& request) override;

    // The longest side allowed on this machine (logged).
    int getSizeLimit() const;
    // The rule behind it: 2000, 4000 or 8000 by the maximum texture size and
    // the memory in KB; on an Intel HD 4600 the texture size kept within
    // 2000..4000.
    static int sizeLimitFor(const QString& renderer, int maxTextureSize, int ramKB);

private:
    static bool isIntelHd4600(const QString& renderer);

    // What identifies one version of a file on disk.
    struct FileStamp
    {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const FileStamp& other) const
        {
            return modified == other.modified && size == other.size;
        }
    };
    static FileStamp stampOf(const QUrl& url);

    // Reads, caps and labels the file; an error text, empty on success,
    // and how the read ended.
    QString readFile(const QUrl& url, const FileStamp& stamp, const ImageReaderProcess::CancelToken& cancel,
                     ImageReaderProcess::Outcome& outcome);
    cv::Mat capped(const cv::Mat& image) const;
    // The image with three colour channels, and its alpha as a fourth where
    // some of it is transparent; empty for an unsupported channel count.
    static cv::Mat toWorkingChannels(const cv::Mat& image);
    void fail(const QString& reqTag, ImageReaderProcess::Outcome outcome, const QString& message);

    QUrl m_lastUrl;
    FileStamp m_lastStamp;
};

// The factory of the class for TEFactory: the three arguments go to the
// worker base unchanged.
Q_DECL_EXPORT TEBaseWorker* createTImageImportWorker(const QString& name, unsigned a, unsigned b);
