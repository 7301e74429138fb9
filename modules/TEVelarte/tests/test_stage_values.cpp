// The numbers the pipeline derives for its passes: sizes and factors of the
// preprocessing and working images, the painter's uniforms and batch size,
// the adjustment, smudge and texture values, the resource-name rule.
#include "Imagecore.h"
#include "VelarteStageValues.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

namespace V = VelarteStageValues;

TEST(VelarteStageValues, PreprocessingAndWorkingSizes)
{
    // The longer side is limited to 2048 and the other follows: 2048 / 4000 = 0.512, and 3000 *
    // 0.512 = 1536. A longer side of 2048 or less leaves the size as it is.
    EXPECT_EQ(V::preprocessingSize({4000, 3000}), QSize(2048, 1536));
    EXPECT_EQ(V::preprocessingSize({8000, 6000}), QSize(2048, 1536));
    EXPECT_EQ(V::preprocessingSize({1000, 800}), QSize(1000, 800));
    EXPECT_EQ(V::preprocessingSize({2048, 100}), QSize(2048, 100));
    EXPECT_FLOAT_EQ(V::preprocessingFactor({1000, 800}), 1.f);

    struct Case
    {
        QSize decimated;
        QSize working;
    };
    // The shorter side is rounded to the nearest pixel, not cut: 1000 * 2048 / 2069 = 989.85 gives
    // 990, and 2000 * 2048 / 3000 = 1365.33 gives 1365.
    for (const Case& c : {Case{{3000, 2000}, {2048, 1365}}, Case{{1500, 1000}, {1500, 1000}},
                          Case{{2068, 1000}, {2048, 990}}, Case{{1000, 2069}, {990, 2048}}}) {
        EXPECT_EQ(V::workingSize(c.decimated, V::workingFactor(c.decimated)), c.working) << c.decimated.width();
    }
    // 2048 / 2068 is about 0.9903 and 2048 / 2069 about 0.9899, so these two neighbouring widths
    // fall on either side of 0.99.
    EXPECT_GE(V::workingFactor({2068, 10}), 0.99f);
    EXPECT_LT(V::workingFactor({2069, 10}), 0.99f);
}

TEST(VelarteStageValues, PainterUniforms)
{
    EXPECT_EQ(V::imageScale({512, 512}), QVector2D(1, 1));
    // Each component is the longer side over that axis's own side: 4000 / 4000 = 1 and 4000 / 2000
    // = 2.
    EXPECT_EQ(V::imageScale({4000, 2000}), QVector2D(1, 2));
    EXPECT_EQ(V::imageScale({2000, 4000}), QVector2D(2, 1));

    const std::pair<float, float> sizes[] = {{0.5f, 0.1f}, {1.f, 0.6f}, {0.f, 0.025f}};
    for (const auto& [in, out] : sizes)
        EXPECT_NEAR(V::strokeSizeUniform(in), out, 1e-6) << in;
    // The middle of the slider is neutral and the two halves differ in reach: 0.9 downwards, 4
    // upwards.
    const std::pair<float, float> opacities[] = {{0.5f, 0.f}, {1.f, 4.f}, {0.f, -0.9f}};
    for (const auto& [in, out] : opacities)
        EXPECT_NEAR(V::strokeTransparentUniform(in), out, 1e-6) << in;

    // Between 4 and 8 million the batch falls in a straight line from 512 to 16, so 6 million
    // gives the midpoint, (512 + 16) / 2 = 264. Outside that range it stays at the nearer end, as
    // 48 million does below.
    EXPECT_EQ(V::strokesPerBatch({2000, 2000}, 1.f), 512);   // n = 4,000,000
    EXPECT_EQ(V::strokesPerBatch({2000, 4000}, 1.f), 16);    // n = 8,000,000
    EXPECT_EQ(V::strokesPerBatch({2000, 3000}, 1.f), 264);   // n = 6,000,000
    EXPECT_EQ(V::strokesPerBatch({1000, 1000}, 0.5f), 512);
    EXPECT_EQ(V::strokesPerBatch({8000, 6000}, 1.f), 16);
}

