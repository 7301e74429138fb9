#pragma once

#include <cstdint>
#include <opencv2/core.hpp>

// Gaussian blur of standard deviation sigma approximated by numsteps passes
// of a first-order recursive filter forwards and backwards along each axis;
// the cost does not depend on sigma. All work in place. Bad arguments leave
// the data unchanged (gaussianiir2d logs them).
void gaussianiir1d(float* data, std::int64_t length, float sigma, int numsteps);
// Through the float form; results are truncated toward zero and saturated to
// the type's range.
void gaussianiir1d(std::uint16_t* data, std::int64_t length, float sigma, int numsteps);
void gaussianiir1d(std::uint8_t* data, std::int64_t length, float sigma, int numsteps);
// inOut must be CV_32FC1 (a view into a larger matrix is filtered in place).
void gaussianiir2d(cv::Mat& inOut, float sigma, int numsteps);
// A contiguous volume, x fastest, then y, then z.
void gaussianiir3d(float* volume, std::int64_t width, std::int64_t height, std::int64_t depth, float sigma,
                   int numsteps);
