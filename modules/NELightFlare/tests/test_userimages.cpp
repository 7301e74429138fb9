// The mask and image layers: their picture loader, the light through a mask
// on a photo (through the real workers) and the image layer's colours.
#include "FlareReference.h"
#include "LFUserImage.h"
#include "LogRecorder.h"
#include "V2RenderLightMask.h"
#include "V2RenderLoadImageDrawIt.h"

#include <QUrl>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

using flaretest::layerState;

using zvtest::LogRecorder;

// The directory comes from the build as a string literal and is joined to the slash by the
// preprocessor stage. The result is a local file URL, the kind that load accepts.
QUrl testImage(const char* name)
{
    return QUrl::fromLocalFile(QStringLiteral(LF_TESTIMAGE_DIR "/") + QLatin1String(name));
}

class FlareUserImages : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        flaretest::registerLayers();
    }
};

// The first three sizes come to 3999217, 4000000 and 4000204 pixels: whole-number sides keep the
// proportions only roughly, so the area may end slightly above four million. Grey, RGBA and 16-bit
// files all end in the same packed float format, which has no alpha.
TEST_F(FlareUserImages, PicturesAboveFourMegapixelsEndNearFour)
{
    const struct
    {
        const char* file;
        int width, height;
    } cases[] = {{"window.png", 2449, 1633},   {"window_2000.png", 2000, 2000}, {"glass_large.jpg", 2236, 1789},
                 {"window_grey.jpg", 600, 400}, {"window_rgba.png", 600, 400},  {"window_16bit.png", 600, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TSFbo kept;
        // Without a loaded picture the size and format below would say nothing, so a failure ends
        // the test.
        ASSERT_TRUE(LFUserImage::load(testImage(c.file), kept));
        EXPECT_EQ(kept.width(), c.width);
        EXPECT_EQ(kept.height(), c.height);
        EXPECT_EQ(kept.internalFormat(), GLenum(GL_R11F_G11F_B10F));
    }
}

TEST_F(FlareUserImages, AFailedLoadKeepsThePictureAndSaysSo)
{
    TSFbo kept;
    ASSERT_TRUE(LFUserImage::load(testImage("window_small.png"), kept));
    // The GL name identifies the kept picture: if a failed load replaced the texture, even by an
    // equal one, the name would normally change.
    const GLuint texture = kept.texture();
    const struct
    {
        const char* what;
        cv::Mat read;
    } matrices[] = {{"nothing read", cv::Mat()},
                    {"one channel", cv::Mat(4, 4, CV_16UC1, cv::Scalar(1000))},
                    {"two channels", cv::Mat(4, 4, CV_16UC2, cv::Scalar(1000, 1000))},
                    {"8 bits", cv::Mat(4, 4, CV_8UC3, cv::Scalar(10, 10, 10))},
                    {"floats", cv::Mat(4, 4, CV_32FC3, cv::Scalar(0.5, 0.5, 0.5))}};
    for (const auto& c : matrices) {
        SCOPED_TRACE(c.what);
        // A new scope in each round lets every failure be counted alone, so the expected number of
        // messages stays 1.
        const LogRecorder::Scope log;
        EXPECT_FALSE(LFUserImage::toTexture(c.read, kept));
        EXPECT_EQ(LogRecorder::startingWith("fail to load occlusionIn image;").size(), 1);
        EXPECT_EQ(kept.texture(), texture);
    }
    // A missing file, an empty URL and a remote one must fail alike, with one message and the old
    // picture kept.
    for (const QUrl& url : {testImage("missing.png"), QUrl(), QUrl("http://example.invalid/window.png")}) {
        SCOPED_TRACE(url.toString().toStdString());
        const LogRecorder::Scope log;
        EXPECT_FALSE(LFUserImage::load(url, kept));
        EXPECT_EQ(LogRecorder::startingWith("fail to load occlusionIn image;").size(), 1);
        EXPECT_EQ(kept.texture(), texture);
    }
}

// Calls the static function directly, so no GPU fixture is needed. For method 0 the rows cover
// decay at both ends, 0 and 1, as well as between them.
TEST(FlareLightMask, ExposureOfTheSamplingPass)
{
    const struct
    {
        int method;
        float decay;
        double exposure;
    } cases[] = {{0, 0.95f, 0.021031}, {0, 1.f, 2.0 / 300.0}, {0, 0.f, 0.4}, {1, 0.3f, 1.0 / 300.0}, {2, 0.5f, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(V2RenderLightMask::exposure(c.method, c.decay), c.exposure, 1e-6) << c.method << " " << c.decay;
}

// A flare whose light sits at (0.6, 0.4) of the photo.
QVariantMap flare(const QVariantList& children)
{
    return layerState("V2GroupRelativeToOnePxl", {{"center", QPointF(0.6, 0.4)}}, children);
}

QVariantMap maskLayer(const QUrl& mask, int method = 1, float decay = 1.f)
{
    return layerState("V2LightMask", {{"maskimagefilepath", mask}, {"methodIndex", method}, {"decay", decay}});
}

QVariantMap imageLayer(const QUrl& picture, const QVariantMap& changes = {})
{
    // The path is inserted after the copy, so picture wins over a path that changes might already
    // hold.
    QVariantMap all = changes;
    all.insert("maskimagefilepath", picture);
    return layerState("V2LoadImageDrawIt", all);
}

// The light a flare added: mean over the channels of result minus photo.
cv::Mat addedLight(const cv::Mat& result, const cv::Mat& photo)
{
    // Only the first three channels are averaged; alpha carries no light and would dilute the
    // mean. Both images need the same size and type for the subtraction.
    std::vector<cv::Mat> ch;
    cv::split(result - photo, ch);
    return (ch[0] + ch[1] + ch[2]) / 3.0;
}

double meanAround(const cv::Mat& light, cv::Point at)
{
    // Averages 5 x 5 pixels centred on the point, which evens out fine structure. The point must
    // lie at least 2 pixels inside the image, or OpenCV rejects the rectangle.
    return cv::mean(light(cv::Rect(at - cv::Point(2, 2), cv::Size(5, 5))))[0];
}

class FlareLightMaskLayer : public FlareUserImages
{
protected:
    // Filled while the fixture is constructed, before SetUp runs, so it cannot rely on anything
    // SetUp prepares. Each test gets its own copy.
    cv::Mat m_photo = gputest::photo("coffee.png", 4);
};

TEST_F(FlareLightMaskLayer, WhiteMaskGivesTheGlowAndBlackAddsNothing)
{
    // Method 2 has a sampling exposure of 0 and serves as the plain glow, against which method 1
    // through a white mask is measured.
    const cv::Mat glow = flaretest::FlareRunner(flare({maskLayer(testImage("white.png"), 2)})).run(m_photo);
    const cv::Mat white = flaretest::FlareRunner(flare({maskLayer(testImage("white.png"), 1)})).run(m_photo);
    const cv::Mat black = flaretest::FlareRunner(flare({maskLayer(testImage("black.png"), 1)})).run(m_photo);
    double peak = 0.0;
    cv::minMaxLoc(addedLight(glow, m_photo), nullptr, &peak);
    // Without this check two results with no light at all would also agree.
    EXPECT_GT(peak, 0.2);
    EXPECT_LT(gputest::maxDiff(white, glow), 2e-2);
    EXPECT_LT(gputest::maxDiff(black, m_photo), 1e-4);
}

TEST_F(FlareLightMaskLayer, WindowBarsShadeTheLightBehindThem)
{
    // The window's vertical bars stand at 1/3 and 2/3 of the width: seen from
    // the light at 0.6, 0.15 to the right lies behind a bar, 0.15 to the left
    // behind a pane. Each is compared with the light through a white mask
    // (the group hands back display values, which narrows the ratios).
    const cv::Mat dark = flaretest::flat(m_photo.cols, m_photo.rows, cv::Scalar(0, 0, 0, 1));
    // The same light through a white mask is the yardstick: dividing by it removes the glow's own
    // fall-off, so a ratio near 1 means the mask let the light pass.
    const cv::Mat open = flaretest::FlareRunner(flare({maskLayer(testImage("white.png"))})).run(dark);
    const cv::Point centre(int(0.6 * m_photo.cols), int(0.4 * m_photo.rows));
    // From 0.6 the right point lies at 0.75, with the bar at 2/3 in between; the left one lies at
    // 0.45, with no bar on the way. Both are equally far from the light.
    const cv::Point reach(int(0.15 * m_photo.cols), 0);
    for (const char* mask : {"window_small.png", "window_grey.jpg", "window_rgba.png", "window_16bit.png", "window.jpg"}) {
        SCOPED_TRACE(mask);
        const cv::Mat result = flaretest::FlareRunner(flare({maskLayer(testImage(mask))})).run(dark);
        ASSERT_TRUE(cv::checkRange(result));
        const auto passed = [&](cv::Point at) {
            return meanAround(addedLight(result, dark), at) / meanAround(addedLight(open, dark), at);
        };
        const double behindPane = passed(centre - reach);
        EXPECT_GT(behindPane, 0.85);
        // The shaded side is compared with the open side of the same picture, so an overall loss
        // in one mask does not count as a bar.
        EXPECT_LT(passed(centre + reach), behindPane - 0.04);
    }
}

TEST_F(FlareLightMaskLayer, TheMaskIsReadOnceAndKeptWhenALaterReadFails)
{
    // The path is in the layer before the worker exists: the first run loads it.
    flaretest::FlareRunner runner(flare({maskLayer(testImage("window_small.png"))}));
    // Opened before the first run and kept to the end, so the counts cover all three runs: one
    // message for reading the path, and later one for the failed read.
    const LogRecorder::Scope log;
    const cv::Mat first = runner.run(m_photo);
    const cv::Mat second = runner.run(m_photo);
    EXPECT_EQ(LogRecorder::startingWith("maskimagefilepath: ").size(), 1);
    EXPECT_EQ(gputest::maxDiff(first, second), 0.0);
    // Shows that the mask really let light through; two unlit runs would be identical as well.
    EXPECT_GT(gputest::maxDiff(first, m_photo), 0.1);

    // The same runner is given the new state, so there is an earlier mask to fall back on.
    runner.setState(flare({maskLayer(testImage("missing.png"))}));
    const cv::Mat afterFailure = runner.run(m_photo);
    EXPECT_EQ(LogRecorder::startingWith("fail to load occlusionIn image;").size(), 1);
    EXPECT_EQ(gputest::maxDiff(afterFailure, first), 0.0);
}

TEST_F(FlareLightMaskLayer, NoMaskNoLight)
{
    const cv::Mat result = flaretest::FlareRunner(flare({layerState("V2LightMask")})).run(m_photo);
    EXPECT_LT(gputest::maxDiff(result, m_photo), 1e-4);
}

TEST_F(FlareLightMaskLayer, TheImageLayerKeepsItsPictureWhenTheFileGoes)
{
    flaretest::FlareRunner runner(flare({imageLayer(testImage("glass.png"))}));
    const cv::Mat first = runner.run(m_photo);
    EXPECT_GT(gputest::maxDiff(first, m_photo), 0.1);
    runner.setState(flare({imageLayer(testImage("missing.png"))}));
    // Opened after the first run, so only the failed read is counted.
    const LogRecorder::Scope log;
    const cv::Mat afterFailure = runner.run(m_photo);
    EXPECT_EQ(LogRecorder::startingWith("fail to load occlusionIn image;").size(), 1);
    EXPECT_EQ(gputest::maxDiff(afterFailure, first), 0.0);
    // A new runner has no earlier picture to keep, so an empty path draws nothing.
    EXPECT_LT(gputest::maxDiff(flaretest::FlareRunner(flare({imageLayer(QUrl())})).run(m_photo), m_photo), 1e-4);
}

// ---- the image layer's colours ----------------------------------------------

struct Hsl
{
    // h runs from 0 to 1 with pure red at 1/6, s is the spread between the largest and smallest
    // channel, and l is the weighted luma, not the mean of the extremes.
    double h, s, l;
};

const double kLuma[3] = {0.30, 0.59, 0.11};

Hsl rgbToHsl(const cv::Vec3d& c)
{
    const double M = std::max({c[0], c[1], c[2]}), m = std::min({c[0], c[1], c[2]});
    // The small addend keeps the hue of a grey, where M equals m, from dividing by zero.
    const double S = M - m + 1e-6;
    // The raw hue runs from -1 to 5: around 0 where red leads, 2 for green, 4 for blue. For (0.6,
    // 0.35, 0.2) it is 0.15 / 0.4 = 0.375, stored as 1.375 / 6 = 0.2292, with l = 0.4085.
    double h = c[0] >= c[1] && c[0] >= c[2] ? (c[1] - c[2]) / S
               : c[1] >= c[2]                ? (c[2] - c[0]) / S + 2.0
                                             : (c[0] - c[1]) / S + 4.0;
    return {(h + 1.0) / 6.0, S, kLuma[0] * c[0] + kLuma[1] * c[1] + kLuma[2] * c[2]};
}

cv::Vec3d hslToRgb(const Hsl& hsl)
{
    // Undoes the shift of rgbToHsl and pulls the hue slightly inwards, so the ends 0 and 1 stay
    // just inside the six pieces below.
    const double h = (hsl.h * (1 - 1e-6) + 0.5e-6) * 6.0 - 1.0;
    const cv::Vec3d u = h < 0 ? cv::Vec3d(1, 0, -h) : h < 1 ? cv::Vec3d(1, h, 0) : h < 2 ? cv::Vec3d(2 - h, 1, 0)
                        : h < 3 ? cv::Vec3d(0, 1, h - 2) : h < 4 ? cv::Vec3d(0, 4 - h, 1) : cv::Vec3d(h - 4, 0, 1);
    const double Y = kLuma[0] * u[0] + kLuma[1] * u[1] + kLuma[2] * u[2];
    cv::Vec3d x;
    double t = 0.0;
    for (int i = 0; i < 3; ++i) {
        // The weights add up to 1, so subtracting the pure hue's luma Y leaves the result with
        // luma l. For raw hue 0.375, Y is 0.52125 and red becomes 0.4085 + 0.4 x 0.47875 = 0.6,
        // the value it started from.
        x[i] = hsl.l + hsl.s * (u[i] - Y);
    }
    for (int i = 0; i < 3; ++i) {
        // t is the share of the way towards grey that brings the worst channel back to 0 or 1.
        // Taking the largest makes all three fit, and moving them together keeps luma and hue,
        // which clamping each alone would not.
        if (x[i] <= 0.0)
            t = std::max(t, -x[i] / (hsl.l - x[i] + 1e-6));
        else if (x[i] >= 1.0)
            t = std::max(t, (1.0 - x[i]) / (hsl.l - x[i] + 1e-6));
    }
    return x + t * (cv::Vec3d(hsl.l, hsl.l, hsl.l) - x);
}

cv::Vec3d castColour(const cv::Vec3d& c, double sat, double castHue, double castStrength)
{
    const Hsl hsl = rgbToHsl(c);
    // Negative values scale the chroma down to grey at -1. Positive ones take the smaller of two
    // gains: chroma 0.4 at 0.5 gives min(1.0, 0.7) = 0.7, while a near-grey 0.05 gives min(0.125,
    // 0.525) = 0.125 and so stays muted.
    const double s1 = sat <= 0 ? hsl.s * (1 + sat) : std::min(hsl.s * (1 + 3 * sat), hsl.s + (1 - hsl.s) * sat);
    const cv::Vec3d changed = hslToRgb({hsl.h, s1, hsl.l});
    // Moves the cast hue to the scale where red is 1/6 and wraps it: 0.9 becomes 0.0667.
    const double h2 = castHue + 1.0 / 6.0 < 1.0 ? castHue + 1.0 / 6.0 : castHue + 1.0 / 6.0 - 1.0;
    const cv::Vec3d cast = hslToRgb({h2, 1.0, hsl.l});
    cv::Vec3d out;
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(changed[i] + (cast[i] - changed[i]) * castStrength, 0.0, 1.0);
    return out;
}

using FlareImageColours = flaretest::ElementSquare;

TEST_F(FlareImageColours, SaturationAndCastFollowTheLayerColourModel)
{
    const cv::Vec3d picture(0.6, 0.35, 0.2);
    // castStrength is the strength expected for the brightness beside it, 3 times its square in
    // each row: 0.5 gives 0.75 and 0.25 gives 0.1875.
    const struct
    {
        float brightness, saturation, hue;
        double castStrength;
    } cases[] = {{0.f, 0.f, 0.f, 0.0},  {0.5f, 0.f, 0.3f, 0.75}, {1.f, 0.f, 0.6f, 3.0},
                 {0.f, -1.f, 0.f, 0.0}, {0.f, 0.5f, 0.f, 0.0},   {0.25f, -0.5f, 0.9f, 0.1875}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.brightness << " " << c.saturation << " " << c.hue);
        V2RenderLoadImageDrawIt renderer(LFEdition::layers());
        // Sets the picture directly and so bypasses the file loader. It is one flat colour, so the
        // place where it is sampled does not matter.
        renderer.m_imageTexture =
            TSFbo(flaretest::flat(8, 8, cv::Scalar(picture[0], picture[1], picture[2], 1)), GL_RGBA32F);
        TSFbo image(flaretest::flat(kSize, kSize, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        renderer.renderElementW4PtsRenderingArea(
            image, fullMap({{"brightnessToSprite", c.brightness}, {"saturation", c.saturation}, {"hue", c.hue}}), 2);
        const cv::Vec4f got = image.dataToMat(CV_32FC4).at<cv::Vec4f>(kSize / 2, kSize / 2);
        const cv::Vec3d expected = castColour(picture, c.saturation, c.hue, c.castStrength);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], expected[i], 2e-3) << i;
        // This row has no cast, so the pixel must be plain grey at the luma 0.4085, checked here
        // without castColour.
        if (c.saturation == -1.f) {
            const double luma = kLuma[0] * picture[0] + kLuma[1] * picture[1] + kLuma[2] * picture[2];
            EXPECT_NEAR(got[0], luma, 2e-3);
            EXPECT_NEAR(got[2], luma, 2e-3);
        }
    }
}

} // namespace
