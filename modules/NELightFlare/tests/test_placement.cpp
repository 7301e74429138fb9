// Element placement for a w x h image: centre, light angle, quad corners,
// aspect conversions and the small-element rule.
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2GroupRelativeToOnePxlWorker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using LightFlare::Map;

// Builds on the default parameter group, so a test sets the light alone and the remaining keys
// keep their defaults. x and y are fractions of the image: (0.25, 0.5) in a 1000 x 500 image is
// pixel (250, 250).
Map groupWithLight(double x, double y)
{
    Map group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    group.insert(QStringLiteral("x_01_lightSource"), float(x));
    group.insert(QStringLiteral("y_01_lightSource"), float(y));
    return group;
}

// The given keys are inserted after the two defaults, so a case can replace the 0.5 scale by
// naming "scale" itself, as the small-element test does.
Map element(int relation, std::initializer_list<std::pair<const char*, QVariant>> keys)
{
    Map e{{QStringLiteral("relationToGroupIndex"), relation}, {QStringLiteral("scale"), 0.5f}};
    for (const auto& kv : keys)
        e.insert(QLatin1String(kv.first), kv.second);
    return e;
}

// The light is given in fractions of the image, the expected centre in pixels of the 1000 x 500
// image that the test passes.
struct CentreCase
{
    const char* what;
    QPointF light;
    Map element;
    QPointF centre;
};

TEST(Placement, CentreByRelation)
{
    // With relation 0 the centre is light + 2r (light - image centre). For a light at x = 250 and
    // r = -1 that is 250 - 2 x (250 - 500) = 750; r = 0.5 gives 0. The offsets are fractions of
    // each side: 250 + 0.1 x 1000 = 350 and 250 - 0.1 x 500 = 200. A relation outside the known
    // ones gives (0, 0).
    const std::vector<CentreCase> cases{
        {"on the light", {0.5, 0.5}, element(0, {}), {500, 250}},
        {"ray r -1: mirror point", {0.25, 0.5}, element(0, {{"r", -1.f}}), {750, 250}},
        {"ray r -0.5: image centre", {0.25, 0.5}, element(0, {{"r", -0.5f}}), {500, 250}},
        {"ray r 0.5: beyond the light", {0.25, 0.5}, element(0, {{"r", 0.5f}}), {0, 250}},
        {"light at the centre ignores r", {0.5, 0.5}, element(0, {{"r", -1.f}}), {500, 250}},
        {"horizontal", {0.25, 0.5}, element(1, {{"r_horizontal", -1.f}}), {750, 250}},
        {"offsets", {0.25, 0.5}, element(2, {{"x_offset", 0.1f}, {"y_offset", -0.1f}}), {350, 200}},
        {"image location", {0.25, 0.5}, element(3, {{"elementLocation", QPointF(0.2, 0.3)}}), {200, 150}},
        {"unknown relation", {0.25, 0.5}, element(7, {}), {0, 0}},
    };
    for (const CentreCase& c : cases) {
        const Map out = LFEdition::layers().cal_paramsTextureLocationEtc_fromEleAndGroupV2(
            groupWithLight(c.light.x(), c.light.y()), c.element, 1000.f, 500.f);
        const QPointF p = out.value(QStringLiteral("ptTextureCenter")).toPointF();
        EXPECT_NEAR(p.x(), c.centre.x(), 1e-3) << c.what;
        EXPECT_NEAR(p.y(), c.centre.y(), 1e-3) << c.what;
    }
}

TEST(Placement, LightAngleTurnsTheElement)
{
    // The angle is compared as a raw number, not modulo a full turn: a light left of the centre
    // must give -360 degrees, while a light on the centre gives 0. The stored orientation is in
    // radians, hence the conversion below.
    const struct
    {
        QPointF light;
        float degrees;
    } cases[] = {{{0.25, 0.5}, -360.f}, {{0.75, 0.5}, -180.f}, {{0.5, 0.2}, -90.f}, {{0.5, 0.5}, 0.f}};
    for (const auto& c : cases) {
        const Map out = LFEdition::layers().cal_paramsTextureLocationEtc_fromEleAndGroupV2(
            groupWithLight(c.light.x(), c.light.y()), element(0, {}), 1000.f, 500.f);
        EXPECT_NEAR(out.value(QStringLiteral("orientation")).toFloat(), c.degrees / 180.f * LightFlare::kPi, 1e-3)
            << c.light.x() << "," << c.light.y();
    }
    // Other relations do not follow the ray.
    const Map out = LFEdition::layers().cal_paramsTextureLocationEtc_fromEleAndGroupV2(groupWithLight(0.25, 0.5),
                                                                                element(2, {}), 1000.f, 500.f);
    EXPECT_FLOAT_EQ(out.value(QStringLiteral("orientation")).toFloat(), 0.f);
}

