/*
 * Checks rendered flare elements against the same falloff worked out on the CPU. A test takes a
 * parameter map from placedMap, may lay a lightness profile over it, and passes it to
 * DiscRender::render. The same map goes into a Reference, a function from element coordinates to
 * lightness, and expectAlongAxis compares the two pixel by pixel. Renderer and Reference must
 * therefore see the same parameters, and the axis check relies on the kSide square buffer and the
 * kQuad placement.
 */
#pragma once

// The element renderers' test frame: new nodes by class name, CPU ports of
// the disc, two-spike, spot-light and polygon shaders, element maps placed
// over a square buffer, and a fixture that renders over a coloured buffer
// with blending left on and checks the blend state after.

#include "FlareNodeTestSupport.h"
#include "LightFlare.h"
#include "TNodeFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace discrender {

using flarenodetest::flat;
using flarenodetest::pixel;
using LightFlare::Map;
using LightFlare::mapFloat;

// A new node of the class, by the registry.
inline std::unique_ptr<TNode> node(const QString& className)
{
    // Registers on the first call only, so this works outside the fixture too.
    flarenodetest::registerNodeClasses();
    return std::unique_ptr<TNode>(TNodeFactory::create(className));
}

// The brightest colour channel.
inline double lit(const cv::Mat& image)
{
    // Starts at 0, so an image with only negative colours gives 0; alpha is not looked at.
    double most = 0;
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x)
            for (int c = 0; c < 3; ++c)
                most = std::max(most, double(image.at<cv::Vec4f>(y, x)[c]));
    return most;
}

inline double srgbToLinear(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((std::max(v, 0.0) + 0.055) / 1.055, 2.4);
}

// Seven radii r with the lightness v at each. The five powers p shape the segments between r[0]
// and r[5]; kl and kq shape the last one, r[5] to r[6]. They must not both be 0, because the
// falloff would be constant and its rescaling would divide 0 by 0.
struct Profile
{
    std::array<double, 7> r{}, v{};
    std::array<double, 5> p{};
    int begin = 0;
    double kl = 0, kq = 0;
};

inline Profile profileOf(const Map& map)
{
    Profile f;
    // Starts at 1: r[0] has no entry in the map and stays 0, the centre.
    for (int i = 1; i < 7; ++i)
        f.r[size_t(i)] = std::clamp(double(mapFloat(map, QString("r%1").arg(i))), 0.0, 1.0);
    // Only the radii are sorted, so a lightness belongs to a rank and not to a name. With r1 = 0.5
    // and r2 = 0.3, v1 applies at 0.3 and v2 at 0.5.
    std::sort(f.r.begin(), f.r.end());
    for (int i = 0; i < 7; ++i)
        f.v[size_t(i)] = mapFloat(map, QString("v%1").arg(i));
    const char* powers[5] = {"powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"};
    for (int i = 0; i < 5; ++i)
        f.p[size_t(i)] = mapFloat(map, QLatin1String(powers[i]));
    // Ends as the last index whose radius is 0, which skips the segments of no width at the
    // centre. Four zeros in r1 to r4 give begin = 4.
    for (int i = 0; i < 7; ++i)
        if (f.r[size_t(i)] == 0)
            f.begin = i;
    f.kl = mapFloat(map, "kl_lastSegment");
    f.kq = mapFloat(map, "kq_lastSegment");
    return f;
}

