// The second-generation flare elements on llvmpipe: the node edition's
// area-limited drawing and glow disc, both element bases' compositing, the
// elements' parameters and drawings, light through a mask and the picture,
// through the core's passes and through the image server's node tree.
#include "FlareTreeOnServer.h"
#include "LFUserImage.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LogRecorder.h"
#include "TNodeFactory.h"
#include "V2ChromaHoop.h"
#include "V2EleNodeSubVer2.h"
#include "V2EleNodeSubVer2Worker.h"
#include "V2GlowDisc4.h"
#include "V2GroupRelativeToOnePxl.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2LightFlareToThePxlEleNode.h"
#include "V2LightFlareToThePxlEleNodeWorker.h"
#include "V2LightMask.h"
#include "V2LightMaskWorker.h"
#include "V2LoadImageDrawIt.h"
#include "V2RenderGlowDisc4.h"
#include "V2RenderLightMask.h"
#include "V2RenderSpotLight.h"
#include "V2RenderStreakBumpCombo.h"
#include "V2RenderStreakCombo.h"
#include "V2SpotLight.h"

#include "GLImFilter.h"
#include "GLProg.h"

#include <QMutex>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>

using flarenodetest::elementPreset;
using flarenodetest::flat;
using flarenodetest::groupPreset;
using flarenodetest::pixel;
using flarenodetest::runPass;
using Map = QMap<QString, QVariant>;

