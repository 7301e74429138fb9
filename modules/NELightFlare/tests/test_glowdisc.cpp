// The glow disc drawn alone in linear mode (no blur), read back along a
// radius against the profile formulas, and its blend options.
#include "FlareReference.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2RenderGlowDisc4.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using LightFlare::Map;

// 200 x 200, element square of side 160 at the centre: pixel x of row 99
// lies at element coordinates ((x + 0.5 - 100) / 80, -0.5 / 80).
constexpr int kSize = 200;
// In pixels: an element coordinate of 1 lies this far from the centre, so the quad covers pixels
// 20 to 179.
constexpr float kHalfSide = 80.f;

// Builds the complete map that the renderer takes: element defaults first, then the caller's
// profile, then the merge with the initial group map for an image of kSize x kSize.
Map discMap(const Map& profile)
{
    // scaleToSprite is relative to the image's reference length, so dividing the wanted side of
    // 160 pixels by that length keeps the square at 160.
    Map element{{"comboboxcurrentindex", 3},
                {"elementLocation", QPointF(0.5, 0.5)},
                {"scaleToSprite", 2.f * kHalfSide / LightFlare::determineImageReferenceLength(kSize, kSize)},
                {"brightnessToSprite", 0.5f}};
    // With every radius, value and power at 1 the profile is a flat disc of lightness 1 out to rho
    // 1. Cases only need to name what differs from that.
    for (const char* key : {"r1", "r2", "r3", "r4", "r5", "r6", "v0", "v1", "v2", "v3", "v4", "v5", "v6",
                            "powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"})
        element.insert(key, 1.f);
    element.insert("kl_lastSegment", 4.5f);
    element.insert("kq_lastSegment", 75.f);
    // Has to follow the defaults, since insert replaces the value of a key already there.
    for (auto it = profile.begin(); it != profile.end(); ++it)
        element.insert(it.key(), it.value());
    return V2RenderToThePxlEleNode::get_params_fullForElement(LFEdition::layers(),
                                                              V2GroupRelativeToOnePxlWorker::initialize_m_param_group(),
                                                              element, kSize, kSize);
}

// The profile's lightness at rho, as the formulas give it.
double referenceLightness(const Map& m, double rho)
{
    // R[0] is never read from the map and stays 0, the centre. Six radii and that zero bound the
    // segments.
    std::array<double, 7> R{};
    std::array<double, 7> V{};
    std::array<double, 5> P{};
    for (int i = 1; i < 7; ++i)
        R[i] = std::clamp(double(m.value(QString("r%1").arg(i)).toFloat()), 0.0, 1.0);
    // Only the radii are sorted; values and powers keep their slots. With r1 0.8 and r2 0.3, the
    // radius 0.3 ends up in R[1] and takes v1.
    std::sort(R.begin(), R.end());
    for (int i = 0; i < 7; ++i)
        V[i] = m.value(QString("v%1").arg(i)).toFloat();
    const char* powers[] = {"powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"};
    for (int i = 0; i < 5; ++i)
        P[i] = m.value(powers[i]).toFloat();
    // b stops at the last zero radius, at the latest at R[0]. Since rho is not negative, the loop
    // below skips index b itself, so V[i - 1] is never read at -1.
    int b = 6;
    while (b > 0 && R[b] != 0.0)
        --b;
    // When all radii are 0 this returns for every rho, matching a disc that draws nothing.
    if (rho >= R[6])
        return 0.0;
    for (int i = b; i < 7; ++i) {
        // The first radius beyond rho ends the segment, so R[i - 1] <= rho < R[i]. Equal radii are
        // passed over together and cannot cause a division by zero.
        if (rho >= R[i])
            continue;
        // Power curve between two values. With r1 0, v1 0.9, v2 0.2 and powerVal12 0.5, rho 0.25
        // is in segment i = 2 and gives 0.9 - 0.7 * 0.25^0.5 = 0.55.
        if (i < 6)
            return V[i - 1] + (V[i] - V[i - 1]) * std::pow((rho - R[i - 1]) / (R[i] - R[i - 1]), P[i - 1]);
        const double kl = m.value("kl_lastSegment").toFloat();
        const double kq = m.value("kq_lastSegment").toFloat();
        // The last segment uses the fall-off instead of a power. d is 0 at R[5] and reaches 2/3 at
        // R[6] only if R[5] is 0; for 0.7 and 0.9 it ends at 0.2 / 0.65 = 0.31, so the disc stops
        // before reaching V[6].
        const double d = (rho - R[5]) / (1.5 * R[6] - R[5]);
        const double y = 1.0 / (1.0 + kl * d + kq * d * d);
        // The fall-off at d = 2/3, used to rescale y so that d 0 gives V[5] and d 2/3 gives V[6].
        // For 4.5 and 75 it is 1 / 37.33 = 0.027.
        const double ymin = 1.0 / (1.0 + 0.6666667 * kl + 0.4444444 * kq);
        // With both coefficients 0, ymin is 1 and the rescaling would divide by zero; the segment
        // is then V[6] throughout.
        return 1.0 - ymin > 0.0 ? (V[5] - V[6]) / (1.0 - ymin) * (y - ymin) + V[6] : V[6];
    }
    return 0.0;
}

