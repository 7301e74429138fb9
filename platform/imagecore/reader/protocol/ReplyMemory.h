#pragma once

#include <map>
#include <mutex>
#include <opencv2/core.hpp>
#include <sys/types.h>
#include <thread>

namespace Imagecore {
namespace detail {

// The reader's images set aside in its reply memory file (ReaderReply), so
// the one it hands back is there already and needs no copy: each image of
// at least kMinBytes gets a region of its own, mapped shared, whose pages a
// thread of its own sets aside ahead of the code that fills them; a region
// let go of gives its memory back unless it was kept. Smaller images are set
// aside as any other. The file's first page is left for ReaderReply's header.
// Once sealed the file neither shrinks, grows nor changes: the program may map
// it while the reader still holds it.
class ReplyMemory : public cv::MatAllocator
{
public:
    static constexpr size_t kMinBytes = 64 * 1024;

    static size_t pageSize();
    // `bytes` rounded up to whole pages.
    static size_t wholePages(size_t bytes);
    // A new memory file that can be sealed; -1 when none can be made.
    static int newFile(const char* name);

    explicit ReplyMemory(int fd);

    int fd() const { return m_fd; }
    // A region of `bytes` at the end of the file, not mapped: its offset, -1
    // when the file cannot grow.
    off_t reserve(size_t bytes);
    // The offset of the pixels of `image`, whose region then stays when let
    // go of; -1 when the image is not the whole of one region.
    off_t keep(const cv::Mat& image);
    // Seals the file against shrinking, growing and writing; the regions
    // still mapped stay where they are, now private to this process.
    bool seal();

    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data, size_t* step, cv::AccessFlag flags,
                           cv::UMatUsageFlags usage) const override;
    bool allocate(cv::UMatData*, cv::AccessFlag, cv::UMatUsageFlags) const override { return false; }
    void deallocate(cv::UMatData* data) const override;

private:
    struct Region
    {
        off_t offset;
        size_t length;
        bool kept;
        std::thread paging; // sets its pages aside
    };

    off_t grow(size_t bytes) const;

    int m_fd;
    // Allocations come from any thread.
    mutable std::mutex m_mutex;
    mutable off_t m_end;
    mutable std::map<const uchar*, Region> m_regions;
};

} // namespace detail
} // namespace Imagecore
