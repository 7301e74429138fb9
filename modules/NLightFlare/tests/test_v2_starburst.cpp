// The second-generation star-burst nodes: the seven classes' defaults and
// property interface, the workers' pixel budget, this edition's ray tables
// and the renderer drawn straight into its target on llvmpipe (one ray
// against the CPU port, pattern 4's lobes); the north star and the second
// snow glow as nodes and drawings (spike directions, blend options, patterns
// and seeds).
#include "FlareNodeTestSupport.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "StarBurstLayout.h"
#include "StarBurstPipeline.h"
#include "StarBurstReference.h"
#include "TNodeFactory.h"
#include "V2NorthStar.h"
#include "V2RenderNorthStar.h"
#include "V2RenderSnowGlowVer2.h"
#include "V2RenderStarBurst.h"
#include "V2SnowGlowVer2.h"
#include "V2RenderToThePxlEleNode.h"
#include "V2StarBurst.h"
#include "V2StarBurstSunRaysDense.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using LightFlare::Map;

namespace {

// The position in this list is the column index of the value and text tables in
// DefaultsOfTheSevenClasses, so a reordering here has to be repeated there.
const char* const kClasses[7] = {"V2StarBurst",          "V2StarBurstSunRaysLong", "V2StarBurstSunRaysDense",
                                 "V2StarBurstNormalSunRays", "V2StarBurstSnowGlow", "V2StarBurstFanRays",
                                 "V2StarBurstSunRaysSymmetric"};

// Kept in declaration order: the property test compares names by index, so a property added or
// moved in the classes needs the same change here and in the count of 28.
const char* const kProperties[28] = {"spikeNum", "subrayNumPerPrimaryAxis", "a", "levelAt0_a_k", "b",
                                     "raysLengthPatternIndex", "angleGap_subRays", "patternLengthRelativeRatio",
                                     "srandSeedForPRayL", "alphanew_k_powerVal", "fanWidth", "rho_k_powerVal",
                                     "rhoExpand_k", "powerVal_LevelAt1", "powerVal_LevelAt0", "smoothKRatio_At0",
                                     "smoothKRatio_At1", "smoothKRatio_powerVal", "kl", "kq", "levelB_b_k",
                                     "levelC_b_k", "aLevelAt1_base_Background_intensityRatio",
                                     "aLevelAt0_base_Background_intensityRatio", "sigmaRelativePolygonBackground",
                                     "kl_polygonBackground", "kq_polygonBackground",
                                     "polygonbackgroundRelativeBrightness"};

// Registration comes before every creation, so tests without the GPU fixture can use this too.
// Callers assert the pointer before use, which turns an unknown class name into a plain failure.
std::unique_ptr<TNode> node(const char* className)
{
    flarenodetest::registerNodeClasses();
    return std::unique_ptr<TNode>(TNodeFactory::create(QLatin1String(className)));
}

// A node's parameters on a square filling the buffer.
Map placed(Map map)
{
    // Four x, y pairs in the order of a triangle strip. The corners at -1 and 1 make element
    // coordinates cover the buffer exactly; the second list is the same square at twice the size.
    map.insert("points4_QList_afterTransform", QVariantList{-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f});
    map.insert("points4_QList_2TimeArea_afterTransform", QVariantList{-2.f, -2.f, 2.f, -2.f, -2.f, 2.f, 2.f, 2.f});
    map.insert("brightnessIn01", 1.f);
    map.insert("scale", 1.f);
    // Zero hue and saturation replace the node's own tint, so the colour channels can be compared
    // without a colour shift.
    map.insert("hue", 0.f);
    map.insert("saturation", 0.f);
    map.insert("gaussianSigmaRelative", 0.f);
    return map;
}

// The developer star burst's parameters, wider rays, then changes.
Map starMap(const Map& changes = Map())
{
    Map map = placed(V2StarBurst().params());
    map.insert("a", 0.1f);
    map.insert("b", 0.3f);
    // The changes go in last and therefore win over a, b and the values set by placed; the one-ray
    // test relies on this to raise brightnessIn01 to 2.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace

// ---- nodes without GL ----------------------------------------------------------

TEST(V2StarBurstNodes, DefaultsOfTheSevenClasses)
{
    // The columns follow kClasses. Counts such as spikeNum are listed as floats because the nodes
    // store them that way.
    const struct
    {
        const char* key;
        float values[7];
    } rows[] = {
        {"scaleToSprite", {0.35f, 2.f, 1.5f, 1.f, 0.25f, 1.f, 0.5f}},
        {"brightnessToSprite", {1.85f, 0.9f, 0.7f, 0.9f, 1.f, 0.9f, 0.9f}},
        {"hue", {0.1f, 0.1f, 0.f, 0.1f, 0.f, 0.1f, 0.f}},
        {"saturation", {0.3f, 0.5f, 0.f, 0.3f, 0.f, 0.5f, 0.f}},
        {"spikeNum", {14, 14, 15, 14, 13, 6, 6}},
        {"subrayNumPerPrimaryAxis", {3, 5, 4, 3, 6, 11, 1}},
        {"raysLengthPatternIndex", {2, 3, 12, 2, 2, 2, 1}},
        {"patternLengthRelativeRatio", {3.3f, 6.f, 3.3f, 3.3f, 3.f, 3.3f, 3.3f}},
        {"kl", {4.5f, 4.5f, 4.5f, 4.5f, 10.f, 4.5f, 4.5f}},
        {"kq", {27.7f, 27.7f, 27.7f, 27.7f, 0.f, 27.7f, 27.7f}},
        {"kl_polygonBackground", {4.5f, 4.5f, 4.5f, 4.5f, 0.01f, 4.5f, 4.5f}},
        {"kq_polygonBackground", {71.04f, 40.f, 10.f, 10.f, 20.f, 10.f, 10.f}},
        {"polygonbackgroundRelativeBrightness", {0.64f, 0.64f, 0.64f, 0.64f, 1.f, 0.64f, 0.79f}},
    };
    const char* const texts[7] = {"Star Burst DeveloperUse", "Star Burst Long Sun Rays", "Star Burst Dense Sun Rays",
                                  "Star Burst Sun Rays",     "Star Burst Snow Glow",     "Star Burst Fan Sun Rays",
                                  "Star Burst Symmetric Sun Rays"};
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(kClasses[c]);
        const std::unique_ptr<TNode> n = node(kClasses[c]);
        ASSERT_TRUE(n);
        const Map p = n->params();
        EXPECT_EQ(p.value("text").toString(), texts[c]);
        EXPECT_EQ(p.value("version").toInt(), 1);
        if (c > 0)
            EXPECT_EQ(p.value("className").toString(), kClasses[c]);
        // The class at index 2, V2StarBurstSunRaysDense, is the one that stores the blend mode as
        // the enum type; the others must not. The number read from it is 10 either way.
        EXPECT_EQ(p.value("blendMode").userType() == qMetaTypeId<TNode::BlendMode>(), c == 2);
        EXPECT_EQ(p.value("blendMode").toInt(), 10);
        // Exact equality is fine here: no arithmetic lies between the literals in the table and
        // the stored defaults.
        for (const auto& row : rows)
            EXPECT_EQ(p.value(row.key).toFloat(), row.values[c]) << row.key;
        for (const char* key : kProperties)
            EXPECT_EQ(p.value(key).userType(), int(QMetaType::Float)) << key;
    }
}

TEST(V2StarBurstNodes, PropertiesFollowTheTableAndSignalOnlyRealChanges)
{
    for (const char* className : kClasses) {
        SCOPED_TRACE(className);
        const std::unique_ptr<TNode> n = node(className);
        const QMetaObject* meta = n->metaObject();
        // The offset skips inherited properties, so this demands that every one of the seven
        // classes declares the full set itself instead of inheriting it from a sibling.
        ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), 28);
        for (int i = 0; i < 28; ++i)
            EXPECT_STREQ(meta->property(meta->propertyOffset() + i).name(), kProperties[i]);
        // Signals come first in the method table that moc writes, so the entry at the class's
        // offset is its first declared signal.
        EXPECT_EQ(meta->method(meta->methodOffset()).methodSignature(), QByteArray("spikeNumChanged(float)"));
    }
    V2StarBurst burst;
    QSignalSpy spy(&burst, &V2StarBurst::kqChanged);
    // 27.7 is already the default and 75 is set twice, so of the three calls just the middle one
    // is a change and may emit.
    burst.setkq(27.7f);
    burst.setkq(75.f);
    burst.setkq(75.f);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toFloat(), 75.f);
    EXPECT_EQ(burst.params().value("kq").toFloat(), 75.f);
}

