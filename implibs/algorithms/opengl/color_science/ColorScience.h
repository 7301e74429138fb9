#pragma once

#include "GlAlgosExport.h"

#include <opencv2/core.hpp>

// White points of daylight from colour temperatures (CIE daylight locus) and
// the 3 x 3 matrix that adapts linear sRGB colours from one white to another
// (von Kries scaling in a cone space, CAT02 for getAdaptationMatrix). All
// operations are static.
//
// Choices: the locus is evaluated on 3997.9 ... 25002 K (a little wider than
// the standard's 4000 ... 25000). A temperature outside is clamped into it
// and logged; getAdaptationMatrix clamps the target so that it and T +- 2 K
// stay inside, so every caller gets a usable matrix.
class GLALGOS_EXPORT ColorScience
{
public:
    ColorScience() = default;
    virtual ~ColorScience();

    static constexpr double kMinKelvin = 3997.9;
    static constexpr double kMaxKelvin = 25002.0;
    // Target range of getAdaptationMatrix: the smallest float whose T - 2 K
    // (in single precision) is still >= kMinKelvin, and 25000.
    static constexpr float kMinTargetKelvin = 3999.9002f;
    static constexpr float kMaxTargetKelvin = 25000.f;

    // xyY <- (x_D, y_D, 1) of daylight at the temperature.
    static void whitePointFromTemp(cv::Vec3f& xyY, double kelvin);
    static void xyY2XYZ(cv::Vec3f& XYZ, const cv::Vec3f& xyY);
    // M maps a linear sRGB colour seen under srcWhiteXYZ to the colour under
    // dstWhiteXYZ, scaling in the cone space of cone. A singular matrix is
    // inverted to all zeros.
    static void cvComputeChromaticAdaptation(cv::Matx33f& M, const cv::Vec3f& srcWhiteXYZ,
                                             const cv::Vec3f& dstWhiteXYZ, const cv::Matx33f& cone);
    // From a source to a target temperature, the target moved by tint along
    // the normal of the locus in the CIE 1960 UCS diagram.
    static cv::Matx33f getAdaptationMatrix(float srcKelvin, float dstKelvin, float tint);

    static const cv::Matx33f& cat02();
    static const cv::Matx33f& srgbToXYZ();
};
