/*
 * Passes a decoded image from one process to another through a sealed memory file. Each write
 * overload puts the pixels in place and leaves the rest to finish: record, then header, then
 * seals. On the other side take checks seals and header, reads the record and maps the pixels,
 * with a Kind telling it which formats and row padding to accept. readPhoto and readPicture then
 * wrap that mapping in a cv::Mat or a QImage, which owns it from there on.
 */
#include "ReaderReply.h"

#include "FileInfoCodec.h"
#include "ImageFileReader.h"
#include "PixelBudget.h"

#include <QDebug>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

const quint32 kMagic = 0x5a565252; // "ZVRR"
// Without the shrink seal a mapped page could vanish under its reader; without the write seal the
// bytes could change after they were checked.
const int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;

bool writeAll(int fd, const void* bytes, size_t length, off_t offset)
{
    const auto* from = static_cast<const char*>(bytes);
    while (length > 0) {
        const ssize_t written = pwrite(fd, from, length, offset);
        // An interrupted call is repeated and a short write goes on where it stopped; a write of 0
        // bytes counts as failure, so the loop cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        from += written;
        length -= size_t(written);
        offset += written;
    }
    return true;
}

bool readAll(int fd, void* bytes, size_t length, off_t offset)
{
    auto* to = static_cast<char*>(bytes);
    while (length > 0) {
        const ssize_t got = pread(fd, to, length, offset);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file: one shorter than asked for fails instead of leaving part of
        // the buffer unset.
        if (got <= 0)
            return false;
        to += got;
        length -= size_t(got);
        offset += got;
    }
    return true;
}

// Rows of `rowBytes` from `row(y)` into a region of their own; its offset,
// -1 when they cannot be written.
template <typename Row>
off_t copied(ReplyMemory& memory, int rows, size_t rowBytes, Row row)
{
    const off_t offset = memory.reserve(rowBytes * size_t(rows));
    // A failed reserve leaves the offset negative, which skips the loop and is returned as it is.
    for (int y = 0; offset >= 0 && y < rows; ++y) {
        if (!writeAll(memory.fd(), row(y), rowBytes, offset + off_t(rowBytes) * y))
            return -1;
    }
    return offset;
}

// The record after the pixels, the header on the first page, the file sealed.
bool finish(ReplyMemory& memory, ReaderReply::Header header, const QByteArray& record)
{
    const off_t recordOffset = memory.reserve(size_t(record.size()));
    header.magic = kMagic;
    header.recordOffset = quint64(recordOffset);
    header.recordBytes = quint64(record.size());
    // A pixel offset of -1 was stored unsigned; cast back it is negative again. Sealing comes
    // last, since a write seal refuses every later pwrite.
    if (off_t(header.pixelOffset) < 0 || recordOffset < 0
        || !writeAll(memory.fd(), record.constData(), size_t(record.size()), recordOffset)
        || !writeAll(memory.fd(), &header, sizeof header, 0) || !memory.seal()) {
        qWarning() << "ReaderReply::write() - the reply cannot be written:" << strerror(errno);
        return false;
    }
    return true;
}

// Owns one mapping and unmaps it when destroyed, so it is passed on by pointer: a copy would unmap
// the same pages twice.
struct Mapping
{
    void* address;
    size_t length;

    ~Mapping() { munmap(address, length); }
};

// Hands out the pixels of one mapping, once, and unmaps it when the last
// image using them lets go.
class MappedPixels : public cv::MatAllocator
{
public:
    MappedPixels(std::unique_ptr<Mapping> mapping, size_t rowBytes)
        : m_mapping(std::move(mapping))
        , m_rowBytes(rowBytes)
    {
    }

    cv::UMatData* allocate(int, const int* sizes, int type, void*, size_t* step, cv::AccessFlag,
                           cv::UMatUsageFlags) const override
    {
        // Only two steps are set, which fits an image of rows and columns.
        step[1] = CV_ELEM_SIZE(type);
        step[0] = m_rowBytes;
        // The data block remembers this allocator, so its release comes back here even after
        // readPhoto has set the Mat's own allocator to null.
        auto* data = new cv::UMatData(this);
        data->data = data->origdata = static_cast<uchar*>(m_mapping->address);
        data->size = m_rowBytes * size_t(sizes[0]);
        return data;
    }

