// The spread and lens-texture layers: their seeded sub-element lists, and
// their pictures through a flare group and through the renderers.
#include "FlareTestSupport.h"
#include "LFSubElementScatter.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2RenderSpreadOnRayCombo.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

using flaretest::layerState;
using LFSubElementScatter::Layout;
using LFSubElementScatter::Map;

// The baseline for the list tests and for the direct renderer calls. Changes are inserted last, so
// they replace baseline values or add keys.
Map layout(const Map& changes)
{
    Map m{{"count", 10.f},         {"averageScale", 0.15f}, {"srandSeedForR", 1.f}, {"srandSeedForHue", 1.f},
          {"brightness", 0.5f},    {"r_closetElement", 0.1f}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// The floats are compared exactly on purpose: the same seed has to reproduce the same element, not
// a close one.
bool sameElement(const LFSubElementScatter::SubElement& a, const LFSubElementScatter::SubElement& b)
{
    return a.x == b.x && a.y == b.y && a.r == b.r && a.scale == b.scale && a.hue == b.hue
           && a.brightness == b.brightness;
}

TEST(FlareSpreadLists, CountsSeedsAndRanges)
{
    for (Layout l : {Layout::OnRay, Layout::OverImage}) {
        // A fractional count is rounded up, so 2.5 gives 3 elements; zero and negative counts give
        // an empty list.
        const struct
        {
            float count;
            int n;
        } counts[] = {{10.f, 10}, {2.5f, 3}, {0.f, 0}, {-1.f, 0}};
        for (const auto& c : counts)
            EXPECT_EQ(LFSubElementScatter::subElements(LFEdition::layers(), layout({{"count", c.count}}), l).size(),
                      c.n)
                << c.count;

        // Raising the count must only append. If the number of elements influenced the order of
        // the random draws, the first five would change as soon as a sixth is added.
        const auto five = LFSubElementScatter::subElements(LFEdition::layers(), layout({{"count", 5.f}}), l);
        const auto six = LFSubElementScatter::subElements(LFEdition::layers(), layout({{"count", 6.f}}), l);
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(sameElement(five[k], six[k])) << k;

        // Seeds are truncated toward zero, so 1.9 acts as 1 and -1.9 as -1. The negative case
        // tells truncation from rounding down, which would give -2.
        for (float seed : {1.f, -1.f}) {
            const auto whole
                = LFSubElementScatter::subElements(LFEdition::layers(), layout({{"srandSeedForR", seed}}), l);
            const auto fraction
                = LFSubElementScatter::subElements(LFEdition::layers(), layout({{"srandSeedForR", seed * 1.9f}}), l);
            for (int k = 0; k < 10; ++k)
                EXPECT_TRUE(sameElement(whole[k], fraction[k])) << seed << " " << k;
        }

        // The two seeds drive separate properties. A new hue seed must leave the scales alone, and
        // a new place seed must leave hue and brightness alone.
        const auto base = LFSubElementScatter::subElements(LFEdition::layers(), layout({}), l);
        const auto newHues
            = LFSubElementScatter::subElements(LFEdition::layers(), layout({{"srandSeedForHue", 7.f}}), l);
        const auto newPlaces
            = LFSubElementScatter::subElements(LFEdition::layers(), layout({{"srandSeedForR", 7.f}}), l);
        int hueChanges = 0;
        for (int k = 0; k < 10; ++k) {
            // The comparison adds 1 for each changed hue. More than half have to change, which
            // leaves room for a chance match.
            hueChanges += base[k].hue != newHues[k].hue;
            EXPECT_EQ(base[k].scale, newHues[k].scale);
            EXPECT_EQ(base[k].hue, newPlaces[k].hue);
            EXPECT_EQ(base[k].brightness, newPlaces[k].brightness);
            // The scale varies between half and one and a half times averageScale: 0.15 gives
            // 0.075 to 0.225. Brightness runs from the given 0.5 up to 0.6.
            EXPECT_GE(base[k].scale, 0.075f);
            EXPECT_LE(base[k].scale, 0.225f);
            EXPECT_GE(base[k].brightness, 0.5f);
            EXPECT_LE(base[k].brightness, 0.6f);
            // Only the ray layout is held to a range of r. Its near end is twice r_closetElement
            // with a minus sign, 2 x 0.1 = 0.2, and its far end is -2.
            if (l == Layout::OnRay) {
                EXPECT_LE(base[k].r, -0.2f);
                EXPECT_GE(base[k].r, -2.f);
            }
        }
        EXPECT_GT(hueChanges, 5);
    }
}

TEST(FlareSpreadLists, KindTable)
{
    // Kinds 0 to 3 keep the scale, kind 4 enlarges it by 4 / 3 and kind 5 by 5 / 3, so 0.3 becomes
    // 0.4 and 0.5. An index outside the table leaves the scale untouched and has no renderer, so
    // callers have to expect a null pointer.
    const struct
    {
        int kind;
        bool drawn;
        double scale;
    } kinds[] = {{0, true, 0.3}, {1, true, 0.3},         {2, true, 0.3}, {3, true, 0.3},
                 {4, true, 0.4}, {5, true, 0.3 * 5 / 3}, {-1, false, 0.3}, {9, false, 0.3}};
    for (const auto& c : kinds) {
        Map element{{"scaleToSprite", 0.3f}};
        LFSubElementScatter::writeKindKeys(c.kind, element);
        EXPECT_NEAR(element.value("scaleToSprite").toDouble(), c.scale, 1e-6) << c.kind;
        EXPECT_EQ(LFSubElementScatter::kindRenderer(LFEdition::layers(), c.kind) != nullptr, c.drawn) << c.kind;
    }
}

// ---- pictures -------------------------------------------------------------------

class FlareSpreads : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        flaretest::registerLayers();
    }

    // A flare with its light at (0.6, 0.4).
    static QVariantMap flare(const QVariantList& children)
    {
        return layerState("V2GroupRelativeToOnePxl", {{"center", QPointF(0.6, 0.4)}}, children);
    }

    // Wraps the layer in a flare before running it, so the light position comes from the parent
    // group and not from the layer.
    cv::Mat run(const QVariantMap& layer, const cv::Mat& under)
    {
        return flaretest::FlareRunner(flare({layer})).run(under);
    }

    // The light over black, as the mean of the channels.
    cv::Mat light(const QVariantMap& layer)
    {
        std::vector<cv::Mat> ch;
        cv::split(run(layer, m_dark), ch);
        // The fourth channel is left out: the black image has alpha 1, which would lift the mean
        // everywhere.
        return (ch[0] + ch[1] + ch[2]) / 3.0;
    }

    // Centroids of the lit blobs.
    static std::vector<cv::Point2d> blobs(const cv::Mat& light)
    {
        cv::Mat mask = light > 0.02, labels, stats, centroids;
        const int n = cv::connectedComponentsWithStats(mask, labels, stats, centroids);
        std::vector<cv::Point2d> points;
        // Label 0 is the background, so the blobs start at 1. Elements that touch share a label,
        // so there can be fewer points than elements.
        for (int k = 1; k < n; ++k)
            points.emplace_back(centroids.at<double>(k, 0), centroids.at<double>(k, 1));
        return points;
    }

    // Members are initialised in the order of declaration, and m_dark takes its size from m_photo,
    // so m_photo has to stay first.
    cv::Mat m_photo = gputest::photo("coffee.png", 4);
    cv::Mat m_dark = flaretest::flat(m_photo.cols, m_photo.rows, cv::Scalar(0, 0, 0, 1));
};

