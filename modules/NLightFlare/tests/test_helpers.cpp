// The helpers every flare node stands on: the parameter rules of the node
// framework, the two placements with their worked values, the aspect
// conversions, the blur passes against a CPU Gaussian on llvmpipe and the
// drawing-area limit.
#include "FlareNodeTestSupport.h"
#include "GLightFlareBaseNodeWorker.h"
#include "GLightFlareEleNode.h"
#include "GLightFlareEleNodeWorker.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareDrawingArea.h"
#include "NLFResources.h"

#include <QSignalSpy>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

using LightFlare::Map;

// Reads a flat list x0, y0, x1, y1 and so on as points. A trailing value without a partner is
// dropped, and a variant that is no list gives no points, so callers have to check the size.
QList<QPointF> corners(const QVariant& list)
{
    const QVariantList v = list.toList();
    QList<QPointF> out;
    for (int k = 0; k + 1 < v.size(); k += 2)
        out << QPointF(v[k].toFloat(), v[k + 1].toFloat());
    return out;
}

// Compares each axis on its own, so the tolerance is not a distance. A tolerance of 0 asks for
// exact equality.
void expectNear(QPointF actual, QPointF expected, double tolerance)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

// The order of the corners counts as well as their positions. The size check must be fatal, since
// the loop indexes both lists by the actual size; it leaves only this helper, and the calling test
// goes on.
void expectCorners(const QVariant& list, const QList<QPointF>& expected, double tolerance = 1e-5)
{
    const QList<QPointF> actual = corners(list);
    ASSERT_EQ(actual.size(), expected.size());
    for (int k = 0; k < actual.size(); ++k) {
        SCOPED_TRACE(k);
        expectNear(actual[k], expected[k], tolerance);
    }
}

} // namespace

// ---- parameter rules ------------------------------------------------------------

