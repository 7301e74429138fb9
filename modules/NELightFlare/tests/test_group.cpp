// The group layer's worker: working size and group map, and the composite
// of the elements' light onto the image below.
#include "FlareTestSupport.h"
#include "GLBlendMode.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2GroupRelativeToOnePxlWorker.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

class FlareGroup : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        // The layers have to be registered before worker() can create one by its name.
        flaretest::registerLayers();
    }

    // Returns a worker set to the layer's default state with the given changes on top. The caller
    // owns it.
    std::unique_ptr<V2GroupRelativeToOnePxlWorker> worker(const QVariantMap& changes = {})
    {
        // The factory returns a base pointer; the downcast is valid because this name stands for
        // exactly this worker type.
        std::unique_ptr<V2GroupRelativeToOnePxlWorker> w(static_cast<V2GroupRelativeToOnePxlWorker*>(
            TEFactory::createWorker("V2GroupRelativeToOnePxl", 0, 0)));
        w->setStateData(flaretest::layerState("V2GroupRelativeToOnePxl", changes));
        return w;
    }
};

// The scale works on the pixel count. 1000 x 1000 grows to 1587.45 squared, about 2.52 million
// pixels; 4000 x 3000 shrinks from 12 to 10 million; 2000 x 1500 stays. Fractions are dropped:
// 3000 * 0.91287 = 2738.6 becomes 2738.
TEST_F(FlareGroup, WorkingSizeAndGroupMap)
{
    const struct
    {
        QSize image;
        float scale;
        QSize working;
    } cases[] = {{{1000, 1000}, 1.5874507f, {1587, 1587}},
                 {{4000, 3000}, 0.91287094f, {3651, 2738}},
                 {{529, 529}, 3.0008521f, {1587, 1587}},
                 {{530, 530}, 2.9951901f, {1587, 1587}},
                 {{2000, 1500}, 1.f, {2000, 1500}}};
    // One worker serves all sizes in turn, so each pass must recompute the scale and map and carry
    // nothing over from the previous image.
    auto group = worker({{"center", QPointF(0.5, 0.25)}, {"spriteScale", 1.5f}, {"tintstrength", 0.25f}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image.width());
        const TSFbo below(c.image, GL_RGBA16F);
        // io starts equal to below; doProc has to swap it for a new image of the working size.
        TSFbo io = below;
        ASSERT_EQ(group->doProc(io), "");
        EXPECT_NEAR(group->renderScale(), c.scale, 1e-6);
        EXPECT_EQ(io.size(), c.working);
        EXPECT_NE(io, below) << "the image below is never drawn into";
        // The elements add their light to this image, so it has to start as opaque black.
        EXPECT_EQ(io.dataToMat(CV_32FC4).at<cv::Vec4f>(0, 0), cv::Vec4f(0, 0, 0, 1));
        const QVariantMap map = group->groupMap();
        EXPECT_EQ(map.size(), 14);
        EXPECT_FLOAT_EQ(map.value("imgWidth_sprite").toFloat(), c.working.width());
        EXPECT_FLOAT_EQ(map.value("imgHeight_sprite").toFloat(), c.working.height());
        // The map holds the centre in pixels of the working image, not of the image below, while
        // x_01_lightSource stays a fraction.
        EXPECT_FLOAT_EQ(map.value("centerX_sprite").toFloat(), 0.5f * c.working.width());
        EXPECT_FLOAT_EQ(map.value("centerY_sprite").toFloat(), 0.25f * c.working.height());
        EXPECT_FLOAT_EQ(map.value("x_01_lightSource").toFloat(), 0.5f);
        EXPECT_FLOAT_EQ(map.value("scale").toFloat(), 1.5f);
        EXPECT_FLOAT_EQ(map.value("tintstrength").toFloat(), 0.25f);
    }
}

TEST_F(FlareGroup, MidSizedImageDrawsAtScaleOneWhateverCameBefore)
{
    auto group = worker();
    TSFbo large(QSize(5000, 4000), GL_RGBA16F);
    group->doProc(large);
    // 20 million pixels scaled by sqrt(0.5) on each side leave 10 million.
    EXPECT_NEAR(group->renderScale(), std::sqrt(0.5f), 1e-6);
    TSFbo mid(QSize(2500, 1600), GL_RGBA16F);
    group->doProc(mid);
    // 4 million pixels need no scaling, so the factor must go back to 1 and not keep the value
    // from the larger image.
    EXPECT_FLOAT_EQ(group->renderScale(), 1.f);
    EXPECT_EQ(mid.size(), QSize(2500, 1600));
}