TEST(V2StarBurstNodes, BudgetScale)
{
    const struct
    {
        float area, budget, scale;
    } cases[] = {{1e6f, 1e5f, 0.316f}, {1e6f, 1e6f, 1.f}, {2e4f, 1e5f, 1.732f}};
    // The scale is the square root of budget over area: sqrt(0.1) = 0.316 when the area is ten
    // times too large. For the small area sqrt(5) = 2.236 would result, but the expected 1.732 is
    // sqrt(3), a limit of three times the pixels.
    for (const auto& c : cases)
        EXPECT_NEAR(V2RenderToThePxlEleNode::drawingScale(c.area, c.budget, 2000, 2000, 16384), c.scale, 1e-3)
            << c.area << " / " << c.budget;
}

TEST(V2StarBurstTables, ExponentsInterpolateAndSubRayTurnsAccumulate)
{
    const StarBurstLayout::Rules rules = StarBurstPipeline::nodeEditionRules();
    const StarBurstLayout e =
        StarBurstLayout::fromMap(starMap({{"powerVal_LevelAt1", 2.f}, {"powerVal_LevelAt0", 4.f}}), rules);
    // Index 0 takes the LevelAt1 exponent, and each further one moves a fifth of the way towards
    // LevelAt0: (4 - 2) / 5 = 0.4. The last entry therefore stops at 3.6 and does not reach 4.
    const float expected[5] = {2.f, 2.4f, 2.8f, 3.2f, 3.6f};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(e.powerVal[k], expected[k], 1e-6) << k;

    // Pattern 12 spreads the sub-rays: each turns on from the one before, so
    // the angles grow by at least the step, where the layer's edition turns
    // each from its primary ray.
    const Map map = starMap({{"raysLengthPatternIndex", 12.f}, {"spikeNum", 4.f}, {"subrayNumPerPrimaryAxis", 3.f},
                             {"angleGap_subRays", 6.f}});
    const StarBurstLayout chained = StarBurstLayout::fromMap(map, rules);
    // A copy of the rules with a single switch turned, so any difference between the two layouts
    // comes from how the turns are chained.
    StarBurstLayout::Rules layerRules = rules;
    layerRules.chainedFanTurns = false;
    const StarBurstLayout layer = StarBurstLayout::fromMap(map, layerRules);
    // A quarter turn per spike divided among three sub-rays: about 0.524 rad, or 30 degrees.
    const float step = 6.28318f / 4.f / 3.f;
    for (int i = 0; i < 3; ++i) // the last spike's turns may reach the 2 pi hold
        for (int s = 1; s < 3; ++s) {
            // The sub-rays of a spike lie next to each other in the table, three to a spike; s = 0
            // is the primary ray, so the comparison starts at 1.
            const int n = i * 3 + s;
            // Chained gaps are at least 30 degrees for s = 1 and 60 for s = 2, which puts the
            // third ray 90 or more from the first. In the layer's edition the same rays sit near
            // 30 and 60 degrees from the primary direction.
            EXPECT_GE(chained.angle[n] - chained.angle[n - 1], s * step - 1e-5f) << n;
            // The tolerance is the angleGap_subRays of 6 degrees from the map, converted to
            // radians.
            EXPECT_NEAR(layer.angle[n] - float(i) * 6.28318f / 4.f, s * step, 6.f / 360.f * 6.28318f) << n;
            EXPECT_GT(chained.angle[n], layer.angle[n]) << n;
        }

    // Patterns 4 and 5 fix the counts; counts are held to the shaders.
    EXPECT_EQ(StarBurstLayout::fromMap(starMap({{"raysLengthPatternIndex", 4.f}}), rules).axes, 4);
    EXPECT_EQ(StarBurstLayout::fromMap(starMap({{"raysLengthPatternIndex", 5.f}}), rules).axes, 2);
    const StarBurstLayout held =
        StarBurstLayout::fromMap(starMap({{"spikeNum", 40.f}, {"subrayNumPerPrimaryAxis", 30.f}}), rules);
    EXPECT_EQ(held.spikes, 20);
    EXPECT_EQ(held.subrays, 20);
}