TEST(FlareParams, ChangeRulesOfTheNodeFramework)
{
    // One setter call and whether it must count as a change. Each case gets a fresh node, so no
    // case sees a value left by another.
    struct Case
    {
        const char* what;
        std::function<bool(GLightFlareEleNode&)> set;
        bool changed;
    };
    // Several cases rest on the node's own defaults: 0.5 for scaleToSprite and (0.2, 0.3) for
    // elementLocation. A change of those defaults breaks the expectations here. For points, 9e-13
    // off on both axes is still the same value, while 2e-12 off on one axis alone is a change.
    const QList<Case> cases{
        {"same float", [](GLightFlareEleNode& n) { return n.setParamValue("scaleToSprite", 0.5f); }, false},
        {"point within 1e-12",
         [](GLightFlareEleNode& n) { return n.setParamValue("elementLocation", QPointF(0.2 + 9e-13, 0.3 - 9e-13)); },
         false},
        {"point 2e-12 off in y",
         [](GLightFlareEleNode& n) { return n.setParamValue("elementLocation", QPointF(0.2, 0.3 + 2e-12)); }, true},
        {"null and empty text", [](GLightFlareEleNode& n) { return n.setParamValue("fresh", QString("")); }, false},
        {"missing name, zero int", [](GLightFlareEleNode& n) { return n.setParamValue("fresh", 0); }, false},
        {"missing name, false", [](GLightFlareEleNode& n) { return n.setParamValue("fresh", false); }, false},
        {"missing name, origin", [](GLightFlareEleNode& n) { return n.setParamValue("fresh", QPointF()); }, false},
        {"missing name, empty url", [](GLightFlareEleNode& n) { return n.setParamValue("fresh", QUrl()); }, false},
        {"missing name, a value", [](GLightFlareEleNode& n) { return n.setParamValue("fresh", 3); }, true},
        {"blend mode by its integer",
         [](GLightFlareEleNode& n) {
             // The parameter is stored as a plain int 10 and then set through the enum type. The
             // set must report no change, so the two are compared by integer value although their
             // types differ.
             n.defineParam<int>("blendMode", 10, true);
             return n.setParamValue<TNode::BlendMode>("blendMode", TNode::LinearDodge);
         },
         false},
        {"other blend mode",
         [](GLightFlareEleNode& n) { return n.setParamValue<TNode::BlendMode>("blendMode", TNode::Screen); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GLightFlareEleNode node;
        // Empties the queue first, so that the check after the setter sees only what the setter
        // itself queued.
        node.takePendingParams();
        QSignalSpy location(&node, &GLightFlareEleNode::elementLocationChanged);
        EXPECT_EQ(c.set(node), c.changed);
        // Checks both directions at once: a change must leave something pending, and a set without
        // a change must leave nothing.
        EXPECT_EQ(node.takePendingParams().isEmpty(), !c.changed) << "a change alone is handed over";
        // The label is part of the logic: a case whose text stops starting with these words loses
        // this check. The name must be present even where the set reported no change, as for a
        // zero int.
        if (QByteArray(c.what).startsWith("missing name"))
            EXPECT_TRUE(node.params().contains("fresh")) << "the set's lookup inserts";
    }
    // The type has to be registered under its qualified name; a registration as plain BlendMode
    // would fail here.
    EXPECT_EQ(QByteArray(QMetaType::typeName(qMetaTypeId<TNode::BlendMode>())), "TNode::BlendMode");
}

TEST(FlareParams, ReadsDefinitionsAndSignals)
{
    GLightFlareEleNode node;
    EXPECT_EQ(node.paramValue<float>("absent"), 0.f);
    EXPECT_EQ(node.paramValue<QPointF>("absent"), QPointF());
    EXPECT_FALSE(node.params().contains("absent")) << "reading adds nothing";

    // A second definition under the same name replaces both value and type: the int 1 is gone and
    // the entry is a string afterwards.
    node.defineParam<int>("twice", 1, true);
    node.defineParam<QString>("twice", QString("second"), true);
    EXPECT_EQ(node.params().value("twice").userType(), int(QMetaType::QString));
    EXPECT_EQ(node.paramValue<QString>("twice"), "second");

    // The comparison below is exact. 0.3 as a double differs from 0.3f, so the read has to narrow
    // to float for the two to match.
    node.setParamValue("scaleToSprite", 0.3);
    EXPECT_EQ(node.paramValue<float>("scaleToSprite"), 0.3f) << "a double reads as the nearest float";

    QSignalSpy spy(&node, &GLightFlareEleNode::elementLocationChanged);
    // 5e-13 from the default x of 0.2 is below the limit for a change, so the setter must stay
    // silent. The next call moves the point clearly and must emit exactly once, with the new point
    // as the argument.
    node.setelementLocation(QPointF(0.2 + 5e-13, 0.3));
    EXPECT_EQ(spy.count(), 0);
    node.setelementLocation(QPointF(0.5, 0.5));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toPointF(), QPointF(0.5, 0.5));
}

// ---- second-generation placement ------------------------------------------------

TEST(FlarePlacementV2, ElementCentreByMode)
{
    // On a 1000 by 500 image this puts the light at pixel (250, 250), left of the image centre
    // (500, 250).
    const Map group{{"x_01_lightSource", 0.25f}, {"y_01_lightSource", 0.5f}, {"scale", 1.f}};
    struct Case
    {
        int mode;
        const char* key;
        float value;
        QPointF centre;
    };
    // In mode 0 the element runs along the line through the light and the image centre: r = 0 is
    // the light, -0.5 the centre, -1 the light mirrored at the centre (750), and 0.5 goes the
    // other way to 0. Mode 1 moves along x only. Mode 2 adds a fraction of the width, 250 + 0.1 *
    // 1000 = 350. A mode outside the known ones, here 7, gives the origin.
    const QList<Case> cases{{0, "r", -0.5f, {500, 250}},       {0, "r", -1.f, {750, 250}},
                            {0, "r", 0.f, {250, 250}},          {0, "r", 0.5f, {0, 250}},
                            {1, "r_horizontal", -0.5f, {500, 250}}, {2, "x_offset", 0.1f, {350, 250}},
                            {7, "r", 0.5f, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("mode %1 %2 %3").arg(c.mode).arg(c.key).arg(c.value).toStdString());
        const Map element{{"relationToGroupIndex", c.mode}, {c.key, c.value}, {"scale", 0.1f}};
        const Map out = LFEdition::nodes().cal_paramsTextureLocationEtc_fromEleAndGroupV2(group, element, 1000, 500);
        expectNear(out.value("ptTextureCenter").toPointF(), c.centre, 1e-3);
        EXPECT_EQ(corners(out.value("points4_QList_afterTransform")).size(), 4);
    }
    // Mode 3 places the element by its own fraction of the image, 0.1 * 1000 and 0.9 * 500, and
    // the light in the group has no influence.
    const Map located{{"relationToGroupIndex", 3}, {"elementLocation", QPointF(0.1, 0.9)}};
    expectNear(LFEdition::nodes().cal_paramsTextureLocationEtc_fromEleAndGroupV2(group, located, 1000, 500)
                   .value("ptTextureCenter")
                   .toPointF(),
               QPointF(100, 450), 1e-3);
}

TEST(FlarePlacementV2, OrientationColourAspectAndKeys)
{
    // Light left of the centre on its row: about -360 degrees; right: -180;
    // above: -90; below: -270. Only mode 0 turns with the light.
    const QList<QPair<QPointF, float>> lights{
        {{0.1, 0.5}, -360.f}, {{0.9, 0.5}, -180.f}, {{0.5, 0.1}, -90.f}, {{0.5, 0.9}, -270.f}, {{0.5, 0.5}, 0.f}};
    for (const auto& light : lights) {
        const Map group{{"x_01_lightSource", light.first.x()}, {"y_01_lightSource", light.first.y()}};
        const Map out = LFEdition::nodes().cal_paramsTextureLocationEtc_fromEleAndGroupV2(group, {}, 1000, 500);
        // The expectation uses 3.14159 for pi, so -360 degrees becomes -6.28318. A light exactly
        // on the image centre has no direction, and the angle is then 0.
        EXPECT_NEAR(out.value("orientation").toFloat(), light.second / 180.f * 3.14159f, 1e-4);
        const Map other
            = LFEdition::nodes().cal_paramsTextureLocationEtc_fromEleAndGroupV2(group, {{"relationToGroupIndex", 2}},
                                                                                1000, 500);
        EXPECT_EQ(other.value("orientation").toFloat(), 0.f);
    }

    // Group and element are combined key by key, and not all in the same way: the sigmas add up
    // (0.1 + 0.2 = 0.3), the scales multiply (2 * 0.25 = 0.5), and the two aspects are converted
    // to ratios before they are multiplied.
    const Map group{{"hue", 0.6f}, {"saturation", 0.4f}, {"aspect", 1.f}, {"gaussianSigmaRelative", 0.1f},
                    {"scale", 2.f}};
    Map element{{"hue", 0.3f}, {"saturation", 0.f}, {"aspect", -1.f}, {"gaussianSigmaRelative", 0.2f},
                {"scale", 0.25f}, {"brightness", 0.7f}, {"unread", 1}};
    Map out = LFEdition::nodes().cal_paramsTextureLocationEtc_fromEleAndGroupV2(group, element, 1000, 500);
    // The key list is compared whole and in order, so an additional output key fails the test, as
    // would an input such as "unread" being passed through.
    EXPECT_EQ(out.keys(), (QStringList{"aspectRatio", "brightnessIn01", "gaussianSigmaRelative", "hue",
                                       "orientation", "points4_QList_2TimeArea_afterTransform",
                                       "points4_QList_afterTransform", "ptTextureCenter", "saturation", "scale"}));
    EXPECT_FLOAT_EQ(out.value("hue").toFloat(), 0.6f) << "saturation 0 takes the group's colour";
    EXPECT_FLOAT_EQ(out.value("saturation").toFloat(), 0.4f);
    EXPECT_NEAR(out.value("aspectRatio").toFloat(), 1.f, 1e-5) << "100 x 0.01";
    EXPECT_FLOAT_EQ(out.value("gaussianSigmaRelative").toFloat(), 0.3f);
    EXPECT_FLOAT_EQ(out.value("scale").toFloat(), 0.5f);
    EXPECT_FLOAT_EQ(out.value("brightnessIn01").toFloat(), 1.4f);
    // Any saturation other than 0 selects the element's own colour. A negative value is used to
    // show that the test is for zero and not for a positive number.
    element["saturation"] = -0.2f;
    out = LFEdition::nodes().cal_paramsTextureLocationEtc_fromEleAndGroupV2(group, element, 1000, 500);
    EXPECT_FLOAT_EQ(out.value("hue").toFloat(), 0.3f);
    EXPECT_FLOAT_EQ(out.value("saturation").toFloat(), -0.2f);

    // Without a scale the quad collapses to a point, yet four corners are still returned. They lie
    // in -1..1 coordinates: 2 * 0.25 - 1 = -0.5 in x and 2 * 0.5 - 1 = 0 in y.
    const Map empty = LFEdition::nodes().cal_paramsTextureLocationEtc_fromEleAndGroupV2(
        {{"x_01_lightSource", 0.25f}, {"y_01_lightSource", 0.5f}}, {}, 1000, 500);
    expectCorners(empty.value("points4_QList_afterTransform"),
                  {{-0.5, 0}, {-0.5, 0}, {-0.5, 0}, {-0.5, 0}});
}

TEST(FlarePlacementV2, QuadCorners)
{
    const QPointF P(500, 250);
    // The size is the full side in pixels. 100 pixels reach 50 to each side of the centre, which
    // is 50 / 500 = 0.1 in x and 50 / 250 = 0.2 in y, so a square in pixels is not square in these
    // coordinates.
    expectCorners(QVariant(LFEdition::nodes().cal_pt4_basedOnShapeParameters(P, 1000, 500, 100, 1, 0)),
                  {{-0.1, -0.2}, {0.1, -0.2}, {-0.1, 0.2}, {0.1, 0.2}});
    // The aspect ratio stretches the height alone: at 2 the y extent doubles to 0.4 and the width
    // stays.
    expectCorners(QVariant(LFEdition::nodes().cal_pt4_basedOnShapeParameters(P, 1000, 500, 100, 2, 0)),
                  {{-0.1, -0.4}, {0.1, -0.4}, {-0.1, 0.4}, {0.1, 0.4}});
    expectCorners(QVariant(LFEdition::nodes().cal_pt4_basedOnShapeParameters(P, 1000, 500, 200, 1, 0)),
                  {{-0.2, -0.4}, {0.2, -0.4}, {-0.2, 0.4}, {0.2, 0.4}});
}

// ---- first-generation placement ---------------------------------------------------

namespace {

// Builds the group's side of the placement input for a 1000 by 500 image. Type 0 leaves the
// thisNodeType key out altogether, which is how the untyped case below is made.
QVariantMap sprite(int type, QPointF centre = QPointF(750, 90))
{
    QVariantMap map{{"scale_sprite", 1.f},       {"centerX_sprite", float(centre.x())},
                    {"centerY_sprite", float(centre.y())}, {"imgWidth_sprite", 1000.f},
                    {"imgHeight_sprite", 500.f}, {"aspectRatioGrouping", 1.f},
                    {"orientationGrouping", 0.f}};
    if (type)
        map.insert("thisNodeType", type);
    return map;
}

// Starts from the parameters of a newly built node and lays the changes over them, so the worked
// values below depend on that node's defaults.
QVariantMap elementDefaults(const QVariantMap& changes = {})
{
    QVariantMap params = GLightFlareEleNode().params();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

} // namespace

TEST(FlarePlacement, WorkedValuesOnA1000By500Group)
{
    using W = GLightFlareEleNodeWorker;
    // Type 3 uses the default elementLocation: 0.2 * 1000 = 200 and 0.3 * 500 = 150. The group's
    // centre (750, 90) plays no part.
    QVariantMap img = W::cal_params_fromRelatedToSprite_toRelatedToImg(sprite(3), elementDefaults());
    EXPECT_EQ(img.size(), 7);
    expectNear(img.value("ptTextureCenter").toPointF(), QPointF(200, 150), 1e-4);
    EXPECT_FLOAT_EQ(img.value("brightnessIn01").toFloat(), 2.f);
    EXPECT_FLOAT_EQ(img.value("orientationTotal").toFloat(), 0.f);
    EXPECT_FLOAT_EQ(img.value("aspectRatioTotal").toFloat(), 1.f);
    QVariantMap tex = W::cal_paramsTextureLocationEtc_fromRelatedToSprite(sprite(3), elementDefaults());
    // The scale is relative to the image diagonal: sqrt(1000^2 + 500^2) = 1118.034, times the
    // default scaleToSprite of 0.5. Half of the result is 279.5 pixels, or 0.559 in x and 1.118 in
    // y around the centre (-0.6, -0.4), and corners beyond -1 are not clipped.
    EXPECT_NEAR(tex.value("scaleInPixels").toFloat(), 559.017f, 1e-3);
    expectCorners(tex.value("points4_QList_afterTransform"),
                  {{-1.159017, -1.518034}, {-0.040983, -1.518034}, {-1.159017, 0.718034}, {-0.040983, 0.718034}});

    // Type 1 moves from the group's centre (750, 90) towards the image centre by r times the
    // diagonal, 559.017 pixels. The unit direction (-0.8423, 0.5390) gives an offset of (-470.844,
    // 301.340). The orientation is the negated angle of that direction, -atan2(160, -250).
    img = W::cal_params_fromRelatedToSprite_toRelatedToImg(sprite(1), elementDefaults({{"r", 0.5f}}));
    expectNear(img.value("ptTextureCenter").toPointF(), QPointF(279.156, 391.340), 1e-3);
    EXPECT_NEAR(img.value("orientationTotal").toFloat(), -2.572277f, 1e-5);

    // With the group on the image centre there is no direction to follow. The element must stay
    // there unrotated although r is 0.5, with finite corners.
    tex = W::cal_paramsTextureLocationEtc_fromRelatedToSprite(sprite(1, {500, 250}), elementDefaults({{"r", 0.5f}}));
    expectNear(tex.value("ptTextureCenter").toPointF(), QPointF(500, 250), 1e-6);
    expectCorners(tex.value("points4_QList_afterTransform"),
                  {{-0.559017, -1.118034}, {0.559017, -1.118034}, {-0.559017, 1.118034}, {0.559017, 1.118034}});

    // Offsets are fractions of width and height: 750 + 0.1 * 1000 = 850 and 90 - 0.2 * 500 = -10.
    // A centre outside the image is kept as it is.
    img = W::cal_params_fromRelatedToSprite_toRelatedToImg(sprite(2),
                                                           elementDefaults({{"x_offset", 0.1f}, {"y_offset", -0.2f}}));
    expectNear(img.value("ptTextureCenter").toPointF(), QPointF(850, -10), 1e-4);

    img = W::cal_params_fromRelatedToSprite_toRelatedToImg(sprite(3), elementDefaults({{"orientationToSprite", 90.f}}));
    EXPECT_FLOAT_EQ(img.value("orientationTotal").toFloat(), 1.570795f);

    for (const auto& aspect : QList<QPair<float, float>>{{1.f, 100.f}, {-1.f, 0.01f}, {0.5f, 4.09375f}}) {
        img = W::cal_params_fromRelatedToSprite_toRelatedToImg(sprite(3), elementDefaults({{"aspectRatio", aspect.first}}));
        EXPECT_NEAR(img.value("aspectRatioTotal").toFloat(), aspect.second, aspect.second * 1e-6);
    }

    // Without a type the centre must be exactly (0, 0). The checks after it compare the input with
    // a fresh copy and repeat the call, so the function may neither write to its arguments nor
    // carry state between calls.
    const QVariantMap untyped = sprite(0);
    tex = W::cal_paramsTextureLocationEtc_fromRelatedToSprite(untyped, elementDefaults());
    expectNear(tex.value("ptTextureCenter").toPointF(), QPointF(0, 0), 0);
    EXPECT_EQ(untyped, sprite(0)) << "arguments unchanged";
    EXPECT_EQ(tex, W::cal_paramsTextureLocationEtc_fromRelatedToSprite(untyped, elementDefaults()));
}

TEST(FlareAspect, RoundTrips)
{
    using W = GLightFlareBaseNodeWorker;
    // These pairs fit 1 + 99 * x^5 for x >= 0, for example 1 + 99 / 32 = 4.09375 at 0.5, and a
    // negative x gives the reciprocal of the positive one. The ratio's tolerance is relative
    // because the values span 0.01 to 100.
    const QList<QPair<float, float>> pairs{{0.f, 1.f}, {1.f, 100.f}, {-1.f, 0.01f}, {0.5f, 4.09375f}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.first);
        EXPECT_NEAR(W::cal_aspectCorrectMeaning_fromGUIMeaning(p.first), p.second, p.second * 1e-6);
        EXPECT_NEAR(W::cal_aspectGUIMeaning_fromCorrectMeaning(p.second), p.first, 1e-5);
    }
    EXPECT_NEAR(W::cal_aspectCorrectMeaning_fromGUIMeaning(-0.5f), 1.f / 4.09375f, 1e-7);
}

// ---- blur passes on the GPU -------------------------------------------------------

namespace {

// The corner order is the one quadOf produces, so this equals quadOf(w, h, 0, 0, w, h). The order
// matters to the blur helpers, as the reordered quad in a later test shows.
const QVector<QVector2D> kWhole{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// A pixel rectangle [x0, x1) x [y0, y1) of a w x h image as a quad.
QVector<QVector2D> quadOf(int w, int h, int x0, int y0, int x1, int y1)
{
    // Maps pixel edges, not pixel centres: 0 gives -1 and w gives 1, and 12 of 48 gives -0.5. The
    // y axis is not flipped, so row 0 lies at -1.
    const auto nx = [w](int x) { return 2.f * float(x) / float(w) - 1.f; };
    const auto ny = [h](int y) { return 2.f * float(y) / float(h) - 1.f; };
    return {{nx(x0), ny(y0)}, {nx(x1), ny(y0)}, {nx(x0), ny(y1)}, {nx(x1), ny(y1)}};
}

// One Gaussian pass along an axis with black outside the image, inside
// cv::Rect area only (elsewhere opaque black); alpha 1 where drawn.
cv::Mat gaussPass(const cv::Mat& src, float sigma, bool horizontal, const cv::Rect& area)
{
    // The radius is 2.2 sigma rounded to the nearest integer: 0 for sigma 0.2, where the pass
    // keeps the colours, 2 for sigma 1 and 8 for sigma 3.5.
    const int n = int(std::floor(2.2f * sigma + 0.5f));
    cv::Mat out(src.size(), CV_32FC4, cv::Scalar(0, 0, 0, 1));
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            // The area may reach past the image, as in the "half outside" case, and those pixels
            // do not exist in the output.
            if (x < 0 || y < 0 || x >= src.cols || y >= src.rows)
                continue;
            cv::Vec4d sum = src.at<cv::Vec4f>(y, x);
            double norm = 1;
            for (int i = 1; i <= n; ++i) {
                const double wgt = std::exp(-double(i * i) / (2.0 * sigma * sigma));
                for (int s : {-i, i}) {
                    const int xx = horizontal ? x + s : x;
                    const int yy = horizontal ? y : y + s;
                    if (xx >= 0 && yy >= 0 && xx < src.cols && yy < src.rows)
                        sum += wgt * cv::Vec4d(src.at<cv::Vec4f>(yy, xx));
                }
                // The weight counts even when the sample fell outside the image. That makes the
                // border black instead of renormalised: with sigma 1, a pixel at the edge of an
                // all-white row comes out as 1.742 / 2.484 = 0.70.
                norm += 2 * wgt;
            }
            const cv::Vec4d v = sum / norm;
            out.at<cv::Vec4f>(y, x) = cv::Vec4f(float(v[0]), float(v[1]), float(v[2]), 1.f);
        }
    return out;
}

// Pixels outside the area are blacked out before the first pass, so neighbours beyond the quad
// darken its edge instead of bleeding in. The horizontal pass runs first and its result feeds the
// vertical one.
cv::Mat referenceBlur(const cv::Mat& image, float sigma, const cv::Rect& area)
{
    cv::Mat masked(image.size(), CV_32FC4, cv::Scalar(0, 0, 0, 1));
    // The area has to be cut to the image here, because OpenCV rejects a sub-rectangle that leaves
    // the matrix.
    image(area & cv::Rect(0, 0, image.cols, image.rows)).copyTo(masked(area & cv::Rect(0, 0, image.cols, image.rows)));
    return gaussPass(gaussPass(masked, sigma, true, area), sigma, false, area);
}

// Gives each GPU test a fresh pattern image and a pair of helpers: one spoils the blend state
// before a blur, the other checks that the blur left the OpenGL defaults behind.
class FlareBlur : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        nlfInitResources();
        // The sides differ on purpose of the checks: a mix-up of width and height would change the
        // result. Other tests below write 48 and 40 out as numbers and must follow a change here.
        image = gputest::pattern(48, 40);
    }

    // An odd blend state, so a helper has to put back the default one.
    void disturbBlendState()
    {
        f()->glEnable(GL_BLEND);
        f()->glBlendEquation(GL_MAX);
        f()->glBlendFunc(GL_ONE, GL_ONE);
    }

    void expectDefaultBlendState()
    {
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        GLint equation = 0, src = 0, dst = 0;
        f()->glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
        f()->glGetIntegerv(GL_BLEND_SRC_RGB, &src);
        f()->glGetIntegerv(GL_BLEND_DST_RGB, &dst);
        EXPECT_EQ(equation, GL_FUNC_ADD);
        EXPECT_EQ(src, GL_ONE);
        EXPECT_EQ(dst, GL_ZERO);
    }

    cv::Mat image;
};

} // namespace