namespace {

// ---- helpers -----------------------------------------------------------------

int logCount(const QString& text)
{
    return zvtest::LogRecorder::count(text);
}

QUrl testImage(const char* name)
{
    return QUrl::fromLocalFile(QString(LF_TESTIMAGE_DIR) + "/" + name);
}

// A full map whose element square is the whole buffer.
Map wholeBufferMap(const Map& extra = {})
{
    // Both lists hold the corners as x, y pairs. The inner square spans -1 to 1 and so fills the
    // buffer; the doubled area spans -2 to 2, so its border lies outside the buffer. Brightness
    // and scale of 1 with no hue, saturation or blur let the tests compare against plain formulas.
    Map map{{"points4_QList_afterTransform", QVariantList{-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f}},
            {"points4_QList_2TimeArea_afterTransform", QVariantList{-2.f, -2.f, 2.f, -2.f, -2.f, 2.f, 2.f, 2.f}},
            {"brightnessIn01", 1.f},
            {"scale", 1.f},
            {"hue", 0.f},
            {"saturation", 0.f},
            {"gaussianSigmaRelative", 0.f}};
    // QMap::insert replaces the value of a key that is already there, so a test's own values win
    // over the neutral ones above.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

cv::Mat drawWhole(V2RenderToThePxlEleNode& renderer, int side, const Map& extra, int mode = 2)
{
    // A 32-bit float buffer keeps rounding well below the 1e-3 to 1e-6 tolerances the callers
    // compare with.
    TSFbo buffer(QSize(side, side), GL_RGBA32F);
    renderer.renderElementW4PtsRenderingArea(buffer, wholeBufferMap(extra), mode);
    return buffer.dataToMat(CV_32FC4);
}

// Element coordinates of pixel (x, y) of a side x side whole-buffer square.
cv::Point2d elementAt(int x, int y, int side)
{
    // The half pixel moves from the pixel's corner to its centre. For side 400, x = 200 gives
    // 200.5 / 200 - 1 = 0.0025, so no pixel of an even side sits exactly on the element's centre.
    return {(x + 0.5) / (0.5 * side) - 1.0, (y + 0.5) / (0.5 * side) - 1.0};
}

// The pixel of a side x side square at element radius r and angle a (degrees).
cv::Point pixelAt(double r, double a, int side)
{
    // Inverse of elementAt up to rounding: floor picks the pixel that contains the point. With
    // side 400, radius 0.2 and angle 0 this is pixel (240, 200). Positive angles turn towards
    // higher row numbers.
    const double h = 0.5 * side;
    return {int(std::floor(h + h * r * std::cos(a * M_PI / 180.0))), int(std::floor(h + h * r * std::sin(a * M_PI / 180.0)))};
}

double srgbToLinear(double v)
{
    // The standard sRGB decoding with its divisions written as factors: 1 / 12.92, 1 / 1.055 and
    // 0.055 / 1.055.
    return v <= 0.04045 ? v * 0.0773993808 : std::pow(v * 0.94786729857 + 0.05213270142, 2.4);
}

// The glow disc's lightness at radius rho: the node edition's linear form
// (mode 2, the last segment over R6 - R5) or the display form (mode 1).
double discLightness(double rho, const std::array<double, 7>& R, const std::array<double, 7>& V,
                     const std::array<double, 5>& P, double kl, double kq, int mode)
{
    // Besides making the disc end at R6, this return bounds the search below: with rho < R[6] the
    // loop stops at i = 6 at the latest. It also handles radii that are all 0, because rho is
    // never negative.
    if (rho >= R[6])
        return 0.0;
    // b is the last radius that is 0. Segments before it have no width and would divide by zero
    // below, so the search starts right after it. With R1 to R4 at 0 the first segment used is the
    // one from R4 = 0 to R5.
    int b = 0;
    for (int i = 0; i < 7; ++i)
        if (R[i] == 0.0)
            b = i;
    int i = b + 1;
    while (rho >= R[i])
        ++i;
    double L;
    if (i < 6) {
        // Each inner segment eases between its two lightness values by its own power. With R 0.1
        // to 0.2, V 0.9 to 0.8 and power 2, rho = 0.15 gives 0.9 - 0.1 * 0.5^2 = 0.875.
        L = V[i - 1] + (V[i] - V[i - 1]) * std::pow((rho - R[i - 1]) / (R[i] - R[i - 1]), P[i - 1]);
    } else {
        // In mode 2, d runs from 0 at R5 to 1 at R6, so the curve ends exactly on V[6]. In mode 1
        // the divisor uses 1.5 * R6, so d stays smaller: with R5 = 0.6 and R6 = 0.9 it is 0.3 /
        // 0.75 = 0.4 at the rim, while ymin is taken at 1 / 1.5. The lightness just inside that
        // rim is therefore still above V[6].
        const double reach = mode == 2 ? 1.0 : 1.5;
        const double d = (rho - R[5]) / (reach * R[6] - R[5]);
        const double ymin = 1.0 / (1.0 + kl / reach + kq / (reach * reach));
        const double y = 1.0 / (1.0 + kl * d + kq * d * d);
        // Rescales the falloff so that y = 1, at R5, gives V[5] and y = ymin gives V[6]. At least
        // one of kl and kq has to be above 0; otherwise ymin is 1 and the division has no meaning.
        L = (V[5] - V[6]) / (1.0 - ymin) * (y - ymin) + V[6];
    }
    // Only the linear form is decoded here. In mode 1 the caller has to apply the tint to the
    // display value first and decode afterwards, since decoding is not linear and the order
    // changes the result.
    return mode == 2 ? srgbToLinear(L) : L;
}

// ---- test elements of both bases ----------------------------------------------

// Adds "rgba" into the columns [x0, x1) of the buffer (colour added, alpha
// the larger); records whether GL blending was off afterwards.
void addColumns(TSFbo& buffer, const Map& map)
{
    // The limits are cut to the buffer's width because colRange rejects columns beyond the matrix.
    // This is what lets the default x1 of 1 << 20 mean "up to the right edge".
    const int x0 = std::min(map.value("x0").toInt(), buffer.width());
    const int x1 = std::min(map.value("x1").toInt(), buffer.width());
    cv::Mat light = flat(buffer.width(), buffer.height(), cv::Scalar(0, 0, 0, 0));
    light.colRange(x0, x1).setTo(cv::Scalar(map.value("cr").toFloat(), map.value("cg").toFloat(),
                                            map.value("cb").toFloat(), map.value("ca").toFloat()));
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    // The copy has to run with blending on, or it would replace what the buffer already holds.
    // Colour becomes source plus destination. GL_MAX ignores the blend factors, so alpha becomes
    // the larger of the two: 0.5 below and 1 drawn give 1.
    f->glEnable(GL_BLEND);
    f->glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ZERO);
    GLImFilter copy(":/imagecore/glshaders/copy.frag", ":/imagecore/glshaders/default.vert");
    copy.proc(TSFbo(light, GL_RGBA32F), buffer);
    // Blend state belongs to the GL context, not to the buffer, so leaving it on would change
    // later drawing and fail the check in V2Elements::pass.
    GLProg::disableGlBlending();
}

// Stores the colour and the column range as node parameters under the same keys addColumns reads,
// so the values travel the ordinary way from node to worker to drawing. One template serves both
// element bases; the "template" keyword is needed because Base is a dependent type.
template <class Base>
void defineColumns(Base& node, cv::Scalar rgba, int x0, int x1)
{
    node.template defineParam<float>("cr", float(rgba[0]), true);
    node.template defineParam<float>("cg", float(rgba[1]), true);
    node.template defineParam<float>("cb", float(rgba[2]), true);
    node.template defineParam<float>("ca", float(rgba[3]), true);
    node.template defineParam<int>("x0", x0, true);
    node.template defineParam<int>("x1", x1, true);
}

// Replaces only the drawing hook with the columns. Selection, opacity and blending stay those of
// the base worker, so a test's result shows how the base composites a known light.
class SubColumnsWorker : public V2EleNodeSubVer2Worker
{
public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;
    // The last map is not needed: the columns are given in pixels of the buffer and do not follow
    // a group.
    QString renderLinearThisNode(TSFbo& buffer, Map elementMap, Map) override
    {
        addColumns(buffer, elementMap);
        return QString();
    }
};

// Counterpart of SubColumnsWorker on the other base. Both draw through addColumns, so a difference
// between their results comes from the bases and not from the light.
class PxlColumnsWorker : public V2LightFlareToThePxlEleNodeWorker
{
public:
    using V2LightFlareToThePxlEleNodeWorker::V2LightFlareToThePxlEleNodeWorker;
    QString renderLinearThisNode(TSFbo& buffer, Map elementMap, Map) override
    {
        addColumns(buffer, elementMap);
        return QString();
    }
};

// Node half of the pair: it holds the parameters, and createImproc hands out the worker that draws
// them. Without the override the node would not reach addColumns.
class SubColumns : public V2EleNodeSubVer2
{
public:
    // The default range covers the whole image, whatever its width, once addColumns has cut it to
    // the buffer.
    SubColumns(cv::Scalar rgba, int x0 = 0, int x1 = 1 << 20) { defineColumns(*this, rgba, x0, x1); }
    TImprocWorker* createImproc() override { return new SubColumnsWorker(0, 0); }
};

// Same element on the pixel-anchored base; its constructor arguments mean the same as in
// SubColumns, which lets a test run both with equal light.
class PxlColumns : public V2LightFlareToThePxlEleNode
{
public:
    PxlColumns(cv::Scalar rgba, int x0 = 0, int x1 = 1 << 20) { defineColumns(*this, rgba, x0, x1); }
    TImprocWorker* createImproc() override { return new PxlColumnsWorker(0, 0); }
};

// A glow disc renderer that records the images it draws into.
class RecordingDisc : public V2RenderGlowDisc4
{
public:
    RecordingDisc()
        : V2RenderGlowDisc4(LFEdition::nodes())
    {
    }
    using V2RenderGlowDisc4::renderElementW4PtsRenderingArea;
    // The image passed here is the one the disc is really drawn into, which renderElementFast may
    // have made larger than its target. The size is noted before drawing and the work is then left
    // to the real renderer. The using declaration above keeps other overloads of this name
    // visible, which the override would otherwise hide.
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override
    {
        sizes << image.size();
        return V2RenderGlowDisc4::renderElementW4PtsRenderingArea(image, fullElementMap, mode);
    }
    // One entry per drawing, in order; an empty list means that nothing was drawn at all.
    QList<QSize> sizes;
};

Map discElement(const Map& extra = {})
{
    // With r1 to r4 at 0 the profile starts with the segment from 0 to r5 = 0.3, which is flat
    // because v4 and v5 are both 1. From there the last segment falls to 0 at r6 = 0.9, giving a
    // disc with a bright core and a known outer edge.
    Map map{{"comboboxcurrentindex", 3}, {"elementLocation", QPointF(0.5, 0.5)}, {"scaleToSprite", 0.1f},
            {"brightnessToSprite", 0.5f}, {"r1", 0.f}, {"r2", 0.f}, {"r3", 0.f}, {"r4", 0.f}, {"r5", 0.3f},
            {"r6", 0.9f}, {"v0", 1.f}, {"v1", 1.f}, {"v2", 1.f}, {"v3", 1.f}, {"v4", 1.f}, {"v5", 1.f},
            {"v6", 0.f}, {"powerVal01", 1.f}, {"powerVal12", 1.f}, {"powerVal23", 1.f}, {"powerVal34", 1.f},
            {"powerVal45", 1.f}, {"kl_lastSegment", 2.f}, {"kq_lastSegment", 10.f}};
    // Inserted last so that a test can replace single values, such as the location or the scale,
    // and keep the rest.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

class V2Elements : public flarenodetest::FlareNodeGpuTest
{
protected:
    // The tree's pass over below, with GL blending checked off afterwards.
    cv::Mat pass(TNode& node, const cv::Mat& below)
    {
        // Tests of this fixture that go through the tree use this instead of runPass directly, so
        // a pass that leaves blending on fails in the test that caused it and not in a later one.
        const cv::Mat out = runPass(node, below);
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        return out;
    }
};

} // namespace

// ---- area-limited drawing ------------------------------------------------------

TEST_F(V2Elements, DrawingScaleByArea)
{
    const float L = 1000000.f;
    const struct
    {
        // The scale applies to each side, so the area changes with its square. An area of 4e6
        // shrinks by 0.5 to 1e6, the limit itself. An area of 1e5 grows by sqrt(6) to 6e5, which
        // is 0.6 of the limit. The areas of 0.4, 1 and 1.3 times the limit keep scale 1, so
        // moderate differences do not cause resampling.
        float area;
        float scale;
    } cases[] = {{4e6f, 0.5f}, {1e5f, 2.4494897f}, {1.3f * L, 1.f}, {0.4f * L, 1.f}, {1e6f, 1.f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(V2RenderToThePxlEleNode::drawingScale(c.area, L, 1000, 1000, 16384), c.scale) << c.area;

    // An area of 200 asks for a far larger scale than allowed, so the caps decide. 4000 x 3000 is
    // 12 megapixels, which leaves sqrt(16 / 12), about 1.15, per side.
    EXPECT_FLOAT_EQ(V2RenderToThePxlEleNode::drawingScale(200.f, L, 4000, 3000, 16384), std::sqrt(16e6f / 12e6f))
        << "at most 16 megapixels";
    // Here the texture size binds first: 1000 / 400 = 2.5, while 16 megapixels would allow more
    // than 11.
    EXPECT_FLOAT_EQ(V2RenderToThePxlEleNode::drawingScale(200.f, L, 400, 300, 1000), 2.5f) << "the largest texture";
    // 25 megapixels are already above the cap, which alone would give sqrt(16 / 25) = 0.8. A small
    // element must not be drawn coarser than the target, so the result stays at 1.
    EXPECT_FLOAT_EQ(V2RenderToThePxlEleNode::drawingScale(200.f, L, 5000, 5000, 16384), 1.f)
        << "never below the target's size when enlarging";
}

TEST_F(V2Elements, AreaLimitedDrawingAddsInsideTheQuadOnly)
{
    // Alpha 0.5 is chosen so that the larger-of-both rule for alpha can be told apart from adding
    // or replacing.
    const cv::Mat below = flat(400, 300, cv::Scalar(0.2, 0.2, 0.2, 0.5));
    TSFbo target(below, GL_RGBA32F);
    RecordingDisc disc;
    EXPECT_EQ(disc.renderElementFast(target, discElement(), V2GroupRelativeToOnePxlWorker::initialize_m_param_group(),
                                     1000000.f),
              QString());
    // An assertion, not an expectation, because the next line reads element 0. The element is
    // about 50 x 50 = 2500 px, far below the limit of 1000000, so the drawing has to be enlarged.
    ASSERT_EQ(disc.sizes.size(), 1);
    EXPECT_GT(disc.sizes[0].width(), 400) << "a small element is drawn larger";
    EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));

    // The same disc over black with alpha 0 gives its light alone. The first result must be the
    // background plus this light, which avoids modelling the resampling in the test.
    TSFbo zero(flat(400, 300, cv::Scalar(0, 0, 0, 0)), GL_RGBA32F);
    RecordingDisc alone;
    alone.renderElementFast(zero, discElement(), V2GroupRelativeToOnePxlWorker::initialize_m_param_group(), 1000000.f);
    const cv::Mat drawn = zero.dataToMat(CV_32FC4);
    const cv::Mat out = target.dataToMat(CV_32FC4);
    // The quad of a 0.1 scale element at the centre: 50 px wide, 50 px high.
    for (cv::Point p : {cv::Point(5, 5), cv::Point(150, 150), cv::Point(250, 150), cv::Point(200, 100)})
        EXPECT_EQ(pixel(out, p.x, p.y), pixel(below, p.x, p.y)) << "outside the quad at " << p;
    // The quad covers about x 175 to 225 and y 125 to 175. The first two points lie in the bright
    // disc. The third is near a corner, at element radius 1.2 and so beyond r6 = 0.9, where the
    // background has to survive inside the quad.
    for (cv::Point p : {cv::Point(200, 150), cv::Point(190, 145), cv::Point(222, 170)}) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(pixel(out, p.x, p.y)[c], 0.2f + pixel(drawn, p.x, p.y)[c], 1e-5) << p;
        EXPECT_FLOAT_EQ(pixel(out, p.x, p.y)[3], std::max(0.5f, pixel(drawn, p.x, p.y)[3])) << p;
    }
    // Without this the comparisons above would also hold for a disc that draws nothing.
    EXPECT_GT(pixel(drawn, 200, 150)[0], 0.05f);
}