// ---- the renderer on the GPU ----------------------------------------------------

namespace {

// Element coordinate of a pixel centre of a side-wide buffer filled by the
// element's square.
double elementAt(int pixel, int side)
{
    // The half pixel moves the sample to the pixel's centre: with 96 pixels, pixel 0 lies at
    // -0.9896 and pixel 95 at 0.9896, never on the rim itself.
    return (pixel + 0.5) / side * 2 - 1;
}

// The directions (degrees, 0 to 360, counter-clockwise from the element's
// +x axis as the picture shows, row 0 at the top) in which light peaks on
// the circle of element radius rho: the middles of the local maxima of the
// summed colour over +-4 degrees above half the brightest.
std::vector<double> lobes(const cv::Mat& image, double rho)
{
    // A quarter of a degree per step, so the 16 steps looked at on either side below are the 4
    // degrees of the peak test.
    const int steps = 1440;
    std::vector<double> ring(steps);
    for (int i = 0; i < steps; ++i) {
        const double a = i * 2 * M_PI / steps;
        // Truncation picks the pixel that contains the point. rho must stay below 1, since at 1
        // the angle 0 would give x = cols, one past the last column.
        const int x = int((rho * std::cos(a) + 1) / 2 * image.cols);
        // The sine is subtracted because rows count downwards, which makes angles grow
        // counter-clockwise as seen in the picture.
        const int y = int((1 - rho * std::sin(a)) / 2 * image.rows);
        const cv::Vec4f v = image.at<cv::Vec4f>(y, x);
        ring[size_t(i)] = double(v[0]) + v[1] + v[2];
    }
    const double most = *std::max_element(ring.begin(), ring.end());
    std::vector<double> peaks;
    for (int i = 0; i < steps; ++i) {
        // On a black ring the brightest value is 0 and nothing exceeds half of it, so the list
        // comes back empty.
        bool peak = ring[size_t(i)] > 0.5 * most;
        // Neighbouring steps often hit the same pixel and tie: at radius 50 pixels some 314 pixel
        // lengths share 1440 steps. A tie is accepted ahead of i but not behind it, so a flat top
        // is reported once, at its first step.
        for (int d = -16; d <= 16 && peak; ++d)
            peak = d == 0 || ring[size_t((i + d + steps) % steps)] < ring[size_t(i)]
                   || (d > 0 && ring[size_t((i + d) % steps)] == ring[size_t(i)]);
        if (!peak)
            continue;
        // Since a tie reports the first step of a flat top, the peak is widened both ways to where
        // the light falls to 0.9 of it and the middle is taken. The two walks share one limit of
        // 180 steps, 45 degrees, so a nearly even ring cannot keep them going.
        int from = i, to = i;
        while (ring[size_t((from - 1 + steps) % steps)] > 0.9 * ring[size_t(i)] && to - from < steps / 8)
            --from;
        while (ring[size_t((to + 1) % steps)] > 0.9 * ring[size_t(i)] && to - from < steps / 8)
            ++to;
        const double middle = (from + to) * 0.5 * 360.0 / steps;
        // A peak around angle 0 can start at a negative step: from -6 and to 4 give a middle of
        // -0.25 degrees, which is reported as 359.75.
        peaks.push_back(middle < 0 ? middle + 360 : middle >= 360 ? middle - 360 : middle);
    }
    // Wrapping can move a peak found first to the end of the range, so the order is restored here.
    std::sort(peaks.begin(), peaks.end());
    return peaks;
}

// The peaks are the two-sided spikes at the given angles: each spike has a
// peak within tolerance on both of its sides.
void expectSpikesAt(const std::vector<double>& peaks, const std::vector<double>& spikes, double tolerance)
{
    // Checking the count first rules out extra lobes, which the nearest-peak search below would
    // not notice. A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_EQ(peaks.size(), 2 * spikes.size());
    for (double spike : spikes)
        for (double side : {spike, spike + 180}) {
            double nearest = 360;
            for (double p : peaks)
                nearest = std::min(nearest, std::fabs(std::remainder(p - side, 360.0)));
            EXPECT_LE(nearest, tolerance) << side;
        }
}

class V2StarBurstRender : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        flarenodetest::registerNodeClasses();
    }

    // map drawn in linear light into a cleared side x side buffer.
    cv::Mat render(const Map& map, int side = 96)
    {
        TSFbo buffer(flarenodetest::flat(side, side, cv::Scalar(0, 0, 0, 0)), GL_RGBA32F);
        // A new renderer for each call, so no state of an earlier drawing can account for two
        // equal images.
        V2RenderStarBurst renderer(LFEdition::nodes());
        // EXPECT and not ASSERT, because a fatal assertion can be used only in a function
        // returning void.
        EXPECT_EQ(renderer.renderElementW4PtsRenderingArea(buffer, map, 2), QString());
        return buffer.dataToMat(CV_32FC4);
    }
};

} // namespace

