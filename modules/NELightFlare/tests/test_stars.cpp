// The north star and the snow glow: their streak layouts, and their sprite
// canvas drawn 1:1 onto an 800 x 800 image.
#include "FlareTestSupport.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2RenderNorthStar.h"
#include "V2RenderSnowGlowVer2.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using LightFlare::Map;

// Gives 0, step, 2 x step and so on, so (5, 36) stands for 0, 36, 72, 108 and 144.
std::vector<float> expectedSteps(int count, float step)
{
    std::vector<float> angles;
    for (int i = 0; i < count; ++i)
        angles.push_back(float(i) * step);
    return angles;
}

TEST(FlareNorthStarLayout, StreakAngles)
{
    // The rule behind the table: the streaks are the multiples of 360 / spikeNum that stay below
    // 180, because one streak reaches out on both sides of the centre. For 4 spikes 180 is already
    // the far end of 0, which leaves 0 and 90; for 5 the multiples 0, 72 and 144 remain. A zero or
    // negative count must give an empty list.
    const struct
    {
        float spikeNum;
        std::vector<float> angles;
    } cases[] = {{4.f, {0.f, 90.f}},           {6.f, {0.f, 60.f, 120.f}}, {5.f, {0.f, 72.f, 144.f}},
                 {10.f, expectedSteps(5, 36.f)}, {1.f, {0.f}},            {0.f, {}},
                 {-4.f, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spikeNum);
        const std::vector<float> got = V2RenderNorthStar::streakAngles(c.spikeNum);
        // The size is asserted, not just expected, since the loop below indexes both lists by it.
        ASSERT_EQ(got.size(), c.angles.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.angles[i], 1e-4);
    }
}

// Holds just the keys the layout tests vary. Both seeds default to 1, so a call that names one
// seed is compared against a layout with the same value for the other.
Map snow(float spikeNum, float sub, float pattern, float orientationSeed = 1.f, float scaleSeed = 1.f)
{
    return {{"spikeNum", spikeNum},
            {"subrayNumPerPrimaryAxis", sub},
            {"spikeLengthPatternIndex", pattern},
            {"srandSeedForOrientation", orientationSeed},
            {"srandSeedForScale", scaleSeed}};
}

