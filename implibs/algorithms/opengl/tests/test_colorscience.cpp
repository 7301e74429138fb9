// Daylight white points and chromatic adaptation matrices.
#include "GpuTestImages.h"
#include "color_science/ColorScience.h"

#include <gtest/gtest.h>

namespace {

// Returns the chromaticity x, y with the luminance Y in the third place.
cv::Vec3f whitePoint(double kelvin)
{
    cv::Vec3f xyY;
    ColorScience::whitePointFromTemp(xyY, kelvin);
    return xyY;
}

// Largest absolute difference of two entries, so a result of 0.0 means the matrices agree exactly.
double maxDiff(const cv::Matx33f& a, const cv::Matx33f& b)
{
    return cv::norm(cv::Mat(a), cv::Mat(b), cv::NORM_INF);
}

TEST(ColorScience, DaylightWhitePoints)
{
    struct Case
    {
        double kelvin, x, y;
    };
    const Case cases[] = {{5000, 0.345741, 0.358666}, {6500, 0.312779, 0.329183}, {10000, 0.278800, 0.291967}};
    for (const Case& c : cases) {
        const cv::Vec3f xyY = whitePoint(c.kelvin);
        EXPECT_NEAR(xyY[0], c.x, 1e-6) << c.kelvin;
        EXPECT_NEAR(xyY[1], c.y, 1e-6) << c.kelvin;
        EXPECT_EQ(xyY[2], 1.f);
    }
    cv::Vec3f XYZ;
    ColorScience::xyY2XYZ(XYZ, whitePoint(5000));
    // With Y = 1, X is x / y and Z is (1 - x - y) / y: 0.345741 / 0.358666 is about 0.96396 and
    // 0.295593 / 0.358666 about 0.82415. Dividing enlarges the error of x and y, hence the wider
    // tolerance.
    EXPECT_NEAR(XYZ[0], 0.963963, 1e-5);
    EXPECT_EQ(XYZ[1], 1.f);
    EXPECT_NEAR(XYZ[2], 0.824145, 1e-5);
}

TEST(ColorScience, LocusBranches)
{
    auto low = [](double T) { return 0.244063 + 0.09911e3 / T + 2.9678e6 / (T * T) - 4.607e9 / (T * T * T); };
    auto high = [](double T) { return 0.23704 + 0.24748e3 / T + 1.9018e6 / (T * T) - 2.0064e9 / (T * T * T); };
    struct Case
    {
        double kelvin, x;
    };
    // 7001 K still belongs to the low branch. There the two cubics differ by only about 5e-7, but
    // EXPECT_FLOAT_EQ allows four float steps, about 1.2e-7, so the case does tell the branches
    // apart. The outer cases sit on the ends of the accepted range.
    const Case cases[] = {{3997.9, low(3997.9)}, {7001, low(7001)}, {7001.5, high(7001.5)}, {25002, high(25002)}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(whitePoint(c.kelvin)[0], float(c.x)) << c.kelvin;
}

// Out-of-range temperatures are clamped into 3997.9 ... 25002 K and logged.
TEST(ColorScience, OutOfRangeTemperaturesAreClamped)
{
    struct Case
    {
        double kelvin, clampedTo;
    };
    // The first two cases lie just 0.1 K outside the range, the others far out, including a
    // negative temperature.
    const Case cases[] = {{3997.8, 3997.9}, {25002.1, 25002}, {1000, 3997.9}, {-5, 3997.9}, {1e9, 25002}};
    for (const Case& c : cases) {
        gputest::LogCapture log;
        EXPECT_EQ(whitePoint(c.kelvin), whitePoint(c.clampedTo)) << c.kelvin;
        EXPECT_GE(log.count("invalid temp"), 1) << c.kelvin;
    }
    gputest::LogCapture log;
    // NaN compares false with both limits, so a plain range test could let it pass unnoticed. Only
    // the log line is checked here, not the white point.
    whitePoint(std::nan(""));
    EXPECT_EQ(log.count("invalid temp"), 1);
}

TEST(ColorScience, SameTemperatureIsIdentity)
{
    // The temperatures lie on both sides of the 7001 K branch change, and the tint is 0.
    for (float T : {4000.f, 5000.f, 6500.f, 7001.f, 10000.f, 25000.f})
        EXPECT_LT(maxDiff(ColorScience::getAdaptationMatrix(T, T, 0.f), cv::Matx33f::eye()), 1e-5) << T;
}

TEST(ColorScience, DaylightToD65)
{
    // Rounding to three decimals alone can account for 5e-4, which is why the tolerance is 6e-4.
    const cv::Matx33f expected(0.940f, -0.101f, -0.009f, 0.005f, 1.018f, 0.000f, 0.009f, 0.043f, 1.314f);
    const cv::Matx33f M = ColorScience::getAdaptationMatrix(5000, 6500, 0);
    // Three decimals; the last entry computes to 1.3135.
    EXPECT_LT(maxDiff(M, expected), 6e-4) << cv::Mat(M);
}

// Targets whose T - 2 K would leave the locus are clamped, with a log line,
// to the nearest target that keeps T and T +- 2 K on it.
TEST(ColorScience, TargetClampKeepsTheNeighboursOnTheLocus)
{
    // Together these two lines pin kMinTargetKelvin as the smallest float that still leaves T - 2
    // on the locus: the next float below it already falls off.
    EXPECT_GE(ColorScience::kMinTargetKelvin - 2.f, ColorScience::kMinKelvin);
    EXPECT_LT(std::nextafter(ColorScience::kMinTargetKelvin, 0.f) - 2.f, ColorScience::kMinKelvin);
    struct Case
    {
        float src, dst, clampedDst;
    };
    // The 3999.9f case is a near miss that must still be clamped, so kMinTargetKelvin has to lie
    // above that float. At the upper end 25000 is 25002 - 2.
    const Case cases[] = {{5000, 3998, ColorScience::kMinTargetKelvin},
                          {5000, 3999.9f, ColorScience::kMinTargetKelvin},
                          {6500, 25001, 25000},
                          {6500, 40000, 25000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dst);
        // Declared outside the block so that the matrix outlives the first log capture, which ends
        // before the second begins.
        cv::Matx33f clamped;
        {
            gputest::LogCapture log;
            clamped = ColorScience::getAdaptationMatrix(c.src, c.dst, 0.f);
            EXPECT_EQ(log.count("clamped"), 1);
        }
        gputest::LogCapture log;
        // The limit itself must give the identical matrix and log nothing, so clamping a target
        // twice changes nothing further.
        EXPECT_EQ(maxDiff(clamped, ColorScience::getAdaptationMatrix(c.src, c.clampedDst, 0.f)), 0.0);
        EXPECT_EQ(log.count("clamped"), 0);
    }
    // A source off the locus takes the nearest end.
    EXPECT_EQ(maxDiff(ColorScience::getAdaptationMatrix(3000, 6500, 0), ColorScience::getAdaptationMatrix(3997.9f, 6500, 0)),
              0.0);
}

TEST(ColorScience, TintMovesAlongTheLocusNormal)
{
    // Opposite tints shift the target white to opposite sides: green and
    // magenta gains move in opposite directions, and no tint is neutral.
    const cv::Vec3f white(1, 1, 1);
    // Multiplying by (1, 1, 1) sums each row, which gives the gain of each channel for white.
    // Source and target temperatures are equal, so any departure from neutral comes from the tint.
    const cv::Vec3f plus = ColorScience::getAdaptationMatrix(6500, 6500, 0.01f) * white;
    const cv::Vec3f minus = ColorScience::getAdaptationMatrix(6500, 6500, -0.01f) * white;
    EXPECT_GT(std::abs(plus[1] - plus[0]), 1e-3);
    // The product is negative only when the two green-minus-red differences have opposite signs.
    EXPECT_LT((plus[1] - plus[0]) * (minus[1] - minus[0]), 0.f);
}

TEST(ColorScience, SingularConeMatrixGivesZeros)
{
    // The second row is twice the first, so the determinant is 0 and the matrix has no inverse.
    const cv::Matx33f cone(1, 2, 3, 2, 4, 6, 0, 1, 1);
    cv::Matx33f M;
    ColorScience::cvComputeChromaticAdaptation(M, {0.95f, 1, 1.09f}, {0.96f, 1, 0.82f}, cone);
    EXPECT_EQ(maxDiff(M, cv::Matx33f::zeros()), 0.0);
}

} // namespace
