// The polygon and edge-ring sub-elements, each drawn alone in linear mode
// over the whole element quad against their formulas.
#include "FlareReference.h"
#include "V2RenderGlowEdgeRing.h"
#include "V2RenderPolygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using LightFlare::Map;

// ---- polygon ------------------------------------------------------------------

double smax(double a, double b, double k)
{
    // With k at zero or below, the blend would divide by zero or run backwards, so the plain
    // maximum is used, which leaves the corners sharp.
    if (k <= 0.0)
        return std::max(a, b);
    // h is 0 where b leads by k or more and 1 where a does, and there the result is the plain
    // maximum. At a = b, h is 0.5 and the result lies k / 4 above both, 0.025 for k = 0.1.
    const double h = std::clamp(0.5 + 0.5 * (a - b) / k, 0.0, 1.0);
    return b + h * ((a - b) + k * (1.0 - h));
}

// The normalised polygon distance r of element coordinates (x, y).
double polygonRadius(double x, double y, double sides, double k)
{
    const double theta = 6.28318f / float(std::max(sides, 3.0));
    const double alpha = std::atan2(y, x);
    // phi is the middle of the sector holding the point, the direction in which that sector's side
    // faces; the corners lie at multiples of theta. floor also puts negative angles from atan2
    // into the right sector.
    const double phi = std::floor(alpha / theta) * theta + theta / 2.0;
    const auto along = [&](double a) { return x * std::cos(a) + y * std::sin(a); };
    // The sides of the two neighbouring sectors are blended with the point's own, which rounds the
    // corners. Dividing by cos(theta / 2) turns the distance to a side into the radius of a sharp
    // corner. For (0.5, 0) with 4 sides and k = 0.1 both distances are 0.35355, the blend gives
    // 0.37855 and the result is 0.53536.
    return smax(std::max(along(phi - theta), along(phi + theta)), along(phi), k) / std::cos(theta * 0.5);
}

// The worked profile: radii .2 .. 1, lightness 1 .. 0, exponents 1.
const double kR[7] = {0, 0.2, 0.4, 0.6, 0.8, 0.9, 1.0};
const double kV[7] = {1, 0.8, 0.6, 0.4, 0.2, 0.1, 0};

double profileLightness(double r, double kl, double kq)
{
    // Returning here also bounds the search below: r is less than kR[6], so i stops at 6 at the
    // latest.
    if (r >= kR[6])
        return 0.0;
    int i = 1;
    // A radius equal to a knot belongs to the segment that starts there, so t stays in [0, 1).
    while (r >= kR[i])
        ++i;
    const double t = (r - kR[i - 1]) / (kR[i] - kR[i - 1]);
    if (i < 6)
        return kV[i - 1] + (kV[i] - kV[i - 1]) * t;
    // ymin is the attenuation at the end of the last segment; subtracting it and rescaling makes
    // the fall run from exactly 1 to 0. With kl = 3, kq = 4 and r = 0.95, t is 0.5, ymin 0.125 and
    // the fall (0.285714 - 0.125) / 0.875 = 0.183673, which times 0.1 gives 0.0183673.
    const double ymin = 1.0 / (1.0 + kl + kq);
    // With kl and kq both 0, ymin is 1 and the quotient would be 0 / 0, so the fall is linear.
    const double fall = 1.0 - ymin > 0.0 ? (1.0 / (1.0 + kl * t + kq * t * t) - ymin) / (1.0 - ymin) : 1.0 - t;
    return (kV[5] - kV[6]) * fall + kV[6];
}

Map workedProfile(float kl, float kq)
{
    Map m{{"kl_lastSegment", kl}, {"kq_lastSegment", kq}};
    for (int i = 1; i < 7; ++i)
        m.insert(QStringLiteral("r%1").arg(i), float(kR[i]));
    for (int i = 0; i < 7; ++i)
        m.insert(QStringLiteral("v%1").arg(i), float(kV[i]));
    // Exponents of 1 match the straight interpolation that profileLightness uses for the first
    // five segments.
    for (const char* p : {"powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"})
        m.insert(p, 1.f);
    return m;
}

// Checks the reference functions themselves against fixed numbers, so that the drawing tests do
// not lean on an unchecked formula.
TEST(FlarePolygonReference, QuotedValues)
{
    const struct
    {
        const char* what;
        double got, expected;
    } cases[] = {{"profile at .1", profileLightness(0.1, 3, 4), 0.9},
                 {"profile at .5", profileLightness(0.5, 3, 4), 0.5},
                 {"profile at .85", profileLightness(0.85, 3, 4), 0.15},
                 {"profile at .95", profileLightness(0.95, 3, 4), 0.0183673},
                 {"profile from 1", profileLightness(1.0, 3, 4), 0.0},
                 {"rounded corner", polygonRadius(0.5, 0.0, 4, 0.1), 0.5353553},
                 {"corner beyond k", polygonRadius(0.4, 0.1, 4, 0.1), 0.5},
                 {"edge centre", polygonRadius(0.3535534, 0.3535534, 4, 0.1), 0.7071063}};
    for (const auto& c : cases)
        EXPECT_NEAR(c.got, c.expected, 2e-6) << c.what;
}

