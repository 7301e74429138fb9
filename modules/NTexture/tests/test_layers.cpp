// The procedural layers' workers on a bare 3.3 core context, against CPU
// references of their formulas on small synthetic images and a resized test
// photo; one table of cases per layer.
#include "GpuTestSupport.h"
#include "LayerReference.h"
#include "NTextureTestSupport.h"

#include <QColor>
#include <QPointF>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

using ntxref::smoothstep;
using Params = QVariantMap;

// Linear sampling at texel centres is exact to a few ulps only.
constexpr double kSampling = 1e-5;

// cv::Mat takes rows before columns, so h comes first although the helper's own arguments run
// width, height. The scalar fills the channels in R, G, B, A order, and pixels are opaque unless a
// case passes its own alpha.
cv::Mat flat(int w, int h, float r, float g, float b, float a = 1.f)
{
    return cv::Mat(h, w, CV_32FC4, cv::Scalar(r, g, b, a));
}

cv::Mat grey(float v, int w = 8, int h = 8)
{
    return flat(w, h, v, v, v);
}

// The coffee photo at 96 x 64, RGBA, with a falling alpha.
cv::Mat smallPhoto()
{
    cv::Mat rgb = gputest::photo("coffee.png");
    cv::resize(rgb, rgb, cv::Size(96, 64), 0, 0, cv::INTER_AREA);
    cv::Mat rgba;
    cv::cvtColor(rgb, rgba, cv::COLOR_RGB2RGBA);
    // Alpha runs from 1 in row 0 to 1 - 0.5 * 63 / 64, about 0.508, in the last row. A pass that
    // overwrites, blurs or premultiplies alpha then differs from a reference that copies it, which
    // an opaque photo would not show. The fourth channel that cvtColor adds is replaced here.
    for (int y = 0; y < rgba.rows; ++y)
        for (int x = 0; x < rgba.cols; ++x)
            rgba.at<cv::Vec4f>(y, x)[3] = 1.f - 0.5f * float(y) / rgba.rows;
    return rgba;
}

// A per-pixel reference: f(rgba, u, v) with u, v the pixel centre in 0..1.
template <typename F>
cv::Mat perPixel(const cv::Mat& in, F f)
{
    // The result goes into a new image, so f reads untouched input pixels. The half-pixel offset
    // matches a fragment's centre: on 96 columns, x = 0 gives u = 0.0052 and x = 95 gives 0.9948,
    // so u and v never reach 0 or 1.
    cv::Mat out(in.size(), CV_32FC4);
    for (int y = 0; y < in.rows; ++y)
        for (int x = 0; x < in.cols; ++x)
            out.at<cv::Vec4f>(y, x) = f(in.at<cv::Vec4f>(y, x), (x + 0.5f) / in.cols, (y + 0.5f) / in.rows);
    return out;
}

cv::Vec4f pixel(const cv::Mat& m, int x = 0, int y = 0)
{
    return m.at<cv::Vec4f>(y, x);
}

void expectPixel(const cv::Vec4f& actual, const cv::Vec4f& expected, float tolerance)
{
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

// The worker leaves io's handle as it came: no pass, no new image.
bool passesThrough(const QString& className, const Params& changes)
{
    // The copy has to be taken before the run, because runWorker receives io itself and a worker
    // that draws puts another image into it. Comparing handles tells a skipped pass from one that
    // redraws equal pixels, which a pixel comparison could not.
    TSFbo io(grey(0.4f), GL_RGBA32F);
    const TSFbo before = io;
    ntxtest::runWorker(className, ntxtest::layerParams(className, changes), io);
    return io == before;
}

class Layers : public gputest::GpuTest
{
protected:
    // Registration runs once, before the first test of the suite, since the tests look the layers
    // up by class name for both their parameters and their workers.
    static void SetUpTestSuite() { ntxtest::registerLayers(); }
};

} // namespace

