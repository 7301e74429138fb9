// The lens-texture and spread combinations: their classes, the edge-ring
// knots, this library's edge ring and polygon against CPU references, the
// sub-element scatter drawn into the element's own buffer on llvmpipe, the
// polygon and north-star kinds beside the layer library's, and both
// combinations in a flare tree on two photos.
#include "DefaultBlendScope.h"
#include "DiscRenderSupport.h"
#include "FlareTreeOnServer.h"
#include "LFSubElementScatter.h"
#include "V2LensTextureCombo.h"
#include "V2RenderGlowEdgeRing.h"
#include "V2RenderLensTextureCombo.h"
#include "V2RenderPolygon.h"
#include "V2RenderSpreadOnRayCombo.h"
#include "V2RenderToThePxlEleNode.h"
#include "TEBase.h"
#include "TEFactory.h"
#include "TNodeFactory.h"
#include "TTreeNodeWorker.h"
#include "V2SpreadCombo.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

using discrender::DiscRender;
using discrender::kSide;
using discrender::Map;
using discrender::node;
using discrender::pixel;
using LFSubElementScatter::Layout;

namespace {

// The helpers tell the two classes apart by comparing these pointers, not the text. Pass these
// constants themselves: an equal string literal may have another address and would be taken for
// the spread combination.
const char* const kLens = "V2LensTextureCombo";
const char* const kSpread = "V2SpreadCombo";

Map paramsOf(const char* className, const Map& changes = Map())
{
    // The node is a temporary that is gone after this statement; the map keeps its defaults, and
    // changes then replace or add single keys.
    Map map = node(className)->params();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QString kindKeyOf(const char* className)
{
    // A pointer comparison: anything other than kLens gets the spread key.
    return className == kLens ? QStringLiteral("lenstexturecomboboxcurrentindex")
                              : QStringLiteral("spreadcomboboxcurrentindex");
}

// The group map the combinations are drawn with: light source off centre,
// neutral scale and colour.
Map groupMap(float softness = 0.f)
{
    // The light must not sit in the centre: positions along the ray are measured by the distance
    // from light to centre, which would be 0 there and put the spread elements on one spot.
    return {{"x_01_lightSource", 0.3f}, {"y_01_lightSource", 0.4f}, {"scale", 1.f},
            {"brightness", 1.f},        {"aspect", 0.f},            {"orientation", 0.f},
            {"gaussianSigmaRelative", softness}, {"hue", 0.f},      {"saturation", 0.f}};
}

} // namespace

// ---- classes and tables without GL ------------------------------------------------

TEST(V2ComboNodes, DefaultsAndPropertyOrders)
{
    // key, lens texture default, spread default (invalid: not a property).
    const struct
    {
        // The order of the rows is the order in which the classes declare their properties, since
        // the loop below compares by index. A new property needs its row in the same place. The
        // first valid row of each class is its kind index, the one int among floats.
        const char* key;
        QVariant lens, spread;
    } rows[] = {
        {"lenstexturecomboboxcurrentindex", 0, QVariant()},
        {"spreadcomboboxcurrentindex", QVariant(), 0},
        {"count", 10.f, 10.f},
        {"averageScale", 0.15f, 0.15f},
        {"srandSeedForR", 1.f, 1.f},
        {"srandSeedForHue", 1.f, 1.f},
        {"spreadDistance", 0.1f, 0.1f},
        {"brightness", 0.5f, 0.5f},
        {"aspectRatio", 0.f, 0.f},
        {"orientationToSprite", 0.f, 0.f},
        {"r_closetElement", QVariant(), 0.1f},
        {"saturation", 0.5f, 0.5f},
        {"gaussianSigmaRelative", 0.f, 0.f},
        {"sideNum", 6.f, 6.f},
    };
    for (const char* className : {kLens, kSpread}) {
        SCOPED_TRACE(className);
        const std::unique_ptr<TNode> n = node(className);
        ASSERT_TRUE(n);
        const Map p = n->params();
        EXPECT_EQ(p.value("className").toString(), className);
        EXPECT_EQ(p.value("text").toString(), className == kLens ? "Lens Texture Combo" : "Spread Combo");
        EXPECT_EQ(p.value("blendMode").toInt(), 10);

        QList<QByteArray> properties;
        for (const auto& row : rows) {
            const QVariant expected = className == kLens ? row.lens : row.spread;
            // A row without a value for this class is left out of the expected list, so the
            // property count below also catches a property the class should not have.
            if (!expected.isValid())
                continue;
            properties << row.key;
            EXPECT_EQ(p.value(row.key), expected) << row.key;
        }
        const QMetaObject* meta = n->metaObject();
        const int count = properties.size();
        // The offset skips inherited properties, so the difference counts those this class
        // declares itself.
        ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), count);
        for (int i = 0; i < count; ++i) {
            const QMetaProperty property = meta->property(meta->propertyOffset() + i);
            EXPECT_EQ(property.name(), properties[i]);
            const QByteArray type = i == 0 ? "int" : "float";
            // Qt's moc lists a class's signals before its slots. So the first count methods are
            // the change signals and the next count the setters, both in property order: with 13
            // properties, signal 2 sits at offset 2 and its setter at offset 15.
            EXPECT_EQ(meta->method(meta->methodOffset() + i).methodSignature(),
                      properties[i] + "Changed(" + type + ")");
            EXPECT_EQ(meta->method(meta->methodOffset() + count + i).methodSignature(),
                      "set" + properties[i] + "(" + type + ")");
        }
    }

    V2SpreadCombo spread;
    QSignalSpy spy(&spread, &V2SpreadCombo::r_closetElementChanged);
    // 0.1 is the value already held, so no signal is due. The first 0.7 sends one and the repeated
    // 0.7 none, which leaves a count of 1.
    spread.setr_closetElement(0.1f);
    spread.setr_closetElement(0.7f);
    spread.setr_closetElement(0.7f);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spread.params().value("r_closetElement").toFloat(), 0.7f);
}

