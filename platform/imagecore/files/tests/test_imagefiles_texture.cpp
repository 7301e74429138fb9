// The ".tx" texture container: written as a tiled, mip-mapped TIFF, read back
// as a GL texture at the level a render size asks for.
#include "GLTestContext.h"
#include "ImageFileTestSupport.h"
#include "ImageIOManager.h"

#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QTemporaryDir>

using namespace filetest;

namespace {

// Each test gets a fresh fixture, so it has its own GL context and its own temporary directory,
// and files written by one test are never seen by another. The helpers bind a texture to
// GL_TEXTURE_2D, query it and then bind 0, so they leave no texture bound there.
class TextureFileTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no GL call runs without a valid
    // context.
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    QString path(const char* name) const { return QDir(m_dir.path()).filePath(name); }
    QOpenGLFunctions_3_3_Core* f() const { return m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>(); }

    // Level 0 of the texture as RGBA, 8 bits.
    cv::Mat readBack(const ESTexture& texture) const
    {
        // cv::Mat takes rows first, hence height before width. A newly allocated Mat has no gaps
        // between rows, which the single glGetTexImage write below relies on.
        cv::Mat rgba(texture.height(), texture.width(), CV_8UC4);
        f()->glBindTexture(GL_TEXTURE_2D, texture.textureId());
        // Rows must be packed tightly to match the Mat. At 451 pixels a row is 1804 bytes; an
        // alignment of 8 would pad it to 1808 and shift every later row.
        f()->glPixelStorei(GL_PACK_ALIGNMENT, 1);
        f()->glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data);
        f()->glBindTexture(GL_TEXTURE_2D, 0);
        return rgba;
    }
    GLint parameter(const ESTexture& texture, GLenum name) const
    {
        GLint value = 0;
        f()->glBindTexture(GL_TEXTURE_2D, texture.textureId());
        f()->glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        f()->glBindTexture(GL_TEXTURE_2D, 0);
        return value;
    }

    // Textures are locals of the test bodies, so they are destroyed before this context is.
    zvtest::GLTestContext m_gl;
    QTemporaryDir m_dir;
};

// The conversion fills alpha with 255, which is also what GL returns for a texture without an
// alpha channel.
cv::Mat opaque(const cv::Mat& rgb8)
{
    cv::Mat rgba;
    cv::cvtColor(rgb8, rgba, cv::COLOR_RGB2RGBA);
    return rgba;
}

} // namespace

TEST_F(TextureFileTest, WritesATiledMipMappedTiff)
{
    const QString tx = path("coffee.tx");
    ASSERT_TRUE(ImageIOManager::generateMipImageTIFFFile(QString::fromStdString(photoPath("coffee.png")), tx));
    // Opening selects the first mip level, so the spec checks describe the full-size image. They
    // must stay ahead of the loop below, because seeking changes the current spec.
    auto in = OIIO::ImageInput::open(tx.toStdString());
    ASSERT_TRUE(in);
    EXPECT_STREQ(in->format_name(), "tiff");
    EXPECT_EQ(in->spec().tile_width, 64);
    EXPECT_EQ(in->spec().tile_height, 64);
    EXPECT_EQ(in->spec().format, OIIO::TypeDesc::UINT8);
    EXPECT_EQ(in->spec().nchannels, 3);
    int levels = 0;
    // Seeking fails at the first level that does not exist, so the index reached equals the number
    // of levels.
    while (in->seek_subimage(0, levels))
        ++levels;
    EXPECT_EQ(levels, 10); // 600 x 400 down to 1 x 1
    EXPECT_EQ(ImageIOManager::getImageSize(tx), QSize(600, 400));

    // An existing output is replaced (refusing is the caller's choice).
    ASSERT_TRUE(ImageIOManager::generateMipImageTIFFFile(QString::fromStdString(photoPath("chelsea.png")), tx));
    EXPECT_EQ(ImageIOManager::getImageSize(tx), QSize(451, 300));

    // A source that cannot be read must give false and leave no output file behind.
    EXPECT_FALSE(ImageIOManager::generateMipImageTIFFFile(path("missing.png"), path("missing.tx")));
    EXPECT_FALSE(QFileInfo::exists(path("missing.tx")));
}

