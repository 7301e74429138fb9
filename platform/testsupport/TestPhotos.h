#pragma once
// The sample photos of testdata/ as the tests and benchmarks take them.
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>

namespace zvtest {

// A sample photo as 8-bit RGB, resized to size with interpolation (as it is
// when size is empty); empty when the file cannot be read.
inline cv::Mat rgbPhoto(const std::string& name, cv::Size size = cv::Size(), int interpolation = cv::INTER_AREA)
{
    const cv::Mat bgr = cv::imread(std::string(ZV_TESTDATA_DIR) + "/" + name, cv::IMREAD_COLOR);
    cv::Mat rgb;
    if (bgr.empty())
        return rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    if (!size.empty() && size != rgb.size())
        cv::resize(rgb, rgb, size, 0, 0, interpolation);
    return rgb;
}

} // namespace zvtest
