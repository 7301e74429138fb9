// GlColorSpace::RGB2Y against the BT.709 weights on a photo.
#include "GlColorSpace.h"
#include "GpuTestSupport.h"
#include "TSFbo.h"

using gputest::GpuTest;
using gputest::maxDiff;

// An empty target leaves the format to RGB2Y, expected to pick R16F, while a target allocated as
// R32F must keep its format.
TEST_F(GpuTest, RGB2YMatchesBT709OnAPhoto)
{
    const cv::Mat rgb = gputest::photo("chelsea.png");
    cv::Mat expected;
    cv::transform(rgb, expected, cv::Matx13f(0.2126f, 0.7152f, 0.0722f));

    TSFbo src(rgb, GL_RGBA32F);
    TSFbo y;
    GlColorSpace::RGB2Y(src, y);
    ASSERT_FALSE(y.isEmpty());
    EXPECT_EQ(y.internalFormat(), GLenum(GL_R16F));
    EXPECT_EQ(y.size(), src.size());
    // Half floats between 0.5 and 1 lie about 0.0005 apart, hence a looser bound than the 1e-5 for
    // R32F.
    EXPECT_LE(maxDiff(y.dataToMat(CV_32FC1), expected), 1e-3);

    TSFbo y32(src.size(), GL_R32F);
    GlColorSpace::RGB2Y(src, y32);
    EXPECT_EQ(y32.internalFormat(), GLenum(GL_R32F));
    EXPECT_LE(maxDiff(y32.dataToMat(CV_32FC1), expected), 1e-5);
}
