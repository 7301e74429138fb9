// The reply memory file between reader and program: an image the reader set
// aside there is handed back where it lies, any other is copied in; a
// region let go of gives its memory back; a reply that does not hold a
// whole image is refused.
#include "ReaderReply.h"
#include "ReplyMemory.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Imagecore::detail;

namespace {

// Each test gets a memory file of its own. m_memory places images and replies in it, while the
// tests read, measure and damage the same file through m_fd, so both sides see each change at
// once.
class ReplyFile : public ::testing::Test
{
protected:
    void TearDown() override { close(m_fd); }

    // The memory the file's pages take.
    std::int64_t heldBytes() const
    {
        struct stat file{};
        fstat(m_fd, &file);
        // st_blocks counts allocated units of 512 bytes, not the file's length, so memory given
        // back shows here even if the length stays.
        return std::int64_t(file.st_blocks) * 512;
    }

    cv::Mat inMemory(int rows, int cols, int type)
    {
        cv::Mat image;
        // Set before create(), which asks the image's allocator for the pixels. The random fill
        // then touches every page, so that heldBytes() counts it.
        image.allocator = &m_memory;
        image.create(rows, cols, type);
        cv::randu(image, cv::Scalar::all(0), cv::Scalar::all(65535));
        return image;
    }

    // Declared before m_memory, whose initialiser takes it: members are initialised in order of
    // declaration.
    int m_fd = memfd_create("reply-test", MFD_CLOEXEC);
    ReplyMemory m_memory{m_fd};
};

const QByteArray kInfo("the encoded record");

TEST_F(ReplyFile, ImageSetAsideThereIsHandedBackWhereItLies)
{
    cv::Mat image = inMemory(300, 400, CV_16UC3);
    // A clone uses the default allocator, so these pixels lie outside the file and outlive the
    // region.
    const cv::Mat expected = image.clone();
    const std::int64_t imageBytes = std::int64_t(image.total() * image.elemSize());
    ASSERT_TRUE(ReaderReply::write(m_memory, image, kInfo));
    // Let go of by the reader, the pixels stay for the program.
    image.release();

    cv::Mat read;
    QByteArray info;
    ASSERT_TRUE(ReaderReply::read(m_fd, read, info));
    EXPECT_EQ(info, kInfo);
    ASSERT_EQ(read.type(), expected.type());
    ASSERT_EQ(read.size(), expected.size());
    // 300 x 400 pixels of 6 bytes are 720000 bytes, and the bound is 792000; a second copy would
    // need 1440000.
    EXPECT_EQ(cv::norm(read, expected, cv::NORM_INF), 0.0);
    // One image's pages: not copied beside themselves.
    EXPECT_LT(heldBytes(), imageBytes + imageBytes / 10);
}

TEST_F(ReplyFile, RegionLetGoOfGivesItsMemoryBack)
{
    const std::int64_t before = heldBytes();
    {
        const cv::Mat passing = inMemory(1000, 1000, CV_16UC3);
        EXPECT_GE(heldBytes(), before + std::int64_t(passing.total() * passing.elemSize()));
    }
    EXPECT_LE(heldBytes(), before);
}

TEST_F(ReplyFile, ImagesNotSetAsideThereAreCopiedIn)
{
    const cv::Mat whole = inMemory(300, 400, CV_16UC4);
    struct Case
    {
        const char* what;
        cv::Mat image;
    };
    const Case cases[] = {
        {"smaller than a region", cv::Mat(10, 12, CV_16UC3, cv::Scalar(1, 2, 3))},
        {"part of a region's rows", whole(cv::Rect(17, 5, 100, 80))},
        {"set aside elsewhere", cv::Mat(300, 400, CV_16UC1, cv::Scalar(4242))},
    };
    // Every reply goes to the same file, over the one before. The part of `whole` has gaps between
    // its rows: 800 bytes of each 3200 are its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ReaderReply::write(m_memory, c.image, kInfo));
        cv::Mat read;
        QByteArray info;
        ASSERT_TRUE(ReaderReply::read(m_fd, read, info));
        EXPECT_EQ(info, kInfo);
        ASSERT_EQ(read.size(), c.image.size());
        EXPECT_EQ(cv::norm(read, c.image, cv::NORM_INF), 0.0);
    }
}

TEST_F(ReplyFile, ReplyThatHoldsNoWholeImageIsRefused)
{
    ASSERT_TRUE(ReaderReply::write(m_memory, inMemory(30, 40, CV_16UC3), kInfo));
    struct stat file{};
    fstat(m_fd, &file);
    // The header as written.
    struct Fields
    {
        // 16 bytes of 32-bit fields, then three 64-bit ones: 40 bytes without padding.
        quint32 magic;
        qint32 rows, cols, type;
        quint64 pixelOffset, infoOffset, infoBytes;
    } written{};
    ASSERT_EQ(pread(m_fd, &written, sizeof written, 0), ssize_t(sizeof written));
    struct Case
    {
        const char* what;
        std::function<void(Fields&)> change;
    };
    // Each case spoils one field. With 1 << 30 rows of 40 pixels of 6 bytes, the size is 60 times
    // 2^32, which would wrap to 0 in 32 bits.
    const Case cases[] = {
        {"pixels beyond the file's end", [&](Fields& f) { f.pixelOffset = quint64(file.st_size); }},
        {"pixels over the header", [](Fields& f) { f.pixelOffset = 0; }},
        {"record beyond the file's end", [&](Fields& f) { f.infoBytes = quint64(file.st_size); }},
        {"more rows than the file holds", [](Fields& f) { f.rows = 1 << 30; }},
        {"another kind of reply", [](Fields& f) { f.magic = 0; }},
        {"8-bit pixels", [](Fields& f) { f.type = CV_8UC3; }},
        {"no columns", [](Fields& f) { f.cols = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the good header again, so that one case's damage does not reach the next.
        Fields changed = written;
        c.change(changed);
        ASSERT_EQ(pwrite(m_fd, &changed, sizeof changed, 0), ssize_t(sizeof changed));
        // Filled beforehand, to show that a refused read leaves both outputs as they were.
        cv::Mat read = cv::Mat::ones(2, 2, CV_16UC3);
        QByteArray info("kept");
        EXPECT_FALSE(ReaderReply::read(m_fd, read, info));
        EXPECT_EQ(read.rows, 2);
        EXPECT_EQ(info, "kept");
    }
    // Only the magic and the rows are left of the header's 40 bytes.
    ASSERT_EQ(ftruncate(m_fd, 8), 0);
    cv::Mat read;
    QByteArray info;
    EXPECT_FALSE(ReaderReply::read(m_fd, read, info)) << "a cut header";
}

} // namespace