TEST_F(V2StarBurstRender, RepeatsAndHonoursTheMendedCounts)
{
    const Map map = starMap();
    const cv::Mat first = render(map);
    // Without this check the equalities below would also hold for black images.
    EXPECT_GT(cv::norm(first, cv::NORM_INF), 0.05);
    EXPECT_EQ(gputest::maxDiff(render(map), first), 0.0);
    EXPECT_EQ(gputest::maxDiff(render(starMap({{"blendOptionWithinOut", 1}})), first), 0.0) << "not read";

    // 40 spikes are drawn as 20; under one sub-ray nothing, halo included.
    EXPECT_EQ(gputest::maxDiff(render(starMap({{"spikeNum", 40.f}})), render(starMap({{"spikeNum", 20.f}}))), 0.0);
    EXPECT_EQ(cv::norm(render(starMap({{"subrayNumPerPrimaryAxis", 0.4f}})), cv::NORM_INF), 0.0);
}

TEST_F(V2StarBurstRender, TwoSubRaySetsBothShowAndFewSpikesHaveNoHalo)
{
    // A second set turned away from the first adds light where the first
    // has none: both sets are kept by maximum.
    const Map one = starMap({{"spikeNum", 4.f}, {"subrayNumPerPrimaryAxis", 1.f}, {"raysLengthPatternIndex", 1.f}, {"angleGap_subRays", 0.f},
                             {"polygonbackgroundRelativeBrightness", 0.f}});
    // The halo is off in both maps, as it would fill the gaps in which the second set has to show.
    Map two = one;
    two.insert("subrayNumPerPrimaryAxis", 2.f);
    two.insert("raysLengthPatternIndex", 11.f);
    const cv::Mat a = render(one);
    const cv::Mat b = render(two);
    cv::Mat lost;
    // Float subtraction keeps negative values, so clipping at 0 leaves just the places where the
    // image with two sets is darker than the one with a single set.
    cv::subtract(a, b, lost);
    EXPECT_LE(cv::norm(cv::max(lost, 0.0), cv::NORM_INF), 1e-6) << "the first set stays";
    EXPECT_GT(gputest::maxDiff(a, b), 0.05) << "the second set shows";

    // Changing the halo's brightness is the probe: with 2 spikes it must make no difference at
    // all, with 3 it must.
    const auto halo = [&](float spikes, float brightness) {
        return render(starMap({{"spikeNum", spikes}, {"polygonbackgroundRelativeBrightness", brightness}}));
    };
    EXPECT_EQ(gputest::maxDiff(halo(2.f, 0.f), halo(2.f, 1.f)), 0.0);
    EXPECT_GT(gputest::maxDiff(halo(3.f, 0.f), halo(3.f, 1.f)), 0.0);
}

