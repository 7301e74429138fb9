// The smooth streak, the edge ring, the sharp streak with bump and the two
// streak combos on llvmpipe: the stripe's squeeze and tail, the ring table
// and its bands against a CPU port, the streak-with-bump sum, each combo
// kind against the renderer it stands for, and indices outside the list.
#include "DiscRenderSupport.h"
#include "GAnamorphicLineFlareType1Worker.h"
#include "GAnamorphicLineFlareType2.h"
#include "GAnamorphicLineFlareType2Worker.h"
#include "GGlowDiscFadingStripe.h"
#include "GGlowDiscFadingStripeWorker.h"
#include "GGlowDiscFadingWorker.h"
#include "GGlowEdgeRing.h"
#include "GGlowEdgeRingWorker.h"
#include "GGroupOnRay.h"
#include "GStarBurst12Worker.h"
#include "GStreakBumpCombo.h"
#include "GStreakCombo.h"
#include "GTriangleTwoSpikeWorker.h"
#include "V2RenderGlowEdgeRing.h"

#include <gtest/gtest.h>

using namespace discrender;

namespace {

// Height over width of a placed element quad in pixels of a w x h image.
double quadHeightOverWidth(const QVariantMap& placed, int w, int h)
{
    // The list is flat, x then y for corner after corner, in coordinates that run from -1 to 1, so
    // half the image size turns them into pixels. On a 320 wide image an x distance of 1 is 160
    // pixels. Corner 1 lies across from corner 0 and corner 2 above it; corner 3 is not needed.
    const QVariantList q = placed.value("points4_QList_afterTransform").toList();
    const auto corner = [&](int i) { return QPointF(q[2 * i].toDouble() * w / 2, q[2 * i + 1].toDouble() * h / 2); };
    const QPointF across = corner(1) - corner(0), up = corner(2) - corner(0);
    return std::hypot(up.x(), up.y()) / std::hypot(across.x(), across.y());
}

// The edge ring's lightness at radius r of the element.
double edgeRingLightness(const QVector<float>& radii, double r)
{
    const double rMax = radii[0];
    if (r > rMax)
        return 0;
    // The radii descend, so the first one smaller than r names the band: an odd index is bright,
    // an even one dark. When none is smaller, r lies inside the innermost radius and bright stays
    // true. With radii 0.5, 0.46, 0.42, r 0.48 stops at index 1 and is bright, r 0.44 stops at
    // index 2 and is dark.
    bool bright = true;
    for (int i = 0; i < radii.size(); ++i)
        if (r > radii[i]) {
            bright = i % 2 == 1;
            break;
        }
    // Lightness starts at 0.25 in the centre and runs towards 0.5 or 0.05 at the rim. At r 0.48 of
    // 0.5 in a bright band this is 0.25 + 0.96 * 0.25 = 0.49.
    return 0.25 + (r / rMax) * ((bright ? 0.5 : 0.05) - 0.25);
}

// Colour added, alpha the larger.
cv::Mat addedLight(const cv::Mat& a, const cv::Mat& b)
{
    // The matrix sum adds alpha as well, giving 2 for two opaque images, so the loop puts the
    // larger alpha back.
    cv::Mat sum = a + b;
    for (int y = 0; y < sum.rows; ++y)
        for (int x = 0; x < sum.cols; ++x)
            sum.at<cv::Vec4f>(y, x)[3] = std::max(a.at<cv::Vec4f>(y, x)[3], b.at<cv::Vec4f>(y, x)[3]);
    return sum;
}

// Width and height differ on purpose for the ratios measured below: in a square buffer, mixing up
// normalised and pixel proportions would go unnoticed.
constexpr int kW = 320, kH = 200;

// Two routes to the same picture: drawn goes through a node's parameters and its worker,
// placedRender calls one bare renderer on a hand-made map. The tests set the first against the
// second.
class StreakRender : public DiscRender
{
protected:
    // The node's worker drawing over a coloured kW x kH buffer.
    cv::Mat drawn(TNode& n, const QVariantMap& extra = {})
    {
        const std::unique_ptr<TNodeWorker> worker = flarenodetest::workersFor(n);
        QVariantMap map = n.params();
        // QMap insert replaces an existing key, so extra wins over the node's own values.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            map.insert(it.key(), it.value());
        worker->takeParams(map);
        // The callback ignores the map it is given, because the worker took its parameters above.
        return render([&](TSFbo& buffer, Map) { return worker->doProc(buffer); }, {}, nullptr, kW, kH);
    }

    // renderer over map placed as a parentless element of a kW x kH buffer.
    cv::Mat placedRender(const Renderer& renderer, const QVariantMap& map)
    {
        return render(renderer, GLightFlareEleNodeWorker::withPlacement(standaloneSprite(kW, kH), map), nullptr, kW, kH);
    }
};

} // namespace

