// The masked effect worker's post-processing: the processed image composited
// over the input with blendMode and opacity, against a CPU reference.
#include "GLTestContext.h"
#include "TEffectMaskWorker.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

// Checks postProc in two ways: drawn composites against the same arithmetic done with OpenCV, and
// the two cases whose result is simply one of the images handed in. The worker gets its parameters
// through setStateData before postProc, and dst is both the input and the place of the result.
// Fixed seeds make the random images repeatable.
cv::Mat randomImage(int width, int height, int seed)
{
    cv::Mat image(height, width, CV_32FC3);
    cv::RNG rng(seed);
    rng.fill(image, cv::RNG::UNIFORM, 0.f, 1.f);
    return image;
}

QVariantMap snapshot(float opacity, int blendMode)
{
    // No mask parameters are given, and the reference accordingly has no mask term.
    return {{"params", QVariantMap{{"opacity", opacity}, {"blendMode", blendMode}}}};
}

double maxError(const cv::Mat& a, const cv::Mat& b)
{
    const cv::Mat difference = cv::abs(a - b);
    double worst = 0;
    // minMaxLoc finds positions in single-channel data only, so the three channels are laid out
    // side by side first.
    cv::minMaxLoc(difference.reshape(1), nullptr, &worst);
    return worst;
}

} // namespace

TEST(EffectMaskPostProc, CompositesOverTheInputLikeTheCpuReference)
{
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    const cv::Mat base = randomImage(48, 32, 1);

    struct Case
    {
        const char* name;
        float opacity;
        int blendMode;
        cv::Size layerSize;
    };
    const Case cases[] = {
        {"invisible", 0.f, 0, {48, 32}},
        {"partial", 0.3f, 0, {48, 32}},
        {"full", 1.f, 0, {48, 32}},
        {"multiply", 1.f, 3, {48, 32}},
        {"stretched", 0.6f, 0, {24, 16}},
    };
    for (const Case& c : cases) {
        const cv::Mat layer = randomImage(c.layerSize.width, c.layerSize.height, 2);
        cv::Mat placed = layer;
        // A layer smaller than the input is expected to be stretched over it with linear
        // filtering, here from 24 x 16 to 48 x 32.
        if (layer.size() != base.size())
            cv::resize(layer, placed, base.size(), 0, 0, cv::INTER_LINEAR);
        // Mode 3 multiplies layer and input; the other rows use mode 0, where the layer itself is
        // blended in.
        const cv::Mat blended = c.blendMode == 3 ? cv::Mat(base.mul(placed)) : placed;
        const cv::Mat expected = base * (1.f - c.opacity) + blended * c.opacity;

        TEffectMaskWorker worker("TTestMask", 1, 0);
        worker.setStateData(snapshot(c.opacity, c.blendMode));
        TSFbo dst(base, GL_RGBA32F);
        // A scale other than 1 shows whether postProc keeps the scale of dst along with its size.
        dst.setScale(0.5f);
        const TSFbo src(layer, GL_RGBA32F);
        EXPECT_EQ(worker.postProc(src, dst), "") << c.name;
        ASSERT_EQ(dst.size(), QSize(48, 32)) << c.name;
        EXPECT_FLOAT_EQ(dst.scale(), 0.5f) << c.name;
        EXPECT_LT(maxError(dst.dataToMat(CV_32FC3), expected), 2e-3) << c.name;
    }
}

TEST(EffectMaskPostProc, EmptyOrOpaqueResultsNeedNoDraw)
{
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    const cv::Mat base = randomImage(16, 16, 3);
    TEffectMaskWorker worker("TTestMask", 1, 0);
    worker.setStateData(snapshot(1.f, 0));

    TSFbo dst(base, GL_RGB16F);
    // Kept to compare with after the call, since postProc may replace dst.
    const TSFbo input = dst;
    EXPECT_EQ(worker.postProc(TSFbo(), dst), "");
    EXPECT_TRUE(dst == input) << "nothing processed: the input shows";

    // GL_RGB16F has no alpha channel, which makes this image opaque.
    const TSFbo opaque(randomImage(16, 16, 4), GL_RGB16F);
    EXPECT_EQ(worker.postProc(opaque, dst), "");
    EXPECT_TRUE(dst == opaque) << "an opaque image at full opacity is the result";

    EXPECT_TRUE(worker.baseParamKeys().contains("opacity"));
    EXPECT_TRUE(worker.baseParamKeys().contains("selInvertLUM"));
    EXPECT_EQ(worker.baseParamKeys().size(), 18);
}
