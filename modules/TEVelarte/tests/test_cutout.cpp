// A cut-out through the painterly effect: its soft edge is the same
// whatever colour is stored under its transparent pixels, and where no
// stroke lands the painting keeps the photo's own colour at its own opacity
// instead of the canvas colour.
#include "VelarteServerFixture.h"

#include "CutOutEdge.h"

#include <opencv2/imgproc.hpp>

using namespace velartetest;
using namespace cutouttest;

class VelarteCutOut : public VelarteServerTest
{
protected:
    // The painting of an 8-bit RGBA cut-out, 16-bit RGBA.
    static cv::Mat painted(const cv::Mat& cutOut, bool canvasTexture)
    {
        TVelarte effect;
        effect.setProperty("bg_type", canvasTexture);
        setInput(effect, cutOut);
        EXPECT_TRUE(output(effect));
        const cv::Mat out = effect.output().mat();
        EXPECT_EQ(out.type(), CV_16UC4);
        return out;
    }
};

TEST_F(VelarteCutOut, TheEdgeIsTheSameWhateverIsHidden)
{
    for (const bool canvasTexture : {false, true}) {
        SCOPED_TRACE(canvasTexture ? "photo under the canvas" : "canvas colour");
        const auto filter = [&](const cv::Mat& cutOut) { return painted(cutOut, canvasTexture); };
        EXPECT_LE(hiddenColourDifference(filter, 256, 12), 0.02);
    }
}

TEST_F(VelarteCutOut, WhereNoStrokeLandsThePhotoKeepsItsColourAndOpacity)
{
    // The disc is opaque; a band at the left is 30 % opaque, too thin and too
    // far from the disc for a stroke to start in it or reach it.
    cv::Mat cutOut = softCutOut(256, 8, 0);
    const cv::Rect band(0, 0, 24, 256);
    cutOut(band).setTo(cv::Scalar(40, 90, 160, 77));
    const cv::Mat out = painted(cutOut, false);
    ASSERT_EQ(out.type(), CV_16UC4);

    cv::Mat alpha, sourceAlpha;
    cv::extractChannel(out, alpha, 3);
    alpha.convertTo(alpha, CV_8U, 1.0 / 257.0);
    cv::extractChannel(cutOut, sourceAlpha, 3);
    EXPECT_EQ(cv::norm(alpha, sourceAlpha, cv::NORM_INF), 0) << "the alpha as it was";

    cv::Mat colour;
    cv::cvtColor(out(cv::Rect(4, 4, 16, 248)), colour, cv::COLOR_RGBA2RGB);
    colour.convertTo(colour, CV_8U, 1.0 / 257.0);
    // The photo's colour as the painting's colour steps and canvas light
    // leave it (the canvas colour would be white).
    const cv::Scalar mean = cv::mean(colour);
    EXPECT_NEAR(mean[0], 40, 0.08 * 255);
    EXPECT_NEAR(mean[1], 90, 0.08 * 255);
    EXPECT_NEAR(mean[2], 160, 0.08 * 255);
}
