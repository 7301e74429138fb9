// The pictures the build draws for the six factory light-flare presets: one
// per seeded thumbnail resource, each a flare over a neutral dark ground at
// twice the size of a gallery cell's picture, and the same pictures on every run.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const char* const kThumbnails[] = {
    "4748c8a7-8f56-4f73-9161-7dd6397de7fe", // Rainbow
    "23d9f599-1daf-450e-b6aa-ef7a87d68a3f", // Particles
    "bfcbbeca-a8a8-4cf5-be23-c2e18fbbe021", // Rings
    "14e91ec1-fac7-4ddd-92c8-00c1011292bf", // Watch
    "bbb0504c-50d7-4b10-b9ce-03ddbfb98dae", // Sun
    "793c5b7d-9608-4ede-acfe-b15864695ce2", // Depths
};

QImage picture(const QString& folder, const char* guid)
{
    return QImage(QDir(folder).filePath(QLatin1String(guid) + "_thumb.jpg")).convertToFormat(QImage::Format_RGB888);
}

double luma(QRgb c)
{
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

// The median of each channel.
QRgb median(const QImage& image)
{
    std::vector<int> channels[3];
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            channels[0].push_back(qRed(c));
            channels[1].push_back(qGreen(c));
            channels[2].push_back(qBlue(c));
        }
    int m[3];
    for (int i = 0; i < 3; ++i) {
        std::nth_element(channels[i].begin(), channels[i].begin() + channels[i].size() / 2, channels[i].end());
        m[i] = channels[i][channels[i].size() / 2];
    }
    return qRgb(m[0], m[1], m[2]);
}

TEST(FlareThumbnails, EverySeededPresetHasAFlareOverADarkNeutralGround)
{
    for (const char* guid : kThumbnails) {
        SCOPED_TRACE(guid);
        const QImage image = picture(QStringLiteral(FLARE_THUMBNAIL_DIR), guid);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(330, 220));
        // The flare covers less than half the picture: the median is the
        // ground, dark and grey.
        const QRgb ground = median(image);
        EXPECT_LT(luma(ground), 40.0);
        EXPECT_LE(std::abs(qRed(ground) - qBlue(ground)), 4);
        EXPECT_LE(std::abs(qGreen(ground) - qBlue(ground)), 4);
        double brightest = 0;
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const double l = luma(image.pixel(x, y));
                brightest = std::max(brightest, l);
                lit += l > luma(ground) + 30.0 ? 1 : 0;
            }
        EXPECT_GT(brightest, 200.0) << "the light source shines";
        EXPECT_GT(lit, image.width() * image.height() / 50) << "the flare spreads beyond a dot";
    }
}

TEST(FlareThumbnails, ASecondRunDrawsTheSamePictures)
{
    QTemporaryDir again;
    QProcess tool;
    tool.start(QStringLiteral(FLARE_THUMBNAIL_TOOL),
               {QStringLiteral(FLARE_PRESET_SCRIPT), QStringLiteral(FLARE_PRESET_SEED), again.path()});
    ASSERT_TRUE(tool.waitForFinished(300000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(again.path()).entryList({"*_thumb.jpg"}, QDir::Files).size(), int(std::size(kThumbnails)))
        << "one picture per seeded preset, no other";
    for (const char* guid : kThumbnails)
        EXPECT_EQ(picture(again.path(), guid), picture(QStringLiteral(FLARE_THUMBNAIL_DIR), guid)) << guid;
}

} // namespace