    bool allocate(cv::UMatData*, cv::AccessFlag, cv::UMatUsageFlags) const override { return false; }

    void deallocate(cv::UMatData* data) const override
    {
        delete data;
        // Destroys m_mapping too, which unmaps the pixels; so the object must come from new and
        // serve a single image.
        delete this;
    }

private:
    std::unique_ptr<Mapping> m_mapping;
    size_t m_rowBytes;
};

int photoBits(qint32 type)
{
    // CV_16UC3 has 6 bytes a pixel and gives 48, CV_16UC4 gives 64; any other type gives 0, which
    // validHeader refuses.
    return type == CV_16UC3 || type == CV_16UC4 ? CV_ELEM_SIZE(type) * 8 : 0;
}

// Pictures with a colour table are handed over as 32-bit pixels.
int pictureBits(qint32 format)
{
    // The format comes from the file: its range is checked before it is cast to the enum and
    // looked up.
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats || format == QImage::Format_Mono
        || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8)
        return 0;
    return int(QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel());
}

bool sealed(int fd)
{
    const int seals = fcntl(fd, F_GET_SEALS);
    // The sign is tested first because -1, the answer for a file without seals, has every bit set
    // and would pass the mask.
    return seals >= 0 && (seals & kSeals) == kSeals;
}

// Within the file, from after the header.
bool within(quint64 offset, quint64 bytes, quint64 length)
{
    // Subtracting after offset <= length is known cannot wrap, as offset + bytes could.
    return offset >= sizeof(ReaderReply::Header) && offset <= length && bytes <= length - offset;
}

bool validHeader(const ReaderReply::Header& header, const ReaderReply::Kind& kind, std::int64_t maxPixels,
                 quint64 length)
{
    const int bits = kind.bitsPerPixel(header.format);
    if (header.magic != kMagic || header.rows <= 0 || header.cols <= 0 || bits <= 0
        || std::int64_t(header.rows) * header.cols > maxPixels)
        return false;
    // Rows packed, each padded to the alignment its kind of image needs.
    const quint64 packed = (quint64(header.cols) * quint64(bits) + 7) / 8;
    // Five columns of Format_RGB888 take 15 bytes and must come as rows of 16 in a picture; five
    // of CV_16UC3 take 30 and stay 30 at the photo's alignment of 1. The pixel offset must be a
    // multiple of the page size because mmap accepts no other.
    if (header.rowBytes != (packed + kind.rowAlignment - 1) / kind.rowAlignment * kind.rowAlignment
        || header.pixelOffset % ReplyMemory::pageSize() != 0 || header.recordBytes > ReaderReply::kLargestRecord)
        return false;
    // rows x rowBytes can wrap: compared as rows within what the file holds.
    return within(header.pixelOffset, 0, length)
        && header.rowBytes <= (length - header.pixelOffset) / quint64(header.rows)
        && within(header.recordOffset, header.recordBytes, length);
}

// The size its record tells, turned upright as the reader turned the pixels.
bool matchesRecord(const cv::Mat& image, const Zanther::FileInfo& info)
{
    const int orientation = ImageFileReader::orientation(info.spec);
    const bool turned = orientation >= 5 && orientation <= 8;
    // A spec of 6000 x 4000 with orientation 6 needs an image 4000 wide and 6000 high.
    return image.cols == (turned ? info.spec.height : info.spec.width)
        && image.rows == (turned ? info.spec.width : info.spec.height);
}

} // namespace

// Holds the mapping by unique_ptr, so a caller that refuses the reply after take unmaps the pixels
// just by returning.
struct ReaderReply::Taken
{
    Header header{};
    QByteArray record;
    std::unique_ptr<Mapping> mapping;
};

bool ReaderReply::write(ReplyMemory& memory, const cv::Mat& image, const QByteArray& record)
{
    // Packed row length, without any padding the Mat has between its rows; copied takes each row
    // by its own pointer.
    const size_t rowBytes = size_t(image.cols) * image.elemSize();
    off_t pixels = memory.keep(image);
    if (pixels < 0)
        pixels = copied(memory, image.rows, rowBytes, [&](int y) { return image.ptr(y); });
    // The zeros are the magic and the record's place, which finish fills in.
    return finish(memory, Header{0, image.rows, image.cols, image.type(), rowBytes, quint64(pixels), 0, 0}, record);
}

