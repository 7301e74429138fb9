/*
 * Holds stateless geometry, colour and parameter helpers for the flare elements. Aspect values
 * live on two scales, a panel scale around 0 and a ratio scale around 1, and are multiplied only
 * as ratios. quadCorners turns a centre, side, angle and stretch into four corners in -1..1
 * coordinates; mapQuad reads such a list back, and calAreaOfOverlapPolygons measures how much of
 * the quad lies in the image. The map readers give zero for a missing key.
 */
#include "LightFlare.h"


#include <polyclipping/clipper.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace LightFlare {

void HSLtoRGB(float* r, float* g, float* b, float hue, float saturation, float lightness)
{
    // OpenCV wants lightness before saturation, with a float hue in degrees: hue 120, saturation
    // 1, lightness 0.5 gives green (0, 1, 0).
    cv::Mat hls(1, 1, CV_32FC3, cv::Scalar(hue, lightness, saturation));
    cv::Mat rgb;
    cv::cvtColor(hls, rgb, cv::COLOR_HLS2RGB);
    const cv::Vec3f c = rgb.at<cv::Vec3f>(0, 0);
    *r = c[0];
    *g = c[1];
    *b = c[2];
}

float calAreaOfOverlapPolygons(int width, int height, const Map& elementMap)
{
    const QVector<QVector2D> quad = mapQuad(elementMap, QStringLiteral("points4_QList_afterTransform"));
    ClipperLib::Path subject;
    // The corners are stored row by row, so 2 and 3 are swapped to walk round the outline; in
    // stored order the edges would cross.
    for (int k : {0, 1, 3, 2}) {
        const float px = (quad[k].x() + 1.f) * 0.5f * float(width);
        const float py = (quad[k].y() + 1.f) * 0.5f * float(height);
        subject.push_back(ClipperLib::IntPoint(ClipperLib::cInt(px), ClipperLib::cInt(py)));
    }
    const ClipperLib::Path clip{{0, 0}, {width, 0}, {width, height}, {0, height}};
    ClipperLib::Clipper clipper;
    clipper.AddPath(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return solution.empty() ? 0.f : float(ClipperLib::Area(solution.front()));
}

float determineImageReferenceLength(float w, float h)
{
    return std::sqrt(w * w + h * h);
}

float cal_aspectCorrectMeaning_fromGUIMeaning(float a)
{
    // Panel 0 is ratio 1, panel 1 is 100 and panel -1 is 1/100; the fifth power keeps the middle
    // fine: 0.5 gives 1 + 99/32 = 4.09.
    const double b = 1.0 + 99.0 * std::pow(std::fabs(double(a)), 5.0);
    return float(a >= 0.f ? b : 1.0 / b);
}

float cal_aspectGUIMeaning_fromCorrectMeaning(float t)
{
    if (t >= 1.f)
        return float(std::pow((double(t) - 1.0) / 99.0, 0.2));
    return float(-std::pow((1.0 / double(t) - 1.0) / 99.0, 0.2));
}

float combineAspect(const QVector<float>& panelAspects)
{
    float aspect = 1.f;
    for (float a : panelAspects)
        aspect *= cal_aspectCorrectMeaning_fromGUIMeaning(a);
    return aspect;
}

float rayAngleDegrees(QPointF light, QPointF center)
{
    const float dx = float(center.x() - light.x());
    const float dy = float(center.y() - light.y());
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.f)
        return 0.f;
    // With the light level with the centre and at larger x, alpha is 0 and the result -180; with
    // the centre at the same x but larger y, alpha is -pi/2 and the result -90.
    float alpha = std::acos(-dx / len);
    if (dy > 0.f)
        alpha = -alpha;
    return -(alpha + kPi) / kPi * 180.f;
}

QPointF elementCenterOffRay(int mode, const Map& elementMap, QPointF light, QPointF center, float w, float h)
{
    switch (mode) {
    case 1: {
        const float lx = float(light.x());
        const float cx = float(center.x());
        // For light x 1440, centre x 960 and w 1920 the bracket is 0.5 x 1920 = 960, so an
        // r_horizontal of -0.5 lands on the centre's column, at the light's height.
        return QPointF(lx + mapFloat(elementMap, QStringLiteral("r_horizontal")) * ((lx - cx) / cx * w), light.y());
    }
    case 2:
        return light + QPointF(mapFloat(elementMap, QStringLiteral("x_offset")) * w,
                               mapFloat(elementMap, QStringLiteral("y_offset")) * h);
    case 3: {
        const QPointF p = mapPoint(elementMap, QStringLiteral("elementLocation"));
        return QPointF(p.x() * w, p.y() * h);
    }
    default:
        return QPointF();
    }
}

QList<QVariant> quadCorners(QPointF center, float w, float h, float side, float angle, double stretchX,
                            double stretchY)
{
    const cv::Mat A = (cv::Mat_<double>(3, 3) << stretchX, 0, 0, 0, stretchY, 0, 0, 0, 1);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const cv::Mat R = (cv::Mat_<double>(3, 3) << c, s, 0, -s, c, 0, 0, 0, 1);
    const cv::Mat S = (cv::Mat_<double>(3, 3) << side / w, 0, 0, 0, side / h, 0, 0, 0, 1);
    const cv::Mat T = (cv::Mat_<double>(3, 3) << 1, 0, 2.0 * center.x() / w - 1.0, 0, 1, 2.0 * center.y() / h - 1.0,
                       0, 0, 1);
    // Applied right to left: stretch, rotate, scale, move. Rotating before the division by w and h
    // keeps a square square on a wide image; a side of 400 in a width of 1600 spans -0.25..0.25,
    // which is 400 pixels.
    const cv::Mat M = T * S * R * A;
    QList<QVariant> out;
    for (const auto& corner : {cv::Vec3d(-1, -1, 1), cv::Vec3d(1, -1, 1), cv::Vec3d(-1, 1, 1), cv::Vec3d(1, 1, 1)}) {
        const cv::Mat q = M * cv::Mat(corner);
        out << float(q.at<double>(0)) << float(q.at<double>(1));
    }
    return out;
}

float squeezeAspect(float aspect, float squeeze)
{
    return cal_aspectGUIMeaning_fromCorrectMeaning(combineAspect({aspect, squeeze}));
}

float mapFloat(const Map& map, const QString& key)
{
    return map.value(key).toFloat();
}

int mapInt(const Map& map, const QString& key)
{
    return map.value(key).toInt();
}

QPointF mapPoint(const Map& map, const QString& key)
{
    return map.value(key).toPointF();
}

QVector<QVector2D> mapQuad(const Map& map, const QString& key)
{
    const QList<QVariant> list = map.value(key).toList();
    QVector<QVector2D> quad(4);
    for (int k = 0; k < 4; ++k)
        quad[k] = QVector2D(list.value(2 * k).toFloat(), list.value(2 * k + 1).toFloat());
    return quad;
}

} // namespace LightFlare
