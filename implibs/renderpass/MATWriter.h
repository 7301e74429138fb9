#pragma once

#include "GpuPassExport.h"

#include <opencv2/core.hpp>

// Writes a matrix as a level-5 MAT-file for looking at intermediate results.
class GPUPASS_EXPORT MATWriter
{
public:
    // False when the path cannot be opened for writing or the depth is not
    // one of 8U, 8S, 16U, 16S, 32S, 32F, 64F (the file is then left empty).
    // swapRB writes the planes of a three-channel matrix in reverse order
    // (BGR -> RGB); other channel counts ignore it.
    static bool writeMat(const cv::Mat& mat, const char* path, const char* name, bool swapRB);
};
