// Pyramids: level sizes, reduce against a CPU reference, Laplacian reconstruct
// within tolerance, and the luminance-only steps the denoiser relies on.
#include "GLPyrGaussian.h"
#include "GLPyrLaplacian.h"
#include "GLPyramidBase.h"
#include "GlColorSpace.h"
#include "GpuTestSupport.h"
#include "TSFbo.h"

using gputest::GpuTest;
using gputest::maxDiff;

namespace {

// Reflects an index about the image edge with the edge pixel repeated: for n = 13, -1 gives 0, -2
// gives 1, 13 gives 12 and 16 gives 9. It folds once only, so an index further than n outside
// stays out of range.
int mirror(int i, int n)
{
    if (i < 0)
        return -i - 1;
    if (i >= n)
        return 2 * n - i - 1;
    return i;
}

// Coarse pixel j on fine pixel 2j, binomial 5-tap kernel, edges mirrored.
cv::Mat reduceReference(const cv::Mat& fine, const QSize& half)
{
    // The weights sum to 1, so the reduction keeps a flat image's value, mirrored edges included.
    const float w[5] = {1 / 16.f, 4 / 16.f, 6 / 16.f, 4 / 16.f, 1 / 16.f};
    // The sums below add into this image, so it has to start at zero. Pixels are read as
    // cv::Vec4f, so the input must be CV_32FC4.
    cv::Mat out(half.height(), half.width(), fine.type(), cv::Scalar::all(0));
    for (int y = 0; y < out.rows; ++y)
        for (int x = 0; x < out.cols; ++x)
            for (int j = 0; j < 5; ++j)
                for (int i = 0; i < 5; ++i)
                    out.at<cv::Vec4f>(y, x) += w[i] * w[j]
                        * fine.at<cv::Vec4f>(mirror(2 * y + j - 2, fine.rows), mirror(2 * x + i - 2, fine.cols));
    return out;
}

cv::Mat luminance(const cv::Mat& rgba)
{
    cv::Mat y;
    // The Rec. 709 weights sum to 1 and alpha counts for nothing, so a grey pixel's luminance is
    // its own value. The one-row matrix turns four channels into one.
    cv::transform(rgba, y, cv::Matx14f(0.2126f, 0.7152f, 0.0722f, 0.f));
    return y;
}

} // namespace

TEST(PyramidSizes, FollowTheReducedSizeRule)
{
    // Both sizes fit half rounded up, plus one: 600 gives 301, 5 gives 3 + 1 = 4 and 4 gives 3.
    EXPECT_EQ(GLPyramidBase::reducedSize(QSize(600, 400)), QSize(301, 201));
    EXPECT_EQ(GLPyramidBase::reducedSize(QSize(5, 4)), QSize(4, 3));
    const QVector<QSize> sizes = GLPyrGaussian::levelSizes(QSize(600, 400), 16);
    ASSERT_GE(sizes.size(), 2);
    EXPECT_EQ(sizes[0], QSize(600, 400));
    EXPECT_EQ(sizes[2], QSize(152, 102));
    // Under that rule a side of 3 gives 3 again and would never shrink, so the list has to end by
    // size. Here the tenth level, 4x3, is the first with a side under 4, well before the cap of
    // 16.
    EXPECT_LT(std::min(sizes.last().width(), sizes.last().height()), 4);
    EXPECT_EQ(GLPyrGaussian::levelSizes(QSize(600, 400), 3).size(), 3);
    // Level 0 is the image itself, so even a cap of 0 leaves one level.
    EXPECT_EQ(GLPyrGaussian::levelSizes(QSize(600, 400), 0).size(), 1);
}

TEST_F(GpuTest, ReduceMatchesTheBinomialKernel)
{
    // One size is odd and one even, because the last coarse pixel lies differently: width 13 gives
    // 8, whose last pixel is centred on fine column 14, while 16 gives 9, centred on column 16.
    // Both centres lie past the edge and need the mirroring.
    for (const QSize size : {QSize(13, 9), QSize(16, 10)}) {
        const cv::Mat fine = gputest::pattern(size.width(), size.height());
        TSFbo src(fine, GL_RGBA32F);
        GLPyramidBase pyramid;
        TSFbo half;
        pyramid.reduce(src, half);
        ASSERT_EQ(half.size(), GLPyramidBase::reducedSize(size));
        EXPECT_LE(maxDiff(half.dataToMat(CV_32FC4), reduceReference(fine, half.size())), 2e-3)
            << size.width() << "x" << size.height();
    }
}

TEST_F(GpuTest, LaplacianPyramidReconstructsItsInput)
{
    struct Case
    {
        const char* photo;
        GLenum format;
        // Half floats round each stored level, hence the much wider tolerance for GL_RGBA16F.
        double tolerance;
    } cases[] = {
        {"coffee.png", GL_RGBA32F, 1e-4},
        {"rocket.jpg", GL_RGBA16F, 6e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photo);
        const cv::Mat rgba = gputest::photo(c.photo, 4);
        TSFbo src(rgba, c.format);
        GLPyrLaplacian pyramid(src.size(), c.format, 16);
        // Guards the test's worth: a shallow pyramid would hardly show errors that add up from
        // level to level.
        ASSERT_GE(pyramid.levels(), 8);
        pyramid.create(src);
        TSFbo out;
        pyramid.reconstruct(out);
        ASSERT_EQ(out.size(), src.size());
        EXPECT_LE(maxDiff(out.dataToMat(CV_32FC4), rgba), c.tolerance);
    }
}

