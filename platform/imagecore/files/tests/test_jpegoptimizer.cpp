// The "Optimized" re-code of a JPEG: a failure while its output grows (an
// allocator that refuses beyond a limit) ends with no file bytes and no
// crash; an output within the limit is the same file as one without a limit.
#include "JpegOptimizer.h"
#include "ImageFileTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

using namespace filetest;
using Imagecore::detail::JpegOptimizer;

namespace {

// Refuses every allocation beyond `limit` bytes.
template <typename T>
struct LimitedAllocator
{
    using value_type = T;
    std::size_t limit;

    explicit LimitedAllocator(std::size_t bytes) : limit(bytes) {}
    template <typename U>
    LimitedAllocator(const LimitedAllocator<U>& other) : limit(other.limit)
    {
    }
    T* allocate(std::size_t n)
    {
        if (n * sizeof(T) > limit)
            throw std::bad_alloc();
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) { std::allocator<T>().deallocate(p, n); }
    bool operator==(const LimitedAllocator& other) const { return limit == other.limit; }
    bool operator!=(const LimitedAllocator& other) const { return limit != other.limit; }
};

std::vector<unsigned char> optimizeWithin(const std::vector<unsigned char>& jpeg, std::size_t limit)
{
    std::vector<unsigned char, LimitedAllocator<unsigned char>> buffer{LimitedAllocator<unsigned char>(limit)};
    return JpegOptimizer::optimize(jpeg, buffer);
}

std::vector<unsigned char> oiioJpeg(const char* photo)
{
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("photo.jpg").toStdString();
    EXPECT_TRUE(writeWithOiio(path, photo8(photo), [](OIIO::ImageSpec& s) { s.attribute("Compression", "jpeg:100"); }));
    const QByteArray bytes = fileBytes(QString::fromStdString(path));
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

TEST(JpegOptimizer, AllocationRefusedWhileGrowingFailsCleanly)
{
    const std::vector<unsigned char> jpeg = oiioJpeg("coffee.png");
    const std::vector<unsigned char> whole = JpegOptimizer::optimize(jpeg);
    ASSERT_GT(whole.size(), 2u * 64 * 1024) << "the re-code must grow its output twice";
    ASSERT_EQ(JpegOptimizer::metadataEnd(whole), JpegOptimizer::metadataEnd(jpeg));

    // Fails in its first 64 KiB, after one growth, after two.
    for (const size_t limit : {size_t(1000), size_t(100 * 1024), size_t(150 * 1024)}) {
        SCOPED_TRACE(limit);
        EXPECT_TRUE(optimizeWithin(jpeg, limit).empty());
    }
    // The smallest limit that passes gives the file of no limit; one byte less fails.
    size_t fails = 150 * 1024, fits = 2 * jpeg.size();
    ASSERT_EQ(optimizeWithin(jpeg, fits), whole);
    while (fits - fails > 1) {
        const size_t middle = fails + (fits - fails) / 2;
        (optimizeWithin(jpeg, middle).empty() ? fails : fits) = middle;
    }
    EXPECT_EQ(optimizeWithin(jpeg, fits), whole);
    EXPECT_TRUE(optimizeWithin(jpeg, fits - 1).empty());
}

TEST(JpegOptimizer, MalformedInputGivesNothing)
{
    const std::vector<unsigned char> jpeg = oiioJpeg("chelsea.png");
    for (const size_t keep : {size_t(0), size_t(3), size_t(200)}) {
        SCOPED_TRACE(keep);
        const std::vector<unsigned char> cut(jpeg.begin(), jpeg.begin() + long(keep));
        EXPECT_TRUE(JpegOptimizer::optimize(cut).empty());
    }
}

} // namespace