TEST_F(FlareBlur, AgainstACpuGaussianWithBlackBorder)
{
    const int w = image.cols;
    const int h = image.rows;
    const cv::Rect whole(0, 0, w, h);
    struct Case
    {
        const char* what;
        cv::Rect area; // the drawing quad in pixels
        // Whether the call also passes a second, larger quad that is cleared to opaque black
        // before the drawing quad is filled.
        bool twoQuads;
    };
    const QList<Case> cases{{"whole image", whole, false},
                            {"one quad", cv::Rect(12, 10, 24, 20), false},
                            {"two quads", cv::Rect(12, 10, 24, 20), true},
                            {"half outside", cv::Rect(36, 10, 24, 20), false},
                            {"whole image, two quads", whole, true}};
    for (float sigma : {0.2f, 1.f, 3.5f})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " sigma " + std::to_string(sigma));
            TSFbo blurred(image, GL_RGBA32F);
            // The copy shares the image with the first handle. It shows afterwards that the blur
            // gave that handle a new image and did not write into the shared one.
            const TSFbo before = blurred;
            const QVector<QVector2D> quad = quadOf(w, h, c.area.x, c.area.y, c.area.x + c.area.width,
                                                   c.area.y + c.area.height);
            // Twice the drawing area around the same centre, cut to the image. For (12, 10, 24,
            // 20) this comes to (0, 0, 48, 40).
            const cv::Rect clear = cv::Rect(c.area.x - c.area.width / 2, c.area.y - c.area.height / 2,
                                            2 * c.area.width, 2 * c.area.height) & whole;
            disturbBlendState();
            // The single-quad whole image goes through the global form, so the three entry points
            // are all covered by one table.
            if (c.area == whole && !c.twoQuads)
                LFEdition::nodes().globalGaussianBlur(blurred, sigma);
            else if (c.twoQuads)
                LFEdition::nodes().localGaussianBlur(
                    blurred, quad,
                    quadOf(w, h, clear.x, clear.y, clear.x + clear.width, clear.y + clear.height), sigma);
            else
                LFEdition::nodes().localGaussianBlur(blurred, quad, sigma);
            expectDefaultBlendState();
            EXPECT_NE(blurred, before) << "the handle takes a new image";
            EXPECT_LT(gputest::maxDiff(before.dataToMat(CV_32FC4), image), 1e-6) << "the old handle unblurred";

            cv::Mat expected = referenceBlur(image, sigma, c.area);
            if (c.twoQuads && c.area != whole) {
                // Outside the clear quad: what a new image holds.
                cv::Mat cleared(image.size(), CV_32FC4, cv::Scalar(0, 0, 0, 0));
                // Cleared pixels are black with alpha 1, unlike the zero alpha of a new image. The
                // blurred area is then copied on top, cut to the image.
                cleared(clear).setTo(cv::Scalar(0, 0, 0, 1));
                expected(c.area & whole).copyTo(cleared(c.area & whole));
                expected = cleared;
            }
            EXPECT_LT(gputest::maxDiff(blurred.dataToMat(CV_32FC4), expected), 1e-4);
        }
}