TEST(VelarteStageValues, AdjustmentValues)
{
    // The longer side over 32, as a whole number: 4096 / 32 = 128, and 100 / 32 = 3.125 gives 3.
    EXPECT_EQ(V::bilateralSpatialSigma({4096, 2730}), 128);
    EXPECT_EQ(V::bilateralSpatialSigma({100, 60}), 3);

    EXPECT_FLOAT_EQ(V::hslHueCoefficient(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(V::hslHueCoefficient(-0.5f), -0.25f);
    EXPECT_FLOAT_EQ(V::hslHueCoefficient(3.f), 1.f);
    EXPECT_FLOAT_EQ(V::hslCoefficient(-3.f), -1.f);
    EXPECT_FLOAT_EQ(V::hslCoefficient(0.3f), 0.3f);

    // Defaults (roundness 1, midpoint 0, transition 1), then the other cases.
    EXPECT_FLOAT_EQ(V::vignettePower(1.f), 2.f);
    EXPECT_FLOAT_EQ(V::vignettePower(0.f), 8.f);
    // Both cases fit a lower edge of midpoint - 0.05 and an upper edge of midpoint + 4 *
    // transition + 0.05: 0.5 + 4 * 0.25 + 0.05 = 1.55.
    EXPECT_NEAR(V::vignetteMin(0.f, 1.f), -0.05f, 1e-6);
    EXPECT_NEAR(V::vignetteMax(0.f, 1.f), 4.05f, 1e-6);
    EXPECT_NEAR(V::vignetteMin(0.5f, 0.25f), 0.45f, 1e-6);
    EXPECT_NEAR(V::vignetteMax(0.5f, 0.25f), 1.55f, 1e-6);
}

TEST(VelarteStageValues, SmudgeAndTextureValues)
{
    // Ten times the slider but not below 1: 0.05 would give 0.5 and is raised.
    const std::pair<float, float> sigmas[] = {{0.05f, 1.f}, {0.5f, 5.f}, {1.f, 10.f}};
    for (const auto& [in, out] : sigmas)
        EXPECT_FLOAT_EQ(V::smudgeSigma(in), out) << in;

    const float g2048 = V::textureImageScale({2048, 1000});
    EXPECT_FLOAT_EQ(g2048, 1.f);
    EXPECT_EQ(V::textureTileSize({1024, 1024}, g2048, 0.f), QSize(1024, 1024));
    const float g4096 = V::textureImageScale({3000, 4096});
    EXPECT_EQ(V::textureTileSize({1024, 1024}, g4096, 0.f), QSize(2048, 2048));
    // The image scale is 2 here, 4096 / 2048, and the strength grows with its square root while
    // the tile above grows with the scale itself.
    EXPECT_NEAR(V::textureStrength(g4096, 0.5f), std::sqrt(2.f) * 0.1f * 0.5f, 1e-6);
    EXPECT_EQ(V::textureTileSize({1024, 1024}, g2048, 2.f), QSize(2048, 2048)) << "+2 doubles the canvas";
    EXPECT_EQ(V::textureTileSize({0, 0}, g2048, 0.f), QSize(1, 1)) << "a missing canvas divides by nothing";
}

TEST(VelarteStageValues, OnlyLowercaseGuidsNameResourceFiles)
{
    const QString guid = "e626558c-77dc-4b33-b795-ca2642b2ed21";
    EXPECT_TRUE(V::isResourceGuid(guid));
    // The newline case is there because "$" in a regular expression also matches just before a
    // final newline, so a pattern ending in it would let that name through.
    for (const QString& bad : {QString("E626558C-77DC-4B33-B795-CA2642B2ED21"), QString("../e626558c"),
                               guid + "/../x", guid + "\n", QString(), QString("e626558c77dc4b33b795ca2642b2ed21"),
                               QString("g626558c-77dc-4b33-b795-ca2642b2ed21")}) {
        EXPECT_FALSE(V::isResourceGuid(bad)) << bad.toStdString();
        EXPECT_TRUE(V::resourceFile(bad, ".json").isEmpty()) << bad.toStdString();
    }
    EXPECT_EQ(V::resourceFile(guid, ".json"), Imagecore::zmrcFolder() + "/" + guid + ".json");
}
