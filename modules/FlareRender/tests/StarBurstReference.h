/*
 * Evaluates the ray colour and the halo level of a star burst at one point. rayPassOf collects a
 * ray set's uniforms from the parameter map and the layout. rayColour then finds the two rays
 * enclosing the point, takes five contour radii from each, merges them level by level and
 * interpolates the brightness over the radius. haloLevel works separately, from a Halo alone. The
 * functions share no state, but both paths find their sector with rightOf and so need ray angles
 * ascending within 0..2 pi.
 */
#pragma once

// A CPU port of the star-burst ray and halo fragment stages, in double
// precision, for comparing the shaders against. Element coordinates
// -1..1, angles in radians.

#include "LightFlare.h"
#include "StarBurstLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace starburstref {

constexpr double kPi = 3.14159;
constexpr double kEps = 0.0001;

// The uniforms of one ray pass.
struct RayPass
{
    int axes = 0;
    // angle and fanWidth hold one entry per ray. A level array holds all rays of level 0 first, so
    // with 3 axes level 2 of ray 1 is at 3 * 2 + 1 = 7.
    std::vector<double> angle, fanWidth, aLevels, bLevels, kMax; // level arrays level-major
    // levelVal falls from 1 to 0 and pairs with the contours from the innermost to the outermost.
    std::array<double, 5> powerVal{}, levelVal{1, 0.8, 0.4, 0.2, 0};
    double smoothAt0 = 0, smoothAt1 = 0, smoothPower = 0;
    double rhoPower = 0, rhoExpand = 1, alphanewPower = 1;
    std::array<double, 3> tint{};
    double brightness = 0;
    double rainbowFrequency = 0, rainbowStart = 0, rainbowSaturation = 0;
};

inline double wrapTurn(double a)
{
    // One added turn is enough for atan2 results: -pi/2 becomes 3 pi/2.
    return a < 0 ? a + 2 * kPi : a;
}

inline int rightOf(const std::vector<double>& angles, int n, double alphaPlus)
{
    // The first angle strictly above alphaPlus wins. With angles 1, 3, 5 the direction 3 gives
    // index 2, and 5.5 falls through to 0, the sector that crosses the zero direction.
    for (int i = 0; i < n; ++i)
        if (alphaPlus < angles[i])
            return i;
    return 0;
}

// Signed contour radii of ray j in the direction alpha at radius rho.
inline std::array<double, 5> contourRadii(const RayPass& p, int j, double alpha, double rho)
{
    const double phi = p.angle[j];
    // The shifted copies catch pairs on both sides of the zero direction: alpha -0.1 and phi 6.2
    // are about 0.017 apart, not 6.3.
    const double beta = std::min({std::fabs(alpha - phi), std::fabs(alpha + 2 * kPi - phi),
                                  std::fabs(alpha - 2 * kPi - phi)});
    const double outer = p.aLevels[4 * p.axes + j];
    // The widening grows from 1 at the centre to fanWidth at the outermost contour and stays
    // there. With fanWidth 3, power 1 and half the outer radius, f is 2 and an offset of 0.4
    // counts as 0.2.
    const double f = std::max(0.5, 1 + std::pow(std::min(1.0, rho / outer), p.alphanewPower) * (p.fanWidth[j] - 1));
    double b2 = 0;
    // In the front half the offset from the ray is divided by f, in the back half the offset from
    // the opposite direction, each capped at a quarter turn.
    if (beta < kPi / 2)
        b2 = std::min(kPi / 2, beta / f);
    else if (beta > kPi)
        b2 = kPi + std::min(kPi / 2, (beta - kPi) / f);
    else
        b2 = kPi - std::min(kPi / 2, (kPi - beta) / f);
    const double T = std::fabs(std::tan(b2));
    std::array<double, 5> r{};
    for (int L = 0; L < 5; ++L) {
        const double e = p.powerVal[L];
        const double a = p.aLevels[p.axes * L + j];
        const double b = p.bLevels[p.axes * L + j];
        // Intersects the line y = T x with the superellipse (x/a)^e + (y/b)^e = 1. For a = b = T =
        // 1 and e = 2, x is 0.707 and the radius 1.
        const double x = std::pow(1 / (1 / std::pow(a, e) + std::pow(T / b, e)), 1 / e);
        // A negative radius marks a direction behind the ray, which lets rayColour prefer the ray
        // in front.
        r[L] = std::hypot(x, x * T) * (b2 > kPi / 2 ? -1 : 1);
    }
    return r;
}

