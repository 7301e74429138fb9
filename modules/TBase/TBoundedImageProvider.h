#pragma once

#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

// The pictures from outside the program that QML shows (the thumbnails of
// the preset grids and of the texture browser): an Image whose source is
// url(file) has its picture read by the picture reader process
// (PictureReaderProcess::thumbnails()), declaring no more than
// BoundedImageReader::thumbnailPixels and read scaled down to the Image's
// sourceSize, or to 1024 x 1024 when it sets none. A picture refused,
// unreadable or whose reader stopped shows as none (Image.Error), its
// reason in the log.
class TBoundedImageProvider : public QQuickImageProvider
{
public:
    TBoundedImageProvider();

    // Adds the provider to the engine unless it has one by its name.
    static void install(QQmlEngine* engine);
    // The image URL of a local file URL; empty for any other URL.
    static QUrl url(const QUrl& file);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