bool ReaderReply::write(ReplyMemory& memory, const QImage& picture)
{
    // The header has no room for a colour table, and pictureBits refuses the formats that need
    // one.
    const QImage image = picture.colorCount() > 0
        ? picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
        : picture;
    // The stride is stored as it is; validHeader accepts it only if it is the packed row rounded
    // up to 4 bytes.
    const size_t rowBytes = size_t(image.bytesPerLine());
    const off_t pixels = copied(memory, image.height(), rowBytes, [&](int y) { return image.constScanLine(y); });
    return finish(memory,
                  Header{0, image.height(), image.width(), qint32(image.format()), rowBytes, quint64(pixels), 0, 0},
                  QByteArray());
}

void ReaderReply::memoryLimitReached()
{
    // Runs no destructors or exit handlers, which might ask for memory again.
    _exit(OutOfMemory);
}

bool ReaderReply::take(int fd, const Kind& kind, std::int64_t maxPixels, Taken& taken)
{
    struct stat file{};
    Header header{};
    // The seals are checked before the header is read, so the header that passes is the one the
    // file keeps.
    if (fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) || !sealed(fd)
        || !readAll(fd, &header, sizeof header, 0)
        || !validHeader(header, kind, maxPixels, quint64(file.st_size)))
        return false;
    // kLargestRecord, checked in validHeader, keeps this size within an int; an empty record reads
    // nothing and passes.
    QByteArray record(int(header.recordBytes), Qt::Uninitialized);
    if (!readAll(fd, record.data(), size_t(record.size()), off_t(header.recordOffset)))
        return false;
    // Private: an image written to gets its own pages, the reply stays as it was.
    const size_t length = size_t(header.rowBytes) * size_t(header.rows);
    // A write seal still allows a writable private mapping, but not a shared one.
    void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, off_t(header.pixelOffset));
    if (address == MAP_FAILED)
        return false;
    taken.mapping.reset(new Mapping{address, length});
    taken.header = header;
    taken.record = record;
    return true;
}

bool ReaderReply::readPhoto(int fd, cv::Mat& image, Zanther::FileInfo& info)
{
    Taken taken;
    Zanther::FileInfo record;
    if (!take(fd, Kind{photoBits, 1}, PixelBudget::maxPixels(), taken) || !FileInfoCodec::decode(taken.record, record))
        return false;
    cv::Mat mapped;
    // The allocator takes the mapping over and must be set before create, which calls its
    // allocate.
    mapped.allocator = new MappedPixels(std::move(taken.mapping), size_t(taken.header.rowBytes));
    mapped.create(taken.header.rows, taken.header.cols, taken.header.format);
    // Later creates of this image allocate as any other.
    mapped.allocator = nullptr;
    // Returning here drops the only Mat on the mapping and so unmaps it; the caller's image and
    // info are assigned only after this check.
    if (!matchesRecord(mapped, record))
        return false;
    image = mapped;
    info = std::move(record);
    return true;
}

QImage ReaderReply::readPicture(int fd, std::int64_t maxPixels)
{
    Taken taken;
    const std::int64_t budget = PixelBudget::maxPixels();
    // maxPixels can only lower the budget: 1000000 under a budget of 50000000 gives 1000000, while
    // 0 gives the budget.
    if (!take(fd, Kind{pictureBits, 4}, maxPixels > 0 ? std::min(maxPixels, budget) : budget, taken))
        return QImage();
    // From here the image's cleanup function owns the mapping and deletes it with the last copy
    // that shares these pixels.
    Mapping* mapping = taken.mapping.release();
    return QImage(
        static_cast<uchar*>(mapping->address), taken.header.cols, taken.header.rows, int(taken.header.rowBytes),
        QImage::Format(taken.header.format), [](void* info) { delete static_cast<Mapping*>(info); }, mapping);
}

} // namespace detail
} // namespace Imagecore