using FlareSubElements = flaretest::ElementSquare;

TEST_F(FlareSubElements, PolygonAgainstItsFormula)
{
    const struct
    {
        const char* what;
        float sides, k, kl, kq;
    } cases[] = {{"hexagon", 6.f, 0.1f, 3.f, 4.f},
                 {"square on a corner", 4.f, 0.1f, 3.f, 4.f},
                 {"sharp octagon", 8.f, 0.f, 3.f, 4.f},
                 {"two sides act as three", 2.f, 0.05f, 3.f, 4.f},
                 {"no attenuation", 5.f, 0.1f, 0.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Map own = workedProfile(c.kl, c.kq);
        own.insert("sideNum", c.sides);
        own.insert("smoothmax_k", c.k);
        V2RenderPolygon polygon(LFEdition::layers());
        // Pixels next to a sector border differ by the side the GPU's atan
        // puts them on; they are left out.
        const double worst = worstOverQuad(polygon, fullMap(own), [&](double x, double y) {
            const double r = polygonRadius(x, y, c.sides, c.k);
            const double theta = 6.28318 / std::max(c.sides, 3.f);
            const double a = std::atan2(y, x) / theta;
            // a counts sectors, so 0.02 is a share of one sector: 1.2 degrees on either side of a
            // border for the hexagon.
            if (std::fabs(a - std::round(a)) < 0.02)
                return std::numeric_limits<double>::quiet_NaN();
            return profileLightness(r, c.kl, c.kq);
        });
        EXPECT_LT(worst, 2e-3);
        EXPECT_EQ(polygon.points4_mp11_QVector_afterTransform.size(), 4);
    }
}

TEST_F(FlareSubElements, PolygonWithoutRadiiLeavesTheTarget)
{
    // The colour channels differ, so a clear, a tint or swapped channels would all show up in the
    // exact comparison.
    const cv::Mat before = flaretest::flat(kSize, kSize, cv::Scalar(0.2, 0.3, 0.4, 1));
    TSFbo image(before, GL_RGBA32F);
    V2RenderPolygon polygon(LFEdition::layers());
    EXPECT_EQ(polygon.renderElementW4PtsRenderingArea(image, fullMap({{"sideNum", 6.f}, {"v0", 1.f}}), 2),
              "no drawing");
    EXPECT_EQ(gputest::maxDiff(image.dataToMat(CV_32FC4), before), 0.0);
}

// ---- edge rings ----------------------------------------------------------------

double ringLightness(double r, const QVector<float>& radii)
{
    if (r > radii[0])
        return 0.0;
    // The radii run from the outermost inwards, and the first one below r names the band. With
    // 0.5, 0.46, 0.42, r = 0.48 stops at index 1, a bright band, and r = 0.44 at index 2, a dark
    // one. Inside the innermost radius nothing matches and the disc stays bright.
    bool dark = false;
    for (int i = 0; i < radii.size(); ++i)
        if (r > radii[i]) {
            dark = i % 2 == 0;
            break;
        }
    // Both kinds of band start from 0.25 at the centre and drift apart towards the rim: at r =
    // 0.44 of 0.5 a dark band has 0.25 - 0.88 x 0.2 = 0.074.
    return 0.25 + r / radii[0] * ((dark ? 0.05 : 0.5) - 0.25);
}

TEST_F(FlareSubElements, EdgeRingsAgainstTheirFormula)
{
    // A width or number of zero or less leaves the single radius 0.5, a plain bright disc. The
    // other counts are odd too, so the band next to the inner disc is dark.
    const struct
    {
        float width, num;
        int count;
        float innermost;
    } cases[] = {{0.04f, 4.f, 7, 0.26f},  {0.05f, 3.f, 5, 0.3f},  {0.01f, 10.f, 13, 0.38f},
                 {0.04f, 2.5f, 7, 0.26f}, {0.04f, 2.4f, 5, 0.34f}, {0.04f, 0.f, 1, 0.5f},
                 {0.f, 4.f, 1, 0.5f},     {-0.04f, 4.f, 1, 0.5f},  {0.04f, -3.f, 1, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " / " << c.num);
        const QVector<float> radii = V2RenderGlowEdgeRing::ringRadii(c.width, c.num);
        // Stops the test on a wrong count, because front and back below need a non-empty list.
        ASSERT_EQ(radii.size(), c.count);
        EXPECT_FLOAT_EQ(radii.front(), 0.5f);
        EXPECT_NEAR(radii.back(), c.innermost, 1e-6);
        V2RenderGlowEdgeRing rings(LFEdition::layers());
        // Pixels on a band border may fall on either side.
        const double worst = worstOverQuad(rings, fullMap({{"ringWidth", c.width}, {"ringNum", c.num}}),
                                           [&](double x, double y) {
                                               const double r = std::hypot(x, y);
                                               for (float edge : radii)
                                                   if (std::fabs(r - edge) < 0.01)
                                                       return std::numeric_limits<double>::quiet_NaN();
                                               return ringLightness(r, radii);
                                           });
        EXPECT_LT(worst, 2e-3);
    }
}

} // namespace
