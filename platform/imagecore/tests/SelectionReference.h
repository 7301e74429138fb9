/*
 * Picks one of four mask shapes by the selType key, evaluates it at one pixel, then applies
 * selInvert and selMin to the result. Types 1 and 2 look at the pixel's colour; types 3 and 4 use
 * only its position and the image size. colourField makes an image in the four-channel float
 * layout that selectionAt reads, and smoothstep gives types 1 to 3 their soft edges. Nothing is
 * kept between calls.
 */
#pragma once

// CPU references of the layer and node selections: a smooth colourful test
// image and the selection mask at a pixel.

#include <QPointF>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>

namespace selectionref {

// A smooth colourful image, 0..1 RGBA, opaque.
inline cv::Mat colourField(int width, int height)
{
    cv::Mat m(height, width, CV_32FC4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m.at<cv::Vec4f>(y, x) = {0.5f + 0.45f * std::sin(x * 0.11f), 0.5f + 0.45f * std::cos(y * 0.13f),
                                     0.5f + 0.45f * std::sin((x + y) * 0.07f), 1.f};
    return m;
}

inline float smoothstep(float e0, float e1, float x)
{
    // The clamp makes the curve flat outside e0..e1. Halfway gives 0.5, a quarter of the way
    // 0.0625 * 2.5 = 0.15625.
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// The mask of the layer keys at pixel (x, y) of base (formulas of
// TTreeNodeLayerWorker.h and, for 4, TNodeWorker.h); types above lastType count as none.
inline float selectionAt(const QVariantMap& p, const cv::Mat& base, int x, int y, int lastType)
{
    const cv::Vec4f px = base.at<cv::Vec4f>(y, x);
    float m = 1;
    const int type = p.value("selType").toInt();
    switch (type <= lastType ? type : 0) {
    case 1: {
        const float top = std::max({px[0], px[1], px[2]}), chroma = top - std::min({px[0], px[1], px[2]});
        float h = 0;
        if (chroma > 0) {
            // Adding 6 before fmod keeps reds that lean to blue positive: (1, 0, 0.5) gives -0.5 +
            // 6 = 5.5, a hue of 0.917 after the division by 6.
            if (top == px[0]) h = std::fmod((px[1] - px[2]) / chroma + 6.f, 6.f);
            else if (top == px[1]) h = (px[2] - px[0]) / chroma + 2;
            else h = (px[0] - px[1]) / chroma + 4;
            h /= 6;
        }
        float dh = std::abs(h - p.value("selValueCOLOR").toFloat());
        // Hue is a circle of length 1, so 0.95 and 0.05 are 0.1 apart, not 0.9.
        dh = std::min(dh, 1 - dh);
        // The second factor fades out near-greys, whose hue means little: a chroma of 0.02 or less
        // is never selected.
        m = (1 - smoothstep(0, p.value("selRangeCOLOR").toFloat(), dh)) * smoothstep(0.02f, 0.1f, chroma);
        break;
    }
    case 2: {
        const float y709 = 0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2];
        const float r = p.value("selRangeLUM").toFloat();
        m = 1 - smoothstep(r, r + 0.1f, std::abs(y709 - p.value("selValueLUM").toFloat()));
        break;
    }
    case 3: {
        const QPointF centre = p.value("selPosition").toPointF();
        const double radius = 0.5 * std::hypot(base.cols, base.rows) * p.value("selSize").toDouble();
        const double aspect = p.value("selAspect").toDouble();
        const double angle = M_PI / 2 * p.value("selRotate").toDouble();
        // Measured from the pixel's centre, with y turned to point up.
        const double dx = x + 0.5 - centre.x() * base.cols, dy = -(y + 0.5 - centre.y() * base.rows);
        // The aspect stretches one axis and shrinks the other by the same factor, so the ellipse
        // keeps its area.
        const double ex = (std::cos(angle) * dx + std::sin(angle) * dy) / (radius * std::exp2(aspect));
        const double ey = (-std::sin(angle) * dx + std::cos(angle) * dy) / (radius * std::exp2(-aspect));
        const float t = p.value("selTransition").toFloat();
        m = 1 - smoothstep(1 - t, 1, float(std::hypot(ex, ey)));
        break;
    }
    case 4: {
        const QPointF centre = p.value("selPosition").toPointF();
        const double width = std::hypot(base.cols, base.rows) * p.value("selSize").toDouble();
        const double angle = M_PI / 2 * p.value("selRotate").toDouble();
        const double dx = x + 0.5 - centre.x() * base.cols, dy = -(y + 0.5 - centre.y() * base.rows);
        // A straight ramp: 0.5 on the line through the centre, reaching 0 and 1 half a width to
        // either side.
        m = float(std::clamp((std::cos(angle) * dx + std::sin(angle) * dy) / width + 0.5, 0.0, 1.0));
        break;
    }
    default:
        break;
    }
    if (type >= 1 && type <= lastType) {
        // Up to here 1 means selected. Without selInvert a fully selected pixel ends at 0, which
        // selMin = 0.2 then raises to 0.2; with no type the mask stays 1 and both keys are
        // ignored.
        if (!p.value("selInvert").toBool())
            m = 1 - m;
        m = std::max(m, p.value("selMin").toFloat());
    }
    return m;
}

} // namespace selectionref
