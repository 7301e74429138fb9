// The CPU bilateral grid of log-luminance.
#include "TBLGrid.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace {

cv::Mat uniformImage(unsigned char grey, int rows = 100, int cols = 120)
{
    return cv::Mat(rows, cols, CV_8UC4, cv::Scalar(grey, grey, grey, 255));
}

// Returns an empty matrix when the file can't be read, so callers must assert on it. OpenCV loads
// colour as BGR, hence the swap to RGBA; the conversion fills alpha with 255.
cv::Mat photoRgba(const char* file)
{
    const cv::Mat bgr = cv::imread(std::string(ZV_TESTDATA_DIR) + "/" + file, cv::IMREAD_COLOR);
    cv::Mat rgba;
    if (!bgr.empty())
        cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
    return rgba;
}

// Absolute values make negative cells count too. A grid without cells would also give 0, so the
// tests on full-size images first assert that the grid is not empty.
float maxAbsCell(const TBLGrid& grid)
{
    float m = 0.f;
    for (int y = 0; y < grid.sizeY(); ++y)
        for (int x = 0; x < grid.sizeX(); ++x)
            for (int z = 0; z < grid.sizeZ(); ++z)
                m = std::max(m, std::fabs(grid.cell(x, y, z)));
    return m;
}

// Compares floats exactly, with no tolerance, and walks the sizes of a only, so b must be at least
// as large.
bool sameCells(const TBLGrid& a, const TBLGrid& b)
{
    for (int y = 0; y < a.sizeY(); ++y)
        for (int x = 0; x < a.sizeX(); ++x)
            for (int z = 0; z < a.sizeZ(); ++z)
                if (a.cell(x, y, z) != b.cell(x, y, z))
                    return false;
    return true;
}

} // namespace

TEST(BilateralGrid, BlackImageGivesZeroCells)
{
    // The arguments 5, 5, 5 are powers of two: each axis gets 2^5 = 32 cells. Black maps to
    // luminance 0, since ln(0 + 0.02) = -3.912 cancels the added 3.912023, so even cells with
    // weight hold 0.
    const TBLGrid grid(uniformImage(0), 0.1f, 0.1f, 5, 5, 5);
    ASSERT_FALSE(grid.isEmpty());
    EXPECT_EQ(grid.sizeX(), 32);
    EXPECT_EQ(grid.sizeY(), 32);
    EXPECT_EQ(grid.sizeZ(), 32);
    EXPECT_LT(maxAbsCell(grid), 1e-6f);
}

TEST(BilateralGrid, WhiteImageGivesCellsOfAboutOneInTheTopBin)
{
    // White sits at the upper end of the same scale: (ln(1 + 0.02) + 3.912023) * 0.25433478 =
    // 1.000, which belongs in the last bin, 31.
    const TBLGrid grid(uniformImage(255), 0.1f, 0.05f, 5, 5, 5);
    // The top bin holds the weight; its neighbours in luminance get a blurred
    // share of both sums, so their mean stays about 1 too.
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x) {
            EXPECT_NEAR(grid.cell(x, y, 31), 1.f, 1e-4f) << x << " " << y;
            EXPECT_NEAR(grid.cell(x, y, 30), 1.f, 1e-4f) << x << " " << y;
        }
    // Far from the top bin the blurred weight is nothing: the cell stays 0.
    EXPECT_NEAR(grid.cell(16, 16, 0), 0.f, 1e-6f);
}

TEST(BilateralGrid, MidGreyLandsInItsBin)
{
    // L = 128: t = (ln(128/255 + 0.02) + 3.912023) * 0.25433478, about 0.830, bin 26.
    const TBLGrid grid(uniformImage(128), 0.05f, 0.02f, 5, 5, 5);
    EXPECT_NEAR(grid.cell(10, 10, 26), 0.8301f, 1e-3f);
    // Sixteen bins below the grey's own bin, the blur must not have carried any weight.
    EXPECT_NEAR(grid.cell(10, 10, 10), 0.f, 1e-6f);
}

TEST(BilateralGrid, CopyRecomputesFromAPrivateImage)
{
    cv::Mat image = photoRgba("chelsea.png");
    ASSERT_FALSE(image.empty());
    const TBLGrid source(image, 0.1f, 0.1f, 5, 5, 5);
    // The copy must reach bit-equal cells from its own image and the same parameters.
    const TBLGrid copy(source);
    EXPECT_TRUE(sameCells(source, copy));

    // setTo writes in place, so every header on this pixel memory sees the black. A clone does
    // not.
    image.setTo(cv::Scalar(0, 0, 0, 255));
    EXPECT_EQ(source.image().at<cv::Vec4b>(10, 10), cv::Vec4b(0, 0, 0, 255)) << "the source shares the matrix";
    EXPECT_NE(copy.image().at<cv::Vec4b>(10, 10), cv::Vec4b(0, 0, 0, 255)) << "the copy has its own pixels";
}