TEST_F(Layers, SplitToneTintsHighlightsAndShadowsAtThePixelsLuma)
{
    // Worked through the reference formula below: grey 0.8 with hlSat 1 gives l = 0.8 * 0.9 = 0.72
    // and a ramp of about 0.99, so red goes to 0.8 + 0.2 * 0.99 = 0.998. Grey 0.2 with sdSat 1
    // gives l = 0.05 + 0.2 * 0.95 = 0.24, below the ramp's start at 0.25, so the shadow colour
    // replaces the grey completely.
    const struct
    {
        const char* what;
        float level;
        Params params;
        cv::Vec4f expected;
    } cases[] = {
        {"grey 0.8, red highlights", 0.8f, {{"hlSat", 1.f}, {"hlHue", 0.f}}, {0.998f, 0.602f, 0.602f, 1.f}},
        {"grey 0.2, cyan shadows", 0.2f, {{"sdSat", 1.f}, {"sdHue", 0.5f}}, {0.f, 0.343f, 0.343f, 1.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectPixel(pixel(ntxtest::render("NTXLayerDualTone", grey(c.level), c.params)), c.expected, 2e-3f);
    }
    // Both saturations have to be under the threshold for the pass to be skipped. Here 0.01f
    // already counts as active, unlike the vignette's amount, where 0.01f still passes through.
    EXPECT_TRUE(passesThrough("NTXLayerDualTone", {}));
    EXPECT_TRUE(passesThrough("NTXLayerDualTone", {{"hlSat", 0.005f}, {"sdSat", 0.009f}}));
    EXPECT_FALSE(passesThrough("NTXLayerDualTone", {{"hlSat", 0.01f}}));

    const Params params{{"hlSat", 0.7f}, {"hlHue", 0.9f}, {"sdSat", 0.5f}, {"sdHue", 0.6f}, {"hsMidp", -0.4f}};
    const cv::Mat photo = smallPhoto();
    const cv::Mat reference = perPixel(photo, [](const cv::Vec4f& p, float, float) {
        // With hsMidp -0.4 the middle of the ramp moves from 0.5 to 0.4, so shadows fade into
        // highlights between l = 0.15 and l = 0.65.
        const float hl = 0.7f, sd = 0.5f, midP = 0.25f * -0.4f + 0.5f;
        const cv::Vec3f c(p[0], p[1], p[2]);
        // The pixel's luma is squeezed into a narrower range before it serves as the tint's
        // lightness: with these strengths black maps to 0.025 and white to 0.93, so even the
        // extremes can take some colour.
        const float l = 0.05f * sd + ntxref::luma(c) * ((1 - 0.1f * hl) - 0.05f * sd);
        const float a = smoothstep(midP - 0.25f, midP + 0.25f, l);
        // The two mixes are not interchangeable: the shadow mix starts from c1, the result of the
        // highlight mix. Their weights hl * a and sd * (1 - a) share one ramp, so a pixel at the
        // top of it gets no shadow tint and one at the bottom no highlight tint.
        const cv::Vec3f c1 = c + (ntxref::hsl2rgb(ntxref::shiftedHue(0.9f), 1, l) - c) * (hl * a);
        const cv::Vec3f c2 = c1 + (ntxref::hsl2rgb(ntxref::shiftedHue(0.6f), 1, l) - c1) * (sd * (1 - a));
        return cv::Vec4f(c2[0], c2[1], c2[2], p[3]);
    });
    EXPECT_LT(gputest::maxDiff(ntxtest::render("NTXLayerDualTone", photo, params), reference), 2e-3);
}

TEST_F(Layers, VignettePullsTowardsItsColourAwayFromTheCentre)
{
    EXPECT_TRUE(passesThrough("NTXLayerVignette", {}));
    // The threshold applies to the magnitude, so small negative amounts are idle too. As a float,
    // 0.01f is slightly below 0.01 and still counts as idle, while 0.0101f runs in either
    // direction.
    for (float amount : {0.009f, -0.009f, 0.01f})
        EXPECT_TRUE(passesThrough("NTXLayerVignette", {{"amount", amount}})) << amount;
    for (float amount : {0.0101f, -0.0101f})
        EXPECT_FALSE(passesThrough("NTXLayerVignette", {{"amount", amount}})) << amount;

    const struct
    {
        const char* what;
        Params params;
    } cases[] = {
        {"defaults at full strength", {{"amount", 1.f}}},
        {"white, round, off centre", {{"amount", 0.6f}, {"color", QColor(255, 255, 255)}, {"roundness", 1.f},
                                      {"vignetteLocation", QPointF(0.3, 0.6)}, {"midpoint", 0.4f}}},
        {"pushed away, square", {{"amount", -0.5f}, {"roundness", 0.f}, {"color", QColor(200, 40, 10)}}},
        {"hard edge", {{"amount", 1.f}, {"transition", 0.f}}},
    };
    const cv::Mat photo = smallPhoto();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The merged map supplies the values that a case leaves at their defaults, so the
        // reference computes with the same numbers as the worker.
        const Params p = ntxtest::layerParams("NTXLayerVignette", c.params);
        const float amount = p.value("amount").toFloat();
        const float transition = p.value("transition").toFloat();
        const float roundness = p.value("roundness").toFloat();
        // The midpoint becomes a distance in texture coordinates that cannot shrink to 0: midpoint
        // 0.4 gives (0.36 + 0.1) * 0.6 = 0.276. The ramp lies evenly around it, from (1 -
        // transition) * m to (1 + transition) * m.
        const float m = float(0.9 * p.value("midpoint").toFloat() + double(0.1f)) * 0.6f;
        const float amin = (1 - transition) * m;
        const float amax = (m - amin) + m;
        // This is the exponent of the distance norm. Roundness 1 gives 2, the ordinary circle, and
        // roundness 0 gives 8, which is close to a square. Distances are taken in u and v, so on
        // the 96 x 64 photo the shape is stretched with the picture.
        const float power = 6 * (1 - roundness) * (1 - roundness) + 2;
        const QPointF centre = p.value("vignetteLocation").toPointF();
        const QColor colour = p.value("color").value<QColor>();
        const cv::Mat reference = perPixel(photo, [&](const cv::Vec4f& px, float u, float v) {
            const float d = std::pow(std::pow(std::fabs(u - float(centre.x())), power)
                                         + std::pow(std::fabs(v - float(centre.y())), power),
                                     1 / power);
            // Transition 0 makes amin and amax equal, and a smoothstep over an empty range would
            // divide by zero. The reference then uses a plain step at amin.
            const float ramp = amax > amin ? smoothstep(amin, amax, d) : (d >= amin ? 1.f : 0.f);
            // The ramp is smoothed a second time, which flattens both of its ends further. A
            // negative amount makes the weight negative and moves the pixel away from the colour,
            // and the reference leaves such results unclamped.
            const float w = amount * smoothstep(0, 1, ramp);
            return cv::Vec4f(px[0] + (float(colour.redF()) - px[0]) * w, px[1] + (float(colour.greenF()) - px[1]) * w,
                             px[2] + (float(colour.blueF()) - px[2]) * w, px[3]);
        });
        const cv::Mat out = ntxtest::render("NTXLayerVignette", photo, c.params);
        cv::Mat diff;
        // reshape(1) turns the channels into separate values, as countNonZero needs a single
        // channel. For soft edges the limit of 1 means that no value may be off, while the hard
        // edge may have up to 95 of them.
        cv::absdiff(out, reference, diff);
        // A hard edge may fall on the other side of a pixel centre.
        EXPECT_LT(cv::countNonZero(diff.reshape(1) > 2e-3), transition == 0.f ? photo.cols : 1);
    }
}

TEST_F(Layers, EdgeExposureFallsOffExponentiallyFromEachEdge)
{
    // Pixel 0 of 8 columns lies at u = 0.0625: the left drop is about 0.368.
    const cv::Mat bright = ntxtest::render("NTXLayerEdgeExposure", grey(1.f, 8, 4), {{"edgeexposure_exposure_left", 1.f}});
    // Exposure is subtracted, so a positive value darkens: white drops by exp(-0.0625 / 0.06251),
    // about 0.368, and ends near 0.632. Row 1 is as good as any here because the other edges have
    // no exposure by default.
    EXPECT_NEAR(pixel(bright, 0, 1)[0], 1.f - std::exp(-0.0625f / (0.0625f + 0.00001f)), 1e-4);
    EXPECT_NEAR(1.f - pixel(bright, 0, 1)[0], 0.368f, 1e-3);

    const cv::Mat overRange = ntxtest::render("NTXLayerEdgeExposure", flat(4, 4, 1.5f, 0.5f, 0.25f, 0.7f));
    {
        SCOPED_TRACE("the defaults only clamp");
        expectPixel(pixel(overRange), {1.f, 0.5f, 0.25f, 0.7f}, 1e-6f);
    }

    const struct
    {
        const char* what;
        Params params;
    } cases[] = {
        {"each edge its own", {{"edgeexposure_exposure_top", 0.5f}, {"edgeexposure_exposure_left", -0.3f},
                               {"edgeexposure_size_bottom", 0.2f}, {"edgeexposure_exposure_bottom", 0.4f},
                               {"edgeexposure_transition_bottom", 0.5f}, {"edgeexposure_exposure_right", 0.8f},
                               {"edgeexposure_size_right", 0.1f}}},
        {"red cast on the changed pixels", {{"edgeexposure_exposure_left", 0.2f}, {"castStrength", 1.f}}},
        {"blue cast, hue 1 wraps", {{"edgeexposure_exposure_top", 0.6f}, {"castHue", 2.f / 3.f},
                                    {"castStrength", 0.7f}}},
    };
    const cv::Mat photo = smallPhoto();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Params p = ntxtest::layerParams("NTXLayerEdgeExposure", c.params);
        const auto value = [&](const char* kind, const char* edge) {
            return p.value(QString("edgeexposure_%1_%2").arg(kind, edge)).toFloat();
        };
        // hsl2rgb has red at 1/6, as the check at the end of the test shows, so the layer's hue is
        // shifted by a sixth of the circle first. Sums from 1 upwards wrap around: castHue 0.9
        // becomes about 0.067.
        float h = p.value("castHue").toFloat() + 1.f / 6.f;
        if (h >= 1)
            h -= 1;
        const float strength = p.value("castStrength").toFloat();
        const cv::Mat reference = perPixel(photo, [&](const cv::Vec4f& px, float u, float v) {
            // Distances and edge names are paired by index, so both arrays must keep the order
            // top, left, bottom, right. Swapping entries in one of them would give an edge the
            // parameters of another.
            const float d[4] = {v, u, 1 - v, 1 - u};
            const char* edges[4] = {"top", "left", "bottom", "right"};
            float a = 0;
            for (int k = 0; k < 4; ++k) {
                // The small constant keeps the divisor above zero when an edge has size 0. The
                // four falloffs are summed before the single subtraction below, so a corner
                // receives the share of both its edges, and a negative exposure brightens.
                const float s = 0.5f * value("size", edges[k]);
                a += std::exp(-d[k] / (s * (s + value("transition", edges[k])) + 0.00001f)) * value("exposure", edges[k]);
            }
            const cv::Vec3f in(px[0], px[1], px[2]);
            cv::Vec3f o;
            // Clamping comes before the cast, because the cast's weight is the luma change of the
            // clamped colour. A pixel whose luma the exposure left alone gets weight 0 and keeps
            // its colour, whatever the cast strength.
            for (int i = 0; i < 3; ++i)
                o[i] = std::clamp(in[i] - a, 0.f, 1.f);
            const float lin = ntxref::luma(in);
            const cv::Vec3f cast = ntxref::hsl2rgb(h, 1, lin);
            const cv::Vec3f r = o + (cast - o) * (std::fabs(ntxref::luma(o) - lin) * strength);
            return cv::Vec4f(r[0], r[1], r[2], px[3]);
        });
        EXPECT_LT(gputest::maxDiff(ntxtest::render("NTXLayerEdgeExposure", photo, c.params), reference), 2e-3);
    }
    // Red at luma 0.5, the cast colour of hue 0.
    const cv::Vec3f red = ntxref::hsl2rgb(1.f / 6.f, 1, 0.5f);
    // The cast colour keeps the requested luma instead of following ordinary HSL lightness: with a
    // red weight of 0.299, 0.299 * 1 + 0.701 * 0.286 is about 0.5.
    EXPECT_NEAR(red[0], 1.f, 1e-3);
    EXPECT_NEAR(red[1], 0.286f, 1e-3);
}

