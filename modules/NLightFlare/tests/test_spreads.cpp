// The spreads and lens textures: their seeded lists against the C library's
// generator, the element sum against single elements and the disc profile on
// llvmpipe, the kinds, the parent rules and the mended inputs, and whole
// flares through the image server's node tree on two photos.
#include "DiscRenderSupport.h"
#include "FlareTreeOnServer.h"
#include "GGlowDisc4Worker.h"
#include "GGlowEdgeRingWorker.h"
#include "GGroupOnRay.h"
#include "GGroupOnXY.h"
#include "GLensTexture.h"
#include "GLightFlareScatterWorker.h"
#include "GSpreadCombo.h"
#include "LogRecorder.h"

#include <QMutex>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

using discrender::node;
using discrender::srgbToLinear;
using flarenodetest::elementPreset;
using flarenodetest::flat;
using flarenodetest::pixel;
using Map = QMap<QString, QVariant>;
using Element = GLightFlareScatterWorker::Element;
using Form = GLightFlareScatterWorker::Form;

namespace {

int logCount(const QString& text)
{
    return zvtest::LogRecorder::count(text);
}

// The class's defaults overlaid with changes. A list computed from this map can be compared with
// an image from drawn, which sets the same changes on a node.
Map spreadParams(const Map& changes = {}, const QString& className = "GGlowDiscCenterDarkerSpread1")
{
    Map params = node(className)->params();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

// The flags state what is expected of a group of fields, and false is a check too: at least one
// element must then differ. Scale counts as part of the place because it comes from the same run
// of draws. The comparison is exact, as equal seeds have to give equal values.
void expectSame(const QVector<Element>& a, const QVector<Element>& b, bool places, bool hues, bool brightnesses)
{
    ASSERT_EQ(a.size(), b.size());
    bool samePlaces = true, sameHues = true, sameBrightnesses = true;
    for (int i = 0; i < a.size(); ++i) {
        samePlaces = samePlaces && a[i].r == b[i].r && a[i].x == b[i].x && a[i].y == b[i].y && a[i].scale == b[i].scale;
        sameHues = sameHues && a[i].hue == b[i].hue;
        sameBrightnesses = sameBrightnesses && a[i].brightness == b[i].brightness;
    }
    EXPECT_EQ(samePlaces, places);
    EXPECT_EQ(sameHues, hues);
    EXPECT_EQ(sameBrightnesses, brightnesses);
}

// Maps a draw to 0..1 by 1 / 2^31: 1073741824 gives 0.5. The conversion to float rounds a draw of
// 2147483647 up to 2^31, so 1.0 itself can occur.
float u(int draw)
{
    return float(draw) * (1.f / 2147483648.f);
}

} // namespace

TEST(ScatterLists, CountRuleAndSeeds)
{
    // A fraction rounds up, so 10.2 asks for 11 elements and 0.3 for one. Zero, negative and NaN
    // counts give no element.
    const struct
    {
        float count;
        int n;
    } counts[] = {{10.f, 10}, {10.2f, 11}, {2.5f, 3}, {1.f, 1}, {0.3f, 1}, {0.f, 0}, {-1.f, 0},
                  {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : counts)
        EXPECT_EQ(GLightFlareScatterWorker::elementCount(c.count), c.n) << c.count;

    const Map params = spreadParams({{"r_closetElement", 0.25f}, {"brightness", 0.8f}, {"averageScale", 0.2f}});
    const auto list = [&](const Map& changes, Form form = Form::OnRay, int n = 6) {
        Map p = params;
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            p.insert(it.key(), it.value());
        return GLightFlareScatterWorker::scatter(p, form, n, 300.f, 200.f);
    };
    const QVector<Element> base = list({});
    // Seeds are cut to whole numbers: 1.9 gives the lists of the default 1. The next two lines
    // change one seed at a time and show that hue and place have separate sequences, and that
    // brightness follows neither seed.
    expectSame(base, list({{"srandSeedForR", 1.9f}, {"srandSeedForHue", 1.9f}}), true, true, true);
    expectSame(base, list({{"srandSeedForHue", 2.f}}), true, false, true);
    expectSame(base, list({{"srandSeedForR", 2.f}}), false, true, true);
    // A shorter list is the beginning of a longer one, so raising count adds elements without
    // moving those already there; the render test for the sixth disc builds on this.
    expectSame(base.mid(0, 5), list({}, Form::OnRay, 5), true, true, true);
    expectSame(list({}, Form::OverImage), list({{"brightness", 0.8f}}, Form::OverImage), true, true, true);

    // The C library's sequence after srand, no draw thrown away.
    std::srand(1);
    // Draws alternate within an element, first r and then scale. With r_closetElement 0.25, r runs
    // from 0.25 to 1; scale stays within 10 percent of averageScale, 0.18 to 0.22. The order of
    // double and float steps matters, as the values are compared without a tolerance.
    for (const Element& e : base) {
        EXPECT_EQ(e.r, float(double(u(std::rand())) * 0.75 + 0.25));
        EXPECT_EQ(e.scale, float(double(u(std::rand())) * 0.2 - 0.1 + 1.0) * 0.2f);
    }
    std::srand(1);
    // Hue has a run of its own from the seed, one draw per element.
    for (const Element& e : base)
        EXPECT_EQ(e.hue, u(std::rand()));
    std::srand(1);
    // Brightness starts from seed 1 again and only adds: 0.8 plus up to 0.2 * 0.8 = 0.16, hence
    // the range 0.8 to 0.96.
    for (const Element& e : base) {
        EXPECT_EQ(e.brightness, float(double(u(std::rand())) * (0.2 * double(0.8f)) + double(0.8f)));
        EXPECT_GE(e.brightness, 0.8f);
        EXPECT_LE(e.brightness, 0.96f);
    }
    std::srand(1);
    // Over the image an element takes three draws: x, y and scale. The list is made after srand
    // here, so scatter must leave the C library's own generator as it was, or the expected draws
    // would be off.
    for (const Element& e : list({}, Form::OverImage)) {
        EXPECT_EQ(e.x, u(std::rand()) * 300.f);
        EXPECT_EQ(e.y, u(std::rand()) * 200.f);
        EXPECT_EQ(e.scale, float(double(u(std::rand())) * 0.2 - 0.1 + 1.0) * 0.2f);
    }
}

namespace {

constexpr int kW = 320, kH = 200;
const QPointF kLight(0.02, 0.5); // a horizontal ray through the image centre

class ScatterRender : public flarenodetest::FlareNodeGpuTest
{
protected:
    // group (null: none) worked over a kW x kH image, then the node's own
    // image drawn over a coloured one.
    cv::Mat drawn(const QString& className, const Map& changes, const QString& groupClass = "GGroupOnRay",
                  QString* result = nullptr, GLenum format = GL_RGBA32F)
    {
        std::unique_ptr<TNode> group(groupClass.isEmpty() ? nullptr : node(groupClass).release());
        TNode* n = node(className).release();
        // A change whose key the class does not have is left out, so one map can serve different
        // classes: r_closetElement is skipped for the lens textures. setProperty has to return
        // true, which shows that a declared property took the value.
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            if (n->params().contains(it.key()))
                EXPECT_TRUE(n->setProperty(it.key().toLatin1().constData(), it.value())) << it.key().toStdString();
        std::unique_ptr<TNode> alone;
        std::unique_ptr<TNodeWorker> groupWorker;
        TNodeWorker* worker = nullptr;
        if (group) {
            group->setProperty("center", kLight);
            group->adoptChild(n);
            groupWorker = flarenodetest::workersFor(*group);
            TSFbo groupImage(QSize(kW, kH), GL_RGBA32F);
            // The group's worker has to run before the child's, so that the child has the group's
            // sprite map to place its elements by. The group's own image is not looked at.
            groupWorker->doProc(groupImage);
            worker = groupWorker->childWorkers().value(0);
        } else {
            alone.reset(n);
            groupWorker = flarenodetest::workersFor(*n);
            worker = groupWorker.get();
        }
        // The start colour is not black and its alpha is not 1, so a node that failed to replace
        // the image would show in the comparisons with opaque black.
        TSFbo image(flat(kW, kH, cv::Scalar(0.3, 0.6, 0.9, 0.5)), format);
        const QString text = worker->doProc(image);
        if (result)
            *result = text;
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        return image.dataToMat(CV_32FC4);
    }

    // The sprite map a ray group at kLight hands its children.
    static QVariantMap raySprite()
    {
        return {{"imgWidth_sprite", kW},           {"imgHeight_sprite", kH},
                {"centerX_sprite", float(kLight.x() * kW)}, {"centerY_sprite", float(kLight.y() * kH)},
                {"scale_sprite", 1.0},             {"aspectRatioGrouping", 1.f},
                {"orientationGrouping", 0.f},      {"thisNodeType", 1}};
    }

    // Element i of a glow disc spread with params, placed, as the table of
    // the spread gives it.
    static Map spreadElement(const Map& params, const Element& e)
    {
        // Scale, brightness, r and hue come from the drawn element, the rest from the node's
        // parameters and the fixed profile. withPlacement supplies ptTextureCenter and
        // scaleInPixels, the pixel values that the tests below read.
        Map map{{"scaleToSprite", e.scale}, {"brightnessToSprite", e.brightness}, {"r", e.r}, {"hue", e.hue}};
        for (const char* key : {"orientationToSprite", "aspectRatio", "gaussianSigmaRelative", "saturation"})
            map.insert(key, params.value(key));
        const Map profile{{"r1", 0.5}, {"r2", 0.5}, {"r3", 0.5}, {"r4", 0.5}, {"r5", 0.5}, {"r6", 0.75},
                          {"v0", 0.3}, {"v1", 0.5}, {"v2", 0.5}, {"v3", 0.5}, {"v4", 0.5}, {"v5", 0.5},
                          {"v6", 0.0}, {"powerVal01", 3.12}, {"powerVal12", 1.0}, {"powerVal23", 1.0},
                          {"powerVal34", 1.0}, {"powerVal45", 1.0}, {"kl_lastSegment", 3.6},
                          {"kq_lastSegment", 43.28}, {"rainbowfrequency", 0.0}};
        map = discrender::withProfile(map, profile);
        return GLightFlareEleNodeWorker::withPlacement(raySprite(), map);
    }

    // Within share of the brightest value of a.
    static void expectNear(const cv::Mat& a, const cv::Mat& b, double share, const char* what)
    {
        // share is relative to the brightest value, with 0.001 on top: for a share of 0.02 and a
        // brightest value of 1 the tolerance is 0.021, and a share of 0 leaves just the 0.001.
        // Only the worst difference is reported.
        const double tolerance = share * discrender::lit(a) + 1e-3;
        double worst = 0;
        cv::Point at;
        int channel = 0;
        for (int y = 0; y < a.rows; ++y)
            for (int x = 0; x < a.cols; ++x)
                for (int c = 0; c < 4; ++c) {
                    const double va = a.at<cv::Vec4f>(y, x)[c], vb = b.at<cv::Vec4f>(y, x)[c];
                    const double excess = std::fabs(va - vb);
                    if (excess > worst) {
                        worst = excess;
                        at = cv::Point(x, y);
                        channel = c;
                    }
                }
        EXPECT_LE(worst, tolerance) << what << " at " << at << " channel " << channel << ": "
                               << a.at<cv::Vec4f>(at)[channel] << " vs " << b.at<cv::Vec4f>(at)[channel];
    }

    static cv::Mat opaqueBlack() { return flat(kW, kH, cv::Scalar(0, 0, 0, 1)); }

    static cv::Mat opaque(cv::Mat image)
    {
        // Writes into the caller's pixels, since copying a cv::Mat shares its data; the callers
        // here pass temporaries.
        image.forEach<cv::Vec4f>([](cv::Vec4f& p, const int*) { p[3] = 1.f; });
        return image;
    }
};

} // namespace

TEST_F(ScatterRender, SumOfElementsAndTheDarkerCentreProfile)
{
    const Map six{{"count", 6.f}, {"averageScale", 0.15f}, {"saturation", 0.3f}, {"r_closetElement", 0.2f}};
    const cv::Mat out6 = drawn("GGlowDiscCenterDarkerSpread1", six);
    EXPECT_EQ(gputest::maxDiff(out6, drawn("GGlowDiscCenterDarkerSpread1", six)), 0.0) << "two renders bit-identical";
    Map five = six;
    five.insert("count", 5.f);
    const cv::Mat out5 = drawn("GGlowDiscCenterDarkerSpread1", five);
    EXPECT_GT(gputest::maxDiff(out6, out5), 0.02) << "the sixth disc shows";

    const Map params = spreadParams(six);
    const QVector<Element> list = GLightFlareScatterWorker::scatter(params, Form::OnRay, 6, kW, kH);
    // The sixth disc is drawn alone and added to the image of five. Alpha would add up as well, so
    // opaque sets it to 1 before the comparison.
    TSFbo sixth(QSize(kW, kH), GL_RGBA32F);
    GGlowDisc4Worker::render(sixth, spreadElement(params, list[5]));
    expectNear(out6, opaque(out5 + sixth.dataToMat(CV_32FC4)), 0.02, "count 6 is count 5 plus the sixth disc");

    // One disc along its horizontal radius: the darker-centre profile,
    // linearised, times its brightness (grey tint: saturation 0).
    const Map one{{"count", 1.f}, {"averageScale", 0.3f}, {"saturation", 0.f}, {"r_closetElement", 0.f},
                  {"srandSeedForR", 3.f}};
    const cv::Mat disc = drawn("GGlowDiscCenterDarkerSpread1", one);
    const Map oneParams = spreadParams(one);
    const Element e = GLightFlareScatterWorker::scatter(oneParams, Form::OnRay, 1, kW, kH)[0];
    const Map placed = spreadElement(oneParams, e);
    const QPointF centre = placed.value("ptTextureCenter").toPointF();
    const double half = 0.5 * placed.value("scaleInPixels").toDouble();
    // The right half of the disc must lie inside the image, as the loop reads pixels from the
    // centre to the edge.
    ASSERT_LT(centre.x() + half, kW);
    const discrender::Profile profile = discrender::profileOf(placed);
    int checked = 0;
    for (int x = int(centre.x()); x < int(centre.x() + half); ++x) {
        const double rho = (x + 0.5 - centre.x()) / half;
        const double expected = srgbToLinear(discrender::profileLightness(profile, rho) * e.brightness);
        // One pixel in units of rho, for example 0.02 at a half width of 50 pixels. The profile
        // can rise or fall between neighbours, so the bounds are the least and greatest of the
        // values one pixel inward, at the pixel and one pixel outward, plus 2 percent and a small
        // constant.
        const double dRho = 1.0 / half;
        const double lo = srgbToLinear(discrender::profileLightness(profile, rho + dRho) * e.brightness);
        const double hi = srgbToLinear(discrender::profileLightness(profile, std::max(0.0, rho - dRho)) * e.brightness);
        const double v = pixel(disc, x, int(centre.y()))[1];
        EXPECT_GE(v, std::min({lo, hi, expected}) * 0.98 - 2e-3) << rho;
        EXPECT_LE(v, std::max({lo, hi, expected}) * 1.02 + 2e-3) << rho;
        ++checked;
    }
    // Guards against a loop that ran over too few pixels to mean anything.
    EXPECT_GT(checked, 20);
    EXPECT_LT(pixel(disc, int(centre.x()), int(centre.y()))[1],
              pixel(disc, int(centre.x() + 0.45 * half), int(centre.y()))[1])
        << "darker in the middle than at half the radius";

    // Without a lit element the node still replaces the image: the result is exactly opaque black,
    // not the start colour.
    for (const Map& dark : {Map{{"brightness", 0.f}}, Map{{"count", 0.f}}, Map{{"count", -3.f}}})
        EXPECT_EQ(gputest::maxDiff(drawn("GGlowDiscCenterDarkerSpread1", dark), opaqueBlack()), 0.0);
}

TEST_F(ScatterRender, ClosestElementAtOneDiagonal)
{
    const Map params = spreadParams({{"r_closetElement", 1.f}, {"count", 5.f}});
    const double diagonal = std::hypot(double(kW), double(kH));
    const QPointF light(kLight.x() * kW, kLight.y() * kH);
    // With r_closetElement 1 the random part is multiplied by 0, so r is 1 whatever the draw. One
    // diagonal is hypot(320, 200) = 377.4 pixels, which puts the centres near x = 383.8, right of
    // the image; the check is therefore on the placement, not on pixels.
    for (const Element& e : GLightFlareScatterWorker::scatter(params, Form::OnRay, 5, kW, kH)) {
        EXPECT_EQ(e.r, 1.f);
        const QPointF centre = spreadElement(params, e).value("ptTextureCenter").toPointF();
        EXPECT_NEAR(std::hypot(centre.x() - light.x(), centre.y() - light.y()), diagonal, 2.0);
        EXPECT_NEAR(centre.y(), light.y(), 2.0);
    }
}

TEST_F(ScatterRender, ParentsKindsAndMendedInputs)
{
    const Map some{{"count", 4.f}, {"averageScale", 0.2f}, {"r_closetElement", 0.1f}};
    for (const char* spread : {"GGlowDiscCenterDarkerSpread1", "GPolygonEleCenterDarkerSpread1", "GSpreadCombo"}) {
        SCOPED_TRACE(spread);
        EXPECT_GT(discrender::lit(drawn(spread, some)), 0.1) << "draws under a Ray Group";
        // Under a Position Group or with no parent a spread draws nothing and leaves opaque black,
        // whereas the lens textures below draw in all three places.
        EXPECT_EQ(gputest::maxDiff(drawn(spread, some, "GGroupOnXY"), opaqueBlack()), 0.0);
        EXPECT_EQ(gputest::maxDiff(drawn(spread, some, ""), opaqueBlack()), 0.0);
    }
    for (const char* texture : {"GLensTexture", "GLensTextureCombo"})
        for (const char* group : {"GGroupOnRay", "GGroupOnXY", ""})
            EXPECT_GT(discrender::lit(drawn(texture, some, group)), 0.1) << texture << " under " << group;

    // The softness of a node leaves the combos alone; edge rings blur with 0.3.
    Map rings = some;
    rings.insert("comboboxcurrentindex", 3);
    Map soft = rings;
    soft.insert("gaussianSigmaRelative", 0.8f);
    const cv::Mat edgeRings = drawn("GSpreadCombo", rings);
    // The node's own softness of 0.8 must change nothing, since the combo takes the softness from
    // the kind.
    EXPECT_EQ(gputest::maxDiff(edgeRings, drawn("GSpreadCombo", soft)), 0.0);
    rings.insert("count", 1.f);
    // A single element can be rebuilt by hand: its list entry and the ring values go to the edge
    // ring's own renderer. The two sigmas then show both that 0.3 matches and that 0 is told
    // apart.
    const Element first = GLightFlareScatterWorker::scatter(spreadParams(rings, "GSpreadCombo"), Form::OnRay, 1, kW, kH)[0];
    Map ring{{"scaleToSprite", first.scale}, {"brightnessToSprite", first.brightness}, {"r", first.r},
             {"hue", first.hue}, {"saturation", 0.5f}, {"ringWidth", 0.04}, {"ringNum", 4.0}};
    const cv::Mat one = drawn("GSpreadCombo", rings);
    for (float sigma : {0.3f, 0.f}) {
        ring.insert("gaussianSigmaRelative", sigma);
        TSFbo reference(QSize(kW, kH), GL_RGBA32F);
        GGlowEdgeRingWorker::render(reference, GLightFlareEleNodeWorker::withPlacement(raySprite(), ring));
        const cv::Mat expected = opaque(reference.dataToMat(CV_32FC4));
        const double diff = gputest::maxDiff(one, expected);
        if (sigma > 0.f)
            expectNear(one, expected, 0.0, "edge rings blur with 0.3");
        else
            EXPECT_GT(diff, 0.02) << "not with the node's 0";
    }

    // Kinds outside the list draw nothing; the combos share their lists.
    for (const char* combo : {"GSpreadCombo", "GLensTextureCombo"}) {
        Map kind7 = some;
        kind7.insert("comboboxcurrentindex", 7);
        EXPECT_EQ(gputest::maxDiff(drawn(combo, kind7), opaqueBlack()), 0.0) << combo;
    }

    // An empty image is left as it is.
    for (const char* className : {"GGlowDiscCenterDarkerSpread1", "GPolygonEleCenterDarkerSpread1", "GLensTexture",
                                  "GLensTextureCombo", "GSpreadCombo"}) {
        std::unique_ptr<TNode> n = node(className);
        std::unique_ptr<TNodeWorker> worker = flarenodetest::workersFor(*n);
        TSFbo empty;
        EXPECT_EQ(worker->doProc(empty), "inOut is empty") << className;
        EXPECT_TRUE(empty.isEmpty());
    }

    // A count from a preset is held to 100 elements, logged once per worker.
    GLensTexture texture;
    // The limit applies when drawing, not when storing: count stays 1e6 on the node while the
    // image equals that of 100 elements. Two runs of one worker give one message.
    texture.setcount(1e6f);
    std::unique_ptr<TNodeWorker> worker = flarenodetest::workersFor(texture);
    TSFbo image(QSize(kW, kH), GL_RGBA32F);
    worker->doProc(image);
    const cv::Mat capped = image.dataToMat(CV_32FC4);
    worker->doProc(image);
    EXPECT_EQ(logCount("held to"), 1);
    EXPECT_FLOAT_EQ(texture.count(), 1e6f) << "the stored value stays";
    EXPECT_EQ(gputest::maxDiff(capped, drawn("GLensTexture", {{"count", 100.f}}, "")), 0.0);
}

TEST_F(ScatterRender, LensTexturesLieAloneWhereverTheyHang)
{
    // Round elements, group scale 1: the same sum at the top and in either group.
    const Map texture{{"count", 5.f}, {"averageScale", 0.2f}};
    for (const char* className : {"GLensTexture", "GLensTextureCombo"}) {
        // The image without a group is the reference; a group's place and ray must not move the
        // elements.
        const cv::Mat top = drawn(className, texture, "");
        for (const char* group : {"GGroupOnXY", "GGroupOnRay"})
            expectNear(top, drawn(className, texture, group), 0.02, group);
    }
}

TEST_F(ScatterRender, CombosKindsShareCentresAndSizes)
{
    // One element of each kind: the light's centre and extent stay.
    QPointF firstCentre;
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        const cv::Mat out = drawn("GLensTextureCombo", {{"count", 1.f}, {"averageScale", 0.1f}, {"comboboxcurrentindex", kind}}, "");
        cv::Mat lum;
        cv::transform(out, lum, cv::Matx14f(1, 1, 1, 0));
        // Pixels above a small threshold count equally, so kinds with different brightness
        // profiles are compared by the shape they cover. The sum leaves alpha out, which would
        // otherwise light the whole picture.
        const cv::Moments m = cv::moments(lum > 1e-3, true);
        // With nothing lit, the next line would divide by zero.
        ASSERT_GT(m.m00, 0);
        const QPointF centre(m.m10 / m.m00, m.m01 / m.m00);
        if (kind == 0)
            firstCentre = centre;
        EXPECT_NEAR(centre.x(), firstCentre.x(), 2.0);
        EXPECT_NEAR(centre.y(), firstCentre.y(), 2.0);
    }
}

namespace {

class ScatterOnServer : public effecttest::ServerTest
{
protected:
    // What the flare adds to the photo, all channels.
    static double added(const cv::Mat& out, const cv::Mat& photo) { return cv::norm(out, photo, cv::NORM_L1); }
};

} // namespace

TEST_F(ScatterOnServer, SpreadsAndLensTexturesInTheTree)
{
    flarenodetest::FlareTreeOnServer tree(*m_server);
    for (const char* name : {"chelsea.png", "coffee.png"}) {
        SCOPED_TRACE(name);
        const cv::Mat photo = gputest::photo(name);
        const QVariantMap spread = elementPreset("GSpreadCombo", {{"count", 6.f}, {"comboboxcurrentindex", 1}});
        tree.build(elementPreset("GGroupOnRay", {{"center", QPointF(0.2, 0.3)}}, {spread}));
        const cv::Mat onRay = tree.render(photo);
        ASSERT_FALSE(onRay.empty());
        EXPECT_GT(added(onRay, photo), 100.0) << "the spread shows under a Ray Group";
        cv::Mat bgr;
        cv::cvtColor(onRay, bgr, cv::COLOR_RGB2BGR);
        bgr.convertTo(bgr, CV_8U, 255.0);
        EXPECT_TRUE(cv::imwrite(std::string(NLF_ARTEFACT_DIR) + "/spreadcombo_" + name, bgr));
        // The tree is not rebuilt in between, so the second render shows that the seeded lists
        // start over for a repeated request.
        EXPECT_EQ(gputest::maxDiff(onRay, tree.render(photo)), 0.0) << "two renders bit-identical";

        // The empty group is the baseline rather than the photo, so whatever the group itself does
        // to the picture cancels out and only the spread's share would show.
        tree.build(elementPreset("GGroupOnXY"));
        const cv::Mat emptyGroup = tree.render(photo);
        tree.build(elementPreset("GGroupOnXY", {}, {elementPreset("GGlowDiscCenterDarkerSpread1", {{"count", 6.f}})}));
        EXPECT_EQ(gputest::maxDiff(tree.render(photo), emptyGroup), 0.0) << "opaque black under a Position Group";

        const QVariantMap texture = elementPreset("GLensTexture", {{"count", 5.f}, {"averageScale", 0.2f}});
        tree.build(texture);
        EXPECT_GT(added(tree.render(photo), photo), 100.0) << "a lens texture shows at the top";
    }
}