TEST(V2StarNodes, NorthStarAndSnowGlowDefaults)
{
    const std::unique_ptr<TNode> north = node("V2NorthStar");
    const std::unique_ptr<TNode> snow = node("V2SnowGlowVer2");
    ASSERT_TRUE(north && snow);
    const struct
    {
        TNode* n;
        const char* key;
        QVariant value;
    } rows[] = {
        {north.get(), "text", "North Star"}, {north.get(), "scaleToSprite", 0.3f}, {north.get(), "spikeNum", 4.f},
        {north.get(), "kq", 75.f},           {snow.get(), "text", "Snow Glow"},    {snow.get(), "spikeNum", 14.f},
        {snow.get(), "subrayNumPerPrimaryAxis", 1.f}, {snow.get(), "backgroundScale", 0.9f},
        {snow.get(), "backgroundBrightness", 0.3f},
    };
    // The whole variants are compared, so the table's values are written as floats, counts
    // included, to match the stored type.
    for (const auto& row : rows)
        EXPECT_EQ(row.n->params().value(row.key), row.value) << row.key;
    EXPECT_EQ(north->params().value("version").toInt(), 1);
    EXPECT_EQ(snow->params().value("version").toInt(), 1);
}

TEST_F(V2StarBurstRender, NorthStarAndSnowGlowDraw)
{
    // The renderer is passed in and reused between drawings, so these comparisons would also
    // notice state it kept from the drawing before.
    const auto draw = [&](V2RenderToThePxlEleNode& renderer, const Map& map) {
        TSFbo buffer(flarenodetest::flat(96, 96, cv::Scalar(0, 0, 0, 0)), GL_RGBA32F);
        EXPECT_EQ(renderer.renderElementW4PtsRenderingArea(buffer, map, 1), QString());
        return buffer.dataToMat(CV_32FC4);
    };
    V2RenderNorthStar north(LFEdition::nodes());
    const Map star = placed(V2NorthStar().params());
    const cv::Mat first = draw(north, star);
    EXPECT_GT(cv::norm(first, cv::NORM_INF), 0.05);
    // These parameters must not affect the north star's picture: replacing kq's default of 75 by 9
    // has to give an identical image.
    for (const char* key : {"kl", "kq", "rainbowfrequency"}) {
        Map changed = star;
        changed.insert(key, 9.f);
        EXPECT_EQ(gputest::maxDiff(draw(north, changed), first), 0.0) << key;
    }

    // An odd ray count with a fractional sub-ray count reads no list past
    // its end and draws finite light.
    V2RenderSnowGlowVer2 snow(LFEdition::nodes());
    Map glow = placed(V2SnowGlowVer2().params());
    glow.insert("spikeNum", 15.f);
    glow.insert("subrayNumPerPrimaryAxis", 1.5f);
    glow.insert("spikeLengthPatternIndex", 5.f);
    const cv::Mat image = draw(snow, glow);
    // checkRange fails on any NaN or infinity, which a plain brightness check could let through.
    EXPECT_TRUE(cv::checkRange(image));
    EXPECT_GT(cv::norm(image, cv::NORM_INF), 0.05);
}

