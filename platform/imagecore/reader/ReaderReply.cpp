#include "ReaderReply.h"

#include <QDebug>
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
    quint64 infoBytes;
    quint64 pixelOffset;
};

size_t pixelOffset(size_t infoBytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return (sizeof(Header) + infoBytes + page - 1) / page * page;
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
        size_t total = CV_ELEM_SIZE(type);
        for (int i = dims - 1; i >= 0; --i) {
            if (step)
                step[i] = total;
            total *= size_t(sizes[i]);
        }
        auto* data = new cv::UMatData(this);
        data->data = data->origdata = static_cast<uchar*>(m_mapping) + m_offset;
        data->size = total;
        return data;
    }

    bool allocate(cv::UMatData*, cv::AccessFlag, cv::UMatUsageFlags) const override { return false; }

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

bool validImage(const Header& header, size_t length)
{
    const int depth = CV_MAT_DEPTH(header.type);
    const int channels = CV_MAT_CN(header.type);
    if (header.magic != kMagic || header.infoBytes > quint64(INT_MAX) || header.rows <= 0 || header.cols <= 0 || depth != CV_16U || channels < 1
        || channels > 4)
        return false;
    const quint64 bytes = quint64(header.rows) * quint64(header.cols) * quint64(CV_ELEM_SIZE(header.type));
    return header.pixelOffset == pixelOffset(header.infoBytes) && header.pixelOffset <= length
        && bytes <= length - header.pixelOffset;
}

} // namespace

bool ReaderReply::write(int fd, const cv::Mat& image, const QByteArray& info)
{
    const Header header{kMagic, image.rows, image.cols, image.type(), quint64(info.size()),
                        quint64(pixelOffset(size_t(info.size())))};
    const size_t rowBytes = size_t(image.cols) * image.elemSize();
    const size_t length = header.pixelOffset + rowBytes * size_t(image.rows);
    if (ftruncate(fd, off_t(length)) != 0) {
        qWarning() << "ReaderReply::write() - the reply cannot be sized:" << strerror(errno);
        return false;
    }
    // Its pages set aside at once, not one fault at a time.
    void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, 0);
    if (mapping == MAP_FAILED) {
        qWarning() << "ReaderReply::write() - the reply cannot be mapped:" << strerror(errno);
        return false;
    }
    auto* bytes = static_cast<uchar*>(mapping);
    std::memcpy(bytes, &header, sizeof header);
    std::memcpy(bytes + sizeof header, info.constData(), size_t(info.size()));
    for (int y = 0; y < image.rows; ++y)
        std::memcpy(bytes + header.pixelOffset + rowBytes * size_t(y), image.ptr(y), rowBytes);
    munmap(mapping, length);
    return true;
}

bool ReaderReply::read(int fd, cv::Mat& image, QByteArray& info)
{
    struct stat file{};
    if (fstat(fd, &file) != 0 || size_t(file.st_size) < sizeof(Header))
        return false;
    const size_t length = size_t(file.st_size);
    // Private: an image written to gets its own pages, the reply stays as it was.
    void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    if (mapping == MAP_FAILED)
        return false;
    Header header{};
    std::memcpy(&header, mapping, sizeof header);
    if (!validImage(header, length)) {
        munmap(mapping, length);
        return false;
    }
    info = QByteArray(static_cast<const char*>(mapping) + sizeof header, int(header.infoBytes));
    cv::Mat mapped;
    mapped.allocator = new MappedPixels(mapping, length, size_t(header.pixelOffset));
    mapped.create(header.rows, header.cols, header.type);
    // Later creates of this image allocate as any other.
    mapped.allocator = nullptr;
    image = mapped;
    return true;
}

} // namespace detail
} // namespace Imagecore
