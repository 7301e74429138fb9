// Channel conversions and identifiers.
#include "CvUtils.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(CvUtils, JsonGuidHasTheStoredFormAndIsNewEveryCall)
{
    // Lower-case hexadecimal in groups of 8, 4, 4, 4 and 12, without braces; the anchors reject
    // anything around it.
    const QRegularExpression form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString guid = CvUtils::jsonGuid();
        EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
        seen.insert(guid);
    }
    // A set drops duplicates, so a single repeated identifier would leave fewer than 1000.
    EXPECT_EQ(seen.size(), 1000);
}

struct DepthCase
{
    int depth;
    // The alpha value that means fully opaque at this depth; it is also the upper bound of the
    // random colours.
    double opaque;
};

TEST(CvUtils, AddsAnOpaqueFourthChannelAndDropsItAgain)
{
    for (const DepthCase c : {DepthCase{CV_8U, 255}, DepthCase{CV_16U, 65535}, DepthCase{CV_32F, 1.0}}) {
        cv::Mat rgb(3, 5, CV_MAKETYPE(c.depth, 3));
        cv::randu(rgb, 0, c.opaque);
        const cv::Mat rgba = CvUtils::convertC3ToC4(rgb);
        ASSERT_EQ(rgba.type(), CV_MAKETYPE(c.depth, 4));
        ASSERT_EQ(rgba.size(), rgb.size());
        cv::Mat channels[4];
        cv::split(rgba, channels);
        // The comparison marks each pixel whose alpha is not opaque, and none may be marked.
        EXPECT_EQ(cv::countNonZero(channels[3] != c.opaque), 0) << c.depth;

        const cv::Mat back = CvUtils::convertC4ToC3(rgba);
        ASSERT_EQ(back.type(), rgb.type());
        // Adding and dropping the channel must not alter a single sample.
        EXPECT_EQ(cv::norm(back, rgb, cv::NORM_INF), 0) << c.depth;
    }
}

TEST(CvUtils, OtherChannelCounts)
{
    const cv::Mat grey(2, 2, CV_16UC1, cv::Scalar(1000));
    EXPECT_EQ(CvUtils::convertC4ToC3(grey).type(), CV_16UC3);
    // Grey is repeated in all three colours, and the added alpha is opaque for 16 bits.
    EXPECT_EQ(CvUtils::convertC3ToC4(grey).at<cv::Vec4w>(1, 1), cv::Vec4w(1000, 1000, 1000, 65535));

    const cv::Mat rgb(2, 2, CV_8UC3, cv::Scalar(1, 2, 3));
    // The same data pointer shows that the pixels were not copied, so the result shares them with
    // the input.
    EXPECT_EQ(CvUtils::convertC4ToC3(rgb).data, rgb.data); // already three channels
    const cv::Mat rgba(2, 2, CV_8UC4, cv::Scalar(1, 2, 3, 4));
    EXPECT_EQ(CvUtils::convertC3ToC4(rgba).data, rgba.data);

    // Left unfilled, since only the channel count matters: two channels have no conversion and
    // give an empty image.
    const cv::Mat two(2, 2, CV_8UC2);
    EXPECT_TRUE(CvUtils::convertC4ToC3(two).empty());
    EXPECT_TRUE(CvUtils::convertC3ToC4(two).empty());
    EXPECT_TRUE(CvUtils::convertC4ToC3(cv::Mat()).empty());
    EXPECT_TRUE(CvUtils::convertC3ToC4(cv::Mat()).empty());
}

// The colour of one image under the alpha of another, at any depth and size.
TEST(CvUtils, TakesTheAlphaOfAnotherImage)
{
    const cv::Mat colour16(4, 6, CV_16UC3, cv::Scalar(100, 200, 300));
    cv::Mat source8(4, 6, CV_8UC4, cv::Scalar(1, 2, 3, 255));
    source8.at<cv::Vec4b>(0, 0)[3] = 0;
    source8.at<cv::Vec4b>(3, 5)[3] = 128;
    const cv::Mat taken = CvUtils::withAlphaOf(colour16, source8);
    ASSERT_EQ(taken.type(), CV_16UC4);
    EXPECT_EQ(taken.at<cv::Vec4w>(0, 0), cv::Vec4w(100, 200, 300, 0));
    // The alpha is scaled to the depth of the colour: 128 of 255 becomes 32896 of 65535, and 255
    // becomes exactly 65535.
    EXPECT_EQ(taken.at<cv::Vec4w>(3, 5), cv::Vec4w(100, 200, 300, 128 * 257));
    EXPECT_EQ(taken.at<cv::Vec4w>(1, 1), cv::Vec4w(100, 200, 300, 65535));

    // A colour image that replaced its own alpha, and one of another size.
    EXPECT_EQ(CvUtils::withAlphaOf(CvUtils::convertC3ToC4(colour16), source8).at<cv::Vec4w>(0, 0)[3], 0);
    // Half the size in both directions, so the alpha has to be enlarged to reach the far corner
    // (3, 5) checked below.
    cv::Mat half(2, 3, CV_16UC4, cv::Scalar(0, 0, 0, 0));
    EXPECT_EQ(CvUtils::withAlphaOf(colour16, half).at<cv::Vec4w>(3, 5)[3], 0);

    // Nothing to take.
    EXPECT_EQ(CvUtils::withAlphaOf(colour16, cv::Mat(4, 6, CV_16UC3)).data, colour16.data);
    // Without colour there is nothing to put the alpha on, so the result is empty.
    EXPECT_TRUE(CvUtils::withAlphaOf(cv::Mat(), source8).empty());
}

TEST(CvUtils, TransparencyIsAnAlphaBelowOpaqueSomewhere)
{
    cv::Mat rgba(3, 3, CV_16UC4, cv::Scalar(5, 5, 5, 65535));
    EXPECT_FALSE(CvUtils::hasTransparency(rgba));
    // One step below opaque in one pixel is enough; there is no tolerance.
    rgba.at<cv::Vec4w>(2, 2)[3] = 65534;
    EXPECT_TRUE(CvUtils::hasTransparency(rgba));
    // Black without an alpha channel is not transparent.
    EXPECT_FALSE(CvUtils::hasTransparency(cv::Mat(3, 3, CV_16UC3, cv::Scalar::all(0))));
    EXPECT_FALSE(CvUtils::hasTransparency(cv::Mat()));
    // For floats opaque is 1, so 0.5 counts as transparent.
    EXPECT_TRUE(CvUtils::hasTransparency(cv::Mat(1, 1, CV_32FC4, cv::Scalar(0, 0, 0, 0.5))));
}

} // namespace