TEST_F(V2StarBurstRender, OneRayInMode2FollowsTheCpuPort)
{
    // Brightness 2 on the grey tint 0.5: the colour is the decoded level.
    const Map map = starMap({{"spikeNum", 1.f}, {"subrayNumPerPrimaryAxis", 1.f}, {"a", 0.1f}, {"b", 0.5f},
                             {"polygonbackgroundRelativeBrightness", 0.f}, {"brightnessIn01", 2.f}});
    const int side = 96;
    const cv::Mat out = render(map, side);
    // The layout is built from the same map under the node edition's rules, so the CPU reference
    // works with the ray angle the drawing is expected to use.
    const StarBurstLayout l = StarBurstLayout::fromMap(map, StarBurstPipeline::nodeEditionRules());
    ASSERT_EQ(l.spikes, 1);
    const starburstref::RayPass pass = starburstref::rayPassOf(map, l, 0);
    const double axis = l.angle[0];
    double worst = 0, brightest = 0;
    // Along the ray's axis, from the centre to the square's rim.
    for (int i = 0; i < side / 2; ++i) {
        // 48 samples run from 0.0104 to 0.9896 of the radius, which keeps both pixel indices
        // inside the buffer for every direction.
        const double rho = (i + 0.5) / (side / 2);
        // Here the sine is added, unlike in lobes: the row index grows with the element's y, as
        // elementAt assumes when the same pixel is turned back into coordinates.
        const int x = int((rho * std::cos(axis) + 1) / 2 * side), y = int((rho * std::sin(axis) + 1) / 2 * side);
        // The reference is evaluated at the centre of the pixel that was hit, not at the ideal
        // point on the axis; the offset would otherwise count as an error.
        const auto ref = starburstref::rayColour(pass, elementAt(x, side), elementAt(y, side));
        const cv::Vec4f v = out.at<cv::Vec4f>(y, x);
        for (int c = 0; c < 3; ++c) {
            // The port returns encoded colour while the buffer holds linear light, so the
            // reference is decoded before the two are compared.
            worst = std::max(worst, std::fabs(double(v[c]) - starburstref::srgbToLinear(ref[size_t(c)])));
            brightest = std::max(brightest, double(v[c]));
        }
    }
    // Guards the comparison below, which a drawing and a reference that were both dark would pass.
    EXPECT_GT(brightest, 0.1) << "the ray shows";
    EXPECT_LT(worst, 2e-3);
}

