// Whole flares on photos through the real workers' procTree: a group with a
// glow, a ring, a spot light and discs on the ray.
#include "FlareTestSupport.h"

#include <QDir>
#include <opencv2/imgcodecs.hpp>

namespace {

using flaretest::layerState;

// Builds flare states from small helper functions and runs them on the GPU over two photos. One
// test measures where the added light lies, the other checks that a full flare gives the same
// pixels each time. The classes must be registered before a helper is called, since the helpers
// create nodes to read their defaults.
class FlareDiscs : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        flaretest::registerLayers();
    }
};

// A group state with the light at center, given as fractions of the image's width and height. An
// empty list of children gives the group alone, which the placement test uses as its baseline.
QVariantMap flare(QPointF center, const QVariantList& children)
{
    return layerState("V2GroupRelativeToOnePxl", {{"center", center}}, children);
}

// Leaves r at its default 0, which places the glow on the light itself.
QVariantMap glow()
{
    return layerState("V2GlowDiscFading", {{"scaleToSprite", 0.12}, {"brightnessToSprite", 1.2f}});
}

// With r = -1 the disc lies opposite the light through the middle of the image: a light at (0.62,
// 0.38) puts it at (0.38, 0.62).
QVariantMap mirrorDisc()
{
    return layerState("V2GlowDisc4", {{"r", -1.f}, {"scaleToSprite", 0.04f}, {"brightnessToSprite", 0.8f},
                                      {"hue", 0.6f}, {"saturation", 0.7f}});
}

QVariantMap fullFlare(QPointF center)
{
    return flare(center,
                 {glow(),
                  layerState("V2GlowRing", {{"r", -0.25f}, {"scaleToSprite", 0.15f}, {"hue", 0.1f},
                                            {"saturation", 0.8f}, {"gaussianSigmaRelative", 0.3f}}),
                  layerState("V2SpotLight", {{"scaleToSprite", 0.6f}, {"brightnessToSprite", 0.6f}}),
                  mirrorDisc(),
                  layerState("V2GlowDisc4", {{"r", -0.6f}, {"scaleToSprite", 0.07f}, {"v1", 0.3f}, {"r1", 0.6f},
                                             {"rainbowfrequency", 2.f}, {"saturation", 0.9f}}),
                  layerState("V2GlowDiscFading", {{"r", -0.8f}, {"scaleToSprite", 0.05}, {"hue", 0.35f},
                                                  {"saturation", 0.6f}, {"gaussianSigmaRelative", 0.5f}})});
}

// Centroid of the light a flare added (luma of result minus the photo).
cv::Point2d lightCentroid(const cv::Mat& withLight, const cv::Mat& without)
{
    // The images are float, so the difference keeps negative values where the result is darker;
    // they are removed further down.
    cv::Mat diff = withLight - without;
    std::vector<cv::Mat> ch;
    cv::split(diff, ch);
    cv::Mat luma = (ch[0] + ch[1] + ch[2]) / 3.0;
    // Sets negative differences to zero. They would otherwise count as negative weight and pull
    // the centroid away from the light.
    cv::threshold(luma, luma, 0.0, 0.0, cv::THRESH_TOZERO);
    const cv::Moments m = cv::moments(luma);
    // The weighted mean position in pixel indices: equal light at x = 10 and x = 20 gives 15. If
    // no light was added, m00 is 0, the result is not a number and the EXPECT_NEAR checks fail.
    return {m.m10 / m.m00, m.m01 / m.m00};
}

TEST_F(FlareDiscs, GlowAndMirrorDiscSitWhereThePlacementPutsThem)
{
    for (const char* name : {"coffee.png", "chelsea.png"}) {
        SCOPED_TRACE(name);
        const cv::Mat photo = gputest::photo(name, 4);
        const QPointF center(0.62, 0.38);
        // The baseline is the group without children, not the photo, so that the difference holds
        // only what the element adds.
        const cv::Mat none = flaretest::FlareRunner(flare(center, {})).run(photo);
        const cv::Point2d light(center.x() * photo.cols, center.y() * photo.rows);
        // Pixel centres lie half a pixel off the pixel grid.
        const cv::Point2d glowAt = lightCentroid(flaretest::FlareRunner(flare(center, {glow()})).run(photo), none)
                                   - cv::Point2d(0.5, 0.5);
        EXPECT_NEAR(glowAt.x, light.x, 2.0);
        EXPECT_NEAR(glowAt.y, light.y, 2.0);
        // The light's position reflected in both axes. For a width of 100 the light is at x = 62
        // and the mirror point at 38.
        const cv::Point2d mirror(photo.cols - light.x, photo.rows - light.y);
        const cv::Point2d discAt
            = lightCentroid(flaretest::FlareRunner(flare(center, {mirrorDisc()})).run(photo), none)
              - cv::Point2d(0.5, 0.5);
        EXPECT_NEAR(discAt.x, mirror.x, 2.0);
        EXPECT_NEAR(discAt.y, mirror.y, 2.0);
    }
}

TEST_F(FlareDiscs, WholeFlareIsRepeatableAndSaved)
{
    for (const char* name : {"coffee.png", "chelsea.png"}) {
        SCOPED_TRACE(name);
        const cv::Mat photo = gputest::photo(name, 4);
        flaretest::FlareRunner runner(fullFlare(QPointF(0.7, 0.3)));
        const cv::Mat first = runner.run(photo);
        // A new worker must give the same pixels as the first, and the run after it repeats the
        // first worker, so state kept between runs would show up as well. The tolerance is zero in
        // both comparisons.
        const cv::Mat second = flaretest::FlareRunner(fullFlare(QPointF(0.7, 0.3))).run(photo);
        const cv::Mat again = runner.run(photo);
        EXPECT_EQ(cv::norm(first, second, cv::NORM_INF), 0.0);
        EXPECT_EQ(cv::norm(first, again, cv::NORM_INF), 0.0);
        // Guards the two equalities above, which would also hold if nothing were drawn.
        EXPECT_GT(cv::norm(first, photo, cv::NORM_INF), 0.3) << "the flare shows";
        for (int y = 0; y < first.rows; ++y)
            for (int x = 0; x < first.cols; ++x)
                for (int c = 0; c < 4; ++c)
                    ASSERT_TRUE(std::isfinite(first.at<cv::Vec4f>(y, x)[c]));

        cv::Mat bgr;
        // imwrite expects the channels in BGR order, and the conversion to 8 bits saturates, so a
        // value of 1.2 is saved as 255.
        cv::cvtColor(first, bgr, cv::COLOR_RGBA2BGR);
        bgr.convertTo(bgr, CV_8U, 255.0);
        EXPECT_TRUE(cv::imwrite(std::string(LF_ARTEFACT_DIR) + "/flare_" + name, bgr));
    }
}

} // namespace