// The disc's lightness at radius r; the polygon's last segment when polygon.
inline double profileLightness(const Profile& f, double r, bool polygon = false)
{
    if (r >= f.r[6])
        return 0;
    // For r from 0 up, the radius at begin is 0 and is passed over, so i - 1 is a valid index
    // below. The segment found has a <= r < b, hence b - a is above 0.
    for (int i = f.begin; i < 7; ++i) {
        if (r >= f.r[size_t(i)])
            continue;
        const double a = f.r[size_t(i - 1)], b = f.r[size_t(i)];
        // With kRingProfile at r = 0.25 this is segment 5: 0 + 0.5 * (0.25 / 0.5)^5, about 0.016.
        if (i < 6)
            return f.v[size_t(i - 1)] + (f.v[size_t(i)] - f.v[size_t(i - 1)]) * std::pow((r - a) / (b - a), f.p[size_t(i - 1)]);
        if (polygon) {
            // t runs from 0 to 1 over the segment, so y falls from 1 to exactly ymin and the
            // lightness goes from v[5] to v[6] without a step.
            const double t = (r - a) / (b - a);
            const double y = 1 / (1 + f.kl * t + f.kq * t * t), ymin = 1 / (1 + f.kl + f.kq);
            return (f.v[5] - f.v[6]) / (1 - ymin) * (y - ymin) + f.v[6];
        }
        // Here ymin is the falloff at d = 2/3, which r = b reaches only when a is 0. With a = 0.5
        // and b = 0.95, d ends near 0.486, so y stays above ymin and the lightness steps at the
        // outer radius.
        const double d = (r - a) / (1.5 * b - a);
        const double y = 1 / (1 + f.kl * d + f.kq * d * d);
        const double ymin = 1 / (1 + 0.6666667 * f.kl + 0.4444444 * f.kq);
        return (f.v[5] - f.v[6]) / (1 - ymin) * (y - ymin) + f.v[6];
    }
    return 0;
}

// Two nested diamonds: 1 inside the inner, 0 outside the outer, a falloff between. r1 is the
// distance from the centre, in the direction of the point, to the line joining (a1, 0) and (0,
// b1). With a1 = 0.2 and b1 = 0.1 the diagonal gives r1 of about 0.094.
inline double twoSpikeLightness(const Map& map, double x, double y)
{
    const double a1 = mapFloat(map, "aTriangleAt1"), a0 = mapFloat(map, "aTriangleAt0");
    const double b1 = mapFloat(map, "bTriangleAt1"), kl = mapFloat(map, "kl"), kq = mapFloat(map, "kq");
    const double ax = std::fabs(x), ay = std::fabs(y), r = std::hypot(x, y);
    double r1 = a1;
    // Dividing by the larger coordinate keeps k within 0 to 1 and never divides by 0. At the
    // centre neither branch runs and r1 stays a1.
    if (ax >= ay && ax > 0) {
        const double k = ay / ax;
        r1 = std::sqrt((1 + k * k) * a1 * a1 * b1 * b1 / ((k * a1 + b1) * (k * a1 + b1)));
    } else if (ay > ax) {
        const double k = ax / ay;
        r1 = std::sqrt((1 + k * k) * b1 * b1 * a1 * a1 / ((k * b1 + a1) * (k * b1 + a1)));
    }
    // The outer diamond is the inner one scaled by a0 / a1, so one ratio serves all directions.
    const double r0 = r1 * a0 / a1;
    if (r <= r1)
        return 1;
    if (r >= r0)
        return 0;
    const double ymin = 1 / (1 + 0.6666667 * kl + 0.4444444 * kq);
    const double d = (r - r1) / (1.5 * r0 - r1);
    return (1 / (1 + kl * d + kq * d * d) - ymin) / (1 - ymin);
}

inline double spotFactor(const Map& map, double u, double v)
{
    // The angles are halved before use: a value of 60 puts the edge 30 degrees off the positive u
    // axis.
    const double inner = std::cos(mapFloat(map, "innerHalfAngle") * 0.5 / 180 * 3.14159);
    const double outer = std::cos(mapFloat(map, "outerHalfAngle") * 0.5 / 180 * 3.14159);
    const double c = std::cos(std::atan2(v, u));
    // Cosines fall as angles grow, so full light means c >= inner. The power is reached only for
    // outer < c < inner, which rules out a zero divisor when both angles are equal.
    const double angular = c >= inner ? 1 : c <= outer ? 0 : std::pow((c - outer) / (inner - outer), mapFloat(map, "angleFallOffPowerVal"));
    const double r = std::hypot(u, v);
    if (r >= 0.9)
        return 0;
    const double kl = mapFloat(map, "kl"), kq = mapFloat(map, "kq"), d = r / 0.9;
    // d is 1 at the cut-off radius 0.9, so subtracting y0 brings the light to 0 there without a
    // step.
    const double y0 = 1 / (1 + kl + kq);
    return angular * (1 / (1 + kl * d + kq * d * d) - y0) / (1 - y0);
}

