// The numbers the pipeline derives from sizes and parameters, including the
// bounds that keep preset values from running the shaders' loops unbounded.
#include "LumoraStageValues.h"

#include <gtest/gtest.h>
#include <limits>

namespace Values = LumoraStageValues;

// An image is halved once its width passes 4096, or 2048 in low-resolution mode; exactly 2048
// stays as it is. Odd sides round up, so 4097 becomes 2049. The scale comes from the working size,
// not the input: the height, here never the longer side, over 1024, so 600 gives 0.5859375.
TEST(LumoraStageValues, WorkingSizeAndScale)
{
    const struct
    {
        QSize input;
        bool lowResolution;
        QSize working;
        float scale;
    } cases[] = {
        {{4096, 3000}, false, {4096, 3000}, 3000.f / 1024.f},
        {{4097, 3000}, false, {2049, 1500}, 1500.f / 1024.f},
        {{2049, 1000}, true, {1025, 500}, 500.f / 1024.f},
        {{2048, 2048}, true, {2048, 2048}, 2.f},
        {{800, 600}, false, {800, 600}, 0.5859375f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Values::workingSize(c.input, c.lowResolution), c.working) << c.input.width();
        EXPECT_FLOAT_EQ(Values::scaleFactor(c.working), c.scale) << c.input.width();
    }
}

// The radii have an offset of 1, so an amount of 0 still gives 1: flowRadius is 40 x 0.5 x
// 0.5859375 + 1 = 12.71875, and blurRadius fits 24 x 0.5 x 2 + 1 = 25. Saturation is steeper
// upwards than downwards: 0.5 adds 1.5 to the neutral 1, while -0.5 takes away 0.5.
TEST(LumoraStageValues, StageArithmetic)
{
    EXPECT_FLOAT_EQ(Values::flowRadius(0.5f, 0.5859375f), 12.71875f);
    EXPECT_FLOAT_EQ(Values::flowRadius(0.f, 2.f), 1.f);
    EXPECT_FLOAT_EQ(Values::blurRadius(0.5f, 2.f), 25.f);
    EXPECT_FLOAT_EQ(Values::saturationFactor(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(Values::saturationFactor(-0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Values::detailStrength(-1.f), 0.f);
    EXPECT_FLOAT_EQ(Values::detailStrength(0.f), 1.f);
    EXPECT_FLOAT_EQ(Values::detailStrength(1.f), 1.f / 3.f);
    EXPECT_FLOAT_EQ(Values::smudgePreBlur({2048, 1024}), 2.f);
    EXPECT_FLOAT_EQ(Values::smudgePreBlur({1024, 512}), 1.5f);
    EXPECT_FLOAT_EQ(Values::tensorSigma(0.f), 1.f);
    EXPECT_FLOAT_EQ(Values::shapedHue(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Values::shapedHue(-0.5f), -0.25f);
    EXPECT_FLOAT_EQ(Values::bilateralRadius(1.f, 0.4f), 16.f);
    // The spatial size is a whole number of pixels, and the fraction is cut off, not rounded: 16.7
    // gives 16.
    EXPECT_EQ(Values::bilateralSpatialSize(16.7f, {640, 480}), 16);
}

TEST(LumoraStageValues, PresetValuesStayBounded)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Values::finite(nan), 0.f);
    EXPECT_EQ(Values::finite(inf), 0.f);
    EXPECT_EQ(Values::finite(-inf), 0.f);
    EXPECT_EQ(Values::finite(-2.5f), -2.5f);
    // A parameter of 1 at the largest working size reaches the caps.
    EXPECT_FLOAT_EQ(Values::blurRadius(1.f, 4.f), Values::maxBlurRadius);
    EXPECT_FLOAT_EQ(Values::tensorSigma(4.f), Values::maxTensorSigma);
    // The literals pin the caps themselves: 24 x 1 x 4 + 1 = 97 for the blur, where 4 is the scale
    // of a side of 4096.
    EXPECT_FLOAT_EQ(Values::blurRadius(1e30f, 4.f), 97.f);
    EXPECT_FLOAT_EQ(Values::tensorSigma(1e30f), 301.f);
    EXPECT_FLOAT_EQ(Values::flowRadius(1e30f, 4.f), 120.f);
    // An infinite amount ends at the cap here, whereas finite() turns infinity into 0. This cap
    // lies below the plain formula, which would give 40 x 1 x 4 + 1 = 161 for an amount of 1.
    EXPECT_FLOAT_EQ(Values::flowRadius(inf, 4.f), 120.f);
    // The bilateral grid needs a spatial size of at least 1 and at most the image.
    EXPECT_EQ(Values::bilateralSpatialSize(Values::bilateralRadius(0.25f, 0.f), {320, 256}), 1);
    // The upper bound is the longer side, 640. The limit has to apply before the conversion to
    // int, because converting a float beyond the range of int is undefined.
    EXPECT_EQ(Values::bilateralSpatialSize(1e30f, {640, 480}), 640);
}