TEST_F(FlareGroup, EmptyImageIsReportedAndChangesNothing)
{
    auto group = worker({{"center", QPointF(0.1, 0.1)}});
    TSFbo empty;
    EXPECT_EQ(group->doProc(empty), "inOut is empty");
    // A centre was set on the worker, yet the map must still be the initial one: on this path no
    // state value gets in.
    EXPECT_EQ(group->groupMap(), V2GroupRelativeToOnePxlWorker::initialize_m_param_group());
    EXPECT_FLOAT_EQ(group->renderScale(), 1.f);
}

// The composite of blend mode 10 on the CPU.
cv::Vec3d rgbToHsl(cv::Vec3d c)
{
    const double M = std::max({c[0], c[1], c[2]});
    const double m = std::min({c[0], c[1], c[2]});
    const double d = M - m;
    const double L = (M + m) / 2.0;
    // The small term keeps the division finite for black and white, where the denominator is 0 and
    // d is 0 as well. Light above 1 can turn the denominator negative; the clamp below then makes
    // the saturation 0.
    const double S = d / (1.0 - std::fabs(M + m - 1.0) + 1e-10);
    double H = 0.0;
    if (d > 0.0) {
        // Greys skip this and keep hue 0. Adding 6 before fmod keeps reds that lean to blue
        // positive: (1, 0, 0.5) gives -0.5 + 6 = 5.5, then 0.917 after the division by 6.
        if (M == c[0])
            H = std::fmod((c[1] - c[2]) / d + 6.0, 6.0);
        else if (M == c[1])
            H = (c[2] - c[0]) / d + 2.0;
        else
            H = (c[0] - c[1]) / d + 4.0;
        H /= 6.0;
    }
    return {std::clamp(H, 0.0, 1.0), std::clamp(S, 0.0, 1.0), std::clamp(L, 0.0, 1.0)};
}

cv::Vec3d hslToRgb(cv::Vec3d hsl)
{
    // c is the spread between the largest and smallest channel: full at lightness 0.5, zero at 0
    // and 1.
    const double c = (1.0 - std::fabs(2.0 * hsl[2] - 1.0)) * hsl[1];
    cv::Vec3d out;
    const double k[3] = {1.0, 2.0 / 3.0, 1.0 / 3.0};
    for (int i = 0; i < 3; ++i) {
        const double x = hsl[0] + k[i];
        // Each channel is the same trapezoid over the hue circle, shifted by a third. At hue 0, p
        // is 3 for red and 1 for green and blue, so p - 1 clamps to 1, 0 and 0.
        const double p = std::fabs((x - std::floor(x)) * 6.0 - 3.0);
        out[i] = std::clamp(std::clamp(p - 1.0, 0.0, 1.0) * c + hsl[2] - c / 2.0, 0.0, 1.0);
    }
    return out;
}

// Per pixel, the light is tinted in HSL, scaled by the brightness and added to the image below in
// linear light; the sum is then encoded again. The light counts as linear already, so only the
// image below is decoded.
cv::Mat referenceComposite(const cv::Mat& light, const cv::Mat& below, double hue, double saturation,
                           double strength, double brightness)
{
    cv::Mat out(below.size(), CV_32FC4);
    for (int y = 0; y < below.rows; ++y)
        for (int x = 0; x < below.cols; ++x) {
            const cv::Vec4f a = light.at<cv::Vec4f>(y, x);
            const cv::Vec4f b = below.at<cv::Vec4f>(y, x);
            const cv::Vec3d hsl = rgbToHsl({a[0], a[1], a[2]});
            // The hue is mixed as a plain number, not the short way round the circle: halfway from
            // 0.9 to 0.1 is 0.5. Lightness is left alone, so the tint changes colour only.
            const cv::Vec3d mixed(std::clamp(hsl[0] + (hue - hsl[0]) * strength, 0.0, 1.0),
                                  std::clamp(hsl[1] + (saturation - hsl[1]) * strength, 0.0, 1.0), hsl[2]);
            const cv::Vec3d tinted = hslToRgb(mixed);
            cv::Vec4f o;
            for (int c = 0; c < 3; ++c) {
                const double v = b[c];
                const double decoded = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
                // A photo value of 0.5 decodes to 0.214; light of 0.1 makes it 0.314, which
                // encodes to about 0.596. Nothing limits the sum, so results above 1 are kept.
                const double sum = tinted[c] * brightness + decoded;
                o[c] = float(sum <= 0.0031308 ? 12.92 * sum : 1.055 * std::pow(sum, 1.0 / 2.4) - 0.055);
            }
            // Alpha is the mean of both images and does not depend on the tint or the brightness.
            o[3] = (a[3] + b[3]) * 0.5f;
            out.at<cv::Vec4f>(y, x) = o;
        }
    return out;
}