TEST_F(FlareBlur, SigmaZeroKeepsTheImageAndOtherCornerOrdersAreLocal)
{
    // Runs the three blur forms with sigma 0. The handle must stay the very same, so no new image
    // may be made, but the blend state still has to return to the default although nothing is
    // blurred.
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        TSFbo blurred(image, GL_RGBA32F);
        const TSFbo before = blurred;
        disturbBlendState();
        if (form == 0)
            LFEdition::nodes().globalGaussianBlur(blurred, 0.f);
        else if (form == 1)
            LFEdition::nodes().localGaussianBlur(blurred, quadOf(48, 40, 5, 5, 20, 20), 0.f);
        else
            LFEdition::nodes().localGaussianBlur(blurred, quadOf(48, 40, 5, 5, 20, 20), kWhole, 0.f);
        EXPECT_EQ(blurred, before);
        expectDefaultBlendState();
    }

    // The whole image's corners in another order take the local path: the
    // same pixels, but through the copy pass, so the result differs from the
    // whole-image blur nowhere inside and the handle still changes.
    const QVector<QVector2D> reordered{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    TSFbo local(image, GL_RGBA32F);
    TSFbo global(image, GL_RGBA32F);
    LFEdition::nodes().localGaussianBlur(local, reordered, 1.f);
    LFEdition::nodes().globalGaussianBlur(global, 1.f);
    EXPECT_LT(gputest::maxDiff(local.dataToMat(CV_32FC4), global.dataToMat(CV_32FC4)), 1e-4);
}

