// The overlay layers' generated textures: present in the build's resource
// folder for the five layer defaults and the preset store's seeded texture,
// readable through the core at their sizes, and the same pixels when the
// generator runs again.
#include "ESTexture.h"
#include "GLTestContext.h"
#include "ImageIOManager.h"

#include <QDir>
#include <QImage>
#include <QOpenGLFunctions_3_3_Core>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

const char* const kGuids[] = {
    "a9c29302-4612-443a-b32c-483de076f64d", "9b3ec27e-a049-482e-a97c-64082c5b0c7d",
    "1ee61abc-b271-4f22-b556-35d2cd6b1252", "bb3eba63-d108-48e4-bc56-826907dd1566",
    "6f225ce3-6e16-43e6-ae18-900ebb21698f", "4ea66eed-51b6-4961-81c5-c46da14fa649",
};

class GeneratedTexturesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    // Level 0 of a ".tx" as RGBA bytes, and its size.
    std::vector<uchar> pixels(const QString& path, QSize& size)
    {
        int levels = 0;
        const ESTexture texture = ImageIOManager::loadTexture(path, QSize(-1, -1), size, levels, true, true);
        std::vector<uchar> bytes;
        if (texture.isEmpty())
            return bytes;
        bytes.resize(size_t(texture.width()) * size_t(texture.height()) * 4);
        auto* gl = m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        gl->glBindTexture(GL_TEXTURE_2D, texture.texture());
        gl->glPixelStorei(GL_PACK_ALIGNMENT, 1);
        gl->glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        return bytes;
    }

    zvtest::GLTestContext m_gl;
};

} // namespace

TEST_F(GeneratedTexturesTest, PresentAtTheirSizesAndReproducible)
{
    QTemporaryDir again;
    ASSERT_EQ(QProcess::execute(NTEXTURE_RESGEN, {again.path()}), 0);
    const QDir built(NTEXTURE_RESOURCE_DIR);
    for (const char* guid : kGuids) {
        SCOPED_TRACE(guid);
        const QString name = QLatin1String(guid);
        QSize size, sizeAgain;
        const std::vector<uchar> texture = pixels(built.filePath(name + ".tx"), size);
        ASSERT_FALSE(texture.empty());
        EXPECT_EQ(std::max(size.width(), size.height()), 2048);
        EXPECT_EQ(texture, pixels(QDir(again.path()).filePath(name + ".tx"), sizeAgain));

        const QImage thumb(built.filePath(name + "_thumb.jpg"));
        ASSERT_FALSE(thumb.isNull());
        EXPECT_EQ(std::max(thumb.width(), thumb.height()), 512);
        EXPECT_EQ(thumb, QImage(QDir(again.path()).filePath(name + "_thumb.jpg")));
    }
}

// What each picture is meant to show, in broad strokes: light leak and dust
// are mostly black, the border's middle is white and its edge dark, the
// paper is light.
TEST_F(GeneratedTexturesTest, PicturesHaveTheirCharacter)
{
    const QDir built(NTEXTURE_RESOURCE_DIR);
    const auto thumb = [&](const char* guid) {
        return QImage(built.filePath(QLatin1String(guid) + "_thumb.jpg")).convertToFormat(QImage::Format_RGB888);
    };
    const auto mean = [](const QImage& image, QRect r) {
        double sum[3] = {0, 0, 0};
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
            }
        const double n = double(r.width()) * r.height() * 255.0;
        return std::array<double, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
    };
    const QImage leak = thumb("9b3ec27e-a049-482e-a97c-64082c5b0c7d");
    const auto leakEdge = mean(leak, QRect(0, 0, 40, leak.height()));
    EXPECT_GT(leakEdge[0], leakEdge[2] + 0.3) << "warm glow at the edge";
    EXPECT_LT(mean(leak, QRect(leak.width() - 100, 0, 100, leak.height()))[0], 0.02);

    const QImage dust = thumb("1ee61abc-b271-4f22-b556-35d2cd6b1252");
    EXPECT_LT(mean(dust, dust.rect())[1], 0.15);

    const QImage border = thumb("6f225ce3-6e16-43e6-ae18-900ebb21698f");
    EXPECT_GT(mean(border, QRect(border.width() / 4, border.height() / 4, border.width() / 2, border.height() / 2))[0],
              0.95);
    EXPECT_LT(mean(border, QRect(0, 0, 4, border.height()))[0], 0.2);

    const QImage paper = thumb("a9c29302-4612-443a-b32c-483de076f64d");
    EXPECT_GT(mean(paper, paper.rect())[1], 0.6);
}