TEST_F(FlareSpreads, SameParametersSameImageAndOneMoreElementChangesOnlyItsPlace)
{
    for (const char* cls : {"V2SpreadCombo", "V2LensTextureCombo"}) {
        SCOPED_TRACE(cls);
        const QVariantMap five = layerState(cls, {{"count", 5.f}, {"averageScale", 0.04f}});
        const cv::Mat first = run(five, m_photo);
        ASSERT_TRUE(cv::checkRange(first));
        EXPECT_GT(gputest::maxDiff(first, m_photo), 0.05);
        // A repeated run has to match exactly, with no tolerance, and so does a run whose seeds of
        // 1.9 truncate to 1.
        EXPECT_EQ(gputest::maxDiff(run(five, m_photo), first), 0.0);
        EXPECT_EQ(gputest::maxDiff(run(layerState(cls, {{"count", 5.f}, {"averageScale", 0.04f},
                                                        {"srandSeedForR", 1.9f}, {"srandSeedForHue", 1.9f}}),
                                       m_photo),
                                   first),
                  0.0);

        const cv::Mat six = run(layerState(cls, {{"count", 6.f}, {"averageScale", 0.04f}}), m_photo);
        // The sixth element is recomputed from layout() and not read from the layer, so the check
        // holds only while the baseline's placement values equal the layer's defaults.
        const Map params = layout({{"count", 6.f}, {"averageScale", 0.04f}});
        const auto added = LFSubElementScatter::subElements(LFEdition::layers(), params,
                                                            QByteArray(cls) == "V2SpreadCombo" ? Layout::OnRay
                                                                                               : Layout::OverImage)[5];
        const cv::Point2d light(0.6 * m_photo.cols, 0.4 * m_photo.rows);
        const cv::Point2d centre(0.5 * m_photo.cols, 0.5 * m_photo.rows);
        // On the ray the place is light + 2r (light - centre): r = -0.5 is the image centre and r
        // = -1 the mirror point (0.4, 0.6). The lens texture stores its places directly as
        // fractions of the image.
        const cv::Point2d at = QByteArray(cls) == "V2SpreadCombo"
                                   ? light + 2.0 * added.r * (light - centre)
                                   : cv::Point2d(added.x * m_photo.cols, added.y * m_photo.rows);
        // scale x D is the full side of the element. The corners of a square are 0.71 of its side
        // from the centre, so this radius covers it at any rotation, with 2 pixels to spare.
        const double reach = added.scale * LightFlare::determineImageReferenceLength(m_photo.cols, m_photo.rows) + 2;
        cv::Mat changed;
        // The comparison yields a four-channel mask, while findNonZero needs one channel. The grey
        // conversion keeps a change in a single colour visible: blue alone still gives about 0.114
        // x 255 = 29.
        cv::cvtColor(cv::abs(six - first) > 1e-3, changed, cv::COLOR_RGBA2GRAY);
        std::vector<cv::Point> where;
        cv::findNonZero(changed, where);
        EXPECT_FALSE(where.empty());
        for (const cv::Point& p : where)
            ASSERT_LT(cv::norm(cv::Point2d(p) - at), reach) << p;
    }
}

