// The tools of the Basic Adjustment layer: the tone table, the luminance
// stages and pass-through of TXClarity, and the white balance, saturation
// and vibrance of TXTempTintSatVib.
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "TXClarity.h"
#include "TXTempTintSatVib.h"

#include <gtest/gtest.h>

namespace {

class AdjustToolsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }
    zvtest::GLTestContext m_gl;
};

// A grey ramp 0 ... 1 across the width, opaque.
cv::Mat greyRamp(int w, int h)
{
    cv::Mat m(h, w, CV_32FC4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = float(x) / float(w - 1);
            m.at<cv::Vec4f>(y, x) = cv::Vec4f(v, v, v, 1.f);
        }
    return m;
}

// Saturated colours and greys with an alpha below 1.
cv::Mat colours()
{
    cv::Mat m(1, 6, CV_32FC4);
    const cv::Vec4f c[6] = {{0.8f, 0.4f, 0.2f, 1.f}, {0.1f, 0.6f, 0.3f, 0.5f}, {0.2f, 0.3f, 0.9f, 1.f},
                            {0.5f, 0.5f, 0.5f, 1.f}, {0.9f, 0.9f, 0.2f, 0.25f}, {0.05f, 0.05f, 0.1f, 1.f}};
    for (int i = 0; i < 6; ++i)
        m.at<cv::Vec4f>(0, i) = c[i];
    return m;
}

float lutAt(const cv::Mat& lut, float v)
{
    const float p = std::clamp(v, 0.f, 1.f) * 63.f;
    const int i = std::min(int(p), 62);
    return lut.at<float>(i) + (lut.at<float>(i + 1) - lut.at<float>(i)) * (p - float(i));
}

} // namespace

TEST(ToneTable, CurveEnds)
{
    struct Case
    {
        float black, midtone, white;
        int entry;
        float value;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0.18f},   {1, -1, 0, 0, 0.135f}, {-1, 0, 0, 0, 0.f},     {-1, 0, 0, 4, 0.f},
        {0, 0, 1, 63, 1.f},    {0, 0, 1, 59, 1.f},    {0, 0, 0, 32, 32.f / 63.f}, {0, 0, 0, 0, 0.f},
        {0, 0, -1, 63, 0.82f},
    };
    for (const Case& c : cases) {
        const cv::Mat lut = TXClarity::calLUTMat3Level(c.black, c.midtone, c.white);
        ASSERT_EQ(lut.size(), cv::Size(64, 1));
        ASSERT_EQ(lut.type(), CV_32F);
        EXPECT_NEAR(lut.at<float>(c.entry), c.value, 1e-6)
            << c.black << " " << c.midtone << " " << c.white << " entry " << c.entry;
    }
    // A midtone lift raises the middle; every entry stays in 0 ... 1.
    const cv::Mat lifted = TXClarity::calLUTMat3Level(0.f, 1.f, 0.f);
    EXPECT_GT(lifted.at<float>(32), 0.6f);
    double lo = 0, hi = 0;
    cv::minMaxLoc(TXClarity::calLUTMat3Level(1.f, -1.f, 1.f), &lo, &hi);
    EXPECT_GE(lo, 0.0);
    EXPECT_LE(hi, 1.0);
}

TEST(TempTintSatVib, TemperatureToKelvin)
{
    struct Case
    {
        float temperature;
        float kelvin;
    };
    const Case cases[] = {{0.f, 5000.f}, {1.f, 11863.f}, {-1.f, 4081.63f}, {2.f, 14005.6015625f}};
    for (const Case& c : cases)
        EXPECT_NEAR(TXTempTintSatVib::kelvinOf(0.9f * c.temperature), c.kelvin, 1.0) << c.temperature;
    EXPECT_EQ(TXTempTintSatVib::kelvinOf(1.8f), 14005.6015625f);
}

TEST_F(AdjustToolsTest, NeutralToolsReturnTheirInput)
{
    TSFbo in = gputest::upload(colours(), GL_RGBA16F);
    TXClarity clarity;
    clarity.m_params["micro"] = 0.0099f;
    clarity.m_params["white"] = -0.009;
    EXPECT_TRUE(clarity.proc(in) == in);
    TXTempTintSatVib colour;
    colour.m_params["temperature"] = 0.001f; // 0.0009 after scaling
    colour.m_params["vibrant"] = QStringLiteral("not a number");
    EXPECT_TRUE(colour.proc(in) == in);
}

// The tone stage alone: a grey ramp follows the table (grey pixels have no
// chroma, so the recombination returns the toned luminance).
TEST_F(AdjustToolsTest, ToneStageFollowsTheTable)
{
    const cv::Mat ramp = greyRamp(128, 4);
    TXClarity clarity;
    clarity.m_params["midtone"] = 0.6f;
    clarity.m_params["black"] = 0.3f;
    const cv::Mat out = gputest::download(clarity.proc(gputest::upload(ramp, GL_RGBA16F)), 4);
    const cv::Mat lut = TXClarity::calLUTMat3Level(0.3f, 0.6f, 0.f);
    for (int x = 0; x < 128; x += 9) {
        const cv::Vec4f p = out.at<cv::Vec4f>(2, x);
        EXPECT_NEAR(p[0], lutAt(lut, float(x) / 127.f), 3e-3) << x;
        EXPECT_NEAR(p[1], p[0], 2e-3);
        EXPECT_FLOAT_EQ(p[3], 1.f);
    }
}

