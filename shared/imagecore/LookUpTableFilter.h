#pragma once

#include "ImagecoreExport.h"
#include "TSFbo.h"

#include <opencv2/core.hpp>

// A one-dimensional look-up table applied per channel on the GPU.
//
// The table is a 1 x 64 CV_32F matrix: entry i stands for the input value
// i / 63; values between entries are interpolated linearly, values outside
// 0..1 take the end entries. Red, green and blue go through the table, alpha
// is kept. Needs a current context.
class IMAGECORE_EXPORT LookUpTableFilter
{
public:
    static constexpr int kEntries = 64;

    LookUpTableFilter();
    ~LookUpTableFilter();

    // A new image of in's size, format and scale; an empty image (logged)
    // for an empty input or a table that is not 1 x 64 CV_32F.
    TSFbo lookUpTableFilte_1D(const TSFbo& in, const cv::Mat& lut);
    // The identity table applied to in: out becomes a new image equal to in.
    void test(const TSFbo& in, TSFbo& out);
};
