// The straight-line bursts: their ray layout on the CPU, the ray profile
// against its formula, and bursts drawn into a black image.
#include "FlareReference.h"
#include "V2RenderStraightLine_forStarBurst.h"
#include "V2RenderStrainghtLineBursts.h"

#include <cmath>
#include <memory>

namespace {

using LightFlare::Map;
using Rays = V2RenderStrainghtLineBursts::Rays;

// Both seeds stay at 1, so a layout depends on the three arguments alone and repeats between runs.
Map burst(float spikeNum, float sub, float pattern)
{
    return {{"spikeNum", spikeNum}, {"subrayNumPerPrimaryAxis", sub}, {"spikeLengthPatternIndex", pattern},
            {"srandSeedForOrientation", 1.f}, {"srandSeedForScale", 1.f}};
}

TEST(FlareRaysLayout, CountsPatternsAndRanges)
{
    // A ray is a line through the centre and serves two opposite spikes, so 14 spikes need 7 axes,
    // and 10 subrays on each make 70 rays.
    const Rays defaults = V2RenderStrainghtLineBursts::layout(burst(14, 10, 2));
    ASSERT_EQ(defaults.orientation.size(), 70u);
    ASSERT_EQ(defaults.lengthOffset.size(), 70u);
    for (size_t k = 0; k < 70; ++k) {
        EXPECT_GE(defaults.orientation[k], -180.f);
        EXPECT_LT(defaults.orientation[k], 180.f);
        EXPECT_GE(defaults.lengthOffset[k], -0.2f);
        EXPECT_LT(defaults.lengthOffset[k], 0.2f);
    }
    // Pattern 1 spreads the 7 x 2 rays evenly over half a turn, 180 / 14 = 12.857 degrees apart,
    // and leaves the lengths alone.
    const Rays panel = V2RenderStrainghtLineBursts::layout(burst(14, 2, 1));
    ASSERT_EQ(panel.orientation.size(), 14u);
    for (size_t k = 0; k < 14; ++k) {
        EXPECT_NEAR(panel.orientation[k], k * 12.857143, 1e-4);
        EXPECT_EQ(panel.lengthOffset[k], 0.f);
    }
    const Rays jittered = V2RenderStrainghtLineBursts::layout(burst(14, 2, 4));
    ASSERT_EQ(jittered.orientation.size(), 14u);
    // The integer division puts rays 2j and 2j + 1 on the same axis j, with axes 180 / 7 = 25.714
    // degrees apart. A ray may stray by 0.3 of that spacing: ray 5 belongs to axis 2 at 51.43
    // degrees and has to lie within 43.71 to 59.14.
    for (size_t k = 0; k < 14; ++k)
        EXPECT_LE(std::fabs(jittered.orientation[k] - (k / 2) * 25.714286f), 7.7143f) << k;

    // Half the spike number is rounded up: 15 gives 8 and 14.5 gives 8 as well. Patterns above 0
    // and up to 7 draw, so 0.5 counts as valid while 0, 7.5 and 8 give an empty layout, as do zero
    // spikes or zero subrays.
    const struct
    {
        float spikeNum, sub, pattern;
        size_t rays;
    } counts[] = {{15, 1, 1, 8}, {13, 1, 1, 7}, {1, 1, 1, 1}, {0, 1, 1, 0}, {14.5f, 1, 1, 8}, {14, 0, 2, 0},
                  {14, 1, 0, 0}, {14, 1, 8, 0}, {14, 1, 7.5f, 0}, {14, 1, 0.5f, 7}, {16, 10, 7, 80}};
    for (const auto& c : counts) {
        const Rays r = V2RenderStrainghtLineBursts::layout(burst(c.spikeNum, c.sub, c.pattern));
        EXPECT_EQ(r.orientation.size(), c.rays) << c.spikeNum << " " << c.sub << " " << c.pattern;
        EXPECT_EQ(r.lengthOffset.size(), c.rays);
    }
}

// The ray's factor product at element coordinates, dark radius r.
double rayProfile(double x, double y, double r)
{
    // d is the signed distance past the dark radius. Outside it the light falls linearly from 1 at
    // r to 0 at the ray's end; inside it rises from 0 at 0.6 r to 1 at r. With r = 1 the division
    // by 1 - r is reached only for |x| above 1.
    const double d = std::fabs(x) - r;
    const double along = d > 0.0 ? 1.0 - d / (1.0 - r) : std::min(std::max(1.0 + d / (0.4 * r), 0.0), 1.0);
    // Across the ray the light is full up to |y| = 0.5 and then falls linearly to 0 at the edge.
    return along * std::min(std::max(2.0 - 2.0 * std::fabs(y), 0.0), 1.0);
}

using FlareRayProfile = flaretest::ElementSquare;

TEST_F(FlareRayProfile, DrawsTheFormula)
{
    // The reference is checked at its turning points before the drawing is held against it: 0.036
    // is 0.6 x 0.06, where the inner rise begins.
    EXPECT_EQ(rayProfile(0.036, 0, 0.06), 0.0);
    EXPECT_NEAR(rayProfile(0.06, 0, 0.06), 1.0, 1e-12);
    EXPECT_EQ(rayProfile(1.0, 0, 0.06), 0.0);
    for (float r : {0.06f, 0.2f, 1.f, 0.f}) {
        SCOPED_TRACE(r);
        V2RenderStraightLine_forStarBurst ray(LFEdition::layers());
        // A radius of 0 would make the formula 0 / 0 at x = 0, so the reference takes 1e-4 as its
        // smallest radius.
        const double rr = std::max(double(r), 1e-4);
        EXPECT_LT(worstOverQuad(ray, fullMap({{"fading_r_relative01", r}}),
                                [&](double x, double y) { return rayProfile(x, y, rr); }),
                  2e-3);
    }
}

class FlareRays : public gputest::GpuTest
{
protected:
    static constexpr int kSize = 400;