// Fritsch-Carlson monotone cubic through (c[k], y[k]) at rho.
inline double monotoneLevel(const std::array<double, 5>& c, const std::array<double, 5>& y, double rho)
{
    if (rho <= c[0])
        return 1;
    if (rho > c[4])
        return 0;
    std::array<double, 5> x = c, m{};
    // Merged contours may cross, so a running maximum keeps the abscissae from decreasing.
    for (int k = 1; k < 5; ++k)
        x[k] = std::max(x[k], x[k - 1]);
    std::array<double, 4> d{};
    for (int k = 0; k < 4; ++k) // a step of no width has no slope (the secant would be infinite)
        d[k] = x[k + 1] - x[k] < kEps ? 0 : (y[k + 1] - y[k]) / (x[k + 1] - x[k]);
    m[0] = d[0];
    for (int k = 1; k < 4; ++k)
        m[k] = (d[k - 1] + d[k]) / 2;
    m[4] = 0;
    for (int k = 0; k < 4; ++k) {
        // A flat or zero-width step gets zero slopes at both ends, which also avoids dividing by
        // d[k] below.
        if (std::fabs(d[k]) < kEps) {
            m[k] = m[k + 1] = 0;
            continue;
        }
        const double a = m[k] / d[k], b = m[k + 1] / d[k];
        // Slopes outside the circle of radius 3 would overshoot. For a = 4, b = 3 the length is 5,
        // so tau = 0.6 shrinks them to 2.4 and 1.8 times the secant.
        if (a * a + b * b > 9) {
            const double tau = 3 / std::sqrt(a * a + b * b);
            m[k] = tau * a * d[k];
            m[k + 1] = tau * b * d[k];
        }
    }
    int k = 1;
    while (k < 4 && rho > x[k])
        ++k;
    const double h = x[k] - x[k - 1];
    if (h < kEps)
        return y[k];
    const double t = (rho - x[k - 1]) / h, t2 = t * t, t3 = t2 * t;
    // The slopes are per unit of radius, so they are multiplied by h to fit t, which runs 0..1
    // over the step.
    return y[k - 1] * (2 * t3 - 3 * t2 + 1) + h * m[k - 1] * (t3 - 2 * t2 + t) + y[k] * (-2 * t3 + 3 * t2)
           + h * m[k] * (t3 - t2);
}

inline std::array<double, 3> rayColour(const RayPass& p, double x, double y)
{
    const double rho0 = std::hypot(x, y);
    const double alpha = std::atan2(y, x);
    const double k = std::max(1.0, p.rhoExpand);
    // Shrinking the looked-up radius enlarges the drawn shape: with k = 2 the point at radius 1
    // reads the profile at 0.5. Expansions below 1 act as 1.
    const double rho = rho0 / (1 + (k - 1) * std::pow(rho0, p.rhoPower));
    const int right = rightOf(p.angle, p.axes, wrapTurn(alpha));
    const int left = right == 0 ? p.axes - 1 : right - 1;
    const auto l = contourRadii(p, left, alpha, rho);
    const auto r = contourRadii(p, right, alpha, rho);
    std::array<double, 5> c{};
    for (int L = 0; L < 5; ++L) {
        const double I = p.levelVal[L];
        // Level 0 is handled apart because pow(0, 0) is 1 and would select smoothAt1.
        const double q = I <= 0 ? p.smoothAt0 : std::pow(I, p.smoothPower) * (p.smoothAt1 - p.smoothAt0) + p.smoothAt0;
        const double w = p.kMax[p.axes * L + left] * q;
        if (p.axes == 1) {
            c[L] = l[L];
        } else if (std::fabs(std::fabs(l[L]) - std::fabs(r[L])) > w || w <= 0) {
            // Outside the smoothing width the larger signed radius wins, so a ray in front beats
            // one behind.
            c[L] = std::fabs(std::max(l[L], r[L]));
        } else {
            // A smooth maximum that meets the plain one at D = w and D = -w. Two radii of 0.4 with
            // w = 0.2 give 0.4 + w/4 = 0.45.
            const double D = std::fabs(l[L]) - std::fabs(r[L]);
            const double h = std::clamp(0.5 + 0.5 * D / w, 0.0, 1.0);
            c[L] = std::fabs(r[L]) + h * (D + w * (1 - h));
        }
    }
    const double v = std::clamp(monotoneLevel(c, p.levelVal, rho), 0.0, 1.0);
    if (p.rainbowFrequency == 0)
        return {p.brightness * v * p.tint[0], p.brightness * v * p.tint[1], p.brightness * v * p.tint[2]};
    const double B = std::max(p.aLevels[4 * p.axes], 1e-6);
    // The hue follows the unexpanded radius, measured in outer lengths of ray 0, so its bands are
    // circles whatever rhoExpand is.
    const double hue = std::fmod((rho0 / B + p.rainbowStart) * p.rainbowFrequency, 1.0);
    const double light = p.brightness * v * 0.5;
    const double chroma = (1 - std::fabs(2 * light - 1)) * p.rainbowSaturation;
    const double offsets[3] = {1, 2.0 / 3, 1.0 / 3};
    std::array<double, 3> q{};
    for (int i = 0; i < 3; ++i) {
        double f = hue + offsets[i];
        f -= std::floor(f);
        q[i] = std::clamp(std::fabs(f * 6 - 3) - 1, 0.0, 1.0) * chroma;
    }
    // Adding the same grey to each channel brings the weighted luma to light before the clamp.
    const double shift = light - (0.299 * q[0] + 0.587 * q[1] + 0.114 * q[2]);
    return {std::clamp(q[0] + shift, 0.0, 1.0), std::clamp(q[1] + shift, 0.0, 1.0), std::clamp(q[2] + shift, 0.0, 1.0)};
}