TEST(V2ComboTables, EdgeRingKnots)
{
    // Knots come as the rim plus pairs, and a pair that would reach too far in is dropped whole.
    // Width 0.05 with 3 rings would end at 0.5 - 6 * 0.05 = 0.2, so 5 knots ending at 0.3 are
    // expected. Width 0.025 with 6 rings stops at 11 knots, ending at 0.25. Ten rings of 0.01
    // would need 21 knots and are cut to 13, ending at 0.38.
    const struct
    {
        float width, num;
        int knots;
        float innermost;
    } cases[] = {
        {0.04f, 3.f, 7, 0.26f},  {0.05f, 3.f, 5, 0.3f},    {0.025f, 6.f, 11, 0.25f}, {0.01f, 10.f, 13, 0.38f},
        {0.04f, 2.5f, 7, 0.26f}, {0.04f, 2.4f, 5, 0.34f},  {0.f, 3.f, 1, 0.5f},      {-0.1f, 3.f, 1, 0.5f},
        {0.04f, -3.f, 1, 0.5f},  {0.15f, 3.f, 1, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ringWidth " << c.width << ", ringNum " << c.num);
        const QVector<float> knots = V2RenderGlowEdgeRing::ringRadii(c.width, c.num);
        ASSERT_EQ(knots.size(), c.knots);
        // The rim is exact even for zero or negative widths and counts, where it is the only knot
        // and the ring becomes a plain disc.
        EXPECT_EQ(knots.first(), 0.5f);
        EXPECT_NEAR(knots.last(), c.innermost, 1e-6);
    }
    const QVector<float> three = V2RenderGlowEdgeRing::ringRadii(0.04f, 3.f);
    const float expected[7] = {0.5f, 0.46f, 0.42f, 0.38f, 0.34f, 0.30f, 0.26f};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(three[i], expected[i], 1e-6) << i;
}

TEST(V2ComboTables, SubElementLists)
{
    // Both layouts have to obey the same rules for count, ranges and seeds, so one body checks
    // them with the matching class's defaults.
    for (Layout layout : {Layout::OnRay, Layout::OverImage}) {
        const Map params = paramsOf(layout == Layout::OnRay ? kSpread : kLens);
        const auto list = [&](const Map& changes) {
            Map map = params;
            for (auto it = changes.cbegin(); it != changes.cend(); ++it)
                map.insert(it.key(), it.value());
            return LFSubElementScatter::subElements(LFEdition::nodes(), map, layout);
        };
        // Part of an element counts as a whole one, so 10.5 gives 11. Zero and negative counts
        // give an empty list, and 100 is the upper limit.
        const struct
        {
            float count;
            int n;
        } counts[] = {{10.f, 10}, {10.5f, 11}, {0.f, 0}, {-3.f, 0}, {1e6f, 100}};
        for (const auto& c : counts)
            EXPECT_EQ(list({{"count", c.count}}).size(), c.n) << c.count;

        const auto base = list({});
        for (const auto& e : base) {
            // With averageScale 0.15 the scale may run from half to one and a half times that,
            // 0.075 to 0.225. Brightness starts at the node's 0.5 and reaches 0.6 at most.
            EXPECT_GE(e.scale, 0.075f);
            EXPECT_LE(e.scale, 0.225f);
            EXPECT_GE(e.brightness, 0.5f);
            EXPECT_LE(e.brightness, 0.6f);
        }
        // The two seeds must act separately: the hue seed changes hue alone, the other one place
        // and scale. Brightness follows neither. That lets a user recolour the elements without
        // moving them.
        const auto hued = list({{"srandSeedForHue", 7.f}});
        const auto moved = list({{"srandSeedForR", 7.f}});
        // Seeds are cut to whole numbers, so 1.9 has to give the same list as the default 1.
        const auto fractional = list({{"srandSeedForR", 1.9f}, {"srandSeedForHue", 1.9f}});
        int huesChanged = 0, placesChanged = 0;
        for (int i = 0; i < base.size(); ++i) {
            EXPECT_TRUE(base[i].x == hued[i].x && base[i].y == hued[i].y && base[i].r == hued[i].r
                        && base[i].scale == hued[i].scale && base[i].brightness == hued[i].brightness);
            huesChanged += base[i].hue != hued[i].hue;
            EXPECT_TRUE(base[i].hue == moved[i].hue && base[i].brightness == moved[i].brightness);
            placesChanged += base[i].scale != moved[i].scale;
            EXPECT_TRUE(base[i].x == fractional[i].x && base[i].r == fractional[i].r
                        && base[i].hue == fractional[i].hue && base[i].scale == fractional[i].scale);
        }
        // More than half of the ten are required to change, not all, because a random draw may
        // repeat a value by chance.
        EXPECT_GT(huesChanged, 5);
        EXPECT_GT(placesChanged, 5);
    }
    // With r_closetElement at 1 the position has no random part left and is exactly -2. The flare
    // tree test at the end relies on this to predict where the light lands.
    for (const auto& e : LFSubElementScatter::subElements(LFEdition::nodes(),
                                                          paramsOf(kSpread, {{"r_closetElement", 1.f}}), Layout::OnRay))
        EXPECT_EQ(e.r, -2.f);

    // "Glow" and "North Star" sub-elements grow by 4/3 and 5/3.
    const struct
    {
        int kind;
        double factor;
    } sizes[] = {{0, 1.0}, {3, 1.0}, {4, 4.0 / 3.0}, {5, 5.0 / 3.0}};
    for (const auto& s : sizes) {
        Map sub{{"scaleToSprite", 0.15f}};
        // writeKindKeys changes the map in place and multiplies the scale it finds there, so the
        // scale has to be set first. From 0.15, kind 4 gives 0.2 and kind 5 gives 0.25.
        LFSubElementScatter::writeKindKeys(s.kind, sub);
        EXPECT_NEAR(sub.value("scaleToSprite").toDouble(), 0.15 * s.factor, 1e-7) << s.kind;
    }
}

// ---- the edge ring and the polygon on the GPU ----------------------------------------

namespace {

// An element map over the kSide buffer (DiscRenderSupport), brightness 2,
// grey tint: colour = lightness.
Map edgeRingMap(const Map& changes = Map())
{
    // placedMap supplies the placement and the class's defaults; the keys given here add the ring
    // and switch off tint, rainbow and softness, so that a pixel can be compared with a plain
    // lightness.
    Map map = discrender::placedMap("V2GlowDiscFading", {{"ringWidth", 0.04f}, {"ringNum", 3.f}, {"saturation", 0.f},
                                                         {"hue", 0.f}, {"rainbowfrequency", 0.f},
                                                         {"gaussianSigmaRelative", 0.f}, {"scale", 1.f}});
    // Four corners in the order of the element's own quad. They reach beyond -1 and 1, so the
    // rendering area does not cut into the buffer.
    map.insert("points4_QList_2TimeArea_afterTransform",
               QVariantList{-1.8f, -1.8f, 1.8f, -1.8f, -1.8f, 1.8f, 1.8f, 1.8f});
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// Inside the element square.
cv::Mat quadInterior(const cv::Mat& image)
{
    // The quad covers kQuad of the side, which leaves (1 - kQuad) / 2 free at either end. Two more
    // pixels keep the quad's edge out of the comparison. The result is a view on image's pixels,
    // kept alive by the reference count of cv::Mat.
    const int margin = int(kSide * (1 - discrender::kQuad) / 2) + 2;
    return image(cv::Rect(margin, margin, kSide - 2 * margin, kSide - 2 * margin));
}

// The renderer in mode drawing into a new buffer (cleared to zero) of the
// fixture's size, as the area-limited drawing hands one over within the
// worker's blend scope.
discrender::Renderer inMode(V2RenderToThePxlEleNode& renderer, int mode)
{
    // The renderer is captured by reference, so it has to outlive the returned callable; the tests
    // keep it as a local of the test body.
    return [&renderer, mode](TSFbo& buffer, Map map) {
        // The scope object must stay alive through the drawing call, so it is a named local and
        // not a temporary.
        DefaultBlendScope blend;
        buffer = TSFbo(buffer.size(), buffer.internalFormat());
        return renderer.renderElementW4PtsRenderingArea(buffer, map, mode);
    };
}

} // namespace

TEST_F(DiscRender, EdgeRingOutsideTheRimAndBothModes)
{
    V2RenderGlowEdgeRing ring(LFEdition::nodes());
    // Mode 2 runs the linear program and mode 1 the sRGB one, as the comparison further down
    // shows.
    const cv::Mat replaced = render(inMode(ring, 2), edgeRingMap({{"blendOptionWithinOut", 0}}));
    // Element point (0.8, 0.8) lies beyond radius 0.5: opaque black.
    const int corner = int((0.8 * discrender::kQuad + 1) / 2 * kSide);
    // All four channels are compared exactly: outside the rim the quad writes black with alpha 1,
    // which differs from the cleared zero of the buffer.
    EXPECT_EQ(pixel(replaced, corner, corner), cv::Vec4f(0.f, 0.f, 0.f, 1.f));
    // The bright disc inside the innermost knot, 0.25 at the centre.
    EXPECT_NEAR(pixel(replaced, kSide / 2, kSide / 2)[0], discrender::srgbToLinear(0.25), 2e-3);

    // Element brightness 1 (brightnessIn01 2) with grey tint: the sRGB
    // program, unblurred and linearised, equals the linear program. No clip
    // or fade, whatever the map holds.
    const Map clipped = edgeRingMap({{"clip_r_relative01", 1.f}, {"fading_r_relative01", 0.5f}});
    const cv::Mat linear = render(inMode(ring, 2), clipped);
    // The quad's interior alone is compared, so the pixels around the element do not count.
    EXPECT_LE(gputest::maxDiff(quadInterior(render(inMode(ring, 1), clipped)), quadInterior(linear)), 2e-3);
    // The clip and fade keys must not change a single pixel of the ring.
    EXPECT_EQ(gputest::maxDiff(linear, render(inMode(ring, 2), edgeRingMap())), 0.0);
}

TEST_F(DiscRender, PolygonAgainstItsCpuPort)
{
    // A profile of six segments: radii r1 to r6 and values falling from v0 at 1 to v6 at 0. Clip
    // and fade are in the map as well, but the reference gets the same map. The tiny smoothmax_k
    // keeps the corners almost sharp.
    const Map profile{{"r1", 0.2f}, {"r2", 0.4f}, {"r3", 0.6f}, {"r4", 0.8f}, {"r5", 0.9f}, {"r6", 1.f},
                      {"v0", 1.f},  {"v1", 0.8f}, {"v2", 0.6f}, {"v3", 0.4f}, {"v4", 0.2f}, {"v5", 0.1f},
                      {"v6", 0.f},  {"kl_lastSegment", 3.f}, {"kq_lastSegment", 4.f}, {"sideNum", 6.f},
                      {"smoothmax_k", 1e-3f}, {"saturation", 0.f}, {"rainbowfrequency", 0.f},
                      {"clip_r_relative01", 1.f}, {"fading_r_relative01", 0.5f}};
    const Map hexagon = discrender::withProfile(discrender::placedMap("GPolygonEle2"), profile);
    // The middle of the upper side: r = 1.
    EXPECT_NEAR(discrender::polygonRadius(hexagon, 0, 0.8660256), 1.0, 1e-3);

    V2RenderPolygon polygon(LFEdition::nodes());
    const cv::Mat out = render(inMode(polygon, 2), hexagon);
    expectAlongAxis(out, discrender::discReference(hexagon, true), true, false);
    expectAlongAxis(out, discrender::discReference(hexagon, true), true, true);
    // Both programs draw the same polygon, one in sRGB and linearised afterwards, so rounding
    // leaves a small difference and the limit is 2e-3.
    EXPECT_LE(gputest::maxDiff(quadInterior(render(inMode(polygon, 1), hexagon)), quadInterior(out)), 2e-3)
        << "the sRGB program, linearised";

    // Fewer than 3 sides act as 3; plain maximum at k 0; all finite.
    Map triangle = hexagon;
    triangle.insert("sideNum", 3.f);
    const cv::Mat three = render(inMode(polygon, 2), triangle);
    // 0 would mean dividing a full turn by zero and 2 gives no closed shape, hence the lower limit
    // of 3 sides.
    for (float sides : {0.f, 2.f}) {
        Map few = hexagon;
        few.insert("sideNum", sides);
        const cv::Mat image = render(inMode(polygon, 2), few);
        // Finite values are checked on their own, because comparisons with NaN are false and a
        // search for the largest difference can pass over it.
        EXPECT_TRUE(cv::checkRange(image)) << sides;
        EXPECT_EQ(gputest::maxDiff(image, three), 0.0) << sides;
    }
    Map sharp = hexagon;
    // A smooth maximum commonly divides by its k, so 0 needs its own path. The hexagon's reference
    // still fits, because its k of 1e-3 is already close to a plain maximum.
    sharp.insert("smoothmax_k", 0.f);
    const cv::Mat plain = render(inMode(polygon, 2), sharp);
    EXPECT_TRUE(cv::checkRange(plain));
    expectAlongAxis(plain, discrender::discReference(hexagon, true), true, false);
}

// ---- the combinations on the GPU ---------------------------------------------------

namespace {

// Draws one combination straight through its renderer, without a group or a worker, so the tests
// can control the input, the group map and the blend option one by one.
class ComboRender : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        // The base class sets up first. The node classes are registered before any test body runs,
        // because paramsOf creates its nodes by class name.
        GpuTest::SetUp();
        flarenodetest::registerNodeClasses();
    }

    // The combination of className drawn over input (its buffer as the
    // element worker hands it on), with changes to the node's parameters.
    cv::Mat combo(const char* className, const Map& changes, const Map& group = groupMap())
    {
        TSFbo buffer(m_input, GL_RGBA32F);
        // The node's defaults with changes on top; the group's values travel in a separate map, as
        // they do not belong to the element.
        const Map params = paramsOf(className, changes);
        const QString text = className == kLens
            ? V2RenderLensTextureCombo(LFEdition::nodes()).renderElementFast(buffer, params, group, 9000000.f)
            : V2RenderSpreadOnRayCombo(LFEdition::nodes()).renderElementFast(buffer, params, group, 9000000.f);
        // An empty text means success. The checks after it hold for each drawing in these tests:
        // no GL error, blending switched off again and the buffer's size unchanged.
        EXPECT_EQ(text, QString());
        EXPECT_EQ(f()->glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        EXPECT_EQ(buffer.size(), QSize(m_input.cols, m_input.rows));
        return buffer.dataToMat(CV_32FC4);
    }

    // The input's colours with alpha 1.
    cv::Mat inputOpaque() const
    {
        // A cv::Mat copy shares its pixels, so without clone the alpha loop would write into
        // m_input.
        cv::Mat out = m_input.clone();
        out.forEach<cv::Vec4f>([](cv::Vec4f& p, const int*) { p[3] = 1.f; });
        return out;
    }

    static cv::Mat colours(const cv::Mat& image)
    {
        // Alpha is left out because it is not light: it stays 1 when colours are added or
        // subtracted.
        cv::Mat rgb;
        cv::cvtColor(image, rgb, cv::COLOR_RGBA2RGB);
        return rgb;
    }

    // Per pixel the brightest plus the dimmest channel: a tint's hue leaves
    // it alone.
    static cv::Mat maxPlusMin(const cv::Mat& image)
    {
        // The sum is twice the HSL lightness, which turning the hue leaves alone. (0.8, 0.2, 0.4)
        // and (0.4, 0.8, 0.2) both give 1.0.
        std::vector<cv::Mat> c;
        cv::split(image, c);
        return cv::max(cv::max(c[0], c[1]), c[2]) + cv::min(cv::min(c[0], c[1]), c[2]);
    }

    // 160 x 120 has a diagonal of exactly 200 pixels, which the blur test below uses.
    const cv::Mat m_input = gputest::pattern(160, 120);
};

} // namespace

TEST_F(ComboRender, RepeatableAndCounted)
{
    for (const char* className : {kLens, kSpread}) {
        SCOPED_TRACE(className);
        // The reference for the block: the node's defaults, with 10 sub-elements.
        const cv::Mat first = combo(className, {});
        EXPECT_EQ(gputest::maxDiff(combo(className, {}), first), 0.0) << "two renders alike";
        EXPECT_GT(gputest::maxDiff(first, inputOpaque()), 0.05) << "the sub-elements add light";
        EXPECT_GT(gputest::maxDiff(combo(className, {{"count", 10.5f}}), first), 0.0) << "an eleventh";
        // The count is rounded up, so 9.01 draws the same ten elements as the default.
        EXPECT_EQ(gputest::maxDiff(combo(className, {{"count", 9.01f}}), first), 0.0);
        EXPECT_LE(gputest::maxDiff(combo(className, {{"count", 0.f}}), inputOpaque()), 1e-5) << "the input, opaque";
        // 100 is the upper limit here too, which bounds the drawing time for a huge count.
        EXPECT_EQ(gputest::maxDiff(combo(className, {{"count", 1e6f}}), combo(className, {{"count", 100.f}})), 0.0);
        EXPECT_EQ(gputest::maxDiff(combo(className, {{"srandSeedForR", 1.9f}, {"srandSeedForHue", 1.9f}}), first), 0.0);
        EXPECT_EQ(gputest::maxDiff(combo(className, {{"spreadDistance", 0.7f}}), first), 0.0);
    }
}

TEST_F(ComboRender, SeedsSidesAndKinds)
{
    for (const char* className : {kLens, kSpread}) {
        SCOPED_TRACE(className);
        const QString kind = kindKeyOf(className);
        // One sub-element on black: a new hue seed turns its hue only.
        const Map one{{"count", 1.f}, {"blendOptionWithinOut", 0}, {"averageScale", 0.4f}};
        Map hued = one;
        hued.insert("srandSeedForHue", 7.f);
        // Over a coloured input the hue would shift which channel is brightest, and the sum of
        // extremes would no longer stay constant. That is why both pictures are drawn with option
        // 0.
        const cv::Mat a = colours(combo(className, one)), b = colours(combo(className, hued));
        EXPECT_GT(gputest::maxDiff(a, b), 0.02);
        EXPECT_LE(gputest::maxDiff(maxPlusMin(a), maxPlusMin(b)), 1e-4);

        for (int k : {0, 1}) {
            const Map six{{kind, k}, {"sideNum", 6.f}};
            Map nine = six;
            nine.insert("sideNum", 9.f);
            // Kind 1, the polygon, has to react to the number of sides and kind 0 must ignore it;
            // one comparison covers both.
            EXPECT_EQ(gputest::maxDiff(combo(className, six), combo(className, nine)) > 0.0, k == 1) << k;
        }
        // A kind outside the list draws nothing: the input comes back, opaque.
        EXPECT_LE(gputest::maxDiff(combo(className, {{kind, 9}}), inputOpaque()), 1e-5);
        // The six kinds 0 to 5 are run at their defaults, to find NaN or infinity in any of them.
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(cv::checkRange(combo(className, {{kind, k}}))) << k;
    }
}

TEST_F(ComboRender, BlendOptionsPrepareTheBuffer)
{
    for (const char* className : {kLens, kSpread}) {
        SCOPED_TRACE(className);
        // Without a change the node behaves as option 1: the light is drawn by itself and the
        // input added afterwards.
        const cv::Mat kept = combo(className, {});
        const cv::Mat discarded = combo(className, {{"blendOptionWithinOut", 0}});
        // The sum is taken over colours alone; with alpha it would be 2 instead of 1.
        cv::Mat sum = colours(discarded) + colours(inputOpaque());
        EXPECT_LE(gputest::maxDiff(colours(kept), sum), 1e-5) << "option 1 adds the input back";
        // With no elements and the input discarded, exactly opaque black is left, so nothing of
        // the old buffer shines through.
        EXPECT_EQ(gputest::maxDiff(combo(className, {{"count", 0.f}, {"blendOptionWithinOut", 0}}),
                                   flarenodetest::flat(160, 120, cv::Scalar(0, 0, 0, 1))),
                  0.0)
            << "option 0 discards the input";

        // Drawn on the input as it comes, with nothing kept to add back.
        const cv::Mat asItComes = combo(className, {{"blendOptionWithinOut", 2}});
        EXPECT_TRUE(cv::checkRange(asItComes));
        // inOutBlackTF has to lead to the same drawing as option 2, bit for bit.
        EXPECT_EQ(gputest::maxDiff(combo(className, {{"inOutBlackTF", true}}), asItComes), 0.0);
        // Taking the input away again leaves the light that option 0 draws on black, so the input
        // passes through unaltered.
        cv::Mat added = colours(asItComes) - colours(m_input);
        EXPECT_LE(gputest::maxDiff(added, colours(discarded)), 1e-5);
    }
}

TEST_F(ComboRender, OneBlurFollowingTheLastSubElement)
{
    for (const char* className : {kLens, kSpread}) {
        SCOPED_TRACE(className);
        const QString kind = kindKeyOf(className);
        // An edge ring drawn alone without blur, then blurred by
        // 0.009 x scale x diagonal, is what the combination draws at softness 0.
        const Map changes{{kind, 3}, {"count", 1.f}, {"blendOptionWithinOut", 0}, {"averageScale", 0.5f}};
        const cv::Mat drawn = combo(className, changes);

        const Map params = paramsOf(className, changes);
        const Layout layout = className == kLens ? Layout::OverImage : Layout::OnRay;
        // The list depends on the parameters and seeds alone, so this call returns the very
        // element the combination has just drawn.
        const LFSubElementScatter::SubElement e
            = LFSubElementScatter::subElements(LFEdition::nodes(), params, layout).first();
        Map sub = params;
        sub.insert("comboboxcurrentindex", layout == Layout::OnRay ? 0 : 2);
        sub.insert("scaleToSprite", e.scale);
        sub.insert("brightnessToSprite", e.brightness);
        sub.insert("r", e.r);
        sub.insert("hue", e.hue);
        sub.insert("blendOptionWithinOut", 1);
        // This comes after scaleToSprite is set, because some kinds multiply the scale already in
        // the map; for kind 3 the factor is 1.
        LFSubElementScatter::writeKindKeys(3, sub);
        Map group = groupMap();
        // The layouts carry the place differently. On the ray it is r, together with the group's
        // light. Over the image the element has its own point, handed over as if it were the light
        // source.
        if (layout == Layout::OverImage) {
            group.insert("x_01_lightSource", e.x);
            group.insert("y_01_lightSource", e.y);
        }
        const Map full
            = V2RenderToThePxlEleNode::get_params_fullForElement(LFEdition::nodes(), group, sub, 160.f, 120.f);
        TSFbo alone(flarenodetest::flat(160, 120, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        // Drawn on opaque black, the same start as option 0, in the linear mode.
        V2RenderGlowEdgeRing(LFEdition::nodes()).renderElementW4PtsRenderingArea(alone, full, 2);
        const cv::Mat sharp = alone.dataToMat(CV_32FC4);
        // 200 is the diagonal of the 160 x 120 buffer. A scale of 0.5 gives 0.009 * 0.5 * 200 =
        // 0.9.
        LFEdition::nodes().globalGaussianBlur(alone, 0.009f * full.value("scale").toFloat() * 200.f);
        // The blurred and the sharp picture must differ clearly, or the match below would also
        // hold without a blur.
        EXPECT_GT(gputest::maxDiff(drawn, sharp), 0.01) << "blurred at softness 0";
        EXPECT_LE(gputest::maxDiff(drawn, alone.dataToMat(CV_32FC4)), 1e-4);

        // The group's softness widens the one blur.
        EXPECT_GT(gputest::maxDiff(combo(className, changes, groupMap(0.3f)), drawn), 0.01);
    }
}

// ---- beside the layer library ----------------------------------------------------

namespace {

// The layer library's classes, registered by its plug-in through a QML
// import (once, for the process).
void loadLayerPlugin()
{
    static QQmlEngine* engine = nullptr;
    // The engine is kept for the rest of the process and not deleted, so the import runs a single
    // time.
    if (!engine) {
        engine = new QQmlEngine;
        engine->addImportPath(FLARE_QML_DIR);
        QQmlComponent component(engine);
        component.setData("import QtQml 2.2\nimport NELightFlare 1.0\nQtObject {}", QUrl());
        // The created object has no use of its own. Building it makes the engine load the import,
        // and with it the plug-in that registers the classes.
        delete component.create();
    }
}

// className with changes as the only child of a flare group over image, by
// this library's nodes (the group's steps by hand, in float) and by the
// layer library's layers.
cv::Mat byNodes(const char* className, const Map& changes, const cv::Mat& image)
{
    std::unique_ptr<TNodeWorker> group(TNodeFactory::createWorker("V2GroupRelativeToOnePxl", 0, 0));
    std::unique_ptr<TNode> groupNode(TNodeFactory::create("V2GroupRelativeToOnePxl"));
    Map groupParams = groupNode->params();
    // The light position has to be the same as in byLayers, or the two pictures could not be
    // compared.
    groupParams.insert("center", QPointF(0.3, 0.4));
    group->takeParams(groupParams);
    TNodeWorker* element = TNodeFactory::createWorker(className, 0, 0);
    element->takeParams(paramsOf(className, changes));
    group->setChildWorkers({element});
    // The float format keeps light above 1, which an 8 bit buffer would cut off.
    const TSFbo in(image, GL_RGBA32F);
    // A copy, so that writing the result leaves the input buffer as it was.
    TSFbo out = in.clone();
    TSFbo groupImage(in.size(), GL_RGBA32F);
    QList<const TNodeWorker*> workers;
    // The order matters: the group first prepares its own image, then the children draw into that
    // image with the input at hand, and postProc finally brings it together with the photo in out.
    group->doProc(groupImage);
    group->childrenProc(in, groupImage, workers);
    group->postProc(groupImage, out);
    return out.dataToMat(CV_32FC4);
}

cv::Mat byLayers(const char* className, const Map& changes, const cv::Mat& image)
{
    // This must come first, because TEFactory can create the layer classes by name only after the
    // plug-in has registered them.
    loadLayerPlugin();
    // Builds the description of one layer in the form procTree reads: class name, full parameters
    // with params laid over the defaults, the defaults themselves and the children's descriptions.
    const auto state = [](const QString& name, const Map& params, const QVariantList& children) {
        std::unique_ptr<TEBase> made(TEFactory::create(name));
        Map all = made->params();
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            all.insert(it.key(), it.value());
        return QVariantMap{{"className", name}, {"params", all}, {"defaultParams", made->defaultParams()},
                           {"_children_", children}};
    };
    const QVariantMap flare =
        state("V2GroupRelativeToOnePxl", {{"center", QPointF(0.3, 0.4)}}, {state(className, changes, {})});
    // The factory returns a more general pointer. The static cast is not checked at run time and
    // holds only for classes whose worker is a TTreeNodeWorker, such as this group.
    std::unique_ptr<TTreeNodeWorker> worker(
        static_cast<TTreeNodeWorker*>(TEFactory::createWorker("V2GroupRelativeToOnePxl", 0, 0)));
    const TSFbo in(image, GL_RGBA32F);
    TSFbo out = in;
    worker->procTree(flare, in, out);
    return out.dataToMat(CV_32FC4);
}

} // namespace

TEST_F(ComboRender, PolygonAndNorthStarKindsAsTheLayerLibraryDrawsThem)
{
    // Large enough for the layer group to draw at the photo's own size.
    cv::Mat photo;
    cv::resize(gputest::photo("astronaut.png", 4), photo, cv::Size(1600, 1600));
    for (const char* className : {kLens, kSpread}) {
        for (int kind : {1, 5}) {
            SCOPED_TRACE(testing::Message() << className << " kind " << kind);
            const Map changes{{kindKeyOf(className), kind}};
            // Drawn by the nodes first and checked for visible light, so that two untouched photos
            // cannot pass as a match.
            const cv::Mat nodes = byNodes(className, changes, photo);
            EXPECT_GT(gputest::maxDiff(nodes, photo), 0.05) << "the sub-elements show";
            // Wherever the light stays below white: the two groups treat
            // light beyond it differently.
            std::vector<cv::Mat> channels;
            cv::split(nodes, channels);
            // The comparison gives a mask of 8 bit values, 255 where the brightest channel is
            // below 0.98 and 0 elsewhere, which is why it is read as uchar below.
            const cv::Mat belowWhite = cv::max(cv::max(channels[0], channels[1]), channels[2]) < 0.98;
            cv::Mat diff;
            cv::absdiff(nodes, byLayers(className, changes, photo), diff);
            double worst = 0;
            for (int y = 0; y < diff.rows; ++y)
                for (int x = 0; x < diff.cols; ++x)
                    if (belowWhite.at<uchar>(y, x))
                        worst = std::max(worst, cv::norm(diff.at<cv::Vec4f>(y, x), cv::NORM_INF));
            // If nearly everything were masked out, worst would stay close to 0 and prove nothing;
            // more than half of the pixels must count.
            EXPECT_GT(cv::countNonZero(belowWhite), diff.rows * diff.cols / 2) << "most of the picture compared";
            EXPECT_LE(worst, 2e-3);
        }
    }
}

// ---- both combinations in a flare tree ----------------------------------------------

namespace {

// Off centre, so that the ray has a length and a direction, yet near enough for the point at four
// times the distance to fall inside the photo.
const QPointF kLight(0.4, 0.45);

QPointF addedCentroid(const cv::Mat& out, const cv::Mat& photo)
{
    cv::Mat diff = out - photo, sum;
    cv::transform(diff, sum, cv::Matx13f(1, 1, 1));
    // Subtracting 0.01 and cutting at 0 drops faint differences spread over the picture, which
    // would pull the centroid towards the middle.
    const cv::Moments m = cv::moments(cv::max(sum - 0.01, 0.0));
    // Moments count pixels by index, while a pixel's middle lies half a pixel further, hence the
    // 0.5. Without any added light the result is (-1, -1), which lies outside the picture and
    // fails the check.
    return m.m00 > 0 ? QPointF(m.m10 / m.m00 + 0.5, m.m01 / m.m00 + 0.5) : QPointF(-1, -1);
}

// Runs the combinations through the whole tree on the server instead of calling their renderers,
// so presets, group and elements have to work together.
class ComboTree : public effecttest::ServerTest
{
protected:
    static void keep(const cv::Mat& out, const std::string& name)
    {
        cv::Mat bgr;
        // imwrite expects blue first, while the renders are RGB. The conversion to 8 bits limits
        // light above 1 to 255, so the kept picture is for looking at, not for measuring.
        cv::cvtColor(out, bgr, cv::COLOR_RGB2BGR);
        bgr.convertTo(bgr, CV_8U, 255.0);
        EXPECT_TRUE(cv::imwrite(std::string(NLF_ARTEFACT_DIR) + "/" + name, bgr));
    }
};

} // namespace

TEST_F(ComboTree, BothCombinationsOnTwoPhotos)
{
    using flarenodetest::elementPreset;
    for (const char* name : {"astronaut.png", "rocket.jpg"}) {
        SCOPED_TRACE(name);
        const cv::Mat photo = gputest::photo(name);
        flarenodetest::FlareTreeOnServer tree(*m_server);
        const QVariantMap groupParams{{"center", kLight}};

        // Both combinations sit in one group, so the second draws after the first and must not
        // disturb its light.
        tree.build(flarenodetest::groupPreset(groupParams, {elementPreset(kLens, {{"count", 30.f}}),
                                                            elementPreset(kSpread, {{"spreadcomboboxcurrentindex", 5}})}));
        const cv::Mat first = tree.render(photo);
        ASSERT_FALSE(first.empty());
        EXPECT_GT(gputest::maxDiff(first, photo), 0.1) << "light added";
        // The same tree renders twice, so state left behind by the first run would show up here.
        EXPECT_EQ(gputest::maxDiff(tree.render(photo), first), 0.0) << "two renders alike";
        // The part before the dot names the result, for example combos_astronaut.png for
        // astronaut.png.
        keep(first, "combos_" + std::string(name).substr(0, std::string(name).find('.')) + ".png");

        // Every spread sub-element at r -2: 4 light-to-centre distances from
        // the light, through the centre.
        tree.build(flarenodetest::groupPreset(groupParams, {elementPreset(kSpread, {{"r_closetElement", 1.f}, {"averageScale", 0.05f}})}));
        const QPointF centroid = addedCentroid(tree.render(photo), photo);
        const QPointF light(kLight.x() * photo.cols, kLight.y() * photo.rows);
        const QPointF middle(photo.cols / 2.0, photo.rows / 2.0);
        // With the light at (0.4, 0.45) the way to the centre is (0.1, 0.05) of the picture's
        // size. Four times that added to the light gives (0.8, 0.65), well inside the photo.
        const QPointF expected = light + 4.0 * (middle - light);
        EXPECT_NEAR(centroid.x(), expected.x(), 2.0);
        EXPECT_NEAR(centroid.y(), expected.y(), 2.0);
    }
}