TEST_F(FlareBlur, BlurAndLineariseConvertsInsideTheQuad)
{
    TSFbo blurred(image, GL_RGBA32F);
    const QVector<QVector2D> quad = quadOf(48, 40, 12, 10, 36, 30);
    disturbBlendState();
    // The blur works on the encoded values and the conversion to linear follows it. The reference
    // keeps that order, since swapping the two steps gives different colours.
    LFEdition::nodes().localGaussianBlurAnds2linear(blurred, quad, 1.f);
    expectDefaultBlendState();
    const cv::Mat blurredRef = referenceBlur(image, 1.f, cv::Rect(12, 10, 24, 20));
    // The matrix is indexed by row, then column: x 24, y 20 is the middle of the quad, which spans
    // 12 to 36 and 10 to 30.
    const cv::Vec4f got = blurred.dataToMat(CV_32FC4).at<cv::Vec4f>(20, 24);
    const cv::Vec4f ref = blurredRef.at<cv::Vec4f>(20, 24);
    for (int c = 0; c < 3; ++c) {
        const float s = ref[c];
        // The sRGB decoding curve, linear near black and a power above it; 0.5 becomes about
        // 0.214. Alpha has no such curve and is left out of the loop.
        const float linear = s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
        EXPECT_NEAR(got[c], linear, 1e-3);
    }
}