// The uniforms of ray set `set` of a layout worked out from map.
inline RayPass rayPassOf(const LightFlare::Map& map, const StarBurstLayout& l, int set)
{
    RayPass p;
    p.axes = l.spikes;
    for (float v : l.setAngles(set))
        p.angle.push_back(v);
    for (float v : l.setFanWidths(set))
        p.fanWidth.push_back(v);
    for (float v : l.setLevels(l.aLevels, set))
        p.aLevels.push_back(v);
    for (float v : l.setLevels(l.bLevels, set))
        p.bLevels.push_back(v);
    for (float v : l.setSmoothingBounds(set))
        p.kMax.push_back(v);
    for (int m = 0; m < 5; ++m)
        p.powerVal[m] = l.powerVal[m];
    const auto value = [&](const char* key) { return double(LightFlare::mapFloat(map, QLatin1String(key))); };
    p.smoothAt0 = value("smoothKRatio_At0");
    p.smoothAt1 = value("smoothKRatio_At1");
    p.smoothPower = value("smoothKRatio_powerVal");
    p.rhoPower = value("rho_k_powerVal");
    p.rhoExpand = value("rhoExpand_k");
    p.alphanewPower = value("alphanew_k_powerVal");
    p.brightness = value("brightnessIn01");
    p.rainbowFrequency = value("rainbowfrequency");
    p.rainbowSaturation = value("saturation");
    p.rainbowStart = l.rainbowStart[set];
    float rgb[3];
    // The map's hue is a fraction of a turn: 0.25 becomes 90 degrees.
    LightFlare::HSLtoRGB(&rgb[0], &rgb[1], &rgb[2], float(value("hue")) * 360.f, float(value("saturation")), 0.5f);
    p.tint = {rgb[0], rgb[1], rgb[2]};
    return p;
}

// The uniforms of the halo.
struct Halo
{
    std::vector<double> primaryAngle;
    double inner = 0, outer = 0, kl = 0, kq = 0, relativeBrightness = 0, brightness = 0;
    std::array<double, 3> tint{};
};

inline double haloLevel(const Halo& h, double x, double y)
{
    const int n = int(h.primaryAngle.size());
    const double rho = std::hypot(x, y);
    const double alphaPlus = wrapTurn(std::atan2(y, x));
    const int right = rightOf(h.primaryAngle, n, alphaPlus);
    const int left = right == 0 ? n - 1 : right - 1;
    const auto wrap = [](double a) { return a - std::floor(a / (2 * kPi)) * 2 * kPi; };
    // In the sector crossing zero, half and centre both come out half a turn off. Both cosines
    // below then change sign, and their quotient stays right.
    const double half = wrap((h.primaryAngle[right] - h.primaryAngle[left]) / 2);
    const double centre = wrap(h.primaryAngle[left] + half);
    // Makes the lines of equal level straight chords between neighbouring primary rays. With rays
    // 90 degrees apart, radius 0.5 midway counts as 0.707.
    const double rhoA = rho * std::cos(std::fabs(alphaPlus - centre)) / std::cos(half);
    if (rhoA < h.inner)
        return 1;
    if (rhoA > h.outer)
        return 0;
    // Subtracting the curve's end value makes the level reach exactly 0 at outer. For kl = 1, kq =
    // 2 and d = 0.5 it is (0.5 - 0.25) / 0.75 = 1/3. kl + kq must not be 0.
    const double ymin = 1 / (1 + h.kl + h.kq);
    const double d = (rhoA - h.inner) / (h.outer - h.inner);
    return (1 / (1 + h.kl * d + h.kq * d * d) - ymin) / (1 - ymin);
}

// The decoding curve the linearising pass applies.
inline double srgbToLinear(double v)
{
    // The linear toe covers the darkest values; 0.5 decodes to about 0.214.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

} // namespace starburstref