using flaretest::srgbToLinear;

class GlowDisc : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        lfInitResources();
    }

    // Draws in mode 2 over an opaque black image; returns the text and the image.
    QString draw(const Map& full, cv::Mat& result, const cv::Mat& below = cv::Mat())
    {
        // A non-empty below replaces the black. The float format keeps sums and small differences
        // that an 8-bit target would clip or round.
        TSFbo image(below.empty() ? flaretest::flat(kSize, kSize, cv::Scalar(0, 0, 0, 1)) : below, GL_RGBA32F);
        V2RenderGlowDisc4 renderer(LFEdition::layers());
        // The text is empty after a normal drawing and carries the reason otherwise.
        const QString text = renderer.renderElementW4PtsRenderingArea(image, full, 2);
        result = image.dataToMat(CV_32FC4);
        return text;
    }
};

TEST_F(GlowDisc, RadiusMatchesTheProfile)
{
    const struct
    {
        const char* what;
        Map profile;
    } cases[] = {
        {"flat default disc", {}},
        {"radii out of order pair v1 with 0.3",
         {{"r1", 0.8f}, {"r2", 0.3f}, {"v0", 1.f}, {"v1", 0.3f}, {"v2", 0.6f}, {"v3", 0.1f}, {"powerVal12", 2.f}}},
        {"r1 0 starts at v1", {{"r1", 0.f}, {"v0", 0.f}, {"v1", 0.9f}, {"v2", 0.2f}, {"powerVal12", 0.5f}}},
        {"every segment and the outer fall-off",
         {{"r1", 0.1f}, {"r2", 0.25f}, {"r3", 0.4f}, {"r4", 0.55f}, {"r5", 0.7f}, {"r6", 0.9f}, {"v0", 1.f},
          {"v1", 0.9f}, {"v2", 0.7f}, {"v3", 0.6f}, {"v4", 0.4f}, {"v5", 0.3f}, {"v6", 0.05f}, {"powerVal23", 3.f}}},
        {"no fall-off stays finite",
         {{"r5", 0.5f}, {"v5", 0.8f}, {"v6", 0.2f}, {"kl_lastSegment", 0.f}, {"kq_lastSegment", 0.f}}},
        {"clamped radii", {{"r1", 1.4f}, {"r2", -0.2f}, {"v0", 0.5f}, {"v1", 0.9f}, {"v2", 0.2f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Map full = discMap(c.profile);
        cv::Mat result;
        ASSERT_EQ(draw(full, result), "");
        double worst = 0.0;
        // Runs from the centre to the image's right edge. From pixel 180 on rho is above 1, so the
        // black outside the disc is checked too.
        for (int x = 100; x < kSize; ++x) {
            // Pixel centres lie at half coordinates: x 100 is 0.5 / 80 = 0.00625 from the centre,
            // and row 99 is as far above it.
            const double ex = (x + 0.5 - 100.0) / kHalfSide;
            const double ey = -0.5 / kHalfSide;
            const double rho = std::hypot(ex, ey);
            // brightnessIn01 1 times the grey tint 0.5 of saturation 0.
            const double expected = 0.5 * srgbToLinear(referenceLightness(full, rho));
            const cv::Vec4f p = result.at<cv::Vec4f>(99, x);
            // Must come before the maximum: std::max(worst, NaN) keeps worst, so a NaN would pass
            // unnoticed.
            ASSERT_TRUE(std::isfinite(p[0])) << x;
            worst = std::max(worst, std::fabs(p[0] - expected));
            EXPECT_FLOAT_EQ(p[3], 1.f);
        }
        EXPECT_LT(worst, 2e-3);
    }
}

TEST_F(GlowDisc, DefaultDiscEndsAtTheInscribedCircle)
{
    cv::Mat result;
    draw(discMap({}), result);
    int lastLit = -1;
    // The default disc is flat at 0.5, so 0.25 is half its light. Pixel 179 has its centre at rho
    // 0.994 and should be the last one lit, which makes lastLit + 1 equal to 180.
    for (int x = 100; x < kSize; ++x)
        if (result.at<cv::Vec4f>(99, x)[0] > 0.25f)
            lastLit = x;
    EXPECT_NEAR(lastLit + 1, 100 + kHalfSide, 1.0);
}

TEST_F(GlowDisc, NoRadiusDrawsNothing)
{
    Map profile;
    for (const char* key : {"r1", "r2", "r3", "r4", "r5", "r6"})
        profile.insert(key, 0.f);
    // A varied image instead of a flat one, so that any write into the target shows in the exact
    // comparison below.
    const cv::Mat below = gputest::pattern(kSize, kSize);
    cv::Mat result;
    EXPECT_EQ(draw(discMap(profile), result, below), "no drawing");
    EXPECT_EQ(cv::norm(result, below, cv::NORM_INF), 0.0);
}

TEST_F(GlowDisc, BlendOptionsAddOrKeepTheMaximum)
{
    const cv::Mat below = flaretest::flat(kSize, kSize, cv::Scalar(0.3, 0.3, 0.3, 0.5));
    const struct
    {
        // Over 0.3 the disc's 0.5 replaces it with option 0, adds up to 0.8 with option 1 and wins
        // the maximum with option 2. The target's alpha of 0.5 becomes 1 each time.
        int option;
        float centre;
        float alpha;
    } cases[] = {{0, 0.5f, 1.f}, {1, 0.8f, 1.f}, {2, 0.5f, 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Map full = discMap({});
        full.insert("blendOptionWithinOut", c.option);
        cv::Mat result;
        draw(full, result, below);
        const cv::Vec4f centre = result.at<cv::Vec4f>(100, 100);
        EXPECT_NEAR(centre[0], c.centre, 1e-5);
        EXPECT_NEAR(centre[3], c.alpha, 1e-6);
        // The quad starts at pixel 20, so this one must keep its colour and its alpha of 0.5.
        EXPECT_EQ(result.at<cv::Vec4f>(2, 2), cv::Vec4f(0.3f, 0.3f, 0.3f, 0.5f)) << "outside the quad";
    }
    // The maximum keeps the brighter target where the disc is darker.
    const cv::Mat bright = flaretest::flat(kSize, kSize, cv::Scalar(0.9, 0.9, 0.9, 1));
    // Options 0 and 2 give the same 0.5 over the darker target above; only a target brighter than
    // the disc tells them apart.
    Map full = discMap({});
    full.insert("blendOptionWithinOut", 2);
    cv::Mat result;
    draw(full, result, bright);
    EXPECT_NEAR(result.at<cv::Vec4f>(100, 100)[0], 0.9f, 1e-5);
}

} // namespace
