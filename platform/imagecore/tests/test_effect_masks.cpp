// The masked effect worker's masks (spot, colour, luminosity) limiting the
// composite of the processed image over the input, against a CPU reference of
// the formulas in TEffectMaskWorker.h.
#include "GLTestContext.h"
#include "TEffectMaskWorker.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Compares TEffectMaskWorker::postProc with a composite computed here in double precision. The
// mask functions share one signature, so that a table row can pair its parameter changes with the
// function that predicts the mask, and params() builds the one map that both the worker and the
// reference read. A mask value scales the opacity pixel by pixel, so a mask of 1 gives plain
// opacity blending. The sides differ, so swapped axes or a missing aspect correction show up as
// errors.
const int kWidth = 64;
const int kHeight = 48;

cv::Mat randomImage(int seed)
{
    cv::Mat image(kHeight, kWidth, CV_32FC3);
    // A fixed seed gives the same pixels on every run. The table test uses seeds 11 and 12, so
    // that input and processed image differ.
    cv::RNG rng(seed);
    rng.fill(image, cv::RNG::UNIFORM, 0.f, 1.f);
    return image;
}

double smoothstep(double e0, double e1, double x)
{
    // The edges must differ, as equal ones divide by zero: spotMask branches around a transition
    // of 0, lumMask adds 0.1, and the colour cases keep their range above 0. With edges 0.5 and 1,
    // x = 0.75 gives t = 0.5 and the result 0.5.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

cv::Vec3d rgbAt(const cv::Mat& image, int x, int y)
{
    return cv::Vec3d(image.at<cv::Vec3f>(y, x));
}

// Works in units of the ellipse's half axes, so r = 1 is the rim for any size, stretch or angle.
// The fade, the colour likeness and the inversion are applied in that order.
double spotMask(const QVariantMap& p, const cv::Mat& base, int x, int y)
{
    const QPointF center = p.value("selPosition").toPointF();
    // Half the image diagonal times selSize: the diagonal of 64 x 48 is 80, so size 0.5 gives a
    // radius of 20 px.
    const double radius = 0.5 * std::hypot(kWidth, kHeight) * p.value("selSize").toDouble();
    // The offset is brought to pixels before it is turned; turned in 0..1 coordinates, the ellipse
    // would be skewed by the aspect ratio.
    const double dx = ((x + 0.5) / kWidth - center.x()) * kWidth;
    // Rows grow downwards. The minus makes y point up, so a positive angle turns the ellipse
    // counter-clockwise as seen.
    const double dy = -((y + 0.5) / kHeight - center.y()) * kHeight;
    // selRotate counts quarter turns: 0.5 is 45 degrees.
    const double angle = M_PI / 2 * p.value("selRotate").toDouble();
    // Turns the offset by the negative angle, into the ellipse's own axes, instead of turning the
    // ellipse.
    const double ex = (std::cos(angle) * dx + std::sin(angle) * dy) / (radius * p.value("selXScale").toDouble());
    const double ey = (-std::sin(angle) * dx + std::cos(angle) * dy) / (radius * p.value("selYScale").toDouble());
    const double r = std::hypot(ex, ey);
    const double t = p.value("selTransition").toDouble();
    // The fade takes up the outer part t of the radius. With t = 0.5 the mask is 1 up to r = 0.5,
    // 0.5 at r = 0.75 and 0 from the rim on. A t near 0 would make both edges equal, hence the
    // hard cut.
    double m = t > 1e-4 ? 1 - smoothstep(1 - t, 1, r) : (r <= 1 ? 1 : 0);
    // The cases put the centre on a pixel centre, so the GPU samples it exactly.
    const int cx = int(center.x() * kWidth);
    // Truncation finds the pixel: 19.5 becomes 19. The default centre (0.5, 0.5) lies on a pixel
    // corner, but the cases that keep it have selColorAware 0, so the colour picked there has no
    // effect.
    const int cy = int(center.y() * kHeight);
    // The square root of 3 is the distance from black to white, so the result lies in 0..1; from
    // 0.25 on a colour counts as different.
    const double distance = cv::norm(rgbAt(base, x, y) - rgbAt(base, cx, cy)) / std::sqrt(3.0);
    const double similarity = 1 - smoothstep(0, 0.25, distance);
    const double aware = p.value("selColorAware").toDouble();
    // Blends the factor between 1 (aware 0, colour ignored) and the likeness itself (aware 1).
    m *= 1 + (similarity - 1) * aware;
    // Here true keeps the inside and false selects the outside, the other way round than in the
    // colour and luminosity masks. The default is true.
    return p.value("selInvert").toBool() ? m : 1 - m;
}

double colourMask(const QVariantMap& p, const cv::Mat& base, int x, int y)
{
    const cv::Vec3d c = rgbAt(base, x, y);
    const double top = std::max({c[0], c[1], c[2]});
    const double chroma = top - std::min({c[0], c[1], c[2]});
    double h = 0;
    // Grey has no hue. h stays 0, which does no harm because the chroma factor below is 0 for it.
    if (chroma > 0) {
        // With red on top the quotient runs from -1 to 1; adding 6 before the remainder moves its
        // negative part to the end of the circle. For (1, 0, 0.5): -0.5 + 6 = 5.5, which becomes
        // 0.917 after the division by 6.
        if (top == c[0])
            h = std::fmod((c[1] - c[2]) / chroma + 6, 6);
        else if (top == c[1])
            h = (c[2] - c[0]) / chroma + 2;
        else
            h = (c[0] - c[1]) / chroma + 4;
        h /= 6;
    }
    double dh = std::abs(h - p.value("selValueCOLOR").toDouble());
    // Hue is a circle, so the shorter way round counts: 0.95 and 0.05 are 0.1 apart, not 0.9.
    dh = std::min(dh, 1 - dh);
    const double range = p.value("selRangeCOLOR").toDouble();
    // The second factor fades out colours close to grey, whose hue is unstable: 0 up to chroma
    // 0.02, full from 0.1. Inverted, greys are therefore fully selected.
    double m = (1 - smoothstep(0, range, dh)) * smoothstep(0.02, 0.1, chroma);
    return p.value("selInvertColor").toBool() ? 1 - m : m;
}

double lumMask(const QVariantMap& p, const cv::Mat& base, int x, int y)
{
    const cv::Vec3d c = rgbAt(base, x, y);
    // The Rec. 709 luma weights, applied to the values as they are, without linearising them.
    const double luma = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double range = p.value("selRangeLUM").toDouble();
    // Full within the range, then a fade 0.1 wide. For value 0.5 and range 0.2, luma 0.75 is 0.25
    // away and gives 0.5. The fixed width keeps the edges apart even at range 0.
    const double m = 1 - smoothstep(range, range + 0.1, std::abs(luma - p.value("selValueLUM").toDouble()));
    return p.value("selInvertLUM").toBool() ? 1 - m : m;
}

double noMask(const QVariantMap&, const cv::Mat&, int, int)
{
    return 1;
}

// The effect's defaults with the case's changes.
QVariantMap params(const QVariantMap& changes)
{
    QVariantMap p = {{"opacity", 1.0},        {"blendMode", 0},        {"maskType", 0},
                     {"selPosition", QPointF(0.5, 0.5)}, {"selSize", 0.3333}, {"selXScale", 1.0},
                     {"selYScale", 1.0},       {"selRotate", 0.0},      {"selTransition", 0.5},
                     {"selColorAware", 0.0},   {"selInvert", true},     {"selValueCOLOR", 0.2},
                     {"selRangeCOLOR", 0.4},   {"selInvertColor", false}, {"selValueLUM", 0.2},
                     {"selRangeLUM", 0.4},     {"selInvertLUM", false}, {"selType", 0}};
    // The changes go in last, as insert replaces the value of a key that is already there.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

QPointF pixelCentre(int x, int y)
{
    // In 0..1 of the image: pixel (19, 28) becomes (19.5 / 64, 28.5 / 48) = (0.3047, 0.5938).
    return QPointF((x + 0.5) / kWidth, (y + 0.5) / kHeight);
}

} // namespace

TEST(EffectMasks, EachMaskTypeLimitsTheCompositeLikeTheCpuReference)
{
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    using MaskFn = std::function<double(const QVariantMap&, const cv::Mat&, int, int)>;
    struct Case
    {
        const char* name;
        QVariantMap changes;
        MaskFn mask;
    };
    // The switched-off case still changes selSize, so a spot applied by mistake would show against
    // the mask of 1.
    const Case cases[] = {
        {"spot, plain", {{"maskType", 1}, {"selSize", 0.5}}, spotMask},
        {"spot, stretched, turned, inverted",
         {{"maskType", 1}, {"selPosition", pixelCentre(19, 28)}, {"selSize", 0.4}, {"selXScale", 1.8},
          {"selYScale", 0.6}, {"selRotate", 0.5}, {"selTransition", 0.2}, {"selInvert", false}},
         spotMask},
        {"spot, colour aware",
         {{"maskType", 1}, {"selPosition", pixelCentre(20, 10)}, {"selSize", 0.6}, {"selColorAware", 1.0},
          {"selTransition", 0.3}},
         spotMask},
        {"spot, hard edge, part opacity", {{"maskType", 1}, {"selTransition", 0.0}, {"opacity", 0.6}}, spotMask},
        {"colour", {{"maskType", 2}, {"selValueCOLOR", 0.6}, {"selRangeCOLOR", 0.3}}, colourMask},
        {"colour wrapping at red, inverted",
         {{"maskType", 2}, {"selValueCOLOR", 0.95}, {"selRangeCOLOR", 0.2}, {"selInvertColor", true}}, colourMask},
        {"luminosity, part opacity",
         {{"maskType", 3}, {"selValueLUM", 0.5}, {"selRangeLUM", 0.2}, {"opacity", 0.8}}, lumMask},
        {"luminosity, no range, inverted",
         {{"maskType", 3}, {"selValueLUM", 0.1}, {"selRangeLUM", 0.0}, {"selInvertLUM", true}}, lumMask},
        {"mask switched off (type kept)", {{"maskType", -1}, {"selSize", 0.2}}, noMask},
        {"no mask", {{"maskType", 0}}, noMask},
        {"unknown type", {{"maskType", 7}}, noMask},
    };
    const cv::Mat base = randomImage(11);
    const cv::Mat processed = randomImage(12);
    for (const Case& c : cases) {
        const QVariantMap p = params(c.changes);
        const double opacity = p.value("opacity").toDouble();
        cv::Mat expected(base.size(), CV_32FC3);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Opacity and mask multiply: the hard-edged spot at opacity 0.6 gives 0.6 inside
                // and 0 outside.
                const double a = opacity * c.mask(p, base, x, y);
                expected.at<cv::Vec3f>(y, x) = base.at<cv::Vec3f>(y, x) * float(1 - a) + processed.at<cv::Vec3f>(y, x) * float(a);
            }

        TEffectMaskWorker worker("TTestMask", 1, 0);
        worker.setStateData({{"params", p}});
        // dst goes in as the input image and comes out as the composite, so it is made anew for
        // each case. Float textures keep rounding out of the comparison.
        TSFbo dst(base, GL_RGBA32F);
        const TSFbo src(processed, GL_RGBA32F);
        ASSERT_EQ(worker.postProc(src, dst), "") << c.name;
        ASSERT_EQ(dst.size(), QSize(kWidth, kHeight)) << c.name;
        // NORM_INF is the largest difference of any channel, so a single wrong pixel fails the
        // case.
        EXPECT_LT(cv::norm(dst.dataToMat(CV_32FC3), expected, cv::NORM_INF), 3e-3) << c.name;
    }
}