TEST_F(V2Elements, AreaLimitedDrawingBoundsAndEmptyQuads)
{
    const Map group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    TSFbo large(QSize(4000, 3000), GL_RGBA16F);
    RecordingDisc tiny;
    // 0.003 of the 5000 px diagonal is 15 px, so the area rule alone would enlarge the drawing
    // many times. The pixel cap has to stop it at about 1.15 times the target's size.
    tiny.renderElementFast(large, discElement({{"scaleToSprite", 0.003f}}), group, 1000000.f);
    ASSERT_EQ(tiny.sizes.size(), 1);
    EXPECT_LE(tiny.sizes[0].width() * tiny.sizes[0].height(), 16000000) << "a 200 px element on 4000 x 3000";
    EXPECT_GE(tiny.sizes[0].width(), 4000);

    const cv::Mat below = flat(200, 100, cv::Scalar(0.3, 0.2, 0.1, 1));
    TSFbo target(below, GL_RGBA32F);
    RecordingDisc outside;
    // elementLocation is in fractions of the image, with (0.5, 0.5) at its centre, so (5, 5) lies
    // far outside. The element has to be dropped before any drawing buffer is filled, and the
    // target must stay exactly as it was.
    outside.renderElementFast(target, discElement({{"elementLocation", QPointF(5, 5)}}), group, 1000000.f);
    EXPECT_TRUE(outside.sizes.isEmpty()) << "an element outside the image is not drawn";
    EXPECT_EQ(gputest::maxDiff(target.dataToMat(CV_32FC4), below), 0.0);
}