TEST_F(Layers, PosterizeQuantisesToItsDepthWithAtLeastTwoLevels)
{
    // The expected value is floor(in * depth) / depth: 0.99 at depth 5 gives floor(4.95) / 5 =
    // 0.8, and input 1 stays 1. Depths below 2 are raised to 2, so 0.6 at depth 0 gives floor(1.2)
    // / 2 = 0.5, and 0.3 at depth 1.5 gives 0.
    const struct
    {
        float depth;
        float in;
        float out;
    } levels[] = {
        {5, 0.99f, 0.8f}, {5, 0.5f, 0.4f}, {5, 1.f, 1.f}, {5, 0.1f, 0.f},
        // No depth in a converted old preset, or one below the panel's minimum: two levels.
        {0, 0.6f, 0.5f}, {1.5f, 0.3f, 0.f}, {16, 0.5f, 0.5f},
    };
    for (const auto& c : levels) {
        SCOPED_TRACE(c.depth);
        const cv::Mat out = ntxtest::render("NTXLayerPosterize", grey(c.in),
                                            {{"posterize_depth", c.depth}, {"posterize_details", 1.f}});
        EXPECT_NEAR(pixel(out, 3, 3)[0], c.out, 1e-5) << c.in;
        // Dividing by a depth of 0 would give an infinite or NaN pixel, so this check names that
        // failure separately from a wrong level.
        EXPECT_TRUE(std::isfinite(pixel(out, 3, 3)[0]));
    }
    const cv::Mat photo = smallPhoto();
    for (float details : {0.8f, 0.f}) {
        SCOPED_TRACE(details);
        // Less detail means more blur before the quantising: details 0.8 gives 3 and details 0
        // gives 15, while the level cases above use details 1, which gives 0. Blurring after the
        // floor would soften the level boundaries again.
        const cv::Mat blurred = ntxref::sepGauss(photo, float((1.0 - double(details)) * 15.0));
        const cv::Mat reference = perPixel(blurred, [](const cv::Vec4f& px, float, float) {
            return cv::Vec4f(std::floor(px[0] * 6) / 6, std::floor(px[1] * 6) / 6, std::floor(px[2] * 6) / 6, px[3]);
        });
        const cv::Mat out =
            ntxtest::render("NTXLayerPosterize", photo, {{"posterize_depth", 6.f}, {"posterize_details", details}});
        cv::Mat diff;
        cv::absdiff(out, reference, diff);
        // A level boundary may fall on either side of a rounding difference.
        EXPECT_LT(cv::countNonZero(diff.reshape(1) > 1e-3), int(photo.total() / 100));
    }
}

