// The streak, hoop, star and burst layers in a flare group on a photo,
// through the real workers' procTree.
#include "FlareTestSupport.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

using flaretest::layerState;

class FlareStreakLayers : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        // layerState and the runner refer to layers by class name, so registration comes before
        // each test body.
        flaretest::registerLayers();
    }
};

QVariantMap flare(const QVariantList& children)
{
    // Wraps the layers in one group node with its centre away from the middle of the picture. An
    // empty list is valid and gives a flare without any layer.
    return layerState("V2GroupRelativeToOnePxl", {{"center", QPointF(0.6, 0.4)}}, children);
}

// The light a flare added: luma of the result minus the photo.
cv::Mat addedLight(const cv::Mat& result, const cv::Mat& photo)
{
    std::vector<cv::Mat> ch;
    cv::split(result - photo, ch);
    // A plain mean of the first three channels with equal weights; alpha is left out.
    return (ch[0] + ch[1] + ch[2]) / 3.0;
}

TEST_F(FlareStreakLayers, TriangleLiesAlongItsOrientation)
{
    const cv::Mat photo = gputest::photo("chelsea.png", 4);
    const QVariantMap triangle = layerState("V2TriangleTwoSpike", {{"comboboxcurrentindex", 3},
                                                                   {"elementLocation", QPointF(0.5, 0.5)},
                                                                   {"scaleToSprite", 0.6f},
                                                                   {"orientationToSprite", 30.f}});
    const cv::Mat light = addedLight(flaretest::FlareRunner(flare({triangle})).run(photo), photo);
    double peak = 0.0;
    cv::minMaxLoc(light, nullptr, &peak);
    // Without a clear peak the relative threshold below would pick out noise and the angle would
    // mean nothing.
    ASSERT_GT(peak, 0.1);
    // With the last argument true each pixel above 5 % of the peak counts as 1, so the angle
    // describes the shape of the streak and not its brightness. The second-order moments then give
    // the direction of the long axis: a streak seen at 30 degrees yields an atan2 of -60, and half
    // of that with the sign turned is 30.
    const cv::Moments m = cv::moments(light > 0.05 * peak, true);
    // Rows run down the picture: counter-clockwise as seen is a negative
    // angle in image coordinates.
    const double seen = -0.5 * std::atan2(2.0 * m.mu11, m.mu20 - m.mu02) * 180.0 / M_PI;
    EXPECT_NEAR(seen, 30.0, 0.5);
}

TEST_F(FlareStreakLayers, EveryLayerAddsFiniteRepeatableLight)
{
    const cv::Mat photo = gputest::photo("chelsea.png", 4);
    const struct
    {
        const char* what;
        QVariantMap layer;
        // False only skips the brightness check at the end of the loop. Degenerate settings, such
        // as a triangle with zero sizes or a fan of 2 x 720 degrees, must still give finite and
        // repeatable pixels.
        bool lights;
    } cases[] = {
        {"triangle", layerState("V2TriangleTwoSpike"), true},
        {"triangle without sizes", layerState("V2TriangleTwoSpike", {{"aTriangleAt1", 0.f}, {"bTriangleAt1", 0.f},
                                                                    {"kl", 0.f}, {"kq", 0.f}}), false},
        {"north star", layerState("V2NorthStar", {{"gaussianSigmaRelative", 0.2f}}), true},
        {"chroma hoop", layerState("V2ChromaHoop"), true},
        {"hoop without segment angle", layerState("V2ChromaHoop", {{"singleSpikeAngle", 10.f / 9.5f}}), false},
        {"hoop of four turns", layerState("V2ChromaHoop", {{"fanHalfAngle", 720.f}, {"singleSpikeAngle", 1.f}}), false},
        {"smooth streak", layerState("V2StreakCombo"), true},
        {"sharp streak", layerState("V2StreakCombo", {{"streaktypecomboboxcurrentindex", 1}}), true},
        {"snow glow", layerState("V2SnowGlowVer2", {{"spikeLengthPatternIndex", 5.f}}), true},
        {"straight-line bursts", layerState("V2StrainghtLineBursts"), true},
        {"bursts without dark centre", layerState("V2StrainghtLineBursts", {{"fading_r_relative01", 0.f}}), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One runner serves both runs, so state kept from the first would show up as a difference
        // in the second.
        flaretest::FlareRunner runner(flare({c.layer}));
        const cv::Mat first = runner.run(photo);
        // Asserted first because a NaN would make the norms below meaningless.
        ASSERT_TRUE(cv::checkRange(first));
        EXPECT_EQ(cv::norm(runner.run(photo), first, cv::NORM_INF), 0.0);
        if (c.lights)
            EXPECT_GT(cv::norm(first, photo, cv::NORM_INF), 0.1);
    }
}

TEST_F(FlareStreakLayers, EmptyStarAddsNothing)
{
    const cv::Mat photo = gputest::photo("chelsea.png", 4);
    // The reference is a group without layers, not the photo itself, so whatever the group does to
    // the picture cancels out and only the star's share is measured.
    const cv::Mat none = flaretest::FlareRunner(flare({})).run(photo);
    const cv::Mat star = flaretest::FlareRunner(flare({layerState("V2NorthStar", {{"spikeNum", 0.f}})})).run(photo);
    EXPECT_LT(cv::norm(star, none, cv::NORM_INF), 1e-6);
}

TEST_F(FlareStreakLayers, WholeFlareIsSaved)
{
    const cv::Mat photo = gputest::photo("chelsea.png", 4);
    // One layer of each kind except the triangle, joined by a glow disc, with different sizes and
    // r values. Some numbers are doubles and others floats, so both types pass through the
    // parameter maps.
    const QVariantMap all = flare({layerState("V2GlowDiscFading", {{"scaleToSprite", 0.1}}),
                                   layerState("V2StreakCombo", {{"scaleToSprite", 0.9f}}),
                                   layerState("V2NorthStar", {{"orientationToSprite", 20.f}}),
                                   layerState("V2ChromaHoop", {{"r", -0.7f}, {"scaleToSprite", 0.5}}),
                                   layerState("V2SnowGlowVer2", {{"r", -1.2f}, {"scaleToSprite", 0.15f}}),
                                   layerState("V2StrainghtLineBursts", {{"scaleToSprite", 0.4f},
                                                                        {"brightnessToSprite", 0.15f}})});
    const cv::Mat result = flaretest::FlareRunner(all).run(photo);
    // There is no reference picture: the test demands finite pixels and a written file, and the
    // look is left to whoever opens it.
    ASSERT_TRUE(cv::checkRange(result));
    cv::Mat bgr;
    // imwrite expects blue first, so the channels are swapped and alpha is dropped.
    cv::cvtColor(result, bgr, cv::COLOR_RGBA2BGR);
    // The conversion to 8 bits saturates: a pixel of 1.3 becomes 255 instead of wrapping round.
    bgr.convertTo(bgr, CV_8U, 255.0);
    // imwrite does not create directories, so the artefact directory has to exist already.
    EXPECT_TRUE(cv::imwrite(std::string(LF_ARTEFACT_DIR) + "/streaks_chelsea.png", bgr));
}

} // namespace