TEST(FlareSnowGlowLayout, PatternsAndSeeds)
{
    using Streaks = V2RenderSnowGlowVer2::Streaks;
    // 14 spikes make 7 axes, 360 / 14 = 25.714286 degrees apart; with one subray per axis that is
    // 7 streaks, and pattern 1 leaves them all at full length.
    const Streaks defaults = V2RenderSnowGlowVer2::layout(snow(14, 1, 1));
    ASSERT_EQ(defaults.count(), 7);
    for (int j = 0; j < 7; ++j) {
        EXPECT_NEAR(defaults.orientation[j], j * 25.714286, 1e-4);
        EXPECT_EQ(defaults.scale[j], 1.f);
    }
    EXPECT_EQ(V2RenderSnowGlowVer2::layout(snow(14, 2, 1)).count(), 14);

    // Pattern 1 uses no seed, 2 and 3 only the length seed.
    const auto same = [](const Streaks& a, const Streaks& b) {
        // Compares the floats exactly: an unused seed must leave the lists identical, not merely
        // close.
        return a.orientation == b.orientation && a.scale == b.scale;
    };
    EXPECT_TRUE(same(V2RenderSnowGlowVer2::layout(snow(14, 2, 1, 3, 9)), V2RenderSnowGlowVer2::layout(snow(14, 2, 1))));
    for (float pattern : {2.f, 3.f}) {
        SCOPED_TRACE(pattern);
        const Streaks seeded = V2RenderSnowGlowVer2::layout(snow(14, 2, pattern));
        // Here the orientation seed goes from 1 to 5 and the length seed stays; the next line does
        // the reverse and must see a change.
        EXPECT_TRUE(same(V2RenderSnowGlowVer2::layout(snow(14, 2, pattern, 5, 1)), seeded));
        EXPECT_FALSE(same(V2RenderSnowGlowVer2::layout(snow(14, 2, pattern, 1, 5)), seeded));
        // The shortest allowed streak depends on the pattern: scales stay above 0.8 for pattern 2
        // and above 0.5 for pattern 3, and neither goes beyond 1.
        const float spread = pattern == 2.f ? 0.2f : 0.5f;
        for (float s : seeded.scale) {
            EXPECT_GT(s, 1.f - spread);
            EXPECT_LE(s, 1.f);
        }
    }
    // Pattern 4: two streaks within 0.3 of a step of each of the 7 axes.
    const Streaks jittered = V2RenderSnowGlowVer2::layout(snow(14, 2, 4));
    ASSERT_EQ(jittered.count(), 14);
    for (int j = 0; j < 14; ++j) {
        // The integer division j / 2 maps neighbouring pairs to one axis. Streak 5 belongs to axis
        // 2 at 51.43 degrees and may lie between 43.71 and 59.14, as 0.3 x 25.7143 = 7.7143.
        EXPECT_LE(std::fabs(jittered.orientation[j] - (j / 2) * 25.714286f), 7.7143f) << j;
        EXPECT_GT(jittered.scale[j], 0.8f);
    }
    // Only the orientation seed differs here, so this pattern, unlike 2 and 3, does depend on it.
    EXPECT_FALSE(same(V2RenderSnowGlowVer2::layout(snow(14, 2, 4, 2, 1)), jittered));
    // The pattern index is truncated: 0.9 becomes 0 and falls outside 1 .. 7, while 7.9 below
    // still counts as 7.
    for (float pattern : {0.9f, 8.f, -1.f})
        EXPECT_EQ(V2RenderSnowGlowVer2::layout(snow(14, 2, pattern)).count(), 0) << pattern;
    EXPECT_TRUE(same(V2RenderSnowGlowVer2::layout(snow(14, 2, 7.9f)), V2RenderSnowGlowVer2::layout(snow(14, 2, 7))));
}

TEST(FlareSnowGlowLayout, NonWholeCountsDrawOnlyWhatBothListsHold)
{
    // 7 axes of 2 angles each, but trunc(6.5 x 1.5) = 9 scales.
    const V2RenderSnowGlowVer2::Streaks s = V2RenderSnowGlowVer2::layout(snow(13, 1.5f, 4));
    EXPECT_EQ(s.orientation.size(), 14u);
    EXPECT_EQ(s.scale.size(), 9u);
    // count() is the shorter of the two lists, so a loop up to it can index both.
    EXPECT_EQ(s.count(), 9);
}

// peaksOnCircle takes its centre from this side and the tests below use fixed pixels around (400,
// 400), so a change here has to reach them too.
constexpr int kSide = 800;

// The layer's full map for an 800 x 800 image with the quad over the whole
// image, so the canvas lands 1:1.
Map canvasMap(const QString& className, const Map& changes)
{
    std::unique_ptr<TEBase> layer(TEFactory::create(className));
    Map element = layer->params();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        element.insert(it.key(), it.value());
    // The overrides must already be in the element, because the full map is worked out from it,
    // the group defaults and the image size.
    Map full
        = V2RenderToThePxlEleNode::get_params_fullForElement(LFEdition::layers(),
                                                             V2GroupRelativeToOnePxlWorker::initialize_m_param_group(),
                                                             element, kSide, kSide);
    // Comes last because insert replaces a value already stored under the key. The list holds four
    // x, y pairs, the corners of the -1 .. 1 square that spans the image.
    full.insert("points4_QList_afterTransform", QVariantList{-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f});
    return full;
}