// ---- glow disc -----------------------------------------------------------------

TEST_F(V2Elements, GlowDiscProfileInBothModes)
{
    // The widths, values and powers differ from segment to segment, so mixing up two neighbouring
    // segments or their powers changes the curve. V also rises once, from 0.8 to 0.85, to cover a
    // segment that brightens outwards.
    const std::array<double, 7> R{0, 0.1, 0.2, 0.3, 0.45, 0.6, 0.9};
    const std::array<double, 7> V{1, 0.9, 0.8, 0.85, 0.6, 0.5, 0.05};
    const std::array<double, 5> P{1, 2, 0.5, 1, 3};
    Map profile{{"kl_lastSegment", 2.f}, {"kq_lastSegment", 10.f}};
    // Starts at 1 because R[0] is the fixed centre and is not passed as a parameter; the values
    // below do start at v0.
    for (int i = 1; i < 7; ++i)
        profile.insert(QString("r%1").arg(i), float(R[i]));
    for (int i = 0; i < 7; ++i)
        profile.insert(QString("v%1").arg(i), float(V[i]));
    const char* powers[] = {"powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"};
    for (int i = 0; i < 5; ++i)
        profile.insert(powers[i], float(P[i]));

    const int side = 400;
    for (int mode : {2, 1}) {
        SCOPED_TRACE(mode);
        V2RenderGlowDisc4 disc(LFEdition::nodes());
        const cv::Mat out = drawWhole(disc, side, profile, mode);
        const int y = side / 2;
        // Walks along the middle row from the centre outwards. The last sample, x = 398, has
        // radius 0.9925, so the samples cross all six segments and also test the dark area beyond
        // R6 = 0.9.
        for (int x = side / 2; x < side; x += 3) {
            const cv::Point2d e = elementAt(x, y, side);
            const double expected = discLightness(std::hypot(e.x, e.y), R, V, P, 2, 10, mode);
            // The grey tint is 0.5; mode 1 decodes the drawn display value afterwards.
            const double want = mode == 2 ? 0.5 * expected : srgbToLinear(0.5 * expected);
            EXPECT_NEAR(pixel(out, x, y)[0], want, 2e-3) << "x " << x;
        }
    }
}

TEST_F(V2Elements, GlowDiscWithoutRadiiAddsNothing)
{
    const cv::Mat photo = gputest::photo("astronaut.png", 4);
    V2GroupRelativeToOnePxl group;
    auto* disc = new V2GlowDisc4;
    // With every radius at 0 each segment has zero width, the case in which interpolating between
    // radii would divide by zero. The photo must come through without light or invalid pixels.
    for (const char* key : {"r1", "r2", "r3", "r4", "r5", "r6"})
        disc->setParamValue(key, 0.f);
    group.adoptChild(disc);
    const cv::Mat out = pass(group, photo);
    // Only the colours are compared, since the claim is that no light is added; the limit is one
    // step of an 8-bit image.
    cv::Mat a, b;
    cv::cvtColor(out, a, cv::COLOR_RGBA2RGB);
    cv::cvtColor(photo, b, cv::COLOR_RGBA2RGB);
    EXPECT_LT(gputest::maxDiff(a, b), 1.0 / 255.0);
}

// ---- the element bases ---------------------------------------------------------

TEST_F(V2Elements, PixelAnchoredBaseComposites)
{
    const cv::Mat below = flat(40, 20, cv::Scalar(0.2, 0.2, 0.2, 0.5));
    // The expected values are the same for both opacities: 0.2 + 0.5 = 0.7 in red and 0.2 + 0.1 =
    // 0.3 in green. In its default blend mode this base adds the light in full and opacity does
    // not scale it. Alpha is the larger of 0.5 and 1.
    for (float opacity : {1.f, 0.3f}) {
        PxlColumns element(cv::Scalar(0.5, 0.1, 0, 1));
        element.setOpacity(opacity);
        const cv::Vec4f v = pixel(pass(element, below), 10, 10);
        EXPECT_NEAR(v[0], 0.7f, 1e-5) << opacity;
        EXPECT_NEAR(v[1], 0.3f, 1e-5);
        EXPECT_NEAR(v[2], 0.2f, 1e-5);
        EXPECT_NEAR(v[3], 1.f, 1e-5);
    }

    // With Normal blending opacity does count: the lit result 0.7 is mixed half and half with 0.2,
    // giving 0.45. The light covers columns 0 to 19 only, so column 30 shows that unlit pixels
    // pass through the mix unchanged.
    PxlColumns normal(cv::Scalar(0.5, 0.1, 0, 1), 0, 20);
    normal.setBlendMode(TNode::Normal);
    normal.setOpacity(0.5f);
    const cv::Mat out = pass(normal, below);
    EXPECT_NEAR(pixel(out, 5, 5)[0], 0.2f + 0.5f * (0.7f - 0.2f), 1e-3)
        << "blend 0 draws over the image as it is, then blends by opacity";
    EXPECT_NEAR(pixel(out, 30, 5)[0], 0.2f, 1e-3);

    // Opacity acts as a switch at 0.005: just below it nothing is drawn, from it on the whole
    // light is. The result is therefore 0.2 or 0.7, and 0.5 separates the two.
    for (float opacity : {0.004f, 0.005f}) {
        PxlColumns faint(cv::Scalar(0.5, 0.1, 0, 1));
        faint.setOpacity(opacity);
        EXPECT_EQ(pixel(pass(faint, below), 10, 10)[0] > 0.5f, opacity >= 0.005f) << opacity;
    }
}

TEST_F(V2Elements, ElementBaseSelectionAndThreshold)
{
    const cv::Mat below = flat(40, 20, cv::Scalar(0.2, 0.2, 0.2, 1));
    const struct
    {
        // The expected value is either the background 0.2 or the full sum 0.2 + 0.4 = 0.6, so the
        // threshold of 0.005 holds for this base too. The last row uses full opacity, so only the
        // selection type can be what keeps the light away.
        float opacity;
        int selType;
        float expected;
    } cases[] = {{0.004f, 0, 0.2f}, {0.005f, 0, 0.6f}, {1.f, 5, 0.2f}};
    for (const auto& c : cases) {
        SubColumns element(cv::Scalar(0.4, 0.4, 0.4, 1));
        element.setOpacity(c.opacity);
        element.setSelType(c.selType);
        EXPECT_NEAR(pixel(pass(element, below), 10, 10)[0], c.expected, 1e-5) << c.opacity << " " << c.selType;
    }
}

