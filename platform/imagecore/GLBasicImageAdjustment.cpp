/*
 * Changes the white balance and saturation of an image in a single shader pass. The CPU side turns
 * temperature and tint into two white points, one neutral and one shifted, and from their ratio
 * builds a 3x3 RGB matrix. temperatureTineSat hands that matrix and the saturation to the shader
 * and replaces the target with the result.
 */
#include "GLBasicImageAdjustment.h"

#include "GLImFilter.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>

namespace {

// The temperature at slider value 0; it serves both as the source white and as the point the
// slider counts from.
const double kNeutralKelvin = 6500.0;

// Chromaticity (x, y) of the Planckian locus at kelvin (cubic approximation,
// 1667..25000 K).
cv::Vec2d locus(double kelvin)
{
    // The clamp keeps kelvin inside the fitted range and away from zero, which 1e3 / t could not
    // take.
    const double t = std::clamp(kelvin, 1700.0, 25000.0);
    const double t1 = 1e3 / t, t2 = t1 * t1, t3 = t2 * t1;
    const double x = t <= 4000 ? -0.2661239 * t3 - 0.2343589 * t2 + 0.8776956 * t1 + 0.179910
                               : -3.0258469 * t3 + 2.1070379 * t2 + 0.2226347 * t1 + 0.240390;
    const double x2 = x * x, x3 = x2 * x;
    const double y = t <= 2222   ? -1.1063814 * x3 - 1.34811020 * x2 + 2.18555832 * x - 0.20219683
                     : t <= 4000 ? -0.9549476 * x3 - 1.37418593 * x2 + 2.09137015 * x - 0.16748867
                                 : 3.0817580 * x3 - 5.87338670 * x2 + 3.75112997 * x - 0.37001483;
    return {x, y};
}

cv::Vec2d toUv(cv::Vec2d xy)
{
    // CIE 1960 (u, v), where distances across the locus are measured. For x = 0.3127, y = 0.3290,
    // d is 6.3226, giving u = 0.198 and v = 0.312.
    const double d = -2 * xy[0] + 12 * xy[1] + 3;
    return {4 * xy[0] / d, 6 * xy[1] / d};
}

cv::Vec2d fromUv(cv::Vec2d uv)
{
    const double d = 2 * uv[0] - 8 * uv[1] + 4;
    return {3 * uv[0] / d, 2 * uv[1] / d};
}

// The white point (XYZ, Y = 1) at kelvin moved by duv along the locus normal
// away from green.
cv::Vec3d whitePoint(double kelvin, double duv)
{
    const double t = std::clamp(kelvin, 1700.0, 25000.0);
    cv::Vec2d uv = toUv(locus(t));
    // The tangent is a difference over 2 K. At either end of the range one side is clamped, so it
    // spans 1 K and still has a length to divide by.
    const cv::Vec2d tangent = toUv(locus(std::min(t + 1, 25000.0))) - toUv(locus(std::max(t - 1, 1700.0)));
    cv::Vec2d normal(tangent[1], -tangent[0]);
    if (normal[1] > 0)
        normal = -normal; // green lies above the locus (greater v)
    uv += duv * normal / cv::norm(normal);
    const cv::Vec2d xy = fromUv(uv);
    return {xy[0] / xy[1], 1.0, (1 - xy[0] - xy[1]) / xy[1]};
}

} // namespace

QMatrix3x3 GLBasicImageAdjustment::adaptationMatrix(float temperature, float tint, float kelvinRange)
{
    const cv::Matx33d rgbToXyz(0.4124564, 0.3575761, 0.1804375, 0.2126729, 0.7151522, 0.0721750, 0.0193339,
                               0.1191920, 0.9503041);
    const cv::Matx33d bradford(0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296);
    // A positive temperature lowers the kelvin and so warms the image: temperature 0.5 with
    // kelvinRange 2 gives 6500 - 1000 = 5500 K.
    const double kelvin = kNeutralKelvin - double(temperature) * kelvinRange * 1000.0;
    const cv::Vec3d from = bradford * whitePoint(kNeutralKelvin, 0.0);
    const cv::Vec3d to = bradford * whitePoint(kelvin, 0.02 * double(kelvinRange) * tint);
    // With temperature and tint at 0 both whites are equal, the gains are 1 and the matrix is the
    // identity up to rounding.
    const cv::Matx33d gain = cv::Matx33d::diag({to[0] / from[0], to[1] / from[1], to[2] / from[2]});
    // Read from right to left: linear RGB to XYZ, to Bradford cone responses, scaled there, and
    // back again.
    const cv::Matx33d m = rgbToXyz.inv() * bradford.inv() * gain * bradford * rgbToXyz;
    float values[9];
    for (int i = 0; i < 9; ++i)
        values[i] = float(m.val[i]);
    // Both cv::Matx and the QMatrix3x3 constructor use row-major order, so the values need no
    // transposing.
    return QMatrix3x3(values);
}

void GLBasicImageAdjustment::temperatureTineSat(const TSFbo& src, float temperature, float tint, float saturation,
                                                float kelvinRange, TSFbo& target)
{
    if (src.isEmpty()) {
        qWarning() << "GLBasicImageAdjustment::temperatureTineSat() - empty source";
        return;
    }
    GLImFilter pass(QStringLiteral(":/imagecore/glshaders/temptintsat.frag"));
    pass.setUniformValue("adaptation", adaptationMatrix(temperature, tint, kelvinRange));
    pass.setUniformValue("saturation", saturation);
    // A non-empty target dictates size, format and uid; an empty one takes them from src.
    const QSize size = target.isEmpty() ? src.size() : target.size();
    const GLenum format = target.isEmpty() ? src.internalFormat() : target.internalFormat();
    // Drawing into a separate image lets src and target be the same object, since src is read
    // before target is replaced.
    TSFbo result(size, format, QOpenGLFramebufferObject::NoAttachment, src.scale());
    pass.proc(src, result);
    result.setUid(target.isEmpty() ? src.uid() : target.uid());
    result.setName(src.name());
    target = result;
}
