// The reply memory file between a reader and the program: an image the
// reader set aside there is handed back where it lies, any other is copied
// in; a region let go of gives its memory back; the reply is sealed before
// it is handed over. The program takes none of it on trust: a reply that is
// not sealed, not a memory file, or whose sizes and offsets do not hold
// within the file, the pixel budget and the file record is refused.
#include "FileInfoCodec.h"
#include "PixelBudget.h"
#include "ReaderReply.h"
#include "ReplyMemory.h"

#include <QTemporaryFile>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Imagecore::detail;
using Header = ReaderReply::Header;

namespace {

// The record of a photo of rows x cols as the reader read it.
QByteArray recordOf(int rows, int cols, int orientation = 1)
{
    Zanther::FileInfo info;
    info.path = "photo.tif";
    info.spec = OIIO::ImageSpec(orientation >= 5 ? rows : cols, orientation >= 5 ? cols : rows, 3,
                                OIIO::TypeDesc::UINT16);
    info.spec.attribute("Orientation", orientation);
    return FileInfoCodec::encode(info);
}

class ReplyFile : public ::testing::Test
{
protected:
    void TearDown() override { close(m_fd); }

    // The memory the file's pages take.
    std::int64_t heldBytes() const
    {
        struct stat file{};
        fstat(m_fd, &file);
        return std::int64_t(file.st_blocks) * 512;
    }

    cv::Mat inMemory(int rows, int cols, int type)
    {
        cv::Mat image;
        image.allocator = &m_memory;
        image.create(rows, cols, type);
        cv::randu(image, cv::Scalar::all(0), cv::Scalar::all(65535));
        return image;
    }

