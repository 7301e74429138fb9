#include "NTXLayerEdgeBlurWorker.h"

#include "NTXPass.h"

#include <QGenericMatrix>
#include <QVector2D>
#include <cmath>
#include <limits>
#include <opencv2/core.hpp>

namespace {

// Pixel position -> frame of the ellipse: turned by -angle quarter turns about c.
QMatrix3x3 ellipseFrame(const QPointF& c, float angle)
{
    const cv::Matx33d t(1, 0, -c.x(), 0, 1, -c.y(), 0, 0, 1);
    const float theta = float(-angle * 90.f / 180.f * 3.14159f);
    const float cs = std::cos(theta);
    const float sn = std::sin(theta);
    const cv::Matx33d r(cs, sn, 0, -sn, cs, 0, 0, 0, 1);
    const cv::Matx33d m = r * t;
    const float rows[9] = {float(m(0, 0)), float(m(0, 1)), float(m(0, 2)),
                           float(m(1, 0)), float(m(1, 1)), float(m(1, 2)), 0.f, 0.f, 1.f};
    return QMatrix3x3(rows);
}

} // namespace

QString NTXLayerEdgeBlurWorker::doProc(TSFbo& io)
{
    const float w = float(io.width());
    const float h = float(io.height());
    const float d = std::sqrt(w * w + h * h);
    const float strength = paramValue<float>(QStringLiteral("blurAmount"));
    const float radius = paramValue<float>(QStringLiteral("blurRadiusRelative"));
    const float t = paramValue<float>(QStringLiteral("transition"));
    const QPointF focus = paramValue<QPointF>(QStringLiteral("focusCenter"));
    const float angle = paramValue<float>(QStringLiteral("angle"));
    const float a = paramValue<float>(QStringLiteral("a_outerScale")) * radius;
    const float b = paramValue<float>(QStringLiteral("b_outerScale")) * radius;

    const float inner = (a - t * a) * d * 0.5f;
    const float outerA = d * (t * a + a) * 0.5f;
    float outerB = d * (t * b + b) * 0.5f;
    // The shader divides by the second semi-axis when the first is not 0: a
    // zero one counts as the smallest positive value, so the whole image but
    // the degenerate ellipse is blurred, and no pixel becomes NaN.
    if (outerA != 0.f && outerB == 0.f)
        outerB = std::numeric_limits<float>::min();
    // A ramp of no width is a hard step.
    const float span = outerA - inner;
    const float dScale = span != 0.f ? 1.f / span : 10000000.f;
    const float dOffset = span != 0.f ? -inner / span : inner / -0.0000001f;
    const float sigmaMax = float(double(strength * 0.05f * d) * 0.35);

    NTXPass blur(QStringLiteral("glblurgaussianradial.frag"));
    blur.setUniformValue(QStringLiteral("toFullOffset"), QVector2D(0.f, 0.f));
    blur.setUniformValue(QStringLiteral("toFullScale"), QVector2D(1.f, 1.f));
    blur.setUniformValue(QStringLiteral("imageSize"), QVector2D(w, h));
    blur.setUniformValue(QStringLiteral("transformQMatrix3x3"),
                         ellipseFrame(QPointF(focus.x() * w, focus.y() * h), angle));
    blur.setUniformValue(QStringLiteral("d_scale"), dScale);
    blur.setUniformValue(QStringLiteral("d_offset"), dOffset);
    blur.setUniformValue(QStringLiteral("blurAmount"), sigmaMax);
    blur.setUniformValue(QStringLiteral("elipseabVec2"), QVector2D(outerA, outerB));
    // The same sigma field serves both passes, taken at each output pixel.
    io = blur.renderAlongBothAxes(io);
    return QString();
}
