// Texture helpers (cached file loading, noise texture, read-back) and the
// MAT-file dump.
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "MATWriter.h"
#include "MyGLFile.h"
#include "MyGLMat.h"

#include <QFile>
#include <QOpenGLFunctions_3_3_Core>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class TextureHelpersTest : public ::testing::Test
{
protected:
    // Loading creates GL textures, so a test body is skipped when no valid context could be made.
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }
    zvtest::GLTestContext m_gl;
    QTemporaryDir dir;
};

TEST_F(TextureHelpersTest, FileIsDecodedOnceAndEveryLoadMakesANewTexture)
{
    const QString path = dir.filePath("chelsea.png");
    ASSERT_TRUE(QFile::copy(QString(ZV_TESTDATA_DIR) + "/chelsea.png", path));
    const ESTexture first = mygl::file::load(path, QOpenGLTexture::Repeat);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.size(), QSize(451, 300));

    // Gone from disk, still in the cache.
    ASSERT_TRUE(QFile::remove(path));
    const ESTexture second = mygl::file::load(path, QOpenGLTexture::Repeat);
    ASSERT_FALSE(second.isEmpty());
    // Both textures are alive here, so GL cannot have reused the first name; different ids
    // therefore mean two separate textures.
    EXPECT_NE(first.textureId(), second.textureId());
    // A largest difference of 0 means the cached image gives exactly the pixels of the first load.
    EXPECT_EQ(gputest::maxAbsDiff(mygl::mat::dump(first.textureId()), mygl::mat::dump(second.textureId())), 0.0);
}

TEST_F(TextureHelpersTest, MissingFileFailsEveryTimeWithTheLogLine)
{
    const QString path = dir.filePath("missing.png");
    gputest::LogCapture log;
    EXPECT_TRUE(mygl::file::load(path, QOpenGLTexture::Repeat).isEmpty());
    EXPECT_TRUE(mygl::file::load(path, QOpenGLTexture::Repeat).isEmpty());
    // Two lines for two calls show that a failure is not remembered: the second call tries the
    // file again.
    EXPECT_EQ(log.count("mygl::file::load failed " + path), 2);

    // Once the file exists the next call reads it.
    ASSERT_TRUE(QFile::copy(QString(ZV_TESTDATA_DIR) + "/chelsea.png", path));
    EXPECT_FALSE(mygl::file::load(path, QOpenGLTexture::Repeat).isEmpty());
}

// Decoded apart from the program: a reader that aborts on the file fails
// that load only, and keeps nothing in the cache.
TEST_F(TextureHelpersTest, ReaderStoppedOnTheFileFailsThatLoadOnly)
{
    const QString path = dir.filePath("atlas.png");
    ASSERT_TRUE(QFile::copy(QString(ZV_TESTDATA_DIR) + "/chelsea.png", path));
    gputest::LogCapture log;
    qputenv("ZV_READER_SEAM", "abort atlas.png");
    // The result is kept in a bool so the variable can be unset before anything is checked. Left
    // set, it would also stop the reader in the last load of this test.
    const bool stoppedEmpty = mygl::file::load(path, QOpenGLTexture::Repeat).isEmpty();
    qunsetenv("ZV_READER_SEAM");
    EXPECT_TRUE(stoppedEmpty);
    EXPECT_EQ(log.count("mygl::file::load failed " + path + " - its reader stopped while reading \"atlas.png\""), 1);
    // The same unchanged path loads now, so the stopped attempt left no failed entry behind.
    EXPECT_EQ(mygl::file::load(path, QOpenGLTexture::Repeat).size(), QSize(451, 300));
}

// Both inputs are valid, non-empty images, so the empty results come from these overloads and not
// from bad data.
TEST_F(TextureHelpersTest, InMemoryLoadersMakeNoTexture)
{
    EXPECT_TRUE(mygl::file::load(QImage(4, 4, QImage::Format_RGB32), QOpenGLTexture::Repeat).isEmpty());
    EXPECT_TRUE(mygl::mat::load(cv::Mat(4, 4, CV_8UC3, cv::Scalar::all(9)), QOpenGLTexture::Repeat).isEmpty());
}

