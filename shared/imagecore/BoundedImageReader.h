#pragma once

#include "ImagecoreExport.h"

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

// An image file read by Qt's image readers within bounds: on the file's bytes
// as ImageIOManager::openBounded shows them (no chunk costs more than the file
// holds), its format told by its content, and no pixel decoded when the size
// the file declares is beyond the pixel budget, or beyond the smaller limit a
// caller gives, or not told at all, or when the file cannot hold the pixels
// it declares (a JPEG, PNG or TIFF that ends before its image: "the file is
// damaged or incomplete"). Every picture from outside the program that Qt
// decodes is read here.
class IMAGECORE_EXPORT BoundedImageReader
{
public:
    // The most pixels a picture shown in a cell (a preset's or a texture's
    // thumbnail) may declare: 4096 x 2048.
    static constexpr std::int64_t thumbnailPixels = std::int64_t(4096) * 2048;

    // `maxPixels` 0: the pixel budget alone.
    explicit BoundedImageReader(const QString& path, std::int64_t maxPixels = 0);
    // The file open at `fd` (-1: it could not be opened), which stays open.
    BoundedImageReader(int fd, std::int64_t maxPixels);
    ~BoundedImageReader();
    BoundedImageReader(const BoundedImageReader&) = delete;
    BoundedImageReader& operator=(const BoundedImageReader&) = delete;

    // The size the file declares; invalid when it tells none.
    QSize size() const;
    // Why the pixels are not decoded, in words for the person who chose the
    // file ("the image is too large (60000 × 60000 pixels)"); empty when they
    // may be, and for a file no reader knows or that is damaged before its
    // size (read() then says why).
    std::string refusal() const;
    // The image, scaled down to fit within `box` with its aspect ratio kept
    // where it is larger (while it is decoded, where the format can); none
    // when refused or unreadable, and errorString() says why.
    QImage read(const QSize& box = QSize());
    QString errorString() const;

private:
    BoundedImageReader(std::unique_ptr<QIODevice> file, std::int64_t maxPixels);

    // Where the file's bytes are read again for the claim check.
    QString m_path;
    int m_fd = -1;
    std::unique_ptr<QIODevice> m_file;
    QImageReader m_reader;
    std::int64_t m_maxPixels;
    QSize m_size;
    QString m_error;
};
