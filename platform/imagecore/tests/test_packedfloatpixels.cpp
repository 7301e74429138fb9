// Conversions into GL_R11F_G11F_B10F and 16-bit float images round to the
// nearest value the format holds (the driver rounds toward zero), uploads and
// drawn passes alike; read-backs are exactly those of the driver's
// converting transfers. The reference is a search over every code.
#include "GpuTestSupport.h"
#include "PackedFloatReference.h"
#include "TSFbo.h"

#include <cmath>
#include <limits>
#include <opencv2/imgproc.hpp>

using gputest::GpuTest;

namespace {

using zvtest::nearestSmallFloat;
using zvtest::packedFloatReference;
using zvtest::smallFloatValue;

cv::Mat halfReference(const cv::Mat& values)
{
    cv::Mat out(values.size(), CV_32FC4);
    for (int y = 0; y < values.rows; ++y)
        for (int x = 0; x < values.cols; ++x)
            for (int c = 0; c < 4; ++c)
                out.at<cv::Vec4f>(y, x)[c] = float(nearestSmallFloat(values.at<cv::Vec4f>(y, x)[c], 10));
    return out;
}

// Every 8-bit value, a 16-bit ramp, values between codes and exactly on the
// middle between two, the smallest steps, negatives and values beyond the
// largest finite one (65024 for red and green, 64512 for blue).
cv::Mat testValues()
{
    const float tie = float(smallFloatValue(0x1c0 + 7, 6) + smallFloatValue(0x1c0 + 8, 6)) / 2;
    const std::vector<float> specials{0.f, -0.25f, 1e-7f, 3e-6f, 6.2e-5f, tie, 0.5f + 1e-3f, 1.f, 1.75f, 70000.f,
                                      65100.f, std::numeric_limits<float>::infinity()};
    cv::Mat values(4, 256, CV_32FC4);
    for (int x = 0; x < 256; ++x) {
        values.at<cv::Vec4f>(0, x) = cv::Vec4f(x / 255.f, (x + 0.5f) / 255.f, x / 255.f, 1.f);
        values.at<cv::Vec4f>(1, x) = cv::Vec4f(x * 257 / 65535.f, (x * 257 + 129) / 65535.f, x * 251 / 65535.f, 0.5f);
        values.at<cv::Vec4f>(2, x) = cv::Vec4f(x / 1000.f, x / 3000.f + 1e-5f, x * 1e-6f, x / 256.f);
        const float s = specials[size_t(x) % specials.size()];
        values.at<cv::Vec4f>(3, x) = cv::Vec4f(s, x % 2 ? -s : s, s, s);
    }
    return values;
}

double maxAbsDiff(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat d;
    cv::absdiff(a, b, d);
    d.setTo(0, d != d); // infinity minus infinity
    return cv::norm(d, cv::NORM_INF);
}

TEST_F(GpuTest, UploadsRoundToTheNearestValue)
{
    const cv::Mat values = testValues();
    cv::Mat unit; // the rows within 0..1, as 8- and 16-bit images hold them
    cv::max(cv::min(values.rowRange(0, 3), 1.0), 0.0, unit);
    cv::Mat rgb8, rgba16;
    unit.convertTo(rgba16, CV_16UC4, 65535.0);
    cv::cvtColor(unit, rgb8, cv::COLOR_RGBA2RGB);
    rgb8.convertTo(rgb8, CV_8UC3, 255.0);
    cv::Mat rgb32;
    cv::cvtColor(values, rgb32, cv::COLOR_RGBA2RGB);
    const struct
    {
        const char* what;
        cv::Mat image;
    } cases[] = {{"8-bit RGB", rgb8}, {"16-bit RGBA", rgba16}, {"float RGB", rgb32}, {"float RGBA", values},
                 {"a sub-matrix", rgb8(cv::Rect(7, 1, 100, 2))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cv::Mat asFloat;
        c.image.convertTo(asFloat, CV_32F, c.image.depth() == CV_8U ? 1 / 255.0 : c.image.depth() == CV_16U ? 1 / 65535.0 : 1.0);
        if (asFloat.channels() == 3)
            cv::cvtColor(asFloat, asFloat, cv::COLOR_RGB2RGBA);
        const TSFbo image(c.image, GL_R11F_G11F_B10F);
        ASSERT_EQ(image.size(), QSize(c.image.cols, c.image.rows));
        EXPECT_EQ(maxAbsDiff(image.dataToMat(CV_32FC3, true, false), packedFloatReference(asFloat)), 0.0);
    }
}

TEST_F(GpuTest, PassesDrawnIntoFloatTargetsRoundToTheNearestValue)
{
    const cv::Mat values = testValues();
    const TSFbo source(values, GL_RGBA32F);
    GLProg copy(":/imagecore/glshaders/copy.frag", ":/imagecore/glshaders/default.vert");
    auto draw = [&](GLenum format, int cvType) {
        TSFbo target(source.size(), format);
        copy.setTexture2D("inputTexture0", source.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
        copy.drawFullFbo(target);
        return target.dataToMat(cvType, true, false);
    };
    EXPECT_EQ(maxAbsDiff(draw(GL_R11F_G11F_B10F, CV_32FC3), packedFloatReference(values)), 0.0);
    EXPECT_EQ(maxAbsDiff(draw(GL_RGBA16F, CV_32FC4), halfReference(values)), 0.0);
    EXPECT_EQ(maxAbsDiff(draw(GL_RGBA32F, CV_32FC4), values), 0.0) << "full floats are kept as they are";
}

TEST_F(GpuTest, PackedReadBackMatchesTheConvertingReadBack)
{
    // Every packed code of the red and green channels, and values beyond 1.
    cv::Mat values = gputest::photo("astronaut.png");
    values.row(0) *= 70000.0;
    for (int x = 0; x < values.cols; ++x)
        values.at<cv::Vec3f>(1, x) = cv::Vec3f(float(x) / float(values.cols), 0.5f, 2.f);
    const TSFbo image(values, GL_R11F_G11F_B10F);
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "as stored");
        const cv::Mat packed = image.dataToMat(CV_16UC3, true, flip);
        // Four channels take the driver's converting path.
        cv::Mat converted;
        cv::cvtColor(image.dataToMat(CV_16UC4, true, flip), converted, cv::COLOR_RGBA2RGB);
        EXPECT_EQ(maxAbsDiff(packed, converted), 0.0);
        // Each 16-bit value is the nearest one to the value held.
        cv::Mat held = image.dataToMat(CV_32FC3, true, flip), expected;
        cv::min(held, 1.0, held);
        held.convertTo(expected, CV_16UC3, 65535.0);
        EXPECT_EQ(maxAbsDiff(packed, expected), 0.0);
    }
}

} // namespace