// The chroma follows the luminance gain, limited to 0.75 ... 3.
TEST_F(AdjustToolsTest, DetailStageRunsAndChromaGainIsLimited)
{
    const cv::Mat photo = gputest::photo("coffee.png", 96);
    cv::Mat rgba;
    cv::cvtColor(photo, rgba, cv::COLOR_RGB2RGBA);
    TXClarity clarity;
    clarity.m_params["micro"] = 1.f;
    clarity.m_params["small"] = 1.f;
    const cv::Mat out = gputest::download(clarity.proc(gputest::upload(rgba, GL_RGBA16F)), 4);
    EXPECT_GT(gputest::meanAbsDiff(out, rgba), 0.005);

    // A dark pixel lifted by the curve far more than 3 x keeps at most 3 x its chroma.
    cv::Mat dark(1, 1, CV_32FC4, cv::Scalar(0.06, 0.02, 0.02, 1));
    TXClarity lift;
    lift.m_params["black"] = 1.f;
    const cv::Vec4f p = gputest::download(lift.proc(gputest::upload(dark, GL_RGBA16F)), 4).at<cv::Vec4f>(0, 0);
    const float y = 0.21875f * 0.06f + 0.71875f * 0.02f + 0.0625f * 0.02f;
    const float u = 3.f * (0.06f - y), v = 3.f * (0.02f - y);
    EXPECT_NEAR(p[0] - p[1], u * (1.f + 0.3043f) + 0.0870f * v, 2e-3);
}

TEST_F(AdjustToolsTest, SaturationAndVibrance)
{
    const cv::Mat in = colours();
    TSFbo image = gputest::upload(in, GL_RGBA32F);

    // Saturation -1: every channel is the pixel's grey; alpha is kept.
    TXTempTintSatVib grey;
    grey.m_params["saturation"] = -1.f;
    const cv::Mat g = gputest::download(grey.proc(image), 4);
    for (int i = 0; i < in.cols; ++i) {
        const cv::Vec4f c = in.at<cv::Vec4f>(0, i);
        const float luma = (14.f * c[0] + 46.f * c[1] + 4.f * c[2]) / 64.f;
        const cv::Vec4f o = g.at<cv::Vec4f>(0, i);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(o[ch], luma, 1e-4) << i << " " << ch;
        EXPECT_NEAR(o[3], c[3], 1e-6);
    }

    // A barely active saturation leaves a grey ramp within 1/255: the
    // compression and expansion cancel.
    TXTempTintSatVib slight;
    slight.m_params["saturation"] = 0.002f;
    const cv::Mat ramp = greyRamp(64, 2);
    EXPECT_LT(gputest::maxAbsDiff(gputest::download(slight.proc(gputest::upload(ramp, GL_RGBA32F)), 4), ramp),
              1.0 / 255.0);

    // Positive vibrance raises a weakly saturated colour's chroma more than
    // a strong one's.
    cv::Mat pair(1, 2, CV_32FC4);
    pair.at<cv::Vec4f>(0, 0) = cv::Vec4f(0.55f, 0.5f, 0.5f, 1.f);
    pair.at<cv::Vec4f>(0, 1) = cv::Vec4f(0.9f, 0.2f, 0.2f, 1.f);
    TXTempTintSatVib vib;
    vib.m_params["vibrant"] = 1.f;
    vib.m_params["saturation"] = 0.3f;
    const cv::Mat v = gputest::download(vib.proc(gputest::upload(pair, GL_RGBA32F)), 4);
    const auto gain = [&](int i) {
        const cv::Vec4f a = pair.at<cv::Vec4f>(0, i), b = v.at<cv::Vec4f>(0, i);
        return (b[0] - b[1]) / (a[0] - a[1]);
    };
    EXPECT_GT(gain(0), 1.f);
    EXPECT_GT(gain(0), gain(1));
}

// Warm and cool temperatures move red against blue; a preset's -3 (beyond
// the daylight range) still renders finite colours.
TEST_F(AdjustToolsTest, TemperatureDirectionsAndRange)
{
    const cv::Mat grey(1, 1, CV_32FC4, cv::Scalar(0.5, 0.5, 0.5, 1));
    TSFbo image = gputest::upload(grey, GL_RGBA32F);
    const auto render = [&](float temperature) {
        TXTempTintSatVib tool;
        tool.m_params["temperature"] = temperature;
        return gputest::download(tool.proc(image), 4).at<cv::Vec4f>(0, 0);
    };
    const cv::Vec4f warm = render(0.5f), cool = render(-0.5f), extreme = render(-3.f);
    EXPECT_GT(warm[0], warm[2]);
    EXPECT_LT(cool[0], cool[2]);
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(std::isfinite(extreme[c]));
}