inline double polygonRadius(const Map& map, double x, double y)
{
    // The angle between neighbouring sides; phi below is the middle direction of the sector that
    // holds the point.
    const double theta = double(6.28318f / mapFloat(map, "sideNum"));
    const double k = mapFloat(map, "smoothmax_k");
    const double alpha = std::atan2(y, x);
    const double phi = std::floor(alpha / theta) * theta + theta / 2;
    const auto along = [&](double a) { return x * std::cos(a) + y * std::sin(a); };
    // b is the projection onto the normal of the point's own side, a the larger of the two
    // neighbours'.
    const double a = std::max(along(phi - theta), along(phi + theta)), b = along(phi);
    const double h = std::clamp(0.5 + 0.5 * (a - b) / k, 0.0, 1.0);
    // A smooth maximum of a and b: it adds k / 4 where they are equal, which rounds the corners.
    // The division makes a sharp corner read its own distance: for a square with small k, (0.5,
    // 0.5) in the middle of a side reads about 1.
    return (b + h * (a - b + k * (1 - h))) / std::cos(0.5 * theta);
}

constexpr int kSide = 200;
constexpr float kQuad = 0.9f; // the element square's half side in clip units

// A class's parameters placed as the centred square of kQuad over a kSide
// square buffer with brightness 2 (grey tint 0.5: colour = lightness), then
// changed by the given entries.
inline Map placedMap(const char* className, const Map& changes = Map(), int w = kSide, int h = kSide)
{
    Map map = node(className)->params();
    map.insert("points4_QList_afterTransform", QVariantList{-kQuad, -kQuad, kQuad, -kQuad, -kQuad, kQuad, kQuad, kQuad});
    map.insert("brightnessIn01", 2.f);
    map.insert("scaleInPixels", float(std::hypot(w, h)) * 0.5f);
    map.insert("ptTextureCenter", QPointF(w / 2.0, h / 2.0));
    // Applied last, so a test's entry replaces the default or the placement under the same key.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// Maps a pixel's centre to element units, where the square spans -1 to 1. Of 200 pixels, number 9
// gives about -1.006, just outside, and number 10 about -0.994, inside.
inline double elementCoordinate(int pixel, int size)
{
    return ((pixel + 0.5) / size * 2 - 1) / kQuad;
}

// The sprite map of an element without a group over a w x h buffer.
inline QVariantMap standaloneSprite(int w, int h)
{
    return {{"imgWidth_sprite", w},           {"imgHeight_sprite", h},       {"centerX_01_lightSource", 0.5},
            {"centerY_01_lightSource", 0.5},  {"centerX_sprite", w / 2.0},   {"centerY_sprite", h / 2.0},
            {"scale_sprite", 1.0},            {"brightness_sprite", 1.0},    {"aspectRatioGrouping", 1.0},
            {"orientationGrouping", 0.0},     {"gaussianSigmaRelativeGrouping", 0.0}, {"thisNodeType", 3}};
}

// Rows and columns holding light.
inline QSize litExtent(const cv::Mat& image)
{
    cv::Mat red;
    cv::extractChannel(image, red, 0);
    // Only red is tested, so light without red does not count.
    const cv::Mat lit = red > 0.02;
    int rows = 0, cols = 0;
    // Adds 1 for a row with at least one lit pixel. Dark rows between lit ones are left out, so
    // this is a count and not a bounding box.
    for (int y = 0; y < lit.rows; ++y)
        rows += cv::countNonZero(lit.row(y)) > 0;
    for (int x = 0; x < lit.cols; ++x)
        cols += cv::countNonZero(lit.col(x)) > 0;
    return QSize(cols, rows);
}

using Renderer = std::function<QString(TSFbo&, Map)>;
using Reference = std::function<double(double x, double y)>;

class DiscRender : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        flarenodetest::registerNodeClasses();
    }

    cv::Mat render(const Renderer& renderer, const Map& map, QString* result = nullptr, int w = kSide, int h = kSide)
    {
        // The buffer starts coloured, so a renderer that leaves old pixels in place fails the
        // check for black outside the element.
        TSFbo buffer(flat(w, h, cv::Scalar(0.3, 0.6, 0.9, 0.5)), GL_RGBA32F);
        // With blending on and GL_MAX, the old colour would survive wherever the element is
        // darker. The renderer has to turn blending off itself and leave the equations at
        // GL_FUNC_ADD.
        f()->glEnable(GL_BLEND);
        f()->glBlendEquationSeparate(GL_MAX, GL_MAX);
        const QString text = renderer(buffer, map);
        if (result)
            *result = text;
        EXPECT_EQ(buffer.size(), QSize(w, h));
        expectDefaultBlendState();
        return buffer.dataToMat(CV_32FC4);
    }

    void expectDefaultBlendState()
    {
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        for (GLenum query : {GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA}) {
            GLint value = 0;
            f()->glGetIntegerv(query, &value);
            EXPECT_EQ(value, GL_FUNC_ADD);
        }
    }

    // Along the centre row (along x) or column: every channel within 2e-3
    // of the reference (linearised when linear) somewhere inside the pixel,
    // alpha 1; no light outside the element square.
    static void expectAlongAxis(const cv::Mat& out, const Reference& reference, bool linear, bool alongX)
    {
        const int mid = kSide / 2;
        for (int i = 0; i < kSide; ++i) {
            const int x = alongX ? i : mid, y = alongX ? mid : i;
            const double ex = elementCoordinate(x, kSide), ey = elementCoordinate(y, kSide);
            const cv::Vec4f v = pixel(out, x, y);
            SCOPED_TRACE(testing::Message() << "element point (" << ex << ", " << ey << ")");
            if (std::fabs(ex) >= 1 || std::fabs(ey) >= 1) {
                EXPECT_EQ(v[0] + v[1] + v[2], 0.f);
                continue;
            }
            EXPECT_EQ(v[3], 1.f);
            // Half a pixel in element units, since neighbouring pixel centres lie 2 / (kSide *
            // kQuad) apart.
            const double half = 1.0 / (kSide * kQuad);
            double lo = 1e9, hi = -1e9;
            // Nine points over the pixel give a range lo to hi, so a steep edge crossing the pixel
            // does not fail on where the shader samples it.
            for (double dx : {-half, 0.0, half})
                for (double dy : {-half, 0.0, half}) {
                    const double l = reference(ex + dx, ey + dy);
                    const double value = linear ? srgbToLinear(l) : l;
                    lo = std::min(lo, value);
                    hi = std::max(hi, value);
                }
            for (int c = 0; c < 3; ++c) {
                EXPECT_GE(v[c], lo - 2e-3);
                EXPECT_LE(v[c], hi + 2e-3);
            }
        }
    }
};

