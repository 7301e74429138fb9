/*
 * Stores one image and its encoded info in a memory file and takes them out again in another
 * process without copying the pixels. write() uses the pixels where ReplyMemory already holds
 * them, or else copies them in, and puts the header down last. read() checks the header against
 * the file's length, copies the info out and maps just the pages the pixels lie on. The resulting
 * cv::Mat releases that mapping through an allocator made for it alone.
 */
#include "ReaderReply.h"

#include <QDebug>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

const quint32 kMagic = 0x5a565252; // "ZVRR"

struct Header
{
    quint32 magic;
    qint32 rows;
    qint32 cols;
    qint32 type;
    quint64 pixelOffset;
    quint64 infoOffset;
    quint64 infoBytes;
};

// pwrite() may take fewer bytes than asked, so the loop goes on from where it stopped. A result of
// zero counts as failure, or the loop might not end. A length of zero succeeds without a call,
// which an empty info relies on.
bool writeAll(int fd, const void* bytes, size_t length, off_t offset)
{
    const auto* from = static_cast<const char*>(bytes);
    while (length > 0) {
        const ssize_t written = pwrite(fd, from, length, offset);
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

// pread() gives zero at the end of the file, so a file that is too short fails here and does not
// leave the end of the buffer unset.
bool readAll(int fd, void* bytes, size_t length, off_t offset)
{
    auto* to = static_cast<char*>(bytes);
    while (length > 0) {
        const ssize_t got = pread(fd, to, length, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        length -= size_t(got);
        offset += got;
    }
    return true;
}

// The pixels of an image not set aside in the reply memory, row by row.
off_t copied(ReplyMemory& memory, const cv::Mat& image)
{
    // Rows are stored without the padding a cv::Mat may have between them: 50 columns of three
    // 16-bit channels take 50 * 6 = 300 bytes. MappedPixels::allocate() computes its steps the
    // same way.
    const size_t rowBytes = size_t(image.cols) * image.elemSize();
    const off_t offset = memory.reserve(rowBytes * size_t(image.rows));
    // A failed reserve() gives a negative offset, which skips the loop and is returned as it is.
    for (int y = 0; offset >= 0 && y < image.rows; ++y) {
        if (!writeAll(memory.fd(), image.ptr(y), rowBytes, offset + off_t(rowBytes) * y))
            return -1;
    }
    return offset;
}

// Hands out the pixels of one mapping, once, and unmaps it when the last
// image using them lets go.
class MappedPixels : public cv::MatAllocator
{
public:
    MappedPixels(void* mapping, size_t length, size_t offset)
        : m_mapping(mapping)
        , m_length(length)
        , m_offset(offset)
    {
    }

    cv::UMatData* allocate(int dims, const int* sizes, int type, void*, size_t* step, cv::AccessFlag,
                           cv::UMatUsageFlags) const override
    {
        // Steps are worked out from the innermost dimension outwards. For 100 rows of 50 columns
        // of CV_16UC3, step[1] is 6, step[0] is 300 and the total is 30000.
        size_t total = CV_ELEM_SIZE(type);
        for (int i = dims - 1; i >= 0; --i) {
            if (step)
                step[i] = total;
            total *= size_t(sizes[i]);
        }
        // The data block remembers this allocator, so its release comes back to deallocate() even
        // after the image's own allocator pointer is cleared.
        auto* data = new cv::UMatData(this);
        data->data = data->origdata = static_cast<uchar*>(m_mapping) + m_offset;
        data->size = total;
        return data;
    }

    bool allocate(cv::UMatData*, cv::AccessFlag, cv::UMatUsageFlags) const override { return false; }

    // Runs once the last image has let go. The object deletes itself, so it must be made with new,
    // and its members are used before that.
    void deallocate(cv::UMatData* data) const override
    {
        delete data;
        munmap(m_mapping, m_length);
        delete this;
    }

private:
    void* m_mapping;
    size_t m_length;
    size_t m_offset;
};

quint64 pixelBytes(const Header& header)
{
    return quint64(header.rows) * quint64(header.cols) * quint64(CV_ELEM_SIZE(header.type));
}

// An offset inside the header is refused. Comparing with the remaining length avoids a sum that
// could wrap: with a length of 10000 and an offset of 4096, at most 5904 bytes fit.
bool within(quint64 offset, quint64 bytes, quint64 length)
{
    return offset >= sizeof(Header) && offset <= length && bytes <= length - offset;
}

bool validImage(const Header& header, size_t length)
{
    const int depth = CV_MAT_DEPTH(header.type);
    const int channels = CV_MAT_CN(header.type);
    // The info's size is bounded because read() casts it to int for its QByteArray.
    if (header.magic != kMagic || header.infoBytes > quint64(INT_MAX) || header.rows <= 0 || header.cols <= 0
        || depth != CV_16U || channels < 1 || channels > 4)
        return false;
    return within(header.pixelOffset, pixelBytes(header), length)
        && within(header.infoOffset, header.infoBytes, length);
}

} // namespace

bool ReaderReply::write(ReplyMemory& memory, const cv::Mat& image, const QByteArray& info)
{
    off_t pixels = memory.keep(image);
    if (pixels < 0)
        pixels = copied(memory, image);
    const off_t infoOffset = memory.reserve(size_t(info.size()));
    // A negative offset makes no usable header, but the test below then fails before the header is
    // written.
    const Header header{kMagic, image.rows, image.cols, image.type(), quint64(pixels), quint64(infoOffset),
                        quint64(info.size())};
    // The order matters: the header is written last, so a failure before it leaves no header that
    // points at unfinished contents.
    if (pixels < 0 || infoOffset < 0 || !writeAll(memory.fd(), info.constData(), size_t(info.size()), infoOffset)
        || !writeAll(memory.fd(), &header, sizeof header, 0)) {
        qWarning() << "ReaderReply::write() - the reply cannot be written:" << strerror(errno);
        return false;
    }
    return true;
}

bool ReaderReply::read(int fd, cv::Mat& image, QByteArray& info)
{
    struct stat file{};
    Header header{};
    if (fstat(fd, &file) != 0 || !readAll(fd, &header, sizeof header, 0) || !validImage(header, size_t(file.st_size)))
        return false;
    QByteArray encoded(int(header.infoBytes), Qt::Uninitialized);
    if (!readAll(fd, encoded.data(), size_t(encoded.size()), off_t(header.infoOffset)))
        return false;
    // From the page the pixels start on. Private: an image written to gets
    // its own pages, the reply stays as it was.
    const size_t start = size_t(header.pixelOffset) / ReplyMemory::pageSize() * ReplyMemory::pageSize();
    // mmap() takes only page-aligned offsets. With 4096-byte pages and pixels at 5000, the mapping
    // starts at 4096, is 904 bytes longer than the pixels, and the allocator gets 904 as its
    // offset.
    const size_t length = size_t(header.pixelOffset - start + pixelBytes(header));
    void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, off_t(start));
    if (mapping == MAP_FAILED)
        return false;
    // Set only once nothing can fail but the allocations below, so a reply turned down leaves the
    // caller's info and image alone.
    info = encoded;
    cv::Mat mapped;
    // create() calls MappedPixels::allocate(), which ties the mapping to the image's data block.
    mapped.allocator = new MappedPixels(mapping, length, size_t(header.pixelOffset) - start);
    mapped.create(header.rows, header.cols, header.type);
    // Later creates of this image allocate as any other.
    mapped.allocator = nullptr;
    image = mapped;
    return true;
}

} // namespace detail
} // namespace Imagecore