class FlareStars : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        // canvasMap creates layers by class name, so they are registered before a test body runs.
        flaretest::registerLayers();
    }

    template <class Renderer>
    cv::Mat draw(const QString& className, const Map& changes)
    {
        Renderer renderer(LFEdition::layers());
        // The image starts grey, not black, so a canvas that failed to replace it would show up in
        // the comparisons with black. Renderer and image are new for each call, which makes two
        // draws directly comparable.
        TSFbo image(flaretest::flat(kSide, kSide, cv::Scalar(0.2, 0.2, 0.2, 1)), GL_RGBA32F);
        EXPECT_EQ(renderer.renderElementW4PtsRenderingArea(image, canvasMap(className, changes), 1), "");
        return image.dataToMat(CV_32FC4);
    }
};

// The directions (degrees, counter-clockwise as seen, 0 .. 360) of the
// bright arcs on a circle around the centre: each arc above half the
// circle's range, at its intensity-weighted middle.
std::vector<double> peaksOnCircle(const cv::Mat& m, double radius)
{
    // One sample per 0.1 degree.
    const int samples = 3600;
    std::vector<double> v(samples);
    cv::Mat red;
    cv::extractChannel(m, red, 0);
    for (int i = 0; i < samples; ++i) {
        const double a = i * 2.0 * M_PI / samples;
        cv::Mat pixel;
        // Reads between pixels. The 0.5 is taken off because OpenCV counts from pixel centres, and
        // the sine is subtracted because rows run down. At angle 0 and radius 200 the point is
        // (599.5, 399.5), the mean of four pixels.
        cv::getRectSubPix(red, cv::Size(1, 1),
                          cv::Point2f(float(kSide / 2 + radius * std::cos(a) - 0.5),
                                      float(kSide / 2 - radius * std::sin(a) - 0.5)),
                          pixel);
        v[i] = pixel.at<float>(0, 0);
    }
    const auto range = std::minmax_element(v.begin(), v.end());
    // On an evenly lit circle the threshold equals every sample, no excess is positive and the
    // result is empty.
    const double threshold = *range.first + 0.5 * (*range.second - *range.first);
    // Start below the threshold, so no arc wraps.
    const int start = int(std::find_if(v.begin(), v.end(), [&](double x) { return x <= threshold; }) - v.begin());
    std::vector<double> peaks;
    double weight = 0.0, moment = 0.0;
    // Runs up to and including samples, which returns to the start below the threshold and so
    // closes the last arc.
    for (int n = 1; n <= samples; ++n) {
        const int i = (start + n) % samples;
        const double excess = v[i] - threshold;
        if (excess > 0.0) {
            weight += excess;
            // Uses the unwrapped position. An even arc over samples 3598 .. 3602 averages to 3600,
            // which fmod turns into 0; wrapped indices would put its middle on the wrong side.
            moment += excess * (start + n);
        } else if (weight > 0.0) {
            peaks.push_back(std::fmod(moment / weight * 360.0 / samples, 360.0));
            weight = moment = 0.0;
        }
    }
    std::sort(peaks.begin(), peaks.end());
    return peaks;
}

TEST_F(FlareStars, NorthStarStreakDirections)
{
    const struct
    {
        // Each streak adds its opposite tip. For 5 spikes, 0, 72 and 144 bring in 180, 252 and
        // 324, which makes six tips; for even counts the opposites complete the regular star.
        float spikeNum;
        std::vector<double> tips;
    } cases[] = {{4.f, {0, 90, 180, 270}},
                 {5.f, {0, 72, 144, 180, 252, 324}},
                 {10.f, {0, 36, 72, 108, 144, 180, 216, 252, 288, 324}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spikeNum);
        const cv::Mat m = draw<V2RenderNorthStar>("V2NorthStar", {{"spikeNum", c.spikeNum}});
        const std::vector<double> peaks = peaksOnCircle(m, 200.0);
        ASSERT_EQ(peaks.size(), c.tips.size());
        for (size_t i = 0; i < peaks.size(); ++i)
            EXPECT_NEAR(peaks[i], c.tips[i], 1.0);
    }
}

