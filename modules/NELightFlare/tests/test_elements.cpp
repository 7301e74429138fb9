// The glow ring, the fading glow disc and the spot light, each drawn alone
// in linear mode (no blur) over the whole element quad against the
// formulas; values quoted are the lightness before the linear conversion.
#include "FlareReference.h"
#include "V2RenderGlowDiscFading.h"
#include "V2RenderGlowRing.h"
#include "V2RenderSpotLight.h"

#include <cmath>

namespace {

using LightFlare::Map;

using flaretest::fade;

double ringLightness(double rho, double kl, double kq)
{
    if (rho < 0.5)
        return 16.0 * std::pow(rho, 5.0);
    return rho < 0.95 ? 0.5 * fade((rho - 0.5) / 0.925, kl, kq) : 0.0;
}

double fadingLightness(double rho, double c, double kl, double kq)
{
    if (rho >= 0.95)
        return 0.0;
    return rho < c ? 1.0 : fade((rho - c) / (1.5 * 0.95 - c), kl, kq);
}

// Spot light with inner part 0 and exponent 1.
double spotLightness(double x, double y, double outerArc, double kl, double kq)
{
    const double r = std::hypot(x, y);
    const double c = std::cos(std::atan2(y, x));
    // outerArc is the whole opening in degrees and is halved here: 30 gives cos(15 degrees) =
    // 0.966.
    const double outerCos = std::cos(outerArc * 0.5 / 180.0 * 3.14159012);
    // The angular part is linear in the cosine, not in the angle. Testing c >= 1 first gives the
    // axis full light and, with c <= outerCos next, keeps an arc of 0 from dividing by zero.
    const double A = c >= 1.0 ? 1.0 : c <= outerCos ? 0.0 : (c - outerCos) / (1.0 - outerCos);
    // 1.35 is 1.5 * 0.9, the same stretch as in the other profiles, here with the cut at 0.9 and
    // no core.
    return A * (r >= 0.9 ? 0.0 : fade(r / 1.35, kl, kq));
}

using FlareElements = flaretest::ElementSquare;

// Checks the CPU formulas alone against fixed numbers. The drawing tests below use the same
// functions as their reference, so a slip in a formula shows up here first.
TEST(FlareElementProfiles, QuotedValues)
{
    const struct
    {
        const char* what;
        double got;
        double expected;
    } cases[] = {{"ring peak", ringLightness(0.5, 3.6, 50.18), 0.5},
                 {"ring at .55", ringLightness(0.55, 3.6, 50.18), 0.368},
                 {"ring at .25", ringLightness(0.25, 3.6, 50.18), 0.0156},
                 {"ring from .95", ringLightness(0.95, 3.6, 50.18), 0.0},
                 {"fading at .1", fadingLightness(0.1, 0.05, 4.5, 75), 0.786},
                 {"fading at .2", fadingLightness(0.2, 0.05, 4.5, 75), 0.404},
                 {"fading at .5", fadingLightness(0.5, 0.05, 4.5, 75), 0.070},
                 {"spot at .05", spotLightness(0.05, 0, 30, 4.5, 75), 0.78},
                 {"spot at .1", spotLightness(0.1, 0, 30, 4.5, 75), 0.56},
                 {"spot at .2", spotLightness(0.2, 0, 30, 4.5, 75), 0.28}};
    // The quoted values carry two or three digits, hence the wide tolerance.
    for (const auto& c : cases)
        EXPECT_NEAR(c.got, c.expected, 5e-3) << c.what;
}

TEST_F(FlareElements, GlowRing)
{
    const struct
    {
        // The last pair has both coefficients at 0, the case without any fall-off.
        float kl, kq;
    } cases[] = {{3.6f, 50.18f}, {0.5f, 8.f}, {0.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kq);
        V2RenderGlowRing ring(LFEdition::layers());
        // The reference captures the case's own coefficients, so the map and the formula have to
        // be fed from the same c.
        const double worst = worstOverQuad(ring, fullMap({{"kl_lastSegment", c.kl}, {"kq_lastSegment", c.kq}}),
                                           [&](double x, double y) { return ringLightness(std::hypot(x, y), c.kl, c.kq); });
        EXPECT_LT(worst, 2e-3);
        // The corner list is filled by the drawing, so this has to stay after worstOverQuad.
        EXPECT_EQ(ring.points4_mp11_QVector_afterTransform.size(), 4);
    }
}

TEST_F(FlareElements, FadingGlowDiscIgnoresTheCallersProfile)
{
    const struct
    {
        // The centre radii include both limits and one below zero: 0.95 leaves no room for a fade,
        // and -0.2 has to act like 0.
        float rCenter, kl, kq;
    } cases[] = {{0.05f, 4.5f, 75.f}, {0.f, 4.5f, 75.f}, {0.95f, 4.5f, 75.f}, {-0.2f, 1.f, 10.f}, {0.3f, 0.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rCenter);
        V2RenderGlowDiscFading disc(LFEdition::layers());
        // A caller's profile keys change nothing.
        const Map full = fullMap({{"rCenter", c.rCenter}, {"kl_lastSegment", c.kl}, {"kq_lastSegment", c.kq},
                                  {"r1", 0.4f}, {"v6", 1.f}, {"powerVal45", 3.f}});
        // The formula does not clamp, so the reference does it here. Without this, -0.2 would read
        // fade at 0.3 / 1.625 = 0.185 for rho 0.1 instead of at 0.1 / 1.425 = 0.070.
        const double rc = std::max(0.0, double(c.rCenter));
        EXPECT_LT(worstOverQuad(disc, full,
                                [&](double x, double y) { return fadingLightness(std::hypot(x, y), rc, c.kl, c.kq); }),
                  2e-3);
    }
}

TEST_F(FlareElements, SpotLightCone)
{
    const struct
    {
        // An arc of 180 puts the edge at a cosine of about 0, so the light fills the half plane in
        // front of the centre.
        float outerArc, kl, kq;
    } cases[] = {{30.f, 4.5f, 75.f}, {180.f, 4.5f, 75.f}, {60.f, 0.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outerArc);
        V2RenderSpotLight spot(LFEdition::layers());
        // spotLightness has inner part 0 and exponent 1 built in, so these two keys must keep
        // those values for the comparison to hold.
        const Map full = fullMap({{"outerHalfAngle", c.outerArc}, {"innerHalfAngle", 0.f},
                                  {"angleFallOffPowerVal", 1.f}, {"kl", c.kl}, {"kq", c.kq}});
        EXPECT_LT(worstOverQuad(spot, full,
                                [&](double x, double y) { return spotLightness(x, y, c.outerArc, c.kl, c.kq); }),
                  2e-3);
    }
    // The cone ends at 15 degrees off the axis and nothing lies behind the centre.
    EXPECT_GT(spotLightness(0.3 * std::cos(0.2), 0.3 * std::sin(0.2), 30, 4.5, 75), 0.0);
    // 0.27 rad is 15.5 degrees and 0.2 rad is 11.5, one on each side of the edge. Exact equality
    // works because the angular factor is the literal 0.0 there.
    EXPECT_EQ(spotLightness(0.3 * std::cos(0.27), 0.3 * std::sin(0.27), 30, 4.5, 75), 0.0);
    EXPECT_EQ(spotLightness(-0.3, 0.0, 30, 4.5, 75), 0.0);
}

} // namespace
