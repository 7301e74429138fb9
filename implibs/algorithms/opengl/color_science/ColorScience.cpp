/*
 * Turns colour temperatures into white points and pairs of white points into a matrix for linear
 * sRGB. getAdaptationMatrix() drives the rest: it finds both whites on the daylight locus, shifts
 * the target by the tint in uv coordinates and passes both as XYZ to
 * cvComputeChromaticAdaptation(). There is no shared state beyond constant matrices.
 */
#include "color_science/ColorScience.h"

#include <QDebug>
#include <cmath>

namespace {

// Adjugate divided by determinant. Only a determinant of exactly 0 gives the zero matrix; a nearly
// singular one is still divided.
cv::Matx33d inverted(const cv::Matx33d& m)
{
    const double det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1))
                     - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0))
                     + m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    if (det == 0.0)
        return cv::Matx33d::zeros();
    cv::Matx33d inv;
    for (int r = 0; r < 3; ++r) {
        // The cyclic indices already carry the cofactor's sign. For r = 0, c = 1 they give (m(2,1)
        // m(0,2) - m(2,2) m(0,1)) / det.
        for (int c = 0; c < 3; ++c) {
            // Cofactor of (c, r) for the adjugate.
            const int r0 = (c + 1) % 3, r1 = (c + 2) % 3, c0 = (r + 1) % 3, c1 = (r + 2) % 3;
            inv(r, c) = (m(r0, c0) * m(r1, c1) - m(r0, c1) * m(r1, c0)) / det;
        }
    }
    return inv;
}

// CIE 1960 UCS coordinates of an xy chromaticity.
cv::Vec2f uv(const cv::Vec3f& xy)
{
    const float n = -2.f * xy[0] + 12.f * xy[1] + 3.f;
    return {4.f * xy[0] / n, 6.f * xy[1] / n};
}

cv::Vec3f daylightXYZ(double kelvin)
{
    cv::Vec3f xyY, XYZ;
    ColorScience::whitePointFromTemp(xyY, kelvin);
    ColorScience::xyY2XYZ(XYZ, xyY);
    return XYZ;
}

} // namespace

ColorScience::~ColorScience() = default;

const cv::Matx33f& ColorScience::cat02()
{
    static const cv::Matx33f m(0.7328f, 0.4296f, -0.1624f,
                               -0.7036f, 1.6975f, 0.0061f,
                               0.0030f, 0.0136f, 0.9834f);
    return m;
}

const cv::Matx33f& ColorScience::srgbToXYZ()
{
    static const cv::Matx33f m(0.4124564f, 0.3575761f, 0.1804375f,
                               0.2126729f, 0.7151522f, 0.0721750f,
                               0.0193339f, 0.1191920f, 0.9503041f);
    return m;
}

void ColorScience::whitePointFromTemp(cv::Vec3f& xyY, double kelvin)
{
    double T = kelvin;
    // Written as a negated >= so that NaN enters the branch too; it then ends at kMinKelvin.
    if (!(T >= kMinKelvin) || T > kMaxKelvin) {
        T = T > kMaxKelvin ? kMaxKelvin : kMinKelvin;
        qWarning() << "ColorScience::whitePointFromTemp() - invalid temp" << kelvin << "K, clamped to" << T;
    }
    // At 6500 K the first branch gives x = 0.3128, and the next formula y = 0.3292.
    const double x = T <= 7001.0 ? 0.244063 + 0.09911e3 / T + 2.9678e6 / (T * T) - 4.607e9 / (T * T * T)
                                 : 0.23704 + 0.24748e3 / T + 1.9018e6 / (T * T) - 2.0064e9 / (T * T * T);
    const double y = 2.87 * x - 3.0 * x * x - 0.275;
    xyY = cv::Vec3f(float(x), float(y), 1.f);
}

void ColorScience::xyY2XYZ(cv::Vec3f& XYZ, const cv::Vec3f& xyY)
{
    // y is a divisor and must not be 0.
    const float x = xyY[0], y = xyY[1], Y = xyY[2];
    XYZ = cv::Vec3f(x / y * Y, Y, (1.f - x - y) / y * Y);
}

void ColorScience::cvComputeChromaticAdaptation(cv::Matx33f& M, const cv::Vec3f& srcWhiteXYZ,
                                                const cv::Vec3f& dstWhiteXYZ, const cv::Matx33f& cone)
{
    const cv::Matx33d C = cone;
    const cv::Matx33d P = srgbToXYZ();
    const cv::Vec3d S = srcWhiteXYZ, D = dstWhiteXYZ;
    cv::Matx33d gains = cv::Matx33d::zeros();
    for (int i = 0; i < 3; ++i) {
        const double toSrc = C(i, 0) * S[0] + C(i, 1) * S[1] + C(i, 2) * S[2];
        const double toDst = C(i, 0) * D[0] + C(i, 1) * D[1] + C(i, 2) * D[2];
        // This ratio per cone channel maps the source white exactly onto the target white. Equal
        // whites give gains of 1 and, up to rounding, the identity matrix.
        gains(i, i) = toDst / toSrc;
    }
    // Read from the right: sRGB to XYZ, to cone space, scale, then back by the two inverses.
    M = cv::Matx33f(inverted(P) * inverted(C) * gains * C * P);
}

cv::Matx33f ColorScience::getAdaptationMatrix(float srcKelvin, float dstKelvin, float tint)
{
    float T = dstKelvin;
    if (!(T >= kMinTargetKelvin) || T > kMaxTargetKelvin) {
        T = T > kMaxTargetKelvin ? kMaxTargetKelvin : kMinTargetKelvin;
        qWarning() << "ColorScience::getAdaptationMatrix() - target" << dstKelvin << "K clamped to" << T;
    }
    const cv::Vec3f srcXYZ = daylightXYZ(srcKelvin);

    cv::Vec3f xy, xyPlus, xyMinus;
    whitePointFromTemp(xy, T);
    // The chord between T - 2 and T + 2 stands for the tangent of the locus. The tighter clamp
    // above keeps both points in range.
    whitePointFromTemp(xyPlus, T + 2.f);
    whitePointFromTemp(xyMinus, T - 2.f);
    const cv::Vec2f centre = uv(xy), plus = uv(xyPlus), minus = uv(xyMinus);
    const float du = plus[0] - minus[0];
    const float dv = plus[1] - minus[1];
    // Slope of the locus normal.
    const double slope = std::tan(double(float(std::atan2(dv, du))) + M_PI / 2.0);

    // The tint is the step in u, and v follows by the slope. A tint of 0 stays on the locus.
    const float u = centre[0] + tint;
    const float v = float(centre[1] + tint * slope);
    // Inverse of uv(): u = 0.2, v = 0.3 gives n = 2 and x = y = 0.3, which uv() maps back to the
    // same pair.
    const float n = 2.f * u - 8.f * v + 4.f;
    const cv::Vec3f target(3.f * u / n, 2.f * v / n, 1.f);
    cv::Vec3f dstXYZ;
    xyY2XYZ(dstXYZ, target);

    cv::Matx33f M;
    cvComputeChromaticAdaptation(M, srcXYZ, dstXYZ, cat02());
    return M;
}