TEST_F(FlareStars, NorthStarCoreAndDeadParameters)
{
    // One streak at the class defaults: its core is white 1.0 in linear light.
    const cv::Mat one = draw<V2RenderNorthStar>("V2NorthStar", {{"spikeNum", 2.f}});
    // Row 400, column 410: ten pixels right of the centre, on the single streak at 0 degrees.
    const cv::Vec4f core = one.at<cv::Vec4f>(400, 410);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(core[c], 1.f, 1e-3);
    EXPECT_EQ(core[3], 1.f);

    const cv::Mat star = draw<V2RenderNorthStar>("V2NorthStar", {});
    // Each map changes one key, and a norm of 0 means that not one pixel reacts to it.
    for (const Map& dead : {Map{{"kl", 1.f}}, Map{{"kq", 10.f}}, Map{{"spikeLengthPatternIndex", 3.f}},
                            Map{{"angleFallOffPowerVal", 4.f}}, Map{{"srandSeedForRainbowStart", 9.f}}})
        EXPECT_EQ(cv::norm(draw<V2RenderNorthStar>("V2NorthStar", dead), star, cv::NORM_INF), 0.0)
            << dead.firstKey().toStdString();

    // No tips: the canvas stays black and replaces the quad.
    const cv::Mat none = draw<V2RenderNorthStar>("V2NorthStar", {{"spikeNum", 0.f}});
    EXPECT_EQ(cv::norm(none, flaretest::flat(kSide, kSide, cv::Scalar(0, 0, 0, 1)), cv::NORM_INF), 0.0);
}

TEST_F(FlareStars, SnowGlowStreaksAndHalo)
{
    const cv::Mat defaults = draw<V2RenderSnowGlowVer2>("V2SnowGlowVer2", {});
    EXPECT_EQ(peaksOnCircle(defaults, 200.0).size(), 14u);
    // A second draw must match exactly, so nothing random may carry over between renderers.
    EXPECT_EQ(cv::norm(draw<V2RenderSnowGlowVer2>("V2SnowGlowVer2", {}), defaults, cv::NORM_INF), 0.0);
    for (const Map& dead : {Map{{"kl", 1.f}}, Map{{"kq", 10.f}}, Map{{"srandSeedForOrientation", 4.f}}})
        EXPECT_EQ(cv::norm(draw<V2RenderSnowGlowVer2>("V2SnowGlowVer2", dead), defaults, cv::NORM_INF), 0.0);

    // A pattern outside 1 .. 7 draws the halo alone.
    const cv::Mat halo = draw<V2RenderSnowGlowVer2>("V2SnowGlowVer2", {{"spikeLengthPatternIndex", 8.f}});
    // Zero spikes and an unknown pattern both end without streaks, so the two images must agree.
    EXPECT_EQ(cv::norm(draw<V2RenderSnowGlowVer2>("V2SnowGlowVer2", {{"spikeNum", 0.f}}), halo, cv::NORM_INF), 0.0);
    EXPECT_GT(halo.at<cv::Vec4f>(400, 400)[0], 0.05f);
    // The second pixel is 250 rows above the centre: the halo fades outwards.
    EXPECT_GT(halo.at<cv::Vec4f>(400, 400)[0], halo.at<cv::Vec4f>(400 - 250, 400)[0]);
    const cv::Mat dark = draw<V2RenderSnowGlowVer2>("V2SnowGlowVer2", {{"spikeLengthPatternIndex", 8.f},
                                                                          {"backgroundBrightness", 0.f}});
    EXPECT_EQ(cv::norm(dark, flaretest::flat(kSide, kSide, cv::Scalar(0, 0, 0, 1)), cv::NORM_INF), 0.0);

    // Non-whole counts in a jittered pattern draw what both lists hold.
    const cv::Mat odd = draw<V2RenderSnowGlowVer2>("V2SnowGlowVer2", {{"spikeNum", 13.f},
                                                                         {"subrayNumPerPrimaryAxis", 1.5f},
                                                                         {"spikeLengthPatternIndex", 4.f}});
    // Looks for NaN and infinity only. These counts give 14 angles but 9 scales, so drawing must
    // stop at the ninth.
    EXPECT_TRUE(cv::checkRange(odd));
}

} // namespace
