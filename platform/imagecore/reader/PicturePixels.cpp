/*
 * Carries one picture between processes as a memory file: a header at offset zero, then the pixel
 * rows from the next page boundary on. The writing side fills the file through a shared mapping
 * and returns its descriptor, which the caller then owns. The reading side maps the file
 * privately, checks a copy of the header against the file's length, and only then builds a QImage
 * on the mapped pixels. That image owns the mapping through a cleanup callback.
 */
#include "PicturePixels.h"

#include <QDebug>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

const quint32 kMagic = 0x5a565050; // "ZVPP"

struct Header
{
    quint32 magic;
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
    quint64 pixelOffset;
};

// Rounds the header's size up to whole pages: a 32-byte header with 4096-byte pages gives (32 +
// 4095) / 4096 * 4096 = 4096. validPicture() demands this exact value, so both sides have to
// compute it alike.
quint64 pixelOffset()
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return (sizeof(Header) + page - 1) / page * page;
}

// What munmap() needs later, passed through QImage's cleanup pointer. The address is the start of
// the mapping, not of the pixels.
struct Mapping
{
    void* address;
    size_t length;
};

void unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

bool validPicture(const Header& header, size_t length)
{
    if (header.magic != kMagic || header.width <= 0 || header.height <= 0 || header.format <= QImage::Format_Invalid
        || header.format >= QImage::NImageFormats || header.pixelOffset != pixelOffset() || header.pixelOffset > length)
        return false;
    const QImage::Format format = QImage::Format(header.format);
    // A row's bits, rounded up to bytes: 10 pixels of 1 bit need (10 + 7) / 8 = 2 bytes. Computed
    // in 64 bits, so a large width cannot overflow.
    const qint64 leastLine = (qint64(header.width) * QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
    // The subtraction cannot wrap, since the offset was checked against the length above.
    return header.bytesPerLine >= leastLine && header.bytesPerLine % 4 == 0
        && quint64(header.bytesPerLine) * quint64(header.height) <= length - header.pixelOffset;
}

} // namespace

int PicturePixels::write(const QImage& picture)
{
    // The header has no room for a colour table, so indexed pixels would lose their meaning on the
    // other side.
    const QImage image = picture.colorCount() > 0
        ? picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
        : picture;
    const Header header{kMagic, image.width(), image.height(), image.bytesPerLine(), int(image.format()),
                        pixelOffset()};
    const size_t length = size_t(header.pixelOffset) + size_t(image.sizeInBytes());
    const int fd = memfd_create("zv-picture", MFD_CLOEXEC);
    // The new file is empty; it needs its full length before the mapping is written to, or the
    // access would raise SIGBUS.
    if (fd < 0 || ftruncate(fd, off_t(length)) != 0) {
        qWarning() << "PicturePixels::write() - no memory file for the picture:" << strerror(errno);
        if (fd >= 0)
            close(fd);
        return -1;
    }
    void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapping == MAP_FAILED) {
        qWarning() << "PicturePixels::write() - the memory file cannot be mapped:" << strerror(errno);
        close(fd);
        return -1;
    }
    std::memcpy(mapping, &header, sizeof header);
    std::memcpy(static_cast<uchar*>(mapping) + header.pixelOffset, image.constBits(), size_t(image.sizeInBytes()));
    munmap(mapping, length);
    return fd;
}

QImage PicturePixels::read(int fd)
{
    struct stat file{};
    if (fstat(fd, &file) != 0 || size_t(file.st_size) < sizeof(Header))
        return QImage();
    const size_t length = size_t(file.st_size);
    // Private: a picture written to gets its own pages.
    void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    if (address == MAP_FAILED)
        return QImage();
    // Works on a copy, so the values checked are the values used for the image.
    Header header{};
    std::memcpy(&header, address, sizeof header);
    if (!validPicture(header, length)) {
        munmap(address, length);
        return QImage();
    }
    return QImage(static_cast<uchar*>(address) + header.pixelOffset, header.width, header.height,
                  header.bytesPerLine, QImage::Format(header.format), unmap, new Mapping{address, length});
}

} // namespace detail
} // namespace Imagecore