TEST_F(V2Elements, SpotSelectionLimitsTheLightOnly)
{
    const cv::Mat photo = gputest::photo("coffee.png", 4);
    const int w = photo.cols;
    for (int blendMode : {int(TNode::LinearDodge)}) {
        PxlColumns pxl(cv::Scalar(0.3, 0.3, 0.3, 1));
        SubColumns sub(cv::Scalar(0.3, 0.3, 0.3, 1));
        // Both bases run through one loop as plain TNode pointers, so they have to give the same
        // result for the same selection.
        for (TNode* node : {static_cast<TNode*>(&pxl), static_cast<TNode*>(&sub)}) {
            node->setBlendMode(blendMode);
            node->setSelType(TNode::SPOT);
            node->setParamValue("selPosition", QPointF(0.25, 0.5));
            node->setParamValue("selSize", 0.1f);
            node->setParamValue("selColorAware", 0.f);
            const cv::Mat out = pass(*node, photo);
            // Begins 10 px past the middle, well away from a selection centred at a quarter of the
            // width. The difference must be exactly 0: even a harmless-looking colour conversion
            // of the unselected part would show.
            const cv::Rect right(w / 2 + 10, 0, w / 2 - 10, photo.rows);
            EXPECT_EQ(gputest::maxDiff(out(right), photo(right)), 0.0) << "the other half keeps its colours";
            const cv::Point spot(w / 4, photo.rows / 2);
            // Light added once gives +0.3 and light added twice gives +0.6, so a tolerance of 0.05
            // tells them apart.
            EXPECT_NEAR(pixel(out, spot.x, spot.y)[1], pixel(photo, spot.x, spot.y)[1] + 0.3f, 0.05f)
                << "the light is added once inside the selection";
        }
    }
}

TEST_F(V2Elements, SiblingsOfEachBaseBothShow)
{
    V2GroupRelativeToOnePxl group;
    // Each child lights ten columns of its own with unlit gaps between them. If one child's pass
    // overwrote the buffer instead of building on it, the columns of its earlier siblings would go
    // dark. Two children of each base cover neighbours of the same kind and of different kinds.
    group.adoptChild(new SubColumns(cv::Scalar(0.2, 0.2, 0.2, 1), 0, 10));
    group.adoptChild(new SubColumns(cv::Scalar(0.2, 0.2, 0.2, 1), 20, 30));
    group.adoptChild(new PxlColumns(cv::Scalar(0.2, 0.2, 0.2, 1), 40, 50));
    group.adoptChild(new PxlColumns(cv::Scalar(0.2, 0.2, 0.2, 1), 60, 70));
    const cv::Mat out = pass(group, flat(80, 10, cv::Scalar(0.1, 0.1, 0.1, 1)));
    for (int x : {5, 25, 45, 65})
        EXPECT_GT(pixel(out, x, 5)[0], 0.3f) << x;
    for (int x : {15, 35, 55, 75})
        EXPECT_NEAR(pixel(out, x, 5)[0], 0.1f, 2e-3) << x;
}

// ---- elements ------------------------------------------------------------------

TEST_F(V2Elements, DefaultsAndStoredTypesSurviveAPreset)
{
    const struct
    {
        const char* className;
        const char* key;
        // The literal's type is part of the expectation: 75.f is stored as a float, 0.5 as a
        // double and 10 as an int. The centre uses double(0.18f) because the widened float differs
        // from the double 0.18.
        QVariant value;
    } rows[] = {
        {"V2GroupRelativeToOnePxl", "center", QPointF(0.75, double(0.18f))},
        {"V2GroupRelativeToOnePxl", "text", QString("Grouping Relative to One Pixel")},
        {"V2GroupRelativeToOnePxl", "blendMode", 10},
        {"V2GlowDisc4", "text", QString("Glow Disc DeveloperUse")},
        {"V2GlowDisc4", "kq_lastSegment", 75.f},
        {"V2GlowDisc4", "r6", 1.f},
        {"V2GlowDiscFading", "scaleToSprite", 0.5},
        {"V2GlowDiscFading", "rCenter", 0.05f},
        {"V2GlowRing", "kq_lastSegment", 50.18f},
        {"V2ChromaHoop", "brightnessToSprite", 0.65},
        {"V2ChromaHoop", "scaleToSprite", 1.0},
        {"V2ChromaHoop", "r", 0.0},
        {"V2ChromaHoop", "gaussianSigmaRelative", 0.14},
        {"V2ChromaHoop", "hue", 0.0},
        {"V2ChromaHoop", "saturation", 0.25},
        {"V2ChromaHoop", "rainbowfrequency", 1.f},
        {"V2ChromaHoop", "fanHalfAngle", 135.f},
        {"V2SpotLight", "scaleToSprite", 2.f},
        {"V2SpotLight", "srandSeedForRainbowStart", 1.f},
        {"V2TriangleTwoSpike", "text", QString("Streak Sharp")},
        {"V2TriangleTwoSpike", "kq", 2.f},
        {"V2StreakCombo", "streaktypecomboboxcurrentindex", 0},
        {"V2StreakCombo", "kq", 2.f},
        {"V2StreakBumpCombo", "text", QString("Streak with Bump Combo")},
        {"V2StreakBumpCombo", "scaleToSpriteBump", 0.5f},
        {"V2LightMask", "scaleToSprite", 2.0},
        {"V2LightMask", "maskimagefilepath", QUrl()},
        {"V2LightMask", "decay", 0.95f},
        {"V2LoadImageDrawIt", "brightnessToSprite", 0.f},
        {"V2LoadImageDrawIt", "saturation", 0.5f},
        {"V2LoadImageDrawIt", "blendMode", 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.className) + "." + row.key);
        std::unique_ptr<TNode> node(TNodeFactory::create(row.className));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->className(), row.className);
        const QVariant value = node->params().value(row.key);
        EXPECT_EQ(value, row.value);
        // Checked apart from the value because QVariant's comparison can treat a float and a
        // double as equal, so a changed type would pass the line above.
        EXPECT_EQ(value.userType(), row.value.userType());

        std::unique_ptr<TNode> restored(TNodeFactory::create(row.className));
        // The second node is altered before it takes the preset, and must still end with the same
        // type for this key and with the same complete parameter map as the first node.
        restored->setParamValue("version", 7);
        restored->setPreset(node->preset());
        EXPECT_EQ(restored->params().value(row.key).userType(), row.value.userType());
        EXPECT_EQ(restored->params(), node->params());
    }
}