TEST_F(StreakRender, SmoothStreakIsASqueezedFadingDiscWithItsOwnTail)
{
    GGlowDiscFadingStripe stripe;
    const QVariantMap sprite = standaloneSprite(kW, kH);
    // Aspect 0 still gives a stripe about 18 times wider than high, from the squeeze stripeMap
    // builds in. Aspect 1 turns it upright, 5.67 times higher than wide. The tolerance is
    // relative, 1 percent of each value.
    for (const auto& c : {std::make_pair(0.f, 0.0567), std::make_pair(1.f, 5.67)}) {
        SCOPED_TRACE(c.first);
        QVariantMap params = stripe.params();
        params.insert("aspectRatio", c.first);
        const QVariantMap placed = GLightFlareEleNodeWorker::withPlacement(sprite, GGlowDiscFadingStripeWorker::stripeMap(params));
        EXPECT_NEAR(quadHeightOverWidth(placed, kW, kH), c.second, c.second * 0.01);
    }

    // The node's own tail (2, 25) and a tail from the centre for rCenter 0.
    for (float rCenter : {0.01f, 0.f}) {
        SCOPED_TRACE(rCenter);
        const Map map = placedMap("GGlowDiscFadingStripe", {{"rCenter", rCenter}});
        EXPECT_EQ(mapFloat(map, "kl_lastSegment"), 2.f);
        EXPECT_EQ(mapFloat(map, "kq_lastSegment"), 25.f);
        const cv::Mat out = render(GGlowDiscFadingWorker::render, map);
        expectAlongAxis(out, discReference(withProfile(map, fadingProfile(rCenter))), true, true);
        // Falling brightness 20 pixels from the centre shows that the tail really fades for both
        // values of rCenter, whatever the reference says.
        EXPECT_LT(pixel(out, kSide / 2 + 20, kSide / 2)[0], pixel(out, kSide / 2, kSide / 2)[0]);
    }

    const cv::Mat out = drawn(stripe);
    const QSize extent = litExtent(out);
    EXPECT_GT(extent.width(), 8 * extent.height()) << "a thin horizontal stripe";
}

