// The colour a cut-out's filters see: weighted by its alpha, so a blur of it
// gives the edge the alpha-weighted blur gives, whatever colour is stored
// under the transparent pixels.
#include "CutOutColour.h"
#include "CutOutEdge.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

using namespace cutouttest;

namespace {

cv::Mat blurred(const cv::Mat& image, double sigma)
{
    cv::Mat out;
    cv::GaussianBlur(image, out, cv::Size(), sigma, sigma, cv::BORDER_REPLICATE);
    return out;
}

// The reference: the premultiplied colour blurred, divided by the blurred alpha.
cv::Mat alphaWeightedBlur(const cv::Mat& rgba8, double sigma)
{
    cv::Mat f;
    rgba8.convertTo(f, CV_32FC4, 1.0 / 255.0);
    std::vector<cv::Mat> planes;
    cv::split(f, planes);
    for (int c = 0; c < 3; ++c)
        planes[c] = blurred(planes[c].mul(planes[3]), sigma);
    const cv::Mat alpha = blurred(planes[3], sigma);
    cv::Mat rgb;
    for (int c = 0; c < 3; ++c)
        planes[c] = planes[c] / cv::max(alpha, 1e-6);
    planes.resize(3);
    cv::merge(planes, rgb);
    return rgb;
}

cv::Mat colourOf(const cv::Mat& rgba)
{
    cv::Mat rgb, f;
    cv::cvtColor(rgba, rgb, cv::COLOR_RGBA2RGB);
    rgb.convertTo(f, CV_32FC3, rgba.depth() == CV_16U ? 1.0 / 65535.0 : 1.0 / 255.0);
    return f;
}

} // namespace

TEST(CutOutColour, ABlurOfItGivesTheAlphaWeightedEdgeWhateverIsHidden)
{
    struct Case
    {
        int hidden;
        int band;
        int depth;
        double sigma;
    };
    for (const Case c : {Case{0, 6, CV_8U, 4}, Case{128, 6, CV_8U, 4}, Case{255, 6, CV_8U, 4}, Case{0, 1, CV_8U, 2},
                         Case{0, 12, CV_16U, 8}, Case{255, 12, CV_16U, 8}}) {
        SCOPED_TRACE(::testing::Message() << "hidden " << c.hidden << " band " << c.band << " depth " << c.depth);
        const cv::Mat cutOut = softCutOut(160, c.band, c.hidden);
        cv::Mat input = cutOut;
        if (c.depth == CV_16U)
            cutOut.convertTo(input, CV_16U, 257.0);
        const cv::Mat weighted = CutOutColour::filled(input);
        ASSERT_EQ(weighted.type(), input.type());

        cv::Mat alpha, alphaIn;
        cv::extractChannel(weighted, alpha, 3);
        cv::extractChannel(input, alphaIn, 3);
        EXPECT_EQ(cv::norm(alpha, alphaIn, cv::NORM_INF), 0) << "the alpha as it was";

        const double full = c.depth == CV_16U ? 65535.0 : 255.0;
        const double subject = kSubject * full / 255.0;
        const cv::Mat opaque = alphaIn == full;
        cv::Mat grey;
        cv::extractChannel(weighted, grey, 0);
        double lowest = 0, highest = 0;
        cv::minMaxLoc(grey, &lowest, &highest, nullptr, nullptr, opaque);
        EXPECT_EQ(lowest, subject) << "opaque pixels keep their colour";
        EXPECT_EQ(highest, subject);
        // The subject is one grey: every pixel takes it, hidden ones too.
        cv::minMaxLoc(grey, &lowest, &highest);
        EXPECT_NEAR(lowest, subject, full / 255.0);
        EXPECT_NEAR(highest, subject, full / 255.0);

        const cv::Mat filtered = blurred(colourOf(weighted), c.sigma);
        EXPECT_LE(visibleDifference(filtered, alphaWeightedBlur(cutOut, c.sigma), cutOut), 0.02);
    }
}

TEST(CutOutColour, AVariedSubjectGivesNearlyTheAlphaWeightedBlur)
{
    // Two colours side by side inside the disc: the fill under the edge
    // follows the colour nearest to it.
    cv::Mat black = softCutOut(160, 6, 0);
    cv::Mat grey = softCutOut(160, 6, 128);
    for (cv::Mat* cutOut : {&black, &grey})
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 80; ++x) {
                auto& p = cutOut->at<cv::Vec4b>(y, x);
                if (p[3] > 0)
                    p = cv::Vec4b(200, 60, 30, p[3]);
            }
    const cv::Mat fromBlack = blurred(colourOf(CutOutColour::filled(black)), 4);
    const cv::Mat fromGrey = blurred(colourOf(CutOutColour::filled(grey)), 4);
    EXPECT_LE(visibleDifference(fromBlack, fromGrey, black), 1e-6);
    // Where the two colours meet the edge the fill mixes them over a wider
    // reach than the blur: a few per cent at a few pixels.
    EXPECT_LE(visibleDifference(fromBlack, alphaWeightedBlur(black, 4), black), 0.05);
    // Straight colour blurred as it is shows the hidden black at the edge.
    EXPECT_GT(visibleDifference(blurred(colourOf(black), 4), blurred(colourOf(grey), 4), black), 0.05);
}

TEST(CutOutColour, OtherImagesAreReturnedAsTheyAre)
{
    const cv::Mat opaque(4, 4, CV_8UC4, cv::Scalar(1, 2, 3, 255));
    const cv::Mat rgb(4, 4, CV_16UC3, cv::Scalar(1, 2, 3));
    const cv::Mat floats(4, 4, CV_32FC4, cv::Scalar(0.1, 0.2, 0.3, 0.5));
    for (const cv::Mat& image : {opaque, rgb, floats, cv::Mat()})
        EXPECT_EQ(CutOutColour::filled(image).data, image.data);

    // Nothing opaque anywhere: the colour stays what the alpha gives it.
    cv::Mat clear(3, 5, CV_8UC4, cv::Scalar(9, 9, 9, 0));
    clear.at<cv::Vec4b>(1, 2) = cv::Vec4b(100, 100, 100, 1);
    const cv::Mat out = CutOutColour::filled(clear);
    EXPECT_NEAR(out.at<cv::Vec4b>(0, 0)[0], 100, 1);
    EXPECT_EQ(out.at<cv::Vec4b>(0, 0)[3], 0);
}
