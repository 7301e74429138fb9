#include "ReplyMemory.h"

#include <fcntl.h>
#include <system_error>
#include <sys/mman.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

// A memory file's pages cost more to fault in than heap pages: set aside
// beside the code that fills them, they cost it no time (but are all held
// from the start). Without a thread they are faulted in as they are filled.
std::thread paging(void* mapping, size_t length)
{
    try {
        return std::thread([mapping, length] { madvise(mapping, length, MADV_POPULATE_WRITE); });
    } catch (const std::system_error&) {
        return std::thread();
    }
}

} // namespace

size_t ReplyMemory::pageSize()
{
    return size_t(sysconf(_SC_PAGESIZE));
}

size_t ReplyMemory::wholePages(size_t bytes)
{
    const size_t page = pageSize();
    return (bytes + page - 1) / page * page;
}

int ReplyMemory::newFile(const char* name)
{
    return memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING);
}

ReplyMemory::ReplyMemory(int fd)
    : m_fd(fd)
    , m_end(off_t(pageSize()))
{
}

off_t ReplyMemory::grow(size_t bytes) const
{
    const off_t offset = m_end;
    const off_t end = offset + off_t(wholePages(bytes));
    if (ftruncate(m_fd, end) != 0)
        return -1;
    m_end = end;
    return offset;
}

off_t ReplyMemory::reserve(size_t bytes)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return grow(bytes);
}

off_t ReplyMemory::keep(const cv::Mat& image)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_regions.find(image.data);
    if (!image.isContinuous() || found == m_regions.end())
        return -1;
    found->second.kept = true;
    return found->second.offset;
}

bool ReplyMemory::seal()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A shared writable mapping forbids the write seal.
    for (auto& [address, region] : m_regions) {
        if (region.paging.joinable())
            region.paging.join();
        if (mmap(const_cast<uchar*>(address), region.length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, m_fd,
                 region.offset)
            == MAP_FAILED)
            return false;
    }
    return fcntl(m_fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0;
}

cv::UMatData* ReplyMemory::allocate(int dims, const int* sizes, int type, void* data, size_t* step,
                                    cv::AccessFlag flags, cv::UMatUsageFlags usage) const
{
    size_t total = CV_ELEM_SIZE(type);
    for (int i = dims - 1; i >= 0; --i) {
        if (step)
            step[i] = total;
        total *= size_t(sizes[i]);
    }
    if (data || total < kMinBytes)
        return cv::Mat::getStdAllocator()->allocate(dims, sizes, type, data, step, flags, usage);
    const size_t length = wholePages(total);
    const std::lock_guard<std::mutex> lock(m_mutex);
    const off_t offset = grow(length);
    void* mapping = offset < 0 ? MAP_FAILED : mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, offset);
    if (mapping == MAP_FAILED)
        CV_Error(cv::Error::StsNoMem, "the reply memory cannot hold the image");
    auto* region = new cv::UMatData(this);
    region->data = region->origdata = static_cast<uchar*>(mapping);
    region->size = total;
    m_regions.emplace(region->origdata, Region{offset, length, false, paging(mapping, length)});
    return region;
}

void ReplyMemory::deallocate(cv::UMatData* data) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto node = m_regions.extract(data->origdata);
    lock.unlock();
    if (node) {
        Region& region = node.mapped();
        if (region.paging.joinable())
            region.paging.join();
        munmap(data->origdata, region.length);
        // The pages of a region the program maps stay with the file.
        if (!region.kept)
            fallocate(m_fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, region.offset, off_t(region.length));
    }
    delete data;
}

} // namespace detail
} // namespace Imagecore