// D is the diagonal, sqrt(1000² + 500²) = 1118.034, so scale 0.5 gives a side of 559.017 pixels.
// Half of it is 0.559 of the half width (500) and 1.118 of the half height (250), which are the
// expected numbers. Corners run left-top, right-top, left-bottom, right-bottom, as x, y pairs. The
// second quad doubles each coordinate, so it has four times the area.
TEST(Placement, QuadCornersAndDoubledQuad)
{
    const Map out = LFEdition::layers().cal_paramsTextureLocationEtc_fromEleAndGroupV2(groupWithLight(0.5, 0.5),
                                                                                element(0, {}), 1000.f, 500.f);
    const QList<QVariant> quad = out.value(QStringLiteral("points4_QList_afterTransform")).toList();
    const QList<QVariant> doubled = out.value(QStringLiteral("points4_QList_2TimeArea_afterTransform")).toList();
    const float expected[8] = {-0.559f, -1.118f, 0.559f, -1.118f, -0.559f, 1.118f, 0.559f, 1.118f};
    // The sizes are asserted first because the loop indexes both lists up to 7.
    ASSERT_EQ(quad.size(), 8);
    ASSERT_EQ(doubled.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(quad[i].toFloat(), expected[i], 1e-3) << i;
        EXPECT_NEAR(doubled[i].toFloat(), 2.f * expected[i], 1e-3) << i;
    }
    EXPECT_NEAR(LightFlare::determineImageReferenceLength(1000.f, 500.f), 1118.034f, 1e-3);
}

TEST(Placement, RotationIsRigidInPixels)
{
    // A quarter turn of a square element in a wide image keeps its pixel
    // side: the edge from corner 0 to corner 1 becomes vertical.
    const QList<QVariant> q = LFEdition::layers().cal_pt4_basedOnShapeParameters(QPointF(500, 250), 1000.f, 500.f,
                                                                                 100.f, 1.f, LightFlare::kPi / 2);
    // The corners are in units of half the image, so x is scaled by 500 and y by 250 to get
    // pixels. A rotation done in those units instead would turn the 100 pixel edge into 0.2 x 250
    // = 50 pixels.
    const float dx = (q[2].toFloat() - q[0].toFloat()) * 500.f;
    const float dy = (q[3].toFloat() - q[1].toFloat()) * 250.f;
    EXPECT_NEAR(dx, 0.f, 1e-2);
    // The absolute value accepts a turn in either direction.
    EXPECT_NEAR(std::fabs(dy), 100.f, 1e-2);
}

TEST(Placement, AspectConversions)
{
    // The rows agree with 1 + 99 p^5 for a positive panel value p: 0.5 gives 1 + 99 / 32 =
    // 4.09375. A negative p gives the reciprocal of its positive twin, 1 / 4.09375 = 0.24427, so 0
    // is the neutral setting.
    const struct
    {
        float panel;
        float trueAspect;
    } cases[] = {{-1.f, 0.01f}, {0.f, 1.f}, {0.5f, 4.09375f}, {-0.5f, 0.24427f}, {1.f, 100.f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(LightFlare::cal_aspectCorrectMeaning_fromGUIMeaning(c.panel), c.trueAspect, 1e-4) << c.panel;
        EXPECT_NEAR(LightFlare::cal_aspectGUIMeaning_fromCorrectMeaning(c.trueAspect), c.panel, 1e-4) << c.panel;
    }
    // Panel values are converted first and then multiplied as true ratios, so opposite settings
    // cancel to about 1. An empty list gives the neutral ratio 1.
    EXPECT_NEAR(LightFlare::combineAspect({0.5f, -0.5f}), 4.09375f * 0.24427f, 1e-4);
    EXPECT_FLOAT_EQ(LightFlare::combineAspect({}), 1.f);

    // Tall: the width shrinks to 1 / A of the side.
    const QList<QVariant> q
        = LFEdition::layers().cal_pt4_basedOnShapeParameters(QPointF(500, 500), 1000.f, 1000.f, 400.f, 4.09375f, 0.f);
    EXPECT_NEAR((q[2].toFloat() - q[0].toFloat()) * 500.f, 400.f / 4.09375f, 1e-2);
    EXPECT_NEAR((q[5].toFloat() - q[1].toFloat()) * 500.f, 400.f, 1e-2);
}

TEST(Placement, SmallElementRuleAndBrightness)
{
    // 600 x 800 image: D = 1000; the element scale sets the side.
    const float D = LightFlare::determineImageReferenceLength(600.f, 800.f);
    // Three sides, one for each outcome: 2.9 pixels collapses to scale 0, 5.59 keeps its scale and
    // gains a blur of sqrt(4.5454545 / 5.59) = 0.902, and 8 is drawn unchanged without blur.
    const struct
    {
        float side;
        float scale;
        float sigma;
    } cases[] = {{2.9f, 0.f, 0.f}, {5.59f, 5.59f / D, std::sqrt(4.5454545f / 5.59f)}, {8.f, 8.f / D, 0.f}};
    for (const auto& c : cases) {
        const Map out = LFEdition::layers().cal_paramsTextureLocationEtc_fromEleAndGroupV2(
            groupWithLight(0.5, 0.5), element(2, {{"scale", c.side / D}, {"brightness", 0.7f}}), 600.f, 800.f);
        EXPECT_NEAR(out.value(QStringLiteral("scale")).toFloat(), c.scale, 1e-6) << c.side;
        EXPECT_NEAR(out.value(QStringLiteral("gaussianSigmaRelative")).toFloat(), c.sigma, 1e-4) << c.side;
        // The brightness is doubled, 0.7 to 1.4, and this holds for the collapsed row too.
        EXPECT_NEAR(out.value(QStringLiteral("brightnessIn01")).toFloat(), 1.4f, 1e-6);
    }
    // A collapsed element's quad is its centre.
    const Map tiny = LFEdition::layers().cal_paramsTextureLocationEtc_fromEleAndGroupV2(
        groupWithLight(0.5, 0.5), element(2, {{"scale", 2.9f / D}}), 600.f, 800.f);
    for (const QVariant& v : tiny.value(QStringLiteral("points4_QList_afterTransform")).toList())
        EXPECT_NEAR(v.toFloat(), 0.f, 1e-6);
}

} // namespace