TEST_F(FlareSpreads, SpreadLiesOnTheFlareAxisBeyondTheCentre)
{
    const cv::Point2d source(0.6 * m_photo.cols, 0.4 * m_photo.rows);
    const cv::Point2d axis = cv::Point2d(0.5 * m_photo.cols, 0.5 * m_photo.rows) - source;
    const auto points = blobs(light(layerState(
        "V2SpreadCombo", {{"count", 8.f}, {"averageScale", 0.02f}, {"r_closetElement", 0.25f}})));
    // Only two blobs are required of the eight elements, since some may merge or fall outside the
    // image.
    ASSERT_GE(points.size(), 2u);
    for (const cv::Point2d& p : points) {
        const cv::Point2d d = p - source;
        // The cross product over the axis length is the distance from the axis line in pixels. The
        // dot product below is the position along it, 0 at the light and 1 at the image centre.
        // r_closetElement 0.25 starts the spread at r = -0.5, exactly the centre, and 0.95 leaves
        // some slack for the centroids.
        EXPECT_LT(std::fabs(d.x * axis.y - d.y * axis.x) / cv::norm(axis), 2.0) << p;
        EXPECT_GT(d.dot(axis) / axis.dot(axis), 0.95) << p;
    }
}

TEST_F(FlareSpreads, LensTextureCoversTheImage)
{
    const auto points = blobs(light(layerState("V2LensTextureCombo", {{"count", 40.f}, {"averageScale", 0.02f}})));
    int quarters[4] = {};
    // The two comparisons form an index from 0 to 3: right adds 1 and bottom adds 2.
    for (const cv::Point2d& p : points)
        ++quarters[(p.x > 0.5 * m_photo.cols) + 2 * (p.y > 0.5 * m_photo.rows)];
    for (int q : quarters)
        EXPECT_GE(q, 3);
}