    void SetUp() override
    {
        GpuTest::SetUp();
        flaretest::registerLayers();
    }

    // A burst of the layer's defaults with changes, centred on a black image.
    cv::Mat draw(const Map& changes)
    {
        std::unique_ptr<TEBase> layer(TEFactory::create("V2StrainghtLineBursts"));
        Map element = layer->params();
        // Index 3 places the burst by elementLocation, so the light of the default group does not
        // move it.
        element.insert("comboboxcurrentindex", 3);
        element.insert("elementLocation", QPointF(0.5, 0.5));
        // The changes go in last and therefore win over the layer's defaults and the centring.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            element.insert(it.key(), it.value());
        TSFbo image(flaretest::flat(kSize, kSize, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        V2RenderStrainghtLineBursts renderer(LFEdition::layers());
        // The limit of 9e6 pixels lies far above the 160,000 of this image, so the burst is drawn
        // at full size.
        EXPECT_EQ(renderer.renderElementFast(image, element, V2GroupRelativeToOnePxlWorker::initialize_m_param_group(),
                                             9e6f),
                  "");
        return image.dataToMat(CV_32FC4);
    }

    // Two spikes with one subray make a single line through the centre, and pattern 1 keeps its
    // length and angle free of random offsets.
    static Map oneRay(float width, float orientation = 0.f)
    {
        return {{"spikeNum", 2.f},          {"subrayNumPerPrimaryAxis", 1.f}, {"spikeLengthPatternIndex", 1.f},
                {"rayWidth", width},        {"orientationToSprite", orientation}};
    }
};

TEST_F(FlareRays, WidthCountsInPixelsOfTheBuffer)
{
    // Across the ray a quarter of its half-length L / 2 from the centre
    // (L = 1.5 x the diagonal), where the along-ray factor is fx. The light
    // summed across it, over its peak, is the width times the mean of the
    // cross profile (a thin ray's blur keeps the sum).
    const double halfLength = 0.75 * LightFlare::determineImageReferenceLength(kSize, kSize);
    // The diagonal is 565.7, so the half-length is 424.3 pixels; 100 pixels out is 0.236 of it,
    // and fx = 1 - (0.236 - 0.06) / 0.94 = 0.813.
    const double fx = 1.0 - (100.0 / halfLength - 0.06) / 0.94;
    double meanProfile = 0.0;
    for (int i = 0; i < 2000; ++i) {
        const double t = (i + 0.5) / 1000.0 - 1.0;
        // Dividing by the value on the axis cancels the along-ray factor at 0.5 and leaves the
        // cross profile. fx has to be multiplied in before the sRGB decoding, because that curve
        // is not linear and changes the profile's shape with its brightness.
        meanProfile += flaretest::srgbToLinear(fx * rayProfile(0.5, t, 0.06) / rayProfile(0.5, 0, 0.06))
                       / flaretest::srgbToLinear(fx) / 2000.0;
    }
    // The expected widths fit the square of rayWidth with a floor of 6 pixels: 3 gives 9, 10 gives
    // 100, and 1 and 2 are both raised to 6. A width of 0 is not raised and draws nothing.
    const struct
    {
        float rayWidth;
        double pixels;
    } cases[] = {{1.f, 6}, {2.f, 6}, {3.f, 9}, {10.f, 100}, {0.f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rayWidth);
        const cv::Mat m = draw(oneRay(c.rayWidth));
        const int column = kSize / 2 + 100;
        double peak = 0.0, sum = 0.0;
        for (int y = 0; y < kSize; ++y) {
            peak = std::max(peak, double(m.at<cv::Vec4f>(y, column)[0]));
            sum += m.at<cv::Vec4f>(y, column)[0];
        }
        // With width 0 the peak is 0 too, so the quotient is skipped.
        EXPECT_NEAR(peak > 0.0 ? sum / peak / meanProfile : 0.0, c.pixels, 1.0);
    }
}

TEST_F(FlareRays, CrossingRaysKeepTheBrighter)
{
    const cv::Mat across = draw(oneRay(10.f, 0.f));
    const cv::Mat upright = draw(oneRay(10.f, 90.f));
    Map both = oneRay(10.f);
    // Four spikes make two rays, 180 / 2 = 90 degrees apart, which matches the two single
    // drawings.
    both.insert("spikeNum", 4.f);
    const cv::Mat crossing = draw(both);
    cv::Mat brighter;
    cv::max(across, upright, brighter);
    EXPECT_LT(cv::norm(crossing, brighter, cv::NORM_INF), 1e-5);
    // Where both light, the sum would differ.
    const cv::Vec4f a = across.at<cv::Vec4f>(200 + 40, 200 + 30), b = upright.at<cv::Vec4f>(200 + 40, 200 + 30);
    // This pixel is 40 below and 30 right of the centre, inside both 100 pixel wide rays. Without
    // light from both, keeping the brighter could not be told from adding.
    ASSERT_GT(a[0], 0.005f);
    ASSERT_GT(b[0], 0.005f);
}

TEST_F(FlareRays, NoDarkRadiusStaysFinite)
{
    const cv::Mat m = draw({{"fading_r_relative01", 0.f}, {"gaussianSigmaRelative", 0.3f}});
    // checkRange fails on a NaN or an infinity in any channel, which a division by the zero radius
    // would leave.
    EXPECT_TRUE(cv::checkRange(m));
    double peak = 0.0;
    cv::minMaxLoc(m, nullptr, &peak);
    EXPECT_GT(peak, 0.01);
}

} // namespace
