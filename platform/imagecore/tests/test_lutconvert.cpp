// The display shader gllutconvert.frag: colours through the 32^3 table built
// from the colour management, against the CPU (the exact conversion and a
// trilinear look-up of the same table); rows keep their order (Qt Quick shows
// a frame-buffer item's row 0 at the top, the view test checks it on screen).
#include "ColorManagementSystem.h"
#include "ColorProfile.h"
#include "GLProg.h"
#include "GpuTestSupport.h"
#include "TSFbo.h"
#include "ViewTestSupport.h"

#include <cmath>

namespace {

using viewtest::kLutSize;

cv::Vec3f lookUp(const std::vector<float>& lut, const cv::Vec3f& rgb)
{
    float pos[3];
    int lo[3];
    int hi[3];
    for (int c = 0; c < 3; ++c) {
        pos[c] = std::clamp(rgb[c], 0.f, 1.f) * (kLutSize - 1);
        // The lower corner stops at the second last entry, so hi stays inside the table. An input
        // of 1 gives position 31, lower corner 30 and fraction 1, which puts the full weight on
        // the last entry.
        lo[c] = std::min(int(pos[c]), kLutSize - 2);
        hi[c] = lo[c] + 1;
        pos[c] -= float(lo[c]);
    }
    cv::Vec3f out(0, 0, 0);
    // The three bits of corner choose the lower or upper neighbour for red, green and blue. The
    // eight weights add up to 1.
    for (int corner = 0; corner < 8; ++corner) {
        const int r = corner & 1 ? hi[0] : lo[0];
        const int g = corner & 2 ? hi[1] : lo[1];
        const int b = corner & 4 ? hi[2] : lo[2];
        const float w = (corner & 1 ? pos[0] : 1 - pos[0]) * (corner & 2 ? pos[1] : 1 - pos[1])
                        * (corner & 4 ? pos[2] : 1 - pos[2]);
        // Red runs fastest, then green, then blue, with three floats per entry. For r = 1, g = 2,
        // b = 3 the offset is ((3 * 32 + 2) * 32 + 1) * 3 = 9411.
        const float* p = &lut[size_t(((b * kLutSize + g) * kLutSize + r) * 3)];
        out += w * cv::Vec3f(p[0], p[1], p[2]);
    }
    return out;
}

class LutConvert : public gputest::GpuTest
{
protected:
    // Draws `input` (RGBA float) through the table into a new image and reads it back.
    cv::Mat display(const cv::Mat& input, const std::vector<float>& lut)
    {
        viewtest::LutDrawer drawer(f(), lut);
        EXPECT_TRUE(drawer.isValid()) << drawer.program().log().toStdString();
        TSFbo source(input, GL_RGBA32F);
        // A 32 bit float target, so that storing the result adds no rounding of its own to the
        // small errors measured.
        TSFbo target(source.size(), GL_RGBA32F);
        target.bindViewport();
        drawer.draw(source.texture());
        target.release();
        return target.dataToMat(CV_32FC4);
    }
};

TEST_F(LutConvert, TheShaderBuildsAndDeclaresTheViewsUniforms)
{
    GLProg prog(":/imagecore/glshaders/gllutconvert.frag", ":/imagecore/glshaders/default.vert");
    ASSERT_TRUE(prog.isValid()) << prog.errorLog().toStdString();
    // OpenGL returns -1 for a uniform that the linked program does not use, so this also fails
    // when a name is declared but optimised away.
    for (const char* uniform : {"inputTexture0", "lut", "lutSize"})
        EXPECT_GE(prog.program()->uniformLocation(uniform), 0) << uniform;
}

// A display profile far from the working space makes the table non-trivial.
TEST_F(LutConvert, MapsThroughTheDisplayTableRowForRow)
{
    ColorManagementSystem cms;
    cms.setDeviceColorProfile(ColorProfile::fromName("ProPhoto RGB"));
    const std::vector<float> lut = viewtest::displayLut(cms);

    // Width and height differ and are odd, so swapped axes or a size rounded to even numbers would
    // show up.
    const cv::Mat input = gputest::pattern(97, 61, 4);
    const cv::Mat shown = display(input, lut);
    ASSERT_EQ(shown.size(), input.size());

    double maxToTable = 0, maxToExact = 0, sumToExact = 0, maxChange = 0;
    for (int y = 0; y < input.rows; ++y)
        for (int x = 0; x < input.cols; ++x) {
            const cv::Vec4f in = input.at<cv::Vec4f>(y, x);
            const cv::Vec4f out = shown.at<cv::Vec4f>(y, x);
            cv::Vec3f exact(in[0], in[1], in[2]);
            // Converts one pixel in place, which is why exact starts as a copy of the input.
            cms.convert(&exact[0], ColorManagementSystem::RGBFloat, 1);
            const cv::Vec3f table = lookUp(lut, cv::Vec3f(in[0], in[1], in[2]));
            for (int c = 0; c < 3; ++c) {
                // The two errors separate the causes. The distance to the table shows what the
                // shader does wrong; the distance to the exact conversion also contains what a 32
                // step table loses between its entries.
                maxToTable = std::max(maxToTable, double(std::abs(out[c] - table[c])));
                maxToExact = std::max(maxToExact, double(std::abs(out[c] - exact[c])));
                sumToExact += std::abs(out[c] - exact[c]);
                maxChange = std::max(maxChange, double(std::abs(out[c] - in[c])));
            }
            ASSERT_FLOAT_EQ(out[3], in[3]) << "alpha passes through at " << x << "," << y;
        }
    const double meanToExact = sumToExact / (3.0 * input.total());
    // Guards the checks below: with a table that changes almost nothing, a shader that merely
    // copied its input could pass them.
    EXPECT_GT(maxChange, 0.05) << "the display profile must change the colours";
    EXPECT_LT(maxToTable, 2e-3) << "trilinear look-up of the half-float table";
    EXPECT_LT(maxToExact, 0.02) << "interpolation error of a 32^3 table";
    EXPECT_LT(meanToExact, 3e-3);
}

TEST_F(LutConvert, AnSrgbDisplayShowsThePhotoUnchangedAndOutOfRangeValuesClamp)
{
    // A default colour management, with no device profile set, must give a table that returns the
    // photo within the tolerance.
    const std::vector<float> lut = viewtest::displayLut(ColorManagementSystem());
    const cv::Mat input = gputest::photo("chelsea.png", 4);
    EXPECT_LT(gputest::maxDiff(display(input, lut), input), 2e-3);

    // {value in, value out} per channel on an identity table.
    const std::vector<std::pair<float, float>> cases = {{-0.5f, 0.f}, {0.f, 0.f}, {0.5f, 0.5f},
                                                        {1.f, 1.f}, {1.7f, 1.f}};
    // One row with a pixel per case. The float input keeps -0.5 and 1.7 as they are, so the
    // clamping has to happen in the look-up: they come out as the table's first and last entries,
    // 0 and 1.
    cv::Mat edge(1, int(cases.size()), CV_32FC4);
    for (size_t i = 0; i < cases.size(); ++i)
        edge.at<cv::Vec4f>(0, int(i)) = cv::Vec4f(cases[i].first, cases[i].first, cases[i].first, 1.f);
    const cv::Mat shown = display(edge, lut);
    for (size_t i = 0; i < cases.size(); ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(shown.at<cv::Vec4f>(0, int(i))[c], cases[i].second, 1e-3) << "in " << cases[i].first;
}

} // namespace