TEST_F(FlareSpreads, BlendOptionsAndEmptyLists)
{
    const cv::Mat under = m_photo.clone();
    // An alpha of 0.25 makes it visible whether a drawing rewrites the alpha channel or leaves it
    // alone.
    under.forEach<cv::Vec4f>([](cv::Vec4f& p, const int*) { p[3] = 0.25f; });
    const Map group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    const auto draw = [&](const Map& changes) {
        TSFbo image(under, GL_RGBA32F);
        Map params = layout({{"spreadcomboboxcurrentindex", 0}, {"averageScale", 0.05f}});
        for (auto it = changes.begin(); it != changes.end(); ++it)
            params.insert(it.key(), it.value());
        V2RenderSpreadOnRayCombo spread(LFEdition::layers());
        EXPECT_EQ(spread.renderElementFast(image, params, group, 9000000.f), "");
        return image.dataToMat(CV_32FC4);
    };
    const auto colours = [](const cv::Mat& m) {
        std::vector<cv::Mat> ch;
        cv::split(m, ch);
        // Drops alpha, so that colour and alpha can be held to different rules.
        ch.pop_back();
        cv::Mat rgb;
        cv::merge(ch, rgb);
        return rgb;
    };
    const auto alpha = [](const cv::Mat& m) {
        cv::Mat a;
        cv::extractChannel(m, a, 3);
        return a;
    };
    const cv::Mat ones(under.size(), CV_32F, cv::Scalar(1));

    const cv::Mat added = draw({});
    const cv::Mat kept = draw({{"blendOptionWithinOut", 2}});
    EXPECT_GT(gputest::maxDiff(colours(added), colours(under)), 0.05);
    cv::Mat sum = colours(added), maximum = colours(kept);
    // Subtracting the image underneath from the added result recovers the light itself. Option 2
    // must then equal the brighter of that light and the image at each pixel.
    cv::Mat drawn = sum - colours(under);
    EXPECT_LT(gputest::maxDiff(maximum, cv::max(colours(under), drawn)), 1e-4);
    EXPECT_EQ(gputest::maxDiff(alpha(kept), ones), 0.0);

    // With no elements or an unknown kind the colours stay, but the alpha still becomes 1, because
    // the empty drawing is blended all the same. Options 0 and 3 below skip that step and leave
    // the alpha at 0.25 too.
    for (const Map& none : {Map{{"count", 0.f}}, Map{{"spreadcomboboxcurrentindex", 9}}}) {
        const cv::Mat result = draw(none);
        EXPECT_LT(gputest::maxDiff(colours(result), colours(under)), 1e-6);
        EXPECT_EQ(gputest::maxDiff(alpha(result), ones), 0.0);
    }
    for (int untouched : {0, 3})
        EXPECT_EQ(gputest::maxDiff(draw({{"blendOptionWithinOut", untouched}}), under), 0.0) << untouched;

    TSFbo empty;
    V2RenderSpreadOnRayCombo spread(LFEdition::layers());
    // An empty buffer is reported through the returned text, so callers have to look at it.
    EXPECT_EQ(spread.renderElementFast(empty, layout({}), group, 9000000.f), "inOut is empty");
}