TEST_F(TextureHelpersTest, NoiseIsASmoothRepeatableFieldReadBackAsFourChannels)
{
    const ESTexture noise = mygl::file::loadNoise(64, 32);
    ASSERT_FALSE(noise.isEmpty());
    const cv::Mat bgra = mygl::mat::dump(noise.textureId());
    ASSERT_EQ(bgra.type(), CV_32FC4);
    ASSERT_EQ(bgra.size(), cv::Size(64, 32));

    std::vector<cv::Mat> planes;
    cv::split(bgra, planes);
    // A red-only texture reads back as (0, 0, red, 1) in BGRA order.
    EXPECT_EQ(cv::countNonZero(planes[0]), 0);
    EXPECT_EQ(cv::countNonZero(planes[1]), 0);
    // The comparison yields a mask that is nonzero where alpha is not exactly 1, so a count of 0
    // means every pixel is opaque.
    EXPECT_EQ(cv::countNonZero(planes[3] != 1.f), 0);
    double lo = 0, hi = 0;
    cv::minMaxLoc(planes[2], &lo, &hi);
    // The accepted range is -0.5 up to but not including 1.5, a span of 2. Two independent uniform
    // values over it lie 2 / 3 apart on average, which is where the figure below comes from.
    EXPECT_GE(lo, -0.5);
    EXPECT_LT(hi, 1.5);

    // Smoothing leaves neighbours far closer than independent values
    // (whose mean difference would be about 2/3).
    cv::Mat dx = cv::abs(planes[2].colRange(1, 64) - planes[2].colRange(0, 63));
    // dx holds 63 columns, one for each pair of horizontal neighbours in the 64 wide image.
    EXPECT_LT(cv::mean(dx)[0], 0.3);

    const ESTexture again = mygl::file::loadNoise(64, 32);
    // Compares a second texture with the first bit for bit, so the generator must start from the
    // same state on each call.
    EXPECT_EQ(gputest::maxAbsDiff(mygl::mat::dump(again.textureId()), bgra), 0.0);

    // A width of 1 is refused with an empty texture, even though the height is acceptable.
    EXPECT_TRUE(mygl::file::loadNoise(1, 32).isEmpty());
}

// A file that cannot be opened gives an empty array, so callers see size 0 and no error.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

int32_t i32At(const QByteArray& bytes, int offset)
{
    int32_t v = 0;
    // memcpy avoids a misaligned read at any offset. The bytes are taken in the host's order, and
    // the caller keeps offset + 4 within the array.
    std::memcpy(&v, bytes.constData() + offset, 4);
    return v;
}