TEST_F(V2StarBurstRender, PatternFourDrawsFourLobes)
{
    // The default spikeNum of 14 is left in place: pattern 4 sets its own count of four axes. One
    // sub-ray and no halo keep other light off the measured circle.
    const cv::Mat out = render(starMap({{"raysLengthPatternIndex", 4.f}, {"subrayNumPerPrimaryAxis", 1.f},
                                        {"polygonbackgroundRelativeBrightness", 0.f}}),
                               200);
    EXPECT_EQ(lobes(out, 0.3).size(), 4u);
}

TEST_F(V2StarBurstRender, NorthStarLobesAndBlendOptions)
{
    V2RenderNorthStar north(LFEdition::nodes());
    const auto draw = [&](const Map& map, const cv::Mat& below) {
        TSFbo buffer(below, GL_RGBA32F);
        EXPECT_EQ(north.renderElementW4PtsRenderingArea(buffer, map, 1), QString());
        return buffer.dataToMat(CV_32FC4);
    };
    const cv::Mat black = flarenodetest::flat(200, 200, cv::Scalar(0, 0, 0, 0));
    const struct
    {
        float spikeNum;
        std::vector<double> spikes;
    } cases[] = {{4.f, {0, 90}}, {5.f, {0, 72, 144}}, {10.f, {0, 36, 72, 108, 144}}};
    // The spikes lie 360 / spikeNum degrees apart and half the count, rounded up, is drawn, each
    // showing on both sides. For 5 that is 0, 72 and 144 plus 180, 252 and 324: six lobes with
    // uneven gaps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spikeNum);
        Map star = placed(V2NorthStar().params());
        star.insert("spikeNum", c.spikeNum);
        expectSpikesAt(lobes(draw(star, black), 0.5), c.spikes, 1.0);
    }

    // Option 1 adds the star to what lies below, 2 keeps the larger.
    const Map star = placed(V2NorthStar().params());
    const cv::Mat alone = draw(star, black);
    const cv::Mat below = gputest::pattern(200, 200);
    Map adding = star;
    adding.insert("blendOptionWithinOut", 1);
    Map keeping = star;
    keeping.insert("blendOptionWithinOut", 2);
    // The sum is compared without alpha, so nothing is claimed about coverage when adding; the
    // comparison for the larger value takes in all four channels.
    const auto colours = [](const cv::Mat& m) {
        cv::Mat rgb;
        cv::cvtColor(m, rgb, cv::COLOR_RGBA2RGB);
        return rgb;
    };
    EXPECT_LE(gputest::maxDiff(colours(draw(adding, below)), colours(below + alone)), 1e-5);
    EXPECT_LE(gputest::maxDiff(draw(keeping, below), cv::max(below, alone)), 1e-5);
}