TEST(BilateralGrid, SetMatKeepsTheCellsUntilUpdateGrid)
{
    TBLGrid grid(uniformImage(255), 0.1f, 0.1f, 5, 5, 5);
    // Serves as a snapshot of the white cells, independent of what happens to the first grid.
    const TBLGrid white(grid);

    grid.setMat(uniformImage(0));
    // Swapping the image alone leaves the cells stale; callers must follow setMat with updateGrid
    // before reading them.
    EXPECT_TRUE(sameCells(grid, white));
    grid.updateGrid();
    EXPECT_LT(maxAbsCell(grid), 1e-6f);
}

TEST(BilateralGrid, OnlyThe32CubedGridIsSupported)
{
    // The first three cases break one axis each. -1 and 40 are no valid shift counts for a 32-bit
    // int, so they must be refused as well.
    for (const auto& [x, y, z] : {std::tuple{4, 5, 5}, std::tuple{5, 6, 5}, std::tuple{5, 5, 3}, std::tuple{-1, 5, 5},
                                  std::tuple{40, 5, 5}}) {
        const TBLGrid grid(uniformImage(128), 0.1f, 0.1f, x, y, z);
        EXPECT_TRUE(grid.isEmpty()) << x << " " << y << " " << z;
        // Copying must also cope with a source that has no cells to recompute.
        const TBLGrid copy(grid);
        EXPECT_TRUE(copy.isEmpty());
    }
}

TEST(BilateralGrid, ImagesOtherThanRgba8LeaveZeroCells)
{
    const cv::Mat grey(64, 64, CV_8UC1, cv::Scalar(255));
    const TBLGrid grid(grey, 0.1f, 0.1f, 5, 5, 5);
    ASSERT_FALSE(grid.isEmpty());
    // Exactly 0, not nearly: a one-channel image adds nothing to any cell, although its pixels are
    // white.
    EXPECT_EQ(maxAbsCell(grid), 0.f);

    // Too small for any block: every block is empty.
    const TBLGrid tiny(uniformImage(255, 20, 20), 0.1f, 0.1f, 5, 5, 5);
    // 20 pixels spread over 32 cells leave less than one whole pixel for each.
    EXPECT_EQ(maxAbsCell(tiny), 0.f);
}

TEST(BilateralGrid, KernelRadiusAndNormalisation)
{
    float kernel[16];
    // The results agree with three sigmas rounded up: 0.3 gives 1, 3 gives 3, and 30 is cut to 15,
    // the last index of the 16-value array.
    EXPECT_EQ(TBLGrid::build1dKernel(kernel, 0.1f), 1);
    EXPECT_EQ(TBLGrid::build1dKernel(kernel, 1.f), 3);
    EXPECT_EQ(TBLGrid::build1dKernel(kernel, 10.f), 15);

    const int radius = TBLGrid::build1dKernel(kernel, 2.f);
    // Only the centre and one side are stored, so every value but kernel[0] counts twice in the
    // full kernel's sum.
    float sum = kernel[0];
    for (int d = 1; d <= radius; ++d) {
        sum += 2.f * kernel[d];
        EXPECT_LT(kernel[d], kernel[d - 1]);
    }
    EXPECT_NEAR(sum, 1.f, 1e-6f);
}

TEST(BilateralGrid, Filter1dTreatsValuesOutsideTheLineAsZero)
{
    float kernel[16];
    const int radius = TBLGrid::build1dKernel(kernel, 1.f);

    // One value in the middle of a strided line spreads into the kernel.
    float values[2 * 9] = {};
    values[2 * 4] = 1.f;
    // Filters in place over nine values, two floats apart. With radius 3 the ends, at distance 4
    // from the middle, must stay 0.
    TBLGrid::filter1d(values, 2, 9, kernel, radius);
    for (int i = 0; i < 9; ++i) {
        const int d = std::abs(i - 4);
        EXPECT_FLOAT_EQ(values[2 * i], d <= radius ? kernel[d] : 0.f) << i;
        EXPECT_EQ(values[2 * i + 1], 0.f) << "values between the steps are untouched";
    }

    // Ones at the ends lose the kernel's share that falls off the line.
    float ones[5] = {1.f, 1.f, 1.f, 1.f, 1.f};
    TBLGrid::filter1d(ones, 1, 5, kernel, radius);
    // The first value has neighbours on one side only, so it loses kernel[1] + kernel[2] +
    // kernel[3]. The fifth value lies at distance 4, outside the radius.
    EXPECT_FLOAT_EQ(ones[0], kernel[0] + kernel[1] + kernel[2] + kernel[3]);
}
