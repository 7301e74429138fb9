#pragma once

#include "TEffectWorker.h"

#include <QSize>
#include <QString>
#include <map>
#include <string>

namespace Zanther {
struct FileInfo;
}

// Writes the full-resolution input on the image-server thread through the
// core's writer (which writes a temporary file in the target folder and
// renames it over the target, so a failed save never destroys the file it
// replaces), with the opened file's record Workspace::m_fileInfo for its
// metadata and colour profile.
//
// - Size: the image goes back to the opened file's size and orientation
//   (exportSize) when it has that file's aspect, within the rounding of the
//   import's cap; any other image (cropped, turned, or no file opened, whose
//   record holds no size) is written at its own size, never at 0 x 0.
// - destUrl may be a "file" URL or a local path; URLs are decoded, so
//   "my%20photo.jpg" is written as "my photo.jpg". Other schemes fail.
// - A failed save ends the request as a failure whose message says why, one
//   sentence for the person saving ("The disk is full.").
class TImageExportWorker : public TEffectWorker
{
    Q_OBJECT

public:
    TImageExportWorker(const QString& name, unsigned a, unsigned b);
    ~TImageExportWorker() override;

    QString doProc(TSFbo& out) override;

    // The size to write an image of imageSize at, for a file record of
    // recordSize (stored, before orientation) and its EXIF orientation.
    static QSize exportSize(const QSize& imageSize, const QSize& recordSize, int orientation);
    // The file the destination text names; empty when it names none.
    static QString localPath(const QString& destination);
    // The options map as the writer takes it: every value as its text.
    static std::map<std::string, std::string> optionTexts(const QVariantMap& options);
    // The record's "Orientation" (1 when absent).
    static int orientationOf(const Zanther::FileInfo& info);
};

// The factory of the class for TEFactory: the three arguments go to the
// worker base unchanged.
Q_DECL_EXPORT TEBaseWorker* createTImageExportWorker(const QString& name, unsigned a, unsigned b);