TEST_F(FlareSpreads, EdgeRingsAreBlurredWithoutSoftness)
{
    // One edge-ring sub-element through the spread, against the same element
    // drawn alone: the light is kept, the band edges are softened.
    const Map params = layout({{"count", 1.f}, {"averageScale", 0.4f}, {"spreadcomboboxcurrentindex", 3},
                               {"gaussianSigmaRelative", 0.f}});
    Map group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    group.insert("x_01_lightSource", 0.6f);
    group.insert("y_01_lightSource", 0.4f);
    const float w = float(m_dark.cols), h = float(m_dark.rows);

    TSFbo spread(m_dark, GL_RGBA32F);
    V2RenderSpreadOnRayCombo combo(LFEdition::layers());
    combo.renderElementFast(spread, params, group, 9000000.f);

    // The element that the spread draws is taken from the same list function, so the copy drawn
    // alone shares its place, size, brightness and hue.
    const auto e = LFSubElementScatter::subElements(LFEdition::layers(), params, Layout::OnRay)[0];
    Map element = params;
    element.insert("comboboxcurrentindex", 0);
    element.insert("scaleToSprite", e.scale);
    element.insert("brightnessToSprite", e.brightness);
    element.insert("r", e.r);
    element.insert("hue", e.hue);
    element.insert("blendOptionWithinOut", 1);
    // Has to follow the insertion of scaleToSprite, because it rescales the value already in the
    // map for some kinds.
    LFSubElementScatter::writeKindKeys(3, element);
    TSFbo alone(m_dark, GL_RGBA32F);
    // Calls the drawing step directly with parameters resolved beforehand, so whatever the spread
    // adds around that step is absent from this picture.
    LFSubElementScatter::kindRenderer(LFEdition::layers(), 3)->renderElementW4PtsRenderingArea(
        alone, V2RenderToThePxlEleNode::get_params_fullForElement(LFEdition::layers(), group, element, w, h), 2);

    const auto red = [](const TSFbo& image) {
        cv::Mat r;
        cv::extractChannel(image.dataToMat(CV_32FC4), r, 0);
        return r;
    };
    const auto steepest = [](const cv::Mat& m) {
        cv::Mat dx;
        // The two ranges are the same image shifted by one column, so the maximum is the largest
        // jump between horizontal neighbours.
        cv::absdiff(m.colRange(1, m.cols), m.colRange(0, m.cols - 1), dx);
        double worst = 0.0;
        cv::minMaxLoc(dx, nullptr, &worst);
        return worst;
    };
    const cv::Mat blurred = red(spread), sharp = red(alone);
    // Ensures there is light to compare before its sum becomes the divisor below.
    ASSERT_GT(cv::sum(sharp)[0], 100.0);
    // A blur moves light without adding any, so the sums may differ by 3% at most, while the
    // steepest jump has to drop below 60% of the sharp one.
    EXPECT_NEAR(cv::sum(blurred)[0] / cv::sum(sharp)[0], 1.0, 0.03);
    EXPECT_LT(steepest(blurred), 0.6 * steepest(sharp));
}

TEST_F(FlareSpreads, EveryKindDrawsFiniteLight)
{
    for (const char* cls : {"V2SpreadCombo", "V2LensTextureCombo"})
        for (int kind = 0; kind < 6; ++kind) {
            SCOPED_TRACE(testing::Message() << cls << " " << kind);
            // The two classes read their kind from different keys; under the other's key the loop
            // would draw the default kind six times.
            const QString key = QByteArray(cls) == "V2SpreadCombo" ? "spreadcomboboxcurrentindex"
                                                                   : "lenstexturecomboboxcurrentindex";
            const cv::Mat result = run(layerState(cls, {{key, kind}, {"gaussianSigmaRelative", 0.1f}}), m_photo);
            ASSERT_TRUE(cv::checkRange(result));
            EXPECT_GT(gputest::maxDiff(result, m_photo), 0.02);
        }
}

} // namespace