inline Reference discReference(const Map& map, bool polygon = false)
{
    const Profile f = profileOf(map);
    // Captures copies, so the returned function stays valid after the caller's map is gone.
    return [f, map, polygon](double x, double y) {
        return profileLightness(f, polygon ? polygonRadius(map, x, y) : std::hypot(x, y), polygon);
    };
}

// The map comes by value: the caller's stays as it was, and profile wins on equal keys.
inline Map withProfile(Map map, const Map& profile)
{
    for (auto it = profile.cbegin(); it != profile.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// Full lightness out to rCenter, then the last segment down towards 0 at 0.95. kl and kq are not
// set here and come from the map it is laid over.
inline Map fadingProfile(float rCenter)
{
    return {{"r1", 0.f}, {"r2", 0.f}, {"r3", 0.f}, {"r4", 0.f}, {"r5", rCenter}, {"r6", 0.95f}, {"v0", 1.f},
            {"v1", 1.f}, {"v2", 1.f}, {"v3", 1.f}, {"v4", 1.f}, {"v5", 1.f}, {"v6", 0.f}, {"powerVal01", 1.f},
            {"powerVal12", 1.f}, {"powerVal23", 1.f}, {"powerVal34", 1.f}, {"powerVal45", 1.f}};
}

// Dark at the centre, rising with the fifth power to 0.5 at radius 0.5, then falling out to 0.95.
inline const Map kRingProfile{{"r1", 0.f},         {"r2", 0.f},         {"r3", 0.f},         {"r4", 0.f},
                       {"r5", 0.5f},        {"r6", 0.95f},       {"v0", 0.f},         {"v1", 0.f},
                       {"v2", 0.f},         {"v3", 0.f},         {"v4", 0.f},         {"v5", 0.5f},
                       {"v6", 0.f},         {"powerVal01", 1.f}, {"powerVal12", 1.f}, {"powerVal23", 1.f},
                       {"powerVal34", 1.f}, {"powerVal45", 5.f}};

} // namespace discrender