TEST_F(V2Elements, SpotLightCone)
{
    const int side = 400;
    // outerHalfAngle 30 gives a cone that is dark from 15 degrees off the axis, so half of the
    // value lies on each side. innerHalfAngle is a fraction and not an angle: 0 lets the light
    // fall off from the axis itself, while 1 keeps it full up to the edge.
    const Map cone{{"outerHalfAngle", 30.f}, {"innerHalfAngle", 0.f}, {"angleFallOffPowerVal", 1.f},
                   {"kl", 4.5f},           {"kq", 75.f},           {"brightnessIn01", 1.f}};
    V2RenderSpotLight spot(LFEdition::nodes());
    const cv::Mat out = drawWhole(spot, side, cone);
    for (double a : {16.0, 25.0, -20.0}) {
        // All samples keep radius 0.2, so the falloff with distance set by kl and kq is the same
        // for each and only the angle can make a difference.
        const cv::Point p = pixelAt(0.2, a, side);
        EXPECT_EQ(pixel(out, p.x, p.y)[0], 0.f) << "dark beyond 15 degrees: " << a;
    }
    const cv::Point axis = pixelAt(0.2, 0, side);
    const cv::Point inside = pixelAt(0.2, 13, side);
    EXPECT_GT(pixel(out, axis.x, axis.y)[0], 0.f);
    EXPECT_LT(pixel(out, inside.x, inside.y)[0], 0.5f * pixel(out, axis.x, axis.y)[0]) << "falls off from the axis";

    Map full = cone;
    full.insert("innerHalfAngle", 1.f);
    V2RenderSpotLight wide(LFEdition::nodes());
    const cv::Mat flatCone = drawWhole(wide, side, full);
    const cv::Point onAxis = pixelAt(0.2, 0, side);
    // 14 degrees is just inside the 15 degree edge, where the first cone was already well below
    // half of its axis brightness.
    const cv::Point edge = pixelAt(0.2, 14, side);
    EXPECT_NEAR(pixel(flatCone, edge.x, edge.y)[0], pixel(flatCone, onAxis.x, onAxis.y)[0], 0.02f)
        << "full brightness to the cone's edge";

    const cv::Mat photo = gputest::photo("coffee.png", 4);
    cv::Mat seeded[2];
    for (int i = 0; i < 2; ++i) {
        V2GroupRelativeToOnePxl group;
        auto* light = new V2SpotLight;
        light->setsrandSeedForRainbowStart(i == 0 ? 1.f : 77.f);
        light->setrainbowfrequency(2.f);
        group.adoptChild(light);
        seeded[i] = pass(group, photo);
    }
    EXPECT_EQ(gputest::maxDiff(seeded[0], seeded[1]), 0.0) << "the seed takes no part in the drawing";
}

TEST_F(V2Elements, HoopInnerRadiusIsAtMostNinetyEightHundredths)
{
    const cv::Mat photo = gputest::photo("astronaut.png", 4);
    cv::Mat out[2];
    for (int i = 0; i < 2; ++i) {
        V2GroupRelativeToOnePxl group;
        auto* hoop = new V2ChromaHoop;
        // Values above 0.98 are limited to it, so both hoops must match to the bit. A radius of 1
        // would otherwise leave a ring without width.
        hoop->setcircle_d1(i == 0 ? 1.f : 0.98f);
        group.adoptChild(hoop);
        out[i] = pass(group, photo);
    }
    EXPECT_EQ(gputest::maxDiff(out[0], out[1]), 0.0);
    // Guards the comparison above, which two passes without a hoop would also satisfy.
    EXPECT_GT(gputest::maxDiff(out[0], photo), 0.05) << "the hoop is drawn";
}

TEST_F(V2Elements, StreakComboKinds)
{
    // aspectRatio is 0 so that the sub-map's aspect comes from the streak kind alone, and rCenter
    // is set to 0.4 to differ from the 0.01 the smooth kind puts in its place.
    const Map element{{"aspectRatio", 0.f}, {"kl", 3.f}, {"kq", 5.f}, {"rCenter", 0.4f}};
    const Map smooth = V2RenderStreakCombo::subRendererMap(LFEdition::nodes(), element, 0);
    // The map keeps the aspect in the scale of the user interface, so it is converted back before
    // comparing. The smooth kind ends at 1 / 17.6389, about 0.057, and the sharp one below at 1 /
    // 2.01376, about 0.497.
    EXPECT_NEAR(LightFlare::cal_aspectCorrectMeaning_fromGUIMeaning(smooth.value("aspectRatio").toFloat()),
                1.0 / 17.6389, 1e-4);
    EXPECT_FLOAT_EQ(smooth.value("rCenter").toFloat(), 0.01f) << "the element's rCenter is ignored";
    // The falloff changes its key with the kind: the smooth streak is given kl and kq as the
    // values of a last segment, while the sharp one keeps kl under its own name.
    EXPECT_FLOAT_EQ(smooth.value("kl_lastSegment").toFloat(), 3.f);
    EXPECT_FLOAT_EQ(smooth.value("kq_lastSegment").toFloat(), 5.f);

    const Map sharp = V2RenderStreakCombo::subRendererMap(LFEdition::nodes(), element, 1);
    EXPECT_NEAR(LightFlare::cal_aspectCorrectMeaning_fromGUIMeaning(sharp.value("aspectRatio").toFloat()),
                1.0 / 2.01376, 1e-4);
    EXPECT_FLOAT_EQ(sharp.value("aTriangleAt1").toFloat(), 0.06f);
    EXPECT_FLOAT_EQ(sharp.value("aTriangleAt0").toFloat(), 0.95f);
    EXPECT_FLOAT_EQ(sharp.value("bTriangleAt1").toFloat(), 0.01f);
    EXPECT_FLOAT_EQ(sharp.value("kl").toFloat(), 3.f);

    const Map group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    const cv::Mat below = flat(200, 100, cv::Scalar(0.1, 0.1, 0.1, 1));
    TSFbo target(below, GL_RGBA32F);
    Map none = element;
    none.insert("streaktypecomboboxcurrentindex", 2);
    V2RenderStreakCombo combo(LFEdition::nodes());
    EXPECT_EQ(combo.renderElementFast(target, none, group, 1.f), QString());
    EXPECT_EQ(gputest::maxDiff(target.dataToMat(CV_32FC4), below), 0.0) << "index 2 draws nothing";
    // A buffer without an image has to be turned down with this message and not drawn into. The
    // blending check afterwards covers the early return as well as the index that draws nothing.
    TSFbo empty;
    EXPECT_EQ(combo.renderElementFast(empty, element, group, 1.f), "inOut is empty");
    EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
}