TEST_F(TextureFileTest, LoadsTheLevelTheRenderSizeNeeds)
{
    const QString tx = path("coffee.tx");
    ASSERT_TRUE(ImageIOManager::generateMipImageTIFFFile(QString::fromStdString(photoPath("coffee.png")), tx));
    struct Case
    {
        QSize size;
        QSize level;
    };
    // The expected levels fit one rule: the smallest level whose longer side covers the longer
    // requested side. For 100 x 50, 75 x 50 is too small, so 150 x 100 is used; 300 x 300 gets 300
    // x 200. Negative sizes and requests beyond the image, such as 601, give the full level, and 0
    // x 0 gives the last.
    const std::vector<Case> cases = {
        {QSize(-1, -1), QSize(600, 400)}, {QSize(600, 10), QSize(600, 400)}, {QSize(10, 601), QSize(600, 400)},
        {QSize(599, 1), QSize(600, 400)}, {QSize(300, 300), QSize(300, 200)}, {QSize(100, 50), QSize(150, 100)},
        {QSize(1, 1), QSize(1, 1)},       {QSize(0, 0), QSize(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.size.width()).arg(c.size.height()).toStdString());
        // Reset for each case, so a value left by the previous load cannot satisfy the checks.
        QSize outSize(-1, -1);
        int outCount = 0;
        const ESTexture texture = ImageIOManager::loadTexture(tx, c.size, outSize, outCount, true, true);
        ASSERT_FALSE(texture.isEmpty());
        EXPECT_EQ(texture.size(), c.level);
        // Size and count describe the whole file, not the loaded level: even the 1 x 1 case
        // reports 600 x 400 and 10.
        EXPECT_EQ(outSize, QSize(600, 400));
        EXPECT_EQ(outCount, 10);
        EXPECT_EQ(parameter(texture, GL_TEXTURE_WRAP_S), GL_REPEAT);
        EXPECT_EQ(parameter(texture, GL_TEXTURE_WRAP_T), GL_REPEAT);
        EXPECT_EQ(parameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    }
}

TEST_F(TextureFileTest, RoundTripKeepsThePixels)
{
    // Full level: the photo itself; alpha survives.
    const cv::Mat rgba = withAlphaRamp(photo8("chelsea.png"));
    ASSERT_TRUE(writeWithOiio(path("rgba.png").toStdString(), rgba));
    for (const auto& source : {std::make_pair("coffee", photoPath("coffee.png")),
                               std::make_pair("rgba", path("rgba.png").toStdString())}) {
        SCOPED_TRACE(source.first);
        // Both passes use the same name, so the second also depends on the existing file being
        // replaced.
        const QString tx = path("round.tx");
        ASSERT_TRUE(ImageIOManager::generateMipImageTIFFFile(QString::fromStdString(source.second), tx));
        QSize outSize(-1, -1);
        int outCount = 0;
        // A default QSize is -1 x -1, which asks for the full level.
        const ESTexture texture = ImageIOManager::loadTexture(tx, QSize(), outSize, outCount, true, true);
        ASSERT_FALSE(texture.isEmpty());
        const cv::Mat expected = std::string(source.first) == "rgba" ? rgba : opaque(photo8("coffee.png"));
        // No tolerance: tiling, storage and upload must all be lossless at full size.
        EXPECT_EQ(maxDiff(readBack(texture), expected), 0);
    }
}

TEST_F(TextureFileTest, UnreadableTextureIsEmpty)
{
    ASSERT_TRUE(writeBytes(path("broken.tx"), "not a texture"));
    // One file does not exist, the other exists but is no image; both must end in an empty
    // texture.
    for (const char* name : {"missing.tx", "broken.tx"}) {
        SCOPED_TRACE(name);
        QSize outSize(-1, -1);
        int outCount = 0;
        const ESTexture texture = ImageIOManager::loadTexture(path(name), QSize(800, 600), outSize, outCount, true, true);
        EXPECT_TRUE(texture.isEmpty());
        // A failed load must leave the caller's size as it was.
        EXPECT_EQ(outSize, QSize(-1, -1));
    }
}