TEST_F(FlareGroup, LinearDodgeTintsAndAddsInLinearLight)
{
    // 2000 x 1200 works at scale 1, so the group image is the light as drawn.
    cv::Mat photo;
    cv::resize(gputest::photo("coffee.png", 4), photo, cv::Size(2000, 1200), 0, 0, cv::INTER_LINEAR);
    // The factor takes the light beyond the plain pattern's range, and it scales the alpha that
    // the composite averages as well.
    const cv::Mat light = gputest::pattern(photo.cols, photo.rows) * 1.5;
    const struct
    {
        // Strength 1 replaces hue and saturation entirely, strength 0 makes them irrelevant, and
        // brightness 0 removes the light.
        float hue, saturation, strength, brightness;
    } cases[] = {{0.6f, 0.8f, 0.5f, 1.5f}, {0.f, 1.f, 1.f, 0.7f}, {0.3f, 0.2f, 0.f, 1.f}, {0.5f, 0.5f, 0.5f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        auto group = worker({{"hue", c.hue}, {"saturation", c.saturation}, {"tintstrength", c.strength},
                             {"brightness", c.brightness}});
        TSFbo below(photo, GL_RGBA32F);
        TSFbo io = below;
        // doProc has to run before postProc because it sets the scale for this image; it leaves
        // below untouched for the composite.
        ASSERT_EQ(group->doProc(io), "");
        ASSERT_FLOAT_EQ(group->renderScale(), 1.f);
        ASSERT_EQ(group->postProc(TSFbo(light, GL_RGBA32F), below), "");
        const cv::Mat result = below.dataToMat(CV_32FC4);
        // Computed from photo, because postProc has written its result into below.
        const cv::Mat expected = referenceComposite(light, photo, c.hue, c.saturation, c.strength, c.brightness);
        EXPECT_LT(gputest::maxDiff(result, expected), 1.0 / 255.0);
        if (c.brightness == 0.f) {
            cv::Mat rgb, photoRgb;
            // Only rgb is compared: even without light, alpha is still averaged with the light's.
            cv::cvtColor(result, rgb, cv::COLOR_RGBA2RGB);
            cv::cvtColor(photo, photoRgb, cv::COLOR_RGBA2RGB);
            EXPECT_LT(gputest::maxDiff(rgb, photoRgb), 1.0 / 255.0) << "the photo comes back";
        }
    }
}

TEST_F(FlareGroup, SmallImagesBlurTheScaledLightFromScaleThree)
{
    // 529 x 529 works at scale 3.0008521 and blurs with sigma 0.68201184
    // after scaling down; 530 x 530 (scale 2.9951901) does not blur.
    const struct
    {
        int side;
        float sigma;
    } cases[] = {{529, 0.68201184f}, {530, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const cv::Mat photo = gputest::pattern(c.side, c.side) * 0.5;
        auto group = worker();
        TSFbo io(photo, GL_RGBA32F);
        group->doProc(io);
        // io has the working size after doProc, 1587 x 1587 in both cases, and the light must be
        // drawn at that size.
        const cv::Mat drawn = gputest::pattern(io.width(), io.height());
        TSFbo below(photo, GL_RGBA32F);
        group->postProc(TSFbo(drawn, GL_RGBA32F), below);

        // The order matters: the light is first scaled to the photo's size and then blurred there,
        // since sigma is in pixels of the small image. A sigma of 0 leaves it as scaled.
        TSFbo light(photo.size().width, photo.size().height, GL_RGBA32F);
        TSFbo(drawn, GL_RGBA32F).scaleTo(light);
        LFEdition::layers().globalGaussianBlur(light, c.sigma);
        // Tint strength 0 and brightness 1 stand for the default layer state, so a change of those
        // defaults would break this comparison.
        const cv::Mat expected = referenceComposite(light.dataToMat(CV_32FC4), photo, 0, 0, 0, 1);
        EXPECT_LT(gputest::maxDiff(below.dataToMat(CV_32FC4), expected), 1.0 / 255.0);
    }
}

TEST_F(FlareGroup, OtherBlendModesGoThroughTheCoreBlend)
{
    cv::Mat photo;
    cv::resize(gputest::photo("coffee.png", 4), photo, cv::Size(2000, 1200), 0, 0, cv::INTER_LINEAR);
    const cv::Mat light = gputest::pattern(photo.cols, photo.rows);
    // Tint and brightness are set to strong values, yet the expected image is made without them:
    // in this mode only the opacity takes part.
    auto group = worker({{"blendMode", 8}, {"opacity", 0.4f}, {"tintstrength", 1.f}, {"brightness", 3.f},
                         {"hue", 0.5f}, {"saturation", 1.f}});
    TSFbo below(photo, GL_RGBA32F);
    TSFbo io = below;
    group->doProc(io);
    group->postProc(TSFbo(light, GL_RGBA32F), below);

    TSFbo expected(photo, GL_RGBA32F);
    GLBlendMode().proc(TSFbo(light, GL_RGBA32F), QPointF(), 1.f, 0.f, 8, 0.4f, expected);
    EXPECT_LT(gputest::maxDiff(below.dataToMat(CV_32FC4), expected.dataToMat(CV_32FC4)), 1e-6);
    // Without this the comparison above would also hold if neither path drew anything.
    EXPECT_GT(gputest::maxDiff(below.dataToMat(CV_32FC4), photo), 0.05) << "the light was blended";
}

// The core's blend lays the light over the whole image below whatever the
// working size and the preview's scale: a spot drawn at (0.7, 0.3) of the
// group's image lands there, at its size, relative to the picture.
TEST_F(FlareGroup, OtherBlendModesLayTheLightOverTheWholeImageBelow)
{
    const struct
    {
        const char* name;
        cv::Size size;
        float scale;
    } cases[] = {{"drawn at its size", {2000, 1200}, 1.f},
                 {"a small photo, drawn larger", {1000, 600}, 1.f},
                 {"a preview, drawn larger", {800, 480}, 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = worker({{"blendMode", 8}, {"opacity", 1.f}});
        TSFbo below(cv::Mat(c.size, CV_32FC4, cv::Scalar(0.1, 0.1, 0.1, 1)), GL_RGBA32F);
        below.setScale(c.scale);
        TSFbo io = below;
        group->doProc(io);
        // Taken from io after doProc, so the spot is drawn at the working size and placed by
        // fractions of it.
        cv::Mat light(io.height(), io.width(), CV_32FC4, cv::Scalar(0, 0, 0, 1));
        const int radius = io.height() / 10;
        cv::circle(light, cv::Point(int(0.7 * io.width()), int(0.3 * io.height())), radius, cv::Scalar::all(1), -1);
        group->postProc(TSFbo(light, GL_RGBA32F), below);

        cv::Mat channels[4], lit;
        cv::split(below.dataToMat(CV_32FC4), channels);
        // The background is 0.1 and the spot 1, so 0.5 separates them even where scaling has
        // softened the edge.
        cv::threshold(channels[0], lit, 0.5, 1.0, cv::THRESH_BINARY);
        // As a binary image, m00 counts the lit pixels and m10 / m00 is their mean column, which
        // the width turns back into a fraction.
        const cv::Moments m = cv::moments(lit, true);
        ASSERT_GT(m.m00, 0.0) << "no light";
        EXPECT_NEAR(m.m10 / m.m00 / c.size.width, 0.7, 0.01);
        EXPECT_NEAR(m.m01 / m.m00 / c.size.height, 0.3, 0.01);
        // The disc's share of the picture is the same at any scale. For 2000 x 1200 the radius is
        // 120 and the share 45239 / 2400000 = 0.019.
        const double share = CV_PI * radius * radius / double(io.width() * io.height());
        EXPECT_NEAR(m.m00 / double(c.size.area()), share, 0.1 * share);
    }
}

} // namespace