TEST_F(V2StarBurstRender, SnowGlowSpacingPatternsAndSeeds)
{
    V2RenderSnowGlowVer2 snow(LFEdition::nodes());
    const auto draw = [&](const Map& changes) {
        Map map = placed(V2SnowGlowVer2().params());
        // The halo is switched off before the changes are applied, so the spikes are measured
        // alone unless a case sets its brightness again.
        map.insert("backgroundBrightness", 0.f);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            map.insert(it.key(), it.value());
        TSFbo buffer(flarenodetest::flat(200, 200, cv::Scalar(0, 0, 0, 0)), GL_RGBA32F);
        EXPECT_EQ(snow.renderElementW4PtsRenderingArea(buffer, map, 1), QString());
        return buffer.dataToMat(CV_32FC4);
    };
    // The defaults: 7 spikes 180/7 degrees apart, 14 rays.
    std::vector<double> seven;
    // The 14 rays are 7 spikes seen on both sides, so the directions listed stay under 180 degrees
    // and expectSpikesAt adds the opposite ones.
    for (int j = 0; j < 7; ++j)
        seven.push_back(j * 180.0 / 7);
    expectSpikesAt(lobes(draw({}), 0.5), seven, 1.0);

    // Patterns 0 and 8 draw the halo alone.
    const Map halo{{"backgroundBrightness", 0.3f}};
    // With no spikes just the halo is left, which serves as the reference for the two patterns
    // that draw none.
    Map noSpikes = halo;
    noSpikes.insert("spikeNum", 0.f);
    const cv::Mat haloAlone = draw(noSpikes);
    // A visible halo is required first; otherwise patterns that drew nothing whatever would match
    // it.
    EXPECT_GT(cv::norm(haloAlone, cv::NORM_INF), 0.05);
    for (float pattern : {0.f, 8.f}) {
        Map map = halo;
        map.insert("spikeLengthPatternIndex", pattern);
        EXPECT_EQ(gputest::maxDiff(draw(map), haloAlone), 0.0) << pattern;
    }

    // The orientation seed turns spikes only in the jittered patterns.
    for (float pattern : {1.f, 2.f, 3.f, 4.f}) {
        const cv::Mat one = draw({{"spikeLengthPatternIndex", pattern}});
        const cv::Mat five = draw({{"spikeLengthPatternIndex", pattern}, {"srandSeedForOrientation", 5.f}});
        // Both directions are checked in one comparison: the seed has to change pattern 4, and
        // patterns 1 to 3 have to stay identical to the last bit.
        EXPECT_EQ(gputest::maxDiff(one, five) > 0.0, pattern == 4.f) << pattern;
    }
}