TEST_F(GpuTest, LaplacianLevelsHoldDetailPlusHalf)
{
    // cv::Mat takes rows first, so this is 30 wide and 40 high; four levels are 30x40, 16x21, 9x12
    // and 6x7.
    TSFbo flat(cv::Mat(40, 30, CV_32FC4, cv::Scalar(0.2, 0.4, 0.6, 1.0)), GL_RGBA32F);
    GLPyrLaplacian pyramid(flat.size(), GL_RGBA32F, 4);
    pyramid.create(flat);
    ASSERT_EQ(pyramid.levels(), 4);
    // A flat image equals its expanded half, so the detail is zero and every channel, alpha too,
    // holds just the 0.5 offset.
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(maxDiff(pyramid.level(i).dataToMat(CV_32FC4),
                          cv::Mat(pyramid.level(i).height(), pyramid.level(i).width(), CV_32FC4, cv::Scalar::all(0.5))),
                  1e-5)
            << "level " << i;
    // The coarsest level has nothing below it to differ from, so it holds the colour itself
    // without the offset.
    const TSFbo& coarsest = pyramid.level(3);
    EXPECT_LE(maxDiff(coarsest.dataToMat(CV_32FC4),
                      cv::Mat(coarsest.height(), coarsest.width(), CV_32FC4, cv::Scalar(0.2, 0.4, 0.6, 1.0))),
              1e-5);

    GLPyrGaussian gauss(flat.size(), GL_R16F, 16);
    gauss.create(flat);
    EXPECT_EQ(gauss.levels(), GLPyrGaussian::levelSizes(flat.size(), 16).size());
    // A one-channel pyramid of a colour image keeps red: 0.2 here, where the luminance would be
    // about 0.37.
    EXPECT_NEAR(gauss.level(gauss.levels() - 1).dataToMat(CV_32FC1).at<float>(0, 0), 0.2f, 1e-3);
}

TEST_F(GpuTest, LuminanceStepsRestoreTheFineLuminance)
{
    const cv::Mat rgba = gputest::photo("astronaut.png", 4);
    const cv::Mat y = luminance(rgba);
    TSFbo src(rgba, GL_RGBA32F);
    GLPyramidBase pyramid;
    TSFbo half, detail;
    pyramid.reduce(src, half);
    pyramid.laplacianYOnly(src, half, detail);
    EXPECT_EQ(detail.internalFormat(), GLenum(GL_R16F));

    // Colour from the expanded half image, luminance detail added back.
    TSFbo full(src.size(), GL_RGBA32F);
    pyramid.reconstructYOnly(detail, half, full);
    // Only luminance is compared, since the fine colour differences are not in the one-channel
    // detail.
    EXPECT_LE(maxDiff(luminance(full.dataToMat(CV_32FC4)), y), 2e-3);

    // The same from the half image's luminance alone.
    TSFbo halfY, fullY;
    // Luminance is a linear sum, so taking it before the expansion gives the same as taking it
    // after.
    GlColorSpace::RGB2Y(half, halfY);
    pyramid.reconstruct(detail, halfY, fullY);
    EXPECT_LE(maxDiff(fullY.dataToMat(CV_32FC1), y), 2e-3);

    // A given luminance replaces the expanded one.
    TSFbo fineY(y, GL_R32F), guided, withFullY;
    pyramid.expandYGuided(fineY, half, guided);
    pyramid.expandRGBwithFullY(fineY, half, withFullY);
    EXPECT_EQ(guided.size(), src.size());
    EXPECT_LE(maxDiff(luminance(guided.dataToMat(CV_32FC4)), y), 1e-4);
    // A tolerance of 0: both calls must give identical pixels.
    EXPECT_LE(maxDiff(withFullY.dataToMat(CV_32FC4), guided.dataToMat(CV_32FC4)), 0);

    // A grey image loses nothing through the luminance-only pyramid.
    cv::Mat grey;
    // With R = G = B the luminance detail is all the detail there is, so here the whole image can
    // be compared, not just its luminance.
    cv::cvtColor(y, grey, cv::COLOR_GRAY2RGBA);
    TSFbo greySrc(grey, GL_RGBA32F), greyHalf, greyDetail, greyFull(greySrc.size(), GL_RGBA32F);
    pyramid.reduce(greySrc, greyHalf);
    pyramid.laplacianYOnly(greySrc, greyHalf, greyDetail);
    pyramid.reconstructYOnly(greyDetail, greyHalf, greyFull);
    EXPECT_LE(maxDiff(greyFull.dataToMat(CV_32FC4), grey), 2e-3);
}
