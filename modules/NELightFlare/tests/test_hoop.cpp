// The chroma hoop: its seeded layout on the CPU, and its drawing in linear
// mode over the element square.
#include "FlareReference.h"
#include "GLProg.h"
#include "V2RenderChromaHoop.h"

#include <QOpenGLFunctions_3_3_Core>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using LightFlare::Map;
using Segments = V2RenderChromaHoop::Segments;

// arc and density go in under the renderer's own keys. arc is the full opening in degrees; a
// higher density gives narrower segments.
Map hoop(float d1, float d2, float arc, float density)
{
    return {{"circle_d1", d1}, {"circle_d2", d2}, {"fanHalfAngle", arc}, {"singleSpikeAngle", density}};
}

std::vector<int> groupCounts(const Segments& s)
{
    std::vector<int> counts;
    for (int g = 0; g < V2RenderChromaHoop::kGroups; ++g)
        counts.push_back(s.groupCount(g));
    return counts;
}

// The counts fit a segment angle of 10 - 9.5 * density degrees with the last step left out: 135 /
// 0.975 = 138.5 gives 138, 180 / 0.5 = 360 gives 359, and 30 / 10 = 3 gives 2. Left-over segments
// go to groups 1 and 3 if two remain, and to all but group 0 if three do.
TEST(FlareHoopLayout, CountsAndGroups)
{
    const struct
    {
        const char* what;
        Map params;
        int count;
        std::vector<int> groups;
    } cases[] = {{"defaults", hoop(0.8f, 0.8f, 135.f, 0.95f), 138, {34, 35, 34, 35}},
                 {"arc 180 at density 1", hoop(0.8f, 0.8f, 180.f, 1.f), 359, {89, 90, 90, 90}},
                 {"arc narrower than a segment", hoop(0.8f, 0.8f, 0.2f, 0.3f), 0, {0, 0, 0, 0}},
                 {"two segments", hoop(0.8f, 0.8f, 30.f, 0.f), 2, {0, 1, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Segments s = V2RenderChromaHoop::layout(c.params);
        EXPECT_EQ(s.count(), c.count);
        EXPECT_EQ(groupCounts(s), c.groups);
    }
}

TEST(FlareHoopLayout, SegmentsTileTheArcWithJitteredEdges)
{
    const Segments s = V2RenderChromaHoop::layout(hoop(0.8f, 0.8f, 135.f, 0.95f));
    ASSERT_EQ(s.count(), 138);
    // The arc is centred on the axis, so it runs from -67.5 to 67.5 degrees, or 1.178 rad to each
    // side.
    const float halfArc = float(135.0 * 0.5 / 180.0 * 3.14159);
    EXPECT_NEAR(s.omega, 0.975 / 180.0 * 3.14159, 1e-6);
    EXPECT_NEAR(s.centre[0] - s.width[0] / 2, -halfArc, 1e-6) << "the first segment starts at -H";
    // The inner radius may exceed its nominal value by a twentieth of the distance from 0.64 to
    // 0.8, which is 0.008.
    const float r1 = 0.64f, jitter = (0.8f - r1) / 20.f;
    for (int i = 0; i < s.count(); ++i) {
        SCOPED_TRACE(i);
        // The far edge of segment i, rebuilt from its centre and width; nominally it lies i + 1
        // steps after the start of the arc.
        const float edge = s.centre[i] + s.width[i] / 2;
        // Each edge lies up to a fifth of a segment past its nominal place.
        EXPECT_GE(edge, s.omega * (i + 1) - halfArc - 1e-5f);
        EXPECT_LE(edge, s.omega * (i + 1.2f) - halfArc + 1e-5f);
        EXPECT_GE(s.outer[i], s.inner[i]);
        // The inner radius shrinks with the cosine of the segment's angle: 0.64 on the axis, about
        // 0.245 at 67.5 degrees.
        EXPECT_GE(s.inner[i], r1 * std::cos(s.centre[i]) - 1e-6f);
        EXPECT_LE(s.inner[i], r1 * std::cos(s.centre[i]) + jitter + 1e-6f);
        // innerMin and outerMax have to enclose every segment, jitter included.
        EXPECT_GE(s.inner[i], s.innerMin);
        EXPECT_LE(s.outer[i], s.outerMax);
    }
    // The same values give the same layout whatever ran in between.
    std::srand(5);
    std::rand();
    const Segments again = V2RenderChromaHoop::layout(hoop(0.8f, 0.8f, 135.f, 0.95f));
    // Exact equality, not a tolerance: the drawing is expected to repeat bit for bit.
    EXPECT_EQ(again.centre, s.centre);
    EXPECT_EQ(again.outer, s.outer);
}

// A step of zero, below zero or NaN never reaches the end of the arc, so a layout that simply
// walks along it would not finish. The time limit guards this together with the counts.
TEST(FlareHoopLayout, DegenerateSegmentAnglesEndAtOnce)
{
    // NaN compares false with everything, so a check such as angle <= 0 alone would let it
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* what;
        Map params;
        // A density of 10 / 9.5 makes the segment angle 0. Over 720 degrees, 1440 half-degree
        // steps would fit, but the count stops at 364, within the room of the groups.
        int count;
    } cases[] = {{"segment angle 0", hoop(0.8f, 0.8f, 135.f, 10.f / 9.5f), 0},
                 {"negative segment angle", hoop(0.8f, 0.8f, 135.f, 2.f), 0},
                 {"no density", hoop(0.8f, 0.8f, 135.f, nan), 0},
                 {"four turns", hoop(0.8f, 0.8f, 720.f, 1.f), 364},
                 {"negative arc", hoop(0.8f, 0.8f, -40.f, 0.5f), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        const Segments s = V2RenderChromaHoop::layout(c.params);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(s.count(), c.count);
        EXPECT_LE(s.count(), V2RenderChromaHoop::kGroups * V2RenderChromaHoop::kGroupSize);
    }
}

class FlareHoop : public flaretest::ElementSquare
{
protected:
    // The hoop drawn in mode 2 over a grey.
    cv::Mat draw(const Map& own)
    {
        // No rainbow and the default hoop come first. The caller's keys are then inserted one by
        // one, so that they replace these values.
        Map params{{"rainbowfrequency", 0.f}};
        params.unite(hoop(0.8f, 0.8f, 135.f, 0.95f));
        for (auto it = own.begin(); it != own.end(); ++it)
            params.insert(it.key(), it.value());
        V2RenderChromaHoop renderer(LFEdition::layers());
        TSFbo image(flaretest::flat(kSize, kSize, cv::Scalar(0.3, 0.3, 0.3, 1)), GL_RGBA32F);
        EXPECT_EQ(renderer.renderElementW4PtsRenderingArea(image, fullMap(params), 2), "");
        // The renderer has to leave blending switched off, or later passes would blend by
        // accident.
        EXPECT_FALSE(GLProg::funcs()->glIsEnabled(GL_BLEND));
        return image.dataToMat(CV_32FC4);
    }

    // Pixels 21 to 178, which leaves the quad's border pixels out of the checks.
    static cv::Mat insideQuad(const cv::Mat& m) { return m(cv::Rect(21, 21, 158, 158)); }

    // The pixel at hoop coordinates (x', y').
    static cv::Vec4f at(const cv::Mat& m, double hx, double hy)
    {
        // Inverts hx = 0.4 + 0.6 * ex and hy = 0.6 * ey. Hoop point (0.4, 0) is the middle of the
        // square, pixel 100, and (1, 0) its right edge.
        const double ex = (hx - 0.4) / 0.6, ey = hy / 0.6;
        return m.at<cv::Vec4f>(int(std::floor(ey * kHalfSide + 100.0)), int(std::floor(ex * kHalfSide + 100.0)));
    }
};

TEST_F(FlareHoop, DrawsTheSameTwiceAndLights)
{
    const cv::Mat first = draw({});
    // Moves the global random state between the two drawings; the result must not depend on it.
    std::srand(3);
    std::rand();
    const cv::Mat second = draw({});
    EXPECT_EQ(cv::norm(first, second, cv::NORM_INF), 0.0);
    double peak = 0.0;
    cv::minMaxLoc(insideQuad(first), nullptr, &peak);
    EXPECT_GT(peak, 0.2);
}

TEST_F(FlareHoop, WithoutSegmentsTheQuadIsBlack)
{
    // An arc too narrow for a segment and a segment angle of 0 both give an empty layout. The four
    // turns do draw, so for them only finite values are checked.
    for (const Map& params : {Map{{"fanHalfAngle", 0.2f}}, Map{{"singleSpikeAngle", 10.f / 9.5f}},
                              Map{{"fanHalfAngle", 720.f}, {"singleSpikeAngle", 1.f}}}) {
        const cv::Mat m = draw(params);
        EXPECT_TRUE(cv::checkRange(m));
        if (params.contains("fanHalfAngle") && params.value("fanHalfAngle").toFloat() > 700.f)
            continue; // the first turn lights
        std::vector<cv::Mat> ch;
        cv::split(insideQuad(m), ch);
        // The target was grey at 0.3, so zero here means the quad was painted over and not just
        // skipped.
        EXPECT_EQ(cv::countNonZero(ch[0] + ch[1] + ch[2]), 0);
        EXPECT_EQ(cv::countNonZero(ch[3] != 1.f), 0);
    }
}

TEST_F(FlareHoop, RainbowRunsFromRedOutsideToBlueInside)
{
    const Map params{{"rainbowfrequency", 1.f}, {"saturation", 1.f}};
    const cv::Mat m = draw(params);
    // The same values as the defaults in draw(), so this layout describes the segments in the
    // picture.
    Map layoutMap = hoop(0.8f, 0.8f, 135.f, 0.95f);
    const Segments s = V2RenderChromaHoop::layout(layoutMap);
    // The segment nearest the axis; points at +-0.6 of its half length.
    int axis = 0;
    for (int i = 0; i < s.count(); ++i)
        if (std::fabs(s.centre[i]) < std::fabs(s.centre[axis]))
            axis = i;
    // Half the length, the middle radius and the angle of that segment, from which the two sample
    // points are placed along its length.
    const double a = (s.outer[axis] - s.inner[axis]) / 2.0, r = s.inner[axis] + a, c = s.centre[axis];
    // 0.6 of the half length stays clear of the faded tips while being far enough from the middle
    // for the colours to separate.
    const cv::Vec4f outer = at(m, (r + 0.6 * a) * std::cos(c), (r + 0.6 * a) * std::sin(c));
    const cv::Vec4f inner = at(m, (r - 0.6 * a) * std::cos(c), (r - 0.6 * a) * std::sin(c));
    EXPECT_GT(outer[0], 0.02f);
    EXPECT_GT(outer[0], 4.f * outer[1]);
    EXPECT_LT(outer[2], 0.01f);
    EXPECT_GT(inner[2], 0.02f);
    EXPECT_GT(inner[2], 2.f * inner[0]);
}

} // namespace