TEST(EdgeRingTable, RadiiFromWidthAndCount)
{
    // The expected sizes are odd: the rim at 0.5, then two radii for each bright and dark pair.
    // The defaults ask for 4 pairs, but the fourth would end at 0.5 - 8 * 0.04 = 0.18, and the
    // table expects three, ending at 0.26. The count 1e30 does not fit an int and must still come
    // out as the cap of 13.
    const struct Case
    {
        const char* what;
        float width, count;
        int radii;
    } cases[] = {
        {"defaults", 0.04f, 4.f, 7},
        {"too wide for a ring: one disc", 0.2f, 4.f, 1},
        {"2.5 rounds to 3 pairs", 0.04f, 2.5f, 7},
        {"2.4 rounds to 2", 0.04f, 2.4f, 5},
        {"ten rings capped at 13 radii", 0.01f, 10.f, 13},
        {"width 0", 0.f, 4.f, 1},
        {"negative width", -0.05f, 4.f, 1},
        {"count rounding below 0", 0.04f, -0.6f, 1},
        {"huge count on a tiny width, bounded first", 1e-30f, 1e30f, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The comparison below is exact, so the radii have to be worked out as index times width
        // from the rim; subtracting the width again and again could round differently.
        const QVector<float> radii = V2RenderGlowEdgeRing::ringRadii(c.width, c.count);
        ASSERT_EQ(radii.size(), c.radii);
        for (int i = 0; i < radii.size(); ++i)
            EXPECT_EQ(radii[i], 0.5f - float(i) * c.width);
    }
    const QVector<float> defaults = V2RenderGlowEdgeRing::ringRadii(0.04f, 4.f);
    EXPECT_FLOAT_EQ(defaults.back(), 0.26f);
}

TEST_F(StreakRender, EdgeRingBandsAlongTheRadius)
{
    // The three maps cover the node's own rings, a single disc without rings (width 0.2) and two
    // pairs with radii 0.5, 0.47, 0.44, 0.41 and 0.38.
    for (const Map& changes : {Map{}, Map{{"ringWidth", 0.2f}}, Map{{"ringWidth", 0.03f}, {"ringNum", 2.f}}}) {
        SCOPED_TRACE(mapFloat(changes, "ringWidth"));
        const Map map = placedMap("GGlowEdgeRing", changes);
        // The reference takes its radii from the same table function as the renderer, so this test
        // checks the drawn bands; the table itself is covered by EdgeRingTable.
        const QVector<float> radii = V2RenderGlowEdgeRing::ringRadii(mapFloat(map, "ringWidth"), mapFloat(map, "ringNum"));
        const cv::Mat out = render(GGlowEdgeRingWorker::render, map);
        const auto level = [&](double x, double y) { return edgeRingLightness(radii, std::hypot(x, y)); };
        expectAlongAxis(out, level, true, true);
        expectAlongAxis(out, level, true, false);
    }
}

TEST_F(StreakRender, LargeEdgeRingIsDrawnReducedAndReturnedAtEntrySize)
{
    constexpr int side = 1000;
    const Map map = placedMap("GGlowEdgeRing", {}, side, side);
    const cv::Mat out = render(GGlowEdgeRingWorker::render, map, nullptr, side, side);
    ASSERT_EQ(out.cols, side);
    EXPECT_NEAR(pixel(out, side / 2, side / 2)[0], srgbToLinear(0.25), 5e-3) << "the bright centre";
    // Radius 0.48 is the middle of the outermost band, 0.46 to 0.5, where neither edge is near.
    // Element radius 1 is kQuad * side / 2 pixels from the centre.
    const int rim = side / 2 + int(0.48 * kQuad * side / 2);
    EXPECT_NEAR(pixel(out, rim, side / 2)[0], srgbToLinear(0.25 + 0.96 * 0.25), 2e-2) << "the bright rim band";
}

TEST_F(StreakRender, SharpStreakWithBumpIsTheSumOfItsTwoShapes)
{
    GAnamorphicLineFlareType2 node;
    const QVariantMap sprite = standaloneSprite(kW, kH);
    // Even at the node's defaults the two shapes carry different built-in squeezes, -0.5 for the
    // bump and -0.4 for the streak, so each needs its own map.
    const QVariantMap bump = GAnamorphicLineFlareType2Worker::bumpMap(node.params());
    EXPECT_FLOAT_EQ(bump.value("scaleToSprite").toFloat(), 0.1f);
    EXPECT_NEAR(bump.value("aspectRatio").toFloat(), -0.5f, 1e-5);
    EXPECT_NEAR(GTriangleTwoSpikeWorker::sharpStreakMap(node.params()).value("aspectRatio").toFloat(), -0.4f, 1e-5);

    // Softness, hue and saturation are set so that the sum is also checked with a blurred and
    // tinted picture.
    node.setgaussianSigmaRelative(0.1f);
    node.sethue(0.6f);
    node.setsaturation(0.5f);
    const QVariantMap params = node.params();
    // The two shapes are rendered into separate buffers and added on the CPU; the worker has to
    // reach the same sum in one buffer, up to float rounding.
    const cv::Mat streak = placedRender(GTriangleTwoSpikeWorker::render, GTriangleTwoSpikeWorker::sharpStreakMap(params));
    const cv::Mat disc = placedRender(GGlowDiscFadingWorker::render, GAnamorphicLineFlareType2Worker::bumpMap(params));
    const cv::Mat both = drawn(node);
    EXPECT_LT(gputest::maxDiff(both, addedLight(streak, disc)), 1e-4);
    // Without a visible bump the comparison above would also hold for a worker that draws the
    // streak alone.
    EXPECT_GT(lit(disc), 0.05);

    node.setscaleToSpriteBump(0.f);
    // An exact match: at bump scale 0 not even a faint disc or a rounding step may be left over.
    EXPECT_EQ(gputest::maxDiff(drawn(node), streak), 0.0) << "no bump";
}

TEST_F(StreakRender, StreakComboKinds)
{
    GStreakCombo combo;
    // The values 7 and 30 differ from the tail (2, 25) of the plain stripe node, so a combo that
    // fell back on that tail would not match.
    combo.setkl(7.f);
    combo.setkq(30.f);
    const QVariantMap params = combo.params();

    QVariantMap smooth = params;
    // Kind 0 takes a fixed centre radius and squeeze, while the combo's kl and kq become the tail
    // of the last segment.
    smooth.insert("rCenter", 0.01f);
    smooth.insert("kl_lastSegment", 7.f);
    smooth.insert("kq_lastSegment", 30.f);
    smooth.insert("aspectRatio", LightFlare::squeezeAspect(0.f, -0.7f));
    EXPECT_EQ(gputest::maxDiff(drawn(combo), placedRender(GGlowDiscFadingWorker::render, smooth)), 0.0);

    QVariantMap sharp = params;
    // Kind 1 has fixed triangle widths and a weaker squeeze, -0.4 against -0.7.
    sharp.insert("aTriangleAt1", 0.06f);
    sharp.insert("aTriangleAt0", 0.95f);
    sharp.insert("bTriangleAt1", 0.01f);
    sharp.insert("aspectRatio", LightFlare::squeezeAspect(0.f, -0.4f));
    combo.setcomboboxcurrentindex(1);
    const cv::Mat sharpDrawn = drawn(combo);
    EXPECT_EQ(gputest::maxDiff(sharpDrawn, placedRender(GTriangleTwoSpikeWorker::render, sharp)), 0.0);
    EXPECT_GT(lit(sharpDrawn), 0.1);

    QVariantMap tilted = params;
    tilted.insert("aspectRatio", 0.5f);
    // An aspect of 0.5 does not outweigh the built-in squeeze: the combined value stays negative,
    // still a lying stripe.
    EXPECT_NEAR(GGlowDiscFadingStripeWorker::stripeMap(tilted).value("aspectRatio").toFloat(), -0.507f, 1e-3);
}

TEST_F(StreakRender, StreakBumpComboKinds)
{
    GStreakBumpCombo combo;
    const QVariantMap sprite = standaloneSprite(kW, kH);
    // In kind 0 the bump scale serves as the gap between sub-rays: starBurstMap turns 0 into 4 and
    // 1 into 12.
    for (const auto& c : {std::make_pair(0.f, 4.f), std::make_pair(1.f, 12.f)}) {
        SCOPED_TRACE(c.first);
        combo.setscaleToSpriteBump(c.first);
        QVariantMap smooth = combo.params();
        smooth.insert("angleGap_subRays", c.first);
        smooth.insert("a", 0.1f);
        smooth.insert("b", 0.12f);
        smooth.insert("fanWidth", 1.f);
        const QVariantMap starMap = GAnamorphicLineFlareType1Worker::starBurstMap(smooth, sprite);
        EXPECT_EQ(starMap.value("angleGap_subRays").toFloat(), c.second);
        // starBurstMap was given the sprite and has placed the element already, so the map goes
        // straight to render instead of placedRender.
        const cv::Mat expected = render(GStarBurst12Worker::render, starMap, nullptr, kW, kH);
        EXPECT_EQ(gputest::maxDiff(drawn(combo), expected), 0.0);
    }

    combo.setcomboboxcurrentindex(1);
    combo.setscaleToSpriteBump(0.5f);
    QVariantMap sharp = combo.params();
    // Kind 1 has its own fixed bump shape. The values passed as extra below contradict these
    // three, so reading them from the map would change the picture.
    sharp.insert("aspectRatioBump", -0.5f);
    sharp.insert("kl", 4.5f);
    sharp.insert("kq", 2.f);
    const cv::Mat expected = render(
        [&](TSFbo& buffer, Map) { return GAnamorphicLineFlareType2Worker::render(buffer, sharp, sprite); }, {}, nullptr,
        kW, kH);
    EXPECT_EQ(gputest::maxDiff(drawn(combo, {{"kl", 0.5f}, {"kq", 150.f}, {"aspectRatioBump", 0.9f}}), expected), 0.0)
        << "the map's kl, kq and bump aspect are not read";
    // Two black pictures would also be equal, so the reference must show light.
    EXPECT_GT(lit(expected), 0.1);
}

TEST_F(StreakRender, ComboIndexOutsideTheListDrawsNoLight)
{
    const cv::Mat photo = gputest::photo("coffee.png", 4);
    const auto pass = [&](TNode* element) {
        GGroupOnRay group;
        if (element)
            group.adoptChild(element);
        // Starting from a non-empty text proves that runPass cleared it, not that it left it
        // alone.
        QString error = "unset";
        const cv::Mat out = flarenodetest::runPass(group, photo, &error);
        EXPECT_EQ(error, QString());
        expectDefaultBlendState();
        return out;
    };
    // The comparison is with an empty group, not with the photo, so whatever the group itself does
    // to the picture cancels out.
    const cv::Mat emptyGroup = pass(nullptr);
    // The combos have kinds 0 and 1, so 2 is the first index past the end, -1 lies below the list
    // and 5 well beyond it.
    for (int index : {2, -1, 5}) {
        SCOPED_TRACE(index);
        auto* streak = new GStreakCombo;
        streak->setcomboboxcurrentindex(index);
        EXPECT_EQ(gputest::maxDiff(pass(streak), emptyGroup), 0.0);
        auto* bump = new GStreakBumpCombo;
        bump->setcomboboxcurrentindex(index);
        EXPECT_EQ(gputest::maxDiff(pass(bump), emptyGroup), 0.0);

        GStreakCombo alone;
        alone.setcomboboxcurrentindex(index);
        // Drawn alone, the coloured start buffer must come back as opaque black, not be left as it
        // was.
        const cv::Mat black = drawn(alone);
        EXPECT_EQ(lit(black), 0.0);
        EXPECT_EQ(pixel(black, 3, 3)[3], 1.f);
    }
}