TEST(MATWriterTest, WritesTheLevel5LayoutColumnMajor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("m.mat");
    // The rows are 1 2 3 and 4 5 6. Column by column that becomes 1 4 2 5 3 6, the order expected
    // at offset 200.
    cv::Mat m = (cv::Mat_<uchar>(2, 3) << 1, 2, 3, 4, 5, 6);
    ASSERT_TRUE(MATWriter::writeMat(m, path.toLocal8Bit().constData(), "a", false));
    const QByteArray b = readAll(path);

    // An ASSERT, because the fixed offsets read below reach up to byte 207 and need all 208 bytes.
    ASSERT_EQ(b.size(), 184 + 8 + 8 + 8); // header..name, data tag, 6 data bytes + 2 padding
    EXPECT_TRUE(b.startsWith("MATLAB 5.0 MAT-file, Platform: PCWIN   "));
    EXPECT_EQ(b.at(114), ' ');
    EXPECT_EQ(b.at(115), '\0');
    EXPECT_EQ(b.mid(116, 8), QByteArray(8, '\0'));
    // The explicit length is needed: the literal begins with a zero byte and would otherwise end
    // there.
    EXPECT_EQ(b.mid(124, 4), QByteArray("\x00\x01IM", 4));
    // Pairs of byte offset and expected value. The 56 in the element size covers offsets 136 to
    // 183 plus the 8-byte data tag; the 2 padding bytes at the end are not counted, hence 70 and
    // not 72.
    const std::pair<int, int32_t> fields[] = {
        {128, 14}, {132, 70},            // matrix element, 56 + 1 + 7 + 6 bytes
        {136, 6}, {140, 8}, {144, 9}, {148, 0},
        {152, 5}, {156, 12}, {160, 2}, {164, 3}, {168, 1}, {172, 0},
        {176, 1}, {180, 1},              // name tag
        {192, 2}, {196, 6},              // data tag: uint8, 6 bytes
    };
    for (const auto& field : fields)
        EXPECT_EQ(i32At(b, field.first), field.second) << "offset " << field.first;
    EXPECT_EQ(b.mid(184, 8), QByteArray("a\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(b.mid(200, 8), QByteArray("\x01\x04\x02\x05\x03\x06\x00\x00", 8));
}

TEST(MATWriterTest, SwapsPlanesOnlyForThreeChannels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("m.mat");
    struct Case
    {
        int channels;
        bool swap;
        QByteArray planes; // first element of each plane, in file order
    };
    const Case cases[] = {
        {3, false, QByteArray("\x0a\x0b\x0c", 3)},
        {3, true, QByteArray("\x0c\x0b\x0a", 3)},
        {4, true, QByteArray("\x0a\x0b\x0c\x0d", 4)},
    };
    for (const Case& c : cases) {
        // With a single pixel each plane is one byte, so the plane order can be read straight from
        // consecutive bytes.
        cv::Mat m(1, 1, CV_8UC(c.channels));
        for (int k = 0; k < c.channels; ++k)
            m.ptr<uchar>(0)[k] = uchar(10 + k);
        // The eight-letter name fills its 8-byte field exactly, so the data still starts at offset
        // 200, as with the padded one-letter name.
        ASSERT_TRUE(MATWriter::writeMat(m, path.toLocal8Bit().constData(), "abcdefgh", c.swap));
        const QByteArray b = readAll(path);
        // Offset 168 holds the third dimension, here the channel count.
        EXPECT_EQ(i32At(b, 168), c.channels);
        EXPECT_EQ(b.mid(184 + 8 + 8, c.channels), c.planes) << c.channels << " channels, swap " << c.swap;
    }
}

TEST(MATWriterTest, DepthsAndFailures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("m.mat");
    // Each entry is the OpenCV depth, the type code in the data tag at 192 and the array class at
    // 144.
    const std::tuple<int, int32_t, int32_t> depths[] = {
        {CV_8S, 1, 8}, {CV_16U, 4, 11}, {CV_16S, 3, 10}, {CV_32S, 5, 12}, {CV_32F, 7, 7}, {CV_64F, 9, 6},
    };
    for (const auto& d : depths) {
        cv::Mat m(2, 2, CV_MAKETYPE(std::get<0>(d), 1), cv::Scalar(1));
        ASSERT_TRUE(MATWriter::writeMat(m, path.toLocal8Bit().constData(), "x", false));
        const QByteArray b = readAll(path);
        EXPECT_EQ(i32At(b, 144), std::get<2>(d));
        EXPECT_EQ(i32At(b, 192), std::get<1>(d));
        // Four elements times their size, without padding: 4 for CV_8S, 32 for CV_64F.
        EXPECT_EQ(i32At(b, 196), int32_t(4 * m.elemSize1()));
    }

    cv::Mat half(2, 2, CV_16F, cv::Scalar(1));
    EXPECT_FALSE(MATWriter::writeMat(half, path.toLocal8Bit().constData(), "x", false));
    // The loop above left a full file at this path, so size 0 shows that the refused write did not
    // keep the old contents.
    EXPECT_EQ(readAll(path).size(), 0);
    EXPECT_FALSE(MATWriter::writeMat(cv::Mat(1, 1, CV_8U), dir.filePath("no/such/dir.mat").toLocal8Bit().constData(),
                                     "x", false));
}

} // namespace
