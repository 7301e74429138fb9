#pragma once

// CPU references of the flare shaders and a fixture that draws one element
// over a known square, for comparing a renderer against its formula.

#include "FlareTestSupport.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2RenderToThePxlEleNode.h"

#include <cmath>
#include <functional>

namespace flaretest {

// The sRGB decoding curve of the linear shader variants.
inline double srgbToLinear(double v)
{
    return v <= 0.04045 ? v * 0.0773993808 : std::pow(v * 0.94786729857 + 0.05213270142, 2.4);
}

// The attenuating segment: 1 at d = 0, 0 at d = 2/3.
inline double fade(double d, double kl, double kq)
{
    const double y = 1.0 / (1.0 + kl * d + kq * d * d);
    const double ymin = 1.0 / (1.0 + 0.6666667 * kl + 0.4444444 * kq);
    return 1.0 - ymin > 0.0 ? (y - ymin) / (1.0 - ymin) : 0.0;
}

// The two-spike triangle's lightness at element coordinates (x, y).
inline double triangleLightness(double x, double y, double a1, double a0, double b1, double kl, double kq)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    const double rho = std::hypot(x, y);
    double r1 = a1;
    if (ax >= ay && ax > 0.0) {
        const double k = ay / ax;
        r1 = std::sqrt((1.0 + k * k) * a1 * a1 * b1 * b1) / (k * a1 + b1);
    } else if (ay > ax) {
        const double k = ax / ay;
        r1 = std::sqrt((1.0 + k * k) * b1 * b1 * a1 * a1) / (k * b1 + a1);
    }
    const double r0 = r1 * a0 / a1;
    if (rho <= r1)
        return 1.0;
    if (rho >= r0)
        return 0.0;
    return fade((rho - r1) / (1.5 * r0 - r1), kl, kq);
}

// 200 x 200, element square of side 160 at the centre: pixel (x, y) lies at
// element coordinates ((x + 0.5 - 100) / 80, (y + 0.5 - 100) / 80).
class ElementSquare : public gputest::GpuTest
{
protected:
    static constexpr int kSize = 200;
    static constexpr double kHalfSide = 80.0;

    void SetUp() override
    {
        GpuTest::SetUp();
        lfInitResources();
    }

    // The full map of an element filling the square, brightness 1 (grey
    // tint 0.5), with own's entries.
    static LightFlare::Map fullMap(const LightFlare::Map& own)
    {
        LightFlare::Map element{
            {"comboboxcurrentindex", 3},
            {"elementLocation", QPointF(0.5, 0.5)},
            {"scaleToSprite", float(2.0 * kHalfSide / LightFlare::determineImageReferenceLength(kSize, kSize))},
            {"brightnessToSprite", 0.5f}};
        for (auto it = own.begin(); it != own.end(); ++it)
            element.insert(it.key(), it.value());
        return V2RenderToThePxlEleNode::get_params_fullForElement(
            LFEdition::layers(), V2GroupRelativeToOnePxlWorker::initialize_m_param_group(), element, kSize, kSize);
    }

    static double elementCoordinate(int pixel) { return (pixel + 0.5 - 100.0) / kHalfSide; }

    // Draws in mode 2 over opaque black; returns the largest distance to
    // 0.5 x linear(lightness) over the image (1e9 for a non-finite pixel).
    // A NaN lightness marks a pixel that is not compared.
    double worstOverQuad(V2RenderToThePxlEleNode& renderer, const LightFlare::Map& full,
                         const std::function<double(double, double)>& lightness)
    {
        TSFbo image(flat(kSize, kSize, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        EXPECT_EQ(renderer.renderElementW4PtsRenderingArea(image, full, 2), "");
        const cv::Mat result = image.dataToMat(CV_32FC4);
        double worst = 0.0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float got = result.at<cv::Vec4f>(y, x)[0];
                if (!std::isfinite(got))
                    return 1e9;
                const double ex = elementCoordinate(x);
                const double ey = elementCoordinate(y);
                const bool inside = std::fabs(ex) < 1.0 && std::fabs(ey) < 1.0;
                const double l = inside ? lightness(ex, ey) : 0.0;
                if (std::isnan(l))
                    continue;
                worst = std::max(worst, std::fabs(got - 0.5 * srgbToLinear(l)));
            }
        return worst;
    }
};

} // namespace flaretest
