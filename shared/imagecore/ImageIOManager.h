#pragma once

#include "ColorManagementSystem.h"
#include "ImagecoreExport.h"

#include <QtGlobal>
#include <opencv2/core.hpp>

// Image reading and writing of the core.
//
// Host planes (the image-editing host's bridge): three planes of 16-bit samples
// (sampleBytes 2), rows rowBytes apart, values 0..32767 (32767 = full), plane 0
// red (or grey), 1 green, 2 blue; icc/iccSize the host document's profile
// (iccSize 0 when none). Samples beyond the width are never touched. A grey host
// image leaves planes 1 and 2 filled with 0xFFFF: planes whose every sample
// exceeds 32767 count as absent, plane 0 is then read as grey and written with
// the luminance.
class IMAGECORE_EXPORT ImageIOManager
{
public:
    // Reads the planes into `out`: CV_16UC3 RGB, 0..65535, converted from the
    // host profile to the working space. False (out untouched) for null planes,
    // sizes that do not fit or sampleBytes other than 2.
    static bool loadFromPS(int width, int height, uchar* plane0, uchar* plane1, uchar* plane2, int rowBytes,
                           int sampleBytes, uchar* icc, int iccSize, cv::Mat& out, ColorManagementSystem& cms);

    // Writes `image` (width x height, 3 or 4 channels of 8U, 16U or 32F; a
    // fourth channel is ignored) into the planes, converted from the working
    // space to the host profile. False, planes untouched, for bad arguments.
    static bool saveToPS(int width, int height, uchar* plane0, uchar* plane1, uchar* plane2, int rowBytes,
                         int sampleBytes, uchar* icc, int iccSize, const cv::Mat& image, ColorManagementSystem& cms);
};