TEST_F(V2Elements, BumpComboSharpKindHasItsOwnFalloff)
{
    const Map group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    cv::Mat out[2];
    for (int i = 0; i < 2; ++i) {
        Map element{{"comboboxcurrentindex", 3},  {"elementLocation", QPointF(0.5, 0.5)},
                    {"scaleToSprite", 0.5f},      {"brightnessToSprite", 1.f},
                    {"scaleToSpriteBump", 0.5f},  {"streakbumpcomboboxcurrentindex", 0}};
        // The second run adds very different falloff values that the first leaves out. Index 0
        // must not read them from the element, so the two images have to be equal to the bit; the
        // check at the centre shows that light was drawn.
        if (i == 1) {
            element.insert("kl", 40.f);
            element.insert("kq", 0.5f);
        }
        TSFbo target(flat(300, 200, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        V2RenderStreakBumpCombo combo(LFEdition::nodes());
        combo.renderElementFast(target, element, group, 1000000.f);
        out[i] = target.dataToMat(CV_32FC4);
    }
    EXPECT_EQ(gputest::maxDiff(out[0], out[1]), 0.0);
    EXPECT_GT(pixel(out[0], 150, 100)[0], 0.1f);
}

// ---- light through a mask and the picture ----------------------------------------

TEST_F(V2Elements, LightMaskMethodsAgainstReference)
{
    const int side = 256;
    cv::Mat ramp(side, side, CV_32FC4);
    // The ramp is linear in both directions, so interpolating between its texels gives the same
    // value as the formula. That lets the reference below use occluder(u, v) instead of imitating
    // texture sampling. Each channel runs differently, so swapped axes or channels would show.
    ramp.forEach<cv::Vec4f>([&](cv::Vec4f& p, const int* at) {
        const float u = (at[1] + 0.5f) / side;
        const float v = (at[0] + 0.5f) / side;
        p = cv::Vec4f(u, 0.5f * v + 0.25f, 1.f - u, 1.f);
    });
    // Given in pixels: (128, 128) of 256, which the reference uses as 0.5 in texture coordinates.
    const QPointF light(0.5 * side, 0.5 * side);
    const Map base{{"ptTextureCenter", light}, {"decay", 0.6f}};

    // No occlusion image is set here, so the result is the bare glow. It serves as the factor for
    // methods 0 and 1 and as the whole expected result for method 2.
    V2RenderLightMask glowOnly(LFEdition::nodes());
    Map plainMap = base;
    plainMap.insert("methodIndex", 0);
    const cv::Mat glow = drawWhole(glowOnly, side, plainMap);

    const auto occluder = [&](double u, double v) {
        return cv::Vec3d(u, 0.5 * v + 0.25, 1.0 - u);
    };
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        V2RenderLightMask mask(LFEdition::nodes());
        // Has to be set before drawing; the renderer is new for each method, so nothing carries
        // over from the previous one.
        mask.m_occlusionIn = TSFbo(ramp, GL_RGBA32F);
        Map map = base;
        map.insert("methodIndex", method);
        const cv::Mat out = drawWhole(mask, side, map);
        if (method == 2) {
            EXPECT_LT(gputest::maxDiff(out, glow), 1e-6) << "the plain disc";
            continue;
        }
        // A decay of 0.6 becomes a factor of 0.92 per step. S is the geometric sum of the 300
        // weights, about 1 / 0.08 = 12.5, so dividing by it turns the weighted sum into a mean.
        const double d = 0.8 + 0.2 * 0.6;
        const double S = (1.0 - std::pow(d, 300.0)) / (1.0 - d);
        for (cv::Point p : {cv::Point(100, 128), cv::Point(150, 90), cv::Point(128, 170), cv::Point(80, 80)}) {
            const double u = (p.x + 0.5) / side;
            const double v = (p.y + 0.5) / side;
            cv::Vec3d sum(0, 0, 0);
            if (method == 0) {
                // Method 0 walks from the pixel to the light: k = 300 lands exactly on it. The
                // weight shrinks after each step, so samples close to the pixel count most. The
                // mean is doubled and not limited, so an even mask of 0.5 leaves the glow
                // unchanged.
                double weight = 1.0;
                for (int k = 1; k <= 300; ++k) {
                    sum += weight * occluder(u - k * (u - 0.5) / 300.0, v - k * (v - 0.5) / 300.0);
                    weight *= d;
                }
                sum *= 2.0 / S;
            } else {
                // Method 1 walks the other way, from the light to the pixel, with equal weights. A
                // path longer than 0.6 is shortened but keeps its direction, which matters only
                // near the corners, as half of the square's diagonal is 0.707.
                double du = u - 0.5, dv = v - 0.5;
                const double length = std::hypot(du, dv);
                if (length > 0.6) {
                    du *= 0.6 / length;
                    dv *= 0.6 / length;
                }
                for (int k = 1; k <= 300; ++k)
                    sum += occluder(0.5 + k * du / 300.0, 0.5 + k * dv / 300.0);
                // The plain mean is limited to 0 to 1, so this method can only dim the glow,
                // unlike the doubled mean of method 0.
                for (int c = 0; c < 3; ++c)
                    sum[c] = std::min(1.0, std::max(0.0, sum[c] / 300.0));
            }
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(pixel(out, p.x, p.y)[c], sum[c] * pixel(glow, p.x, p.y)[c], 1e-3) << p << " " << c;
            EXPECT_FLOAT_EQ(pixel(out, p.x, p.y)[3], 1.f);
        }
    }
}

TEST_F(V2Elements, MaskFilesLoadOnceWhenTheirPathChanges)
{
    QTemporaryDir dir;
    const QString large = dir.filePath("large.png");
    // 4000 x 2000 is 8 million pixels. Both sides are expected to shrink by the square root of 2,
    // to 2828 x 1414, which is just under 4 million and keeps the 2:1 shape.
    ASSERT_TRUE(cv::imwrite(large.toStdString(), cv::Mat(2000, 4000, CV_8UC3, cv::Scalar(200, 100, 50))));
    TSFbo kept;
    ASSERT_TRUE(LFUserImage::load(QUrl::fromLocalFile(large), kept));
    EXPECT_EQ(kept.size(), QSize(2828, 1414));
    // Only regular local files may be read. A directory holds no image, reading /dev/zero would
    // never end, and a web address is not a local path.
    for (const QUrl& refused : {QUrl::fromLocalFile(dir.path()), QUrl::fromLocalFile("/dev/zero"),
                                QUrl("http://example.invalid/mask.png")})
        EXPECT_FALSE(LFUserImage::isReadablePath(refused)) << refused.toString().toStdString();

    {
        // Empties the log so that the count after the loop covers the worker's loads only and not
        // the direct load above.
        zvtest::LogRecorder::clear();
    }
    const QUrl url = testImage("window_small.png");
    V2LightMask node;
    node.setmaskimagefilepath(url);
    V2LightMaskWorker worker(0, 0);
    const cv::Mat below = flat(300, 200, cv::Scalar(0, 0, 0, 1));
    for (int run = 0; run < 2; ++run) {
        // The parameters are handed over again on each run, as for repeated requests, so the
        // worker itself has to notice that the path has not changed.
        worker.takeParams(node.params());
        TSFbo buffer(below, GL_RGBA16F);
        worker.doProc(buffer);
        if (run == 0)
            EXPECT_GT(cv::norm(buffer.dataToMat(CV_32FC4), below, cv::NORM_INF), 0.05)
                << "a path set before the worker existed is drawn on its first request";
    }
    EXPECT_EQ(logCount("maskimagefilepath: "), 1) << "one URL twice loads once";

    V2LightMask empty;
    // The default path is an empty URL. The image has to come back exactly, so the element must
    // not fall back to the unmasked glow.
    EXPECT_EQ(gputest::maxDiff(pass(empty, below), below), 0.0) << "no mask, no light";
}

TEST_F(V2Elements, PictureCoversItsQuadAndTakesTheGroupsColour)
{
    QTemporaryDir dir;
    const QString grey = dir.filePath("grey.png");
    ASSERT_TRUE(cv::imwrite(grey.toStdString(), cv::Mat(100, 100, CV_8UC3, cv::Scalar::all(128))));
    const cv::Mat below = flat(200, 200, cv::Scalar(0, 0, 0, 1));
    // Builds a new group and picture for each call, so the three results differ only by the
    // arguments: the picture's own saturation and the group's hue and saturation.
    const auto draw = [&](float saturation, float groupHue, float groupSaturation) {
        V2GroupRelativeToOnePxl group;
        group.setcenter(QPointF(0.5, 0.5));
        group.sethue(groupHue);
        group.setsaturation(groupSaturation);
        auto* picture = new V2LoadImageDrawIt;
        picture->setmaskimagefilepath(QUrl::fromLocalFile(grey));
        picture->setsaturation(saturation);
        picture->setbrightnessToSprite(0.5f);
        picture->setscaleToSprite(0.25f);
        group.adoptChild(picture);
        return pass(group, below);
    };
    const cv::Mat plain = draw(0.5f, 0.f, 0.f);
    // The square of side 0.25 x diagonal (70.7 px) around the centre.
    EXPECT_GT(pixel(plain, 100, 100)[0], 0.1f);
    // The square reaches from about 65 to 135. Pixel (70, 70) is 42 px from the centre, outside
    // the circle of radius 35 that fits into the square, so it is lit only if the picture fills
    // its corners. Pixel (30, 100) is outside the square.
    EXPECT_GT(pixel(plain, 70, 70)[0], 0.1f) << "the picture covers its quad";
    EXPECT_LT(pixel(plain, 30, 100)[0], 1e-3f);

    const cv::Mat own = draw(0.5f, 0.33f, 1.f);
    EXPECT_LT(gputest::maxDiff(own, plain), 1e-6) << "the element's own colour while its saturation is not 0";
    // A saturation of 0 on the picture hands the colour over to the group. Hue 0.33 is close to
    // green, so a grey picture must end with more green than red; the call before it has the same
    // group colour and shows no cast.
    const cv::Mat groups = draw(0.f, 0.33f, 1.f);
    EXPECT_GT(pixel(groups, 100, 100)[1] - pixel(groups, 100, 100)[0], 0.05f) << "the group's hue casts";
}

// ---- through the image server -------------------------------------------------------

class V2FlareOnServer : public effecttest::ServerTest
{
};

TEST_F(V2FlareOnServer, ElementsDrawOnThePhoto)
{
    flarenodetest::FlareTreeOnServer tree(*m_server);
    const cv::Mat photo = gputest::photo("coffee.png");
    // Seven different elements share one group, so this covers the way from a stored preset
    // through the server's tree to the finished image, with children drawing on top of each other.
    TNode* group = tree.build(groupPreset({{"center", QPointF(0.3, 0.4)}},
                                          {elementPreset("V2GlowDiscFading", {{"r", -0.3}}),
                                           elementPreset("V2GlowRing", {{"r", -0.8}}),
                                           elementPreset("V2ChromaHoop"), elementPreset("V2SpotLight"),
                                           elementPreset("V2StreakCombo", {{"streaktypecomboboxcurrentindex", 1}}),
                                           elementPreset("V2TriangleTwoSpike"), elementPreset("V2StreakBumpCombo")}));
    // The pointer is used from here on and again inside the lambda at the end, so a failed build
    // has to stop the test.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->className(), "V2GroupRelativeToOnePxl");
    ASSERT_EQ(group->childCount(), 7);
    const cv::Mat out = tree.render(photo);
    ASSERT_FALSE(out.empty());
    ASSERT_EQ(out.size(), photo.size());
    // The group's centre is a fraction of the image and is turned into a pixel here, the place
    // where the light has to differ most plainly from the photo.
    const cv::Point light(int(0.3 * photo.cols), int(0.4 * photo.rows));
    EXPECT_GT(cv::norm(out.at<cv::Vec3f>(light) - photo.at<cv::Vec3f>(light)), 0.1) << "light at the source";
    cv::Mat bgr;
    // cv::imwrite expects blue first. The conversion to 8 bits then cuts values above 1 to 255, so
    // the written picture shows bright light as white; the checks use the float image.
    cv::cvtColor(out, bgr, cv::COLOR_RGB2BGR);
    bgr.convertTo(bgr, CV_8U, 255.0);
    EXPECT_TRUE(cv::imwrite(std::string(NLF_ARTEFACT_DIR) + "/v2_flare_coffee.png", bgr));

    // The change is made on the live tree and the same photo is rendered again, so this also shows
    // that the flare of the first rendering is not kept.
    const cv::Mat none = tree.renderAfter([&] { group->setActive(false); });
    ASSERT_FALSE(none.empty());
    EXPECT_LT(gputest::maxDiff(none, photo), 1.0 / 255.0) << "an inactive group leaves the photo";
}