TEST(EffectMasks, SpotTurnsCounterClockwiseAsSeen)
{
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    // A thin ellipse along the x axis turned by 45 degrees: up-right and
    // down-left of the centre lie inside, down-right and up-left outside.
    const cv::Mat black(64, 64, CV_32FC3, cv::Scalar::all(0));
    const cv::Mat white(64, 64, CV_32FC3, cv::Scalar::all(1));
    TEffectMaskWorker worker("TTestMask", 1, 0);
    // White over black at full opacity makes the output the mask itself. The half axes are 22.6 px
    // and, scaled by 0.15, 3.4 px.
    worker.setStateData({{"params", params({{"maskType", 1}, {"selSize", 0.5}, {"selYScale", 0.15},
                                            {"selRotate", 0.5}, {"selTransition", 0.0}})}});
    TSFbo dst(black, GL_RGBA32F);
    ASSERT_EQ(worker.postProc(TSFbo(white, GL_RGBA32F), dst), "");
    const cv::Mat out = dst.dataToMat(CV_32FC3);
    // at() takes row, then column. Row 21, column 42 is 10.5 px right of and above the centre,
    // 14.8 px along the turned long axis and so inside; the same distance across it, as
    // down-right, is far outside.
    EXPECT_GT(out.at<cv::Vec3f>(21, 42)[0], 0.99f) << "up-right";
    EXPECT_GT(out.at<cv::Vec3f>(42, 21)[0], 0.99f) << "down-left";
    EXPECT_LT(out.at<cv::Vec3f>(42, 42)[0], 0.01f) << "down-right";
    EXPECT_LT(out.at<cv::Vec3f>(21, 21)[0], 0.01f) << "up-left";
}