    int m_fd = ReplyMemory::newFile("reply-test");
    ReplyMemory m_memory{m_fd};
};

TEST_F(ReplyFile, ImageSetAsideThereIsHandedBackWhereItLies)
{
    cv::Mat image = inMemory(300, 400, CV_16UC3);
    const cv::Mat expected = image.clone();
    const std::int64_t imageBytes = std::int64_t(image.total() * image.elemSize());
    ASSERT_TRUE(ReaderReply::write(m_memory, image, recordOf(300, 400)));
    // Let go of by the reader, the pixels stay for the program.
    image.release();

    cv::Mat read;
    Zanther::FileInfo info;
    ASSERT_TRUE(ReaderReply::readPhoto(m_fd, read, info));
    EXPECT_EQ(info.path, "photo.tif");
    ASSERT_EQ(read.type(), expected.type());
    ASSERT_EQ(read.size(), expected.size());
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

// The reply cannot change once handed over; the reader's own images stay
// where they were, now its own.
TEST_F(ReplyFile, WrittenReplyIsSealed)
{
    cv::Mat image = inMemory(300, 400, CV_16UC4);
    const cv::Mat expected = image.clone();
    ASSERT_TRUE(ReaderReply::write(m_memory, image, recordOf(300, 400)));
    struct stat file{};
    ASSERT_EQ(fstat(m_fd, &file), 0);
    EXPECT_NE(ftruncate(m_fd, 0), 0) << "shrunk";
    EXPECT_NE(ftruncate(m_fd, file.st_size * 2), 0) << "grown";
    EXPECT_LT(pwrite(m_fd, "x", 1, 0), 0) << "written";
    EXPECT_EQ(mmap(nullptr, 4096, PROT_WRITE, MAP_SHARED, m_fd, 0), MAP_FAILED) << "mapped to write";

    image.setTo(cv::Scalar::all(9));
    cv::Mat read;
    Zanther::FileInfo info;
    ASSERT_TRUE(ReaderReply::readPhoto(m_fd, read, info));
    EXPECT_EQ(cv::norm(read, expected, cv::NORM_INF), 0.0) << "the reader's later writes stay its own";
}

TEST(ReplyCopy, ImagesNotSetAsideThereAreCopiedIn)
{
    const int fd = ReplyMemory::newFile("reply-test");
    ReplyMemory memory(fd);
    cv::Mat whole;
    whole.allocator = &memory;
    whole.create(300, 400, CV_16UC4);
    cv::randu(whole, cv::Scalar::all(0), cv::Scalar::all(65535));
    struct Case
    {
        const char* what;
        cv::Mat image;
    };
    const Case cases[] = {
        {"smaller than a region", cv::Mat(10, 12, CV_16UC3, cv::Scalar(1, 2, 3))},
        {"part of a region's rows", whole(cv::Rect(17, 5, 100, 80))},
        {"set aside elsewhere", cv::Mat(300, 400, CV_16UC4, cv::Scalar(4242, 1, 2, 3))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int reply = ReplyMemory::newFile("reply-copy");
        ReplyMemory replyMemory(reply);
        ASSERT_TRUE(ReaderReply::write(replyMemory, c.image, recordOf(c.image.rows, c.image.cols)));
        cv::Mat read;
        Zanther::FileInfo info;
        ASSERT_TRUE(ReaderReply::readPhoto(reply, read, info));
        ASSERT_EQ(read.size(), c.image.size());
        EXPECT_EQ(cv::norm(read, c.image, cv::NORM_INF), 0.0);
        close(reply);
    }
    whole.release();
    close(fd);
}

// A reply as a hostile reader may hand it: `header` on the first page,
// `record` on the second, the file `bytes` long, sealed with `seals`.
int hostileReply(const Header& header, const QByteArray& record, off_t bytes,
                 int seals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE)
{
    const int fd = ReplyMemory::newFile("hostile-reply");
    const off_t page = off_t(ReplyMemory::pageSize());
    if (ftruncate(fd, bytes) != 0 || pwrite(fd, &header, sizeof header, 0) != ssize_t(sizeof header)
        || (!record.isEmpty() && pwrite(fd, record.constData(), size_t(record.size()), page) != record.size())
        || fcntl(fd, F_ADD_SEALS, seals) != 0)
        ADD_FAILURE() << "the hostile reply cannot be made";
    return fd;
}

const quint32 kMagic = 0x5a565252;

// What the reader would write for a 30 x 40 photo: the record on the
// second page, the pixels from the third.
struct HostilePhoto
{
    QByteArray record = recordOf(30, 40);
    quint64 page = ReplyMemory::pageSize();
    Header header{kMagic, 30, 40, CV_16UC3, 40 * 6, 2 * page, page, quint64(record.size())};
    off_t bytes = off_t(2 * page + 30 * 40 * 6);
};

TEST(HostileReply, PhotoThatDoesNotHoldWithinWhatIsThereIsRefused)
{
    {
        const HostilePhoto sound;
        const int fd = hostileReply(sound.header, sound.record, sound.bytes);
        cv::Mat read;
        Zanther::FileInfo info;
        EXPECT_TRUE(ReaderReply::readPhoto(fd, read, info)) << "the reply the cases below change";
        close(fd);
    }
    const quint64 budget = quint64(PixelBudget::maxPixels());
    const quint64 page = ReplyMemory::pageSize();
    struct Case
    {
        const char* what;
        std::function<void(HostilePhoto&)> change;
        int seals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;
    };
    const Case cases[] = {
        {"not sealed: shrunk later, its pixels would fault", [](HostilePhoto&) {}, 0},
        {"sealed against shrinking alone", [](HostilePhoto&) {}, F_SEAL_SHRINK},
        {"sealed against all but writing", [](HostilePhoto&) {}, F_SEAL_SHRINK | F_SEAL_GROW},
        // 2 147 437 309 x 1 073 764 994 x 8 bytes wraps to 537 552.
        {"rows x columns x bytes wrap to what the file holds",
         [](HostilePhoto& p) {
             p.header = Header{kMagic, 2147437309, 1073764994, CV_16UC4, 1073764994ull * 8, 2 * p.page, p.page,
                               quint64(p.record.size())};
             p.bytes = off_t(2 * p.page + 537552);
         }},
        {"beyond the pixel budget, in a file that holds it",
         [&](HostilePhoto& p) {
             p.header.rows = int(budget / 40000) + 1;
             p.header.cols = 40000;
             p.header.rowBytes = 40000 * 6;
             p.bytes = off_t(2 * page + quint64(p.header.rows) * p.header.rowBytes);
         }},
        {"another size than its record's", [](HostilePhoto& p) { std::swap(p.header.rows, p.header.cols); }},
        {"a record of no file", [](HostilePhoto& p) { p.record = QByteArray(p.record.size(), 'x'); }},
        {"pixels beyond the file's end", [](HostilePhoto& p) { p.header.pixelOffset = quint64(p.bytes); }},
        {"pixels over the header", [](HostilePhoto& p) { p.header.pixelOffset = 0; }},
        {"pixels off a page's start", [](HostilePhoto& p) { p.header.pixelOffset += 8; }},
        {"rows longer than their pixels", [](HostilePhoto& p) { p.header.rowBytes += 6; }},
        {"rows shorter than their pixels", [](HostilePhoto& p) { p.header.rowBytes -= 6; }},
        {"record beyond the file's end", [](HostilePhoto& p) { p.header.recordBytes = quint64(p.bytes); }},
        {"record larger than any", [](HostilePhoto& p) {
             p.header.recordBytes = ReaderReply::kLargestRecord + 1;
             p.bytes = off_t(p.page + ReaderReply::kLargestRecord + 1);
         }},
        {"another kind of reply", [](HostilePhoto& p) { p.header.magic = 0; }},
        {"8-bit pixels", [](HostilePhoto& p) { p.header.format = CV_8UC3; }},
        {"one channel", [](HostilePhoto& p) { p.header.format = CV_16UC1; }},
        {"no columns", [](HostilePhoto& p) { p.header.cols = 0; }},
        {"negative rows", [](HostilePhoto& p) { p.header.rows = -30; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostilePhoto photo;
        c.change(photo);
        const int fd = hostileReply(photo.header, photo.record, photo.bytes, c.seals);
        cv::Mat read = cv::Mat::ones(2, 2, CV_16UC3);
        Zanther::FileInfo info;
        info.path = "kept";
        EXPECT_FALSE(ReaderReply::readPhoto(fd, read, info));
        EXPECT_EQ(read.rows, 2);
        EXPECT_EQ(info.path, "kept");
        close(fd);
    }
}

// A photo turned on its side by the reader has its record's size turned.
TEST(HostileReply, PhotoOnItsSideHasItsRecordsSizeTurned)
{
    HostilePhoto photo;
    photo.record = recordOf(30, 40, 6);
    photo.header.recordBytes = quint64(photo.record.size());
    const int fd = hostileReply(photo.header, photo.record, photo.bytes);
    cv::Mat read;
    Zanther::FileInfo info;
    EXPECT_TRUE(ReaderReply::readPhoto(fd, read, info));
    EXPECT_EQ(read.size(), cv::Size(40, 30));
    close(fd);
}

TEST(HostileReply, DescriptorThatIsNoMemoryFileIsRefused)
{
    HostilePhoto photo;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_EQ(ftruncate(file.handle(), photo.bytes), 0);
    ASSERT_EQ(pwrite(file.handle(), &photo.header, sizeof photo.header, 0), ssize_t(sizeof photo.header));
    cv::Mat read;
    Zanther::FileInfo info;
    EXPECT_FALSE(ReaderReply::readPhoto(file.handle(), read, info)) << "a file on the disk";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_FALSE(ReaderReply::readPhoto(pipeEnds[0], read, info)) << "a pipe";
    EXPECT_TRUE(ReaderReply::readPicture(pipeEnds[0], 0).isNull()) << "a pipe";
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

int pictureReply(const QImage& image)
{
    const int fd = ReplyMemory::newFile("picture-test");
    ReplyMemory memory(fd);
    EXPECT_TRUE(ReaderReply::write(memory, image));
    return fd;
}

TEST(PictureReply, PictureIsHandedBackAsWritten)
{
    QImage odd(33, 7, QImage::Format_RGB888); // rows padded to 4 bytes
    odd.fill(QColor(10, 20, 30));
    QImage palette(16, 16, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    palette.fill(1);
    QImage translucent(40, 30, QImage::Format_ARGB32_Premultiplied);
    translucent.fill(QColor(20, 120, 220, 90));
    for (const QImage& image : {odd, palette, translucent}) {
        SCOPED_TRACE(image.format());
        const int fd = pictureReply(image);
        const QImage read = ReaderReply::readPicture(fd, 0);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
        close(fd);
    }
}

TEST(PictureReply, PictureBeyondWhatIsThereIsRefused)
{
    const quint64 page = ReplyMemory::pageSize();
    const Header sound{kMagic, 30, 40, QImage::Format_RGB888, 120, page, page, 0};
    struct Case
    {
        const char* what;
        std::function<void(Header&)> change;
        std::int64_t maxPixels;
        int seals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;
    };
    const Case cases[] = {
        {"not sealed", [](Header&) {}, 0, 0},
        {"sealed against shrinking alone", [](Header&) {}, 0, F_SEAL_SHRINK},
        {"more pixels than asked for", [](Header&) {}, 30 * 40 - 1},
        {"rows not padded to 4 bytes", [](Header& h) { h.rowBytes = 40 * 3 + 1; }, 0},
        {"a colour table without its colours", [](Header& h) {
             h.format = QImage::Format_Indexed8;
             h.rowBytes = 40;
         }, 0},
        {"no format", [](Header& h) { h.format = QImage::Format_Invalid; }, 0},
        {"a format beyond all", [](Header& h) { h.format = QImage::NImageFormats; }, 0},
        {"more rows than the file holds", [](Header& h) { h.rows = 31; }, 0},
    };
    {
        const int fd = hostileReply(sound, QByteArray(), off_t(page + 30 * 120));
        EXPECT_FALSE(ReaderReply::readPicture(fd, 0).isNull()) << "the reply the cases below change";
        close(fd);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Header header = sound;
        c.change(header);
        const int fd = hostileReply(header, QByteArray(), off_t(page + 30 * 120), c.seals);
        EXPECT_TRUE(ReaderReply::readPicture(fd, c.maxPixels).isNull());
        close(fd);
    }
}

} // namespace