TEST_F(Layers, DiffusionBloomsTheLightAreas)
{
    const cv::Mat photo = smallPhoto();
    EXPECT_LT(gputest::maxDiff(ntxtest::render("NTXLayerDiffusion", photo, {{"diffusion_strength", 0.f}}), photo), kSampling)
        << "strength 0 returns the input";
    const cv::Mat black = ntxtest::render("NTXLayerDiffusion", grey(0.f), {{"diffusion_strength", 1.f}});
    EXPECT_EQ(cv::norm(black, grey(0.f), cv::NORM_INF), 0.0) << "black stays black";

    const struct
    {
        const char* what;
        Params params;
    } cases[] = {
        {"strength and softness", {{"diffusion_strength", 0.6f}, {"diffusion_softness", 0.7f}}},
        {"with the overall blur", {{"diffusion_strength", 1.f}, {"diffusion_blur", 1.f}}},
        {"method plays no part", {{"diffusion_strength", 1.f}, {"diffusion_method", 3.f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Params p = ntxtest::layerParams("NTXLayerDiffusion", c.params);
        // The sum is halved in integers before the conversion: (96 + 64) / 2 = 80, so k = 0.08.
        // The blur thereby grows with the picture, and softness 0.7 gives 20 * 0.7 * 0.08 + 2 =
        // 3.12.
        const float k = float((photo.cols + photo.rows) / 2) / 1000.f;
        const cv::Mat blurred = ntxref::sepGauss(photo, 20.f * p.value("diffusion_softness").toFloat() * k + 2.f);
        const float strength = p.value("diffusion_strength").toFloat();
        cv::Mat reference(photo.size(), CV_32FC4);
        for (int y = 0; y < photo.rows; ++y)
            for (int x = 0; x < photo.cols; ++x) {
                const cv::Vec4f s = pixel(photo, x, y);
                const cv::Vec4f b = pixel(blurred, x, y);
                // The mask comes from the sharp pixel, so light areas take the blurred picture and
                // black ones stay as they are, even next to a highlight. Alpha is put back
                // afterwards because the mix runs over all four channels.
                const float mask = 0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2];
                cv::Vec4f out = s + (b - s) * (mask * strength);
                out[3] = s[3];
                reference.at<cv::Vec4f>(y, x) = out;
            }
        // A full overall blur on this photo gives r = 0.16 and a reach of 1.32, so the direct
        // neighbours weigh about 0.15 against 1 for the centre. Below 0.01 the reference leaves
        // the two extra passes out.
        const float r = 2.f * k * p.value("diffusion_blur").toFloat();
        if (r >= 0.01f) {
            const float reach = 2 * r + 1;
            const auto w = [reach](float i) { return 1.f - smoothstep(0, reach, i); };
            reference = ntxref::blur1d(ntxref::blur1d(reference, false, reach, w, false), true, reach, w, false);
        }
        EXPECT_LT(gputest::maxDiff(ntxtest::render("NTXLayerDiffusion", photo, c.params), reference), 1e-3);
    }
}

TEST_F(Layers, FilmGrainOverlaysAReproducibleGreyPattern)
{
    const Params grain{{"filmgrain_strength", 0.8f}, {"filmgrain_size", 1.5f}};
    const cv::Mat mid = grey(0.5f, 64, 48);
    const cv::Mat first = ntxtest::render("NTXLayerFilmGrain", mid, grain);
    const cv::Mat again = ntxtest::render("NTXLayerFilmGrain", mid, grain);
    EXPECT_EQ(cv::norm(first, again, cv::NORM_INF), 0.0) << "the same parameters give the same grain";
    cv::Scalar mean, stddev;
    // The reshape makes one row per pixel and one column per channel, so column 0 is red. The
    // spread shows that grain is present, and the mean shows that it does not shift the overall
    // brightness far.
    cv::meanStdDev(first.reshape(1, int(first.total())).colRange(0, 1), mean, stddev);
    EXPECT_GT(stddev[0], 0.02) << "mid-grey takes the grain";
    EXPECT_NEAR(mean[0], 0.5, 0.1);
    std::vector<cv::Mat> channels;
    cv::split(first, channels);
    EXPECT_EQ(cv::norm(channels[0], channels[1], cv::NORM_INF), 0.0) << "grey grain";
    EXPECT_EQ(cv::norm(channels[3], cv::Mat(first.size(), CV_32F, cv::Scalar(1.f)), cv::NORM_INF), 0.0);

    Params other = grain;
    other.insert("filmgrain_randomizer", 0.6f);
    EXPECT_GT(cv::norm(ntxtest::render("NTXLayerFilmGrain", mid, other), first, cv::NORM_INF), 0.05)
        << "another randomizer, another pattern";

    // An overlay has fixed points at 0 and 1, so pure black and pure white show no grain even at
    // strength 0.8. At strength 0 the photo comes back whole, its falling alpha included.
    const struct
    {
        const char* what;
        cv::Mat input;
        Params params;
    } unchanged[] = {
        {"strength 0", smallPhoto(), {{"filmgrain_strength", 0.f}}},
        {"black", grey(0.f, 64, 48), grain},
        {"white", grey(1.f, 64, 48), grain},
    };
    for (const auto& c : unchanged) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(gputest::maxDiff(ntxtest::render("NTXLayerFilmGrain", c.input, c.params), c.input), kSampling);
    }

    // An odd size puts a pixel centre on the middle row and column (t = 0 there).
    EXPECT_TRUE(cv::checkRange(ntxtest::render("NTXLayerFilmGrain", grey(0.5f, 63, 47), grain)));

    // The panel's Size reaches 0: it renders as cells of one pixel.
    const cv::Mat zero = ntxtest::render("NTXLayerFilmGrain", mid, {{"filmgrain_size", 0.f}, {"filmgrain_strength", 0.8f}});
    const cv::Mat one = ntxtest::render("NTXLayerFilmGrain", mid, {{"filmgrain_size", 1.f}, {"filmgrain_strength", 0.8f}});
    EXPECT_TRUE(cv::checkRange(zero));
    EXPECT_EQ(cv::norm(zero, one, cv::NORM_INF), 0.0);
}

namespace {

// The two passes of glblurgaussianradial.frag on the CPU, sigma from the
// output pixel's elliptic radius.
cv::Mat edgeBlurReference(const cv::Mat& in, const Params& p)
{
    const float w = float(in.cols), h = float(in.rows), d = std::sqrt(w * w + h * h);
    const float t = p.value("transition").toFloat(), r = p.value("blurRadiusRelative").toFloat();
    const float a = p.value("a_outerScale").toFloat() * r, b = p.value("b_outerScale").toFloat() * r;
    // The blur starts at inner and is complete at the outer ellipse, (1 - t) and (1 + t) times the
    // middle radius. With transition 0.5, a = 0.4 and the photo's diagonal of 115.4 pixels, these
    // are 11.5 and 34.6 pixels on the first axis.
    const float inner = (a - t * a) * d * 0.5f, outerA = d * (t * a + a) * 0.5f;
    float outerB = d * (t * b + b) * 0.5f;
    // The smallest positive float stands in for a second axis of 0. A point on the first axis then
    // gets 0 / tiny = 0 instead of NaN, and any point off it lands far outside the ellipse and is
    // fully blurred.
    if (outerA != 0 && outerB == 0)
        outerB = std::numeric_limits<float>::min();
    const float span = outerA - inner;
    // With no transition the span is 0 and the ramp becomes a step: the distance minus inner is
    // multiplied by about 1e7, so it saturates almost as soon as the edge is crossed.
    const float dScale = span != 0 ? 1 / span : 1e7f, dOffset = span != 0 ? -inner / span : inner / -1e-7f;
    const float sigmaMax = float(double(p.value("blurAmount").toFloat() * 0.05f * d) * 0.35);
    const QPointF f = p.value("focusCenter").toPointF();
    const float theta = float(-p.value("angle").toFloat() * 90.f / 180.f * 3.14159f);
    const auto sigmaAt = [&](int x, int y) {
        const float qx = x + 0.5f - float(f.x()) * w, qy = y + 0.5f - float(f.y()) * h;
        const float ex = std::cos(theta) * qx + std::sin(theta) * qy, ey = -std::sin(theta) * qx + std::cos(theta) * qy;
        // The elliptic radius is scaled back by outerA, which makes it comparable with inner and
        // outerA measured along the first axis. Without a first axis that scaling would divide by
        // zero, so the plain distance is used.
        const float dist = outerA == 0 ? std::hypot(ex, ey) : outerA * std::hypot(ex / outerA, ey / outerB);
        return sigmaMax * smoothstep(0, 1, dist * dScale + dOffset);
    };
    const auto pass = [&](const cv::Mat& src, bool vertical) {
        cv::Mat out(src.size(), CV_32FC4);
        for (int y = 0; y < src.rows; ++y)
            for (int x = 0; x < src.cols; ++x) {
                const float s = sigmaAt(x, y);
                // The reach follows sigma: at full amount on this photo sigma is about 2.02 and n
                // is 4. Below about 0.23, n is 0 and the loop is skipped, which also keeps sigma 0
                // out of the division in the weight.
                const int n = int(std::floor(2.2f * s + 0.5f));
                cv::Vec4f sum = pixel(src, x, y);
                float norm = 1;
                for (int i = 1; i <= n; ++i) {
                    const float wt = std::exp(-float(i * i) / (2 * s * s));
                    sum += wt * (vertical ? ntxref::at(src, x, y + i) + ntxref::at(src, x, y - i)
                                          : ntxref::at(src, x + i, y) + ntxref::at(src, x - i, y));
                    norm += 2 * wt;
                }
                out.at<cv::Vec4f>(y, x) = sum / norm;
            }
        return out;
    };
    // Horizontal comes first and the vertical pass reads its result. Because sigma changes from
    // pixel to pixel, swapping the passes would give different values, so the order has to match
    // the shader's.
    return pass(pass(in, false), true);
}

} // namespace

TEST_F(Layers, EdgeBlurKeepsTheFocusEllipseSharp)
{
    const cv::Mat photo = smallPhoto();
    EXPECT_LT(gputest::maxDiff(ntxtest::render("NTXLayerEdgeBlur", photo, {{"blurAmount", 0.f}}), photo), kSampling)
        << "strength 0 returns the input";

    const struct
    {
        const char* what;
        Params params;
    } cases[] = {
        {"defaults, strong", {{"blurAmount", 1.f}}},
        {"long axis turned upright", {{"blurAmount", 0.8f}, {"angle", 1.f}, {"a_outerScale", 2.f}}},
        {"corner focus, hard edge", {{"blurAmount", 0.6f}, {"focusCenter", QPointF(0, 0)}, {"transition", 0.f}}},
        {"no first axis: only the centre is sharp", {{"blurAmount", 0.6f}, {"a_outerScale", 0.f}}},
        // Row 32's centres lie on the first axis: 0 / 0 there without care.
        {"no second axis", {{"blurAmount", 0.6f}, {"b_outerScale", 0.f}, {"focusCenter", QPointF(0.5, 32.5 / 64)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Params p = ntxtest::layerParams("NTXLayerEdgeBlur", c.params);
        const cv::Mat out = ntxtest::render("NTXLayerEdgeBlur", photo, c.params);
        ASSERT_TRUE(cv::checkRange(out)) << "no NaN pixels";
        EXPECT_LT(gputest::maxDiff(out, edgeBlurReference(photo, p)), 2e-3);
    }

    // Inside the inner ellipse (radius (1 - t) * a' * D / 2 about the centre) nothing moves.
    const cv::Mat out = ntxtest::render("NTXLayerEdgeBlur", photo, {{"blurAmount", 1.f}});
    // These are 0.5 for 1 - t and 0.4 for a', giving about 11.5 pixels. The loop leaves out the
    // band from inner - 1 to 2 * inner, where the blur sets in and neither expectation holds.
    const float d = std::hypot(96.f, 64.f), inner = 0.5f * 0.4f * d * 0.5f;
    double insideDiff = 0, outsideDiff = 0;
    for (int y = 0; y < photo.rows; ++y)
        for (int x = 0; x < photo.cols; ++x) {
            const float r = std::hypot(x + 0.5f - 48.f, y + 0.5f - 32.f);
            const double diff = cv::norm(pixel(out, x, y) - pixel(photo, x, y), cv::NORM_INF);
            if (r < inner - 1)
                insideDiff = std::max(insideDiff, diff);
            else if (r > 2 * inner)
                outsideDiff = std::max(outsideDiff, diff);
        }
    EXPECT_LT(insideDiff, kSampling);
    EXPECT_GT(outsideDiff, 0.05);

    // A zero second axis: everything off the first axis is fully blurred.
    const cv::Mat flatB = ntxtest::render("NTXLayerEdgeBlur", photo, {{"blurAmount", 0.6f}, {"b_outerScale", 0.f}});
    const cv::Mat full = ntxtest::render("NTXLayerEdgeBlur", photo, {{"blurAmount", 0.6f}, {"a_outerScale", 0.f}});
    EXPECT_LT(cv::norm(pixel(flatB, 5, 5) - pixel(full, 5, 5), cv::NORM_INF), 1e-3);
}

TEST_F(Layers, ColourOverlayFillsWithTheColourOnly)
{
    const struct
    {
        const char* what;
        QVariant color;
        cv::Vec4f expected;
    } cases[] = {
        {"default white", QVariant(), {1, 1, 1, 1}},
        {"alpha not used", QColor(255, 0, 51, 40), {1, 0, 0.2f, 1}},
        {"not a colour", QVariant("no colour"), {0, 0, 0, 1}},
        {"missing", QVariant::fromValue(nullptr), {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Params params = ntxtest::layerParams("NTXLayerColorOverlay");
        // A null pointer variant marks the case in which the key is removed. It has to be tested
        // first, because such a variant is itself valid and would otherwise be inserted as a
        // value. An invalid variant leaves the default colour in place.
        if (c.color.userType() == QMetaType::Nullptr)
            params.remove("color");
        else if (c.color.isValid())
            params.insert("color", c.color);
        TSFbo io(smallPhoto(), GL_RGBA16F);
        ntxtest::runWorker("NTXLayerColorOverlay", params, io);
        EXPECT_EQ(io.size(), QSize(96, 64));
        EXPECT_EQ(io.internalFormat(), GLenum(GL_RGBA16F));
        const cv::Mat out = io.dataToMat(CV_32FC4);
        // Opposite corners show that the fill covers the whole picture, and both lie on photo
        // pixels with different alpha, so alpha 1 must come from the layer. 51 / 255 is the
        // expected 0.2, and the tolerance leaves room for half floats.
        expectPixel(pixel(out, 0, 0), c.expected, 1e-3f);
        expectPixel(pixel(out, 95, 63), c.expected, 1e-3f);
    }
}

TEST_F(Layers, EveryShaderOfTheLibraryCompiles)
{
    // The minimum count keeps the test from passing on an empty or partly missing resource folder,
    // where there would be nothing to compile.
    EXPECT_GE(gputest::expectEveryShaderCompiles(":/NTexture/gl/shaders"), 9);
}