TEST_F(FlareBlur, DrawingAreaLimit)
{
    // An input size, the size expected after the limit, and the one factor that must apply to both
    // the scale and the centre.
    struct Case
    {
        QSize size;
        QSize expected;
        float factor;
    };
    // The quad covers the whole image, so its area is 2000 * 1000 = 2e6 pixels against a limit of
    // 1e6. Each side shrinks by sqrt(1 / 2): 1414.2 becomes 1414 and 707.1 becomes 707. At 1000 by
    // 900 the area is 9e5, below the limit, and nothing may change.
    for (const Case& c : QList<Case>{{{2000, 1000}, {1414, 707}, 0.70710678f}, {{1000, 900}, {1000, 900}, 1.f}}) {
        SCOPED_TRACE(c.size.width());
        TSFbo buffer(c.size, GL_RGBA8);
        QVariantMap map{{"points4_QList_afterTransform", QVariantList{-1, -1, 1, -1, -1, 1, 1, 1}},
                        {"scaleInPixels", 100.f},
                        {"ptTextureCenter", QPointF(40, 20)}};
        // Buffer and map are both changed in place and have to stay in step: when the image
        // shrinks, the pixel values in the map shrink by the same factor, 100 to 70.71 and (40,
        // 20) to (28.28, 14.14).
        EXPECT_EQ(LightFlare::scaleDownInputImgBasedOnDrawingArea(buffer, map, 1e6f), QString());
        EXPECT_EQ(buffer.size(), c.expected);
        EXPECT_NEAR(map.value("scaleInPixels").toFloat(), 100.f * c.factor, 1e-3);
        expectNear(map.value("ptTextureCenter").toPointF(), QPointF(40, 20) * c.factor, 1e-3);
    }
}
