/*
 * Blurs lines of floats with a recursive filter and scales the result back to its original level.
 * The public functions work out the coefficients, run filterLine along each axis by choosing a
 * start and a stride, and apply the post-scale once at the end, which is possible because the
 * filter is linear. The integer forms go through a float copy.
 */
#include "GaussianIIR.h"

#include <QDebug>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// nu is the share of the previous value carried into the next one, boundary scales the end values
// of a line, and post undoes the gain of all passes on all axes together.
struct Coefficients
{
    float nu;
    float boundary;
    float post;
};

// lambda, nu and the post-scale in double precision, rounded to float.
Coefficients coefficients(float sigma, int numsteps, int dims)
{
    // With sigma 2 and 4 steps, lambda is 4 / 8 = 0.5, nu about 0.268, boundary about 1.366 and
    // the one-axis post-scale 0.536^4, about 0.083. lambda must be above zero, which the callers
    // ensure by rejecting a sigma or step count that is not positive.
    const double lambda = double(sigma * sigma) / (2.0 * numsteps);
    const double nu = (1.0 + 2.0 * lambda - std::sqrt(1.0 + 4.0 * lambda)) / (2.0 * lambda);
    return {float(nu), float(1.0 / (1.0 - nu)), float(std::pow(nu / lambda, double(dims * numsteps)))};
}

// One causal and one anti-causal pass over n values `stride` apart.
void filterLine(float* x, std::int64_t n, std::int64_t stride, const Coefficients& c)
{
    // Acts as if the first value went on forever before the line: 1 + nu + nu^2 + ... = 1 / (1 -
    // nu). A line of one value is scaled here and again below, and the post-scale cancels both.
    x[0] *= c.boundary;
    for (std::int64_t i = 1; i < n; ++i)
        x[i * stride] += c.nu * x[(i - 1) * stride];
    x[(n - 1) * stride] *= c.boundary;
    for (std::int64_t i = n - 1; i > 0; --i)
        x[(i - 1) * stride] += c.nu * x[i * stride];
}

template <typename T>
void throughFloat(T* data, std::int64_t length, float sigma, int numsteps)
{
    // Checked before the copy, which would otherwise read through a null pointer or take a
    // negative length.
    if (!data || length < 1)
        return;
    std::vector<float> values(data, data + length);
    gaussianiir1d(values.data(), length, sigma, numsteps);
    constexpr float top = float(std::numeric_limits<T>::max());
    for (std::int64_t i = 0; i < length; ++i) {
        // The fraction is cut off, so 127.9 becomes 127. Clamping comes before the cast because
        // converting an out-of-range float to an integer type is undefined.
        const float v = std::trunc(values[size_t(i)]);
        data[i] = T(v <= 0.f ? 0.f : v >= top ? top : v);
    }
}

} // namespace

void gaussianiir1d(float* data, std::int64_t length, float sigma, int numsteps)
{
    // No pass: the post-scale is 1 and the data stays as it is.
    if (!data || length < 1 || sigma <= 0.f || numsteps <= 0)
        return;
    const Coefficients c = coefficients(sigma, numsteps, 1);
    for (int step = 0; step < numsteps; ++step)
        filterLine(data, length, 1, c);
    for (std::int64_t i = 0; i < length; ++i)
        data[i] *= c.post;
}

void gaussianiir1d(std::uint16_t* data, std::int64_t length, float sigma, int numsteps)
{
    throughFloat(data, length, sigma, numsteps);
}

void gaussianiir1d(std::uint8_t* data, std::int64_t length, float sigma, int numsteps)
{
    throughFloat(data, length, sigma, numsteps);
}

void gaussianiir2d(cv::Mat& inOut, float sigma, int numsteps)
{
    if (inOut.type() != CV_32FC1) {
        qDebug() << "ERROR - gaussianiir2d - inOut.type()!=CV_32FC1";
        return;
    }
    if (sigma <= 0.f || numsteps < 0) {
        qDebug() << "ERROR - gaussianiir2d - sigma <= 0 || numsteps < 0";
        return;
    }
    if (numsteps == 0 || inOut.empty())
        return;
    // lambda, nu and the boundary scale in single precision here.
    const float lambda = sigma * sigma / (2.f * float(numsteps));
    const float nu = (1.f + 2.f * lambda - std::sqrt(1.f + 4.f * lambda)) / (2.f * lambda);
    // The exponent covers both axes, numsteps passes each.
    const Coefficients c{nu, 1.f / (1.f - nu), float(std::pow(double(nu / lambda), double(2 * numsteps)))};
    // Row distance in floats, not bytes. In a view into a larger matrix it exceeds cols, so cols
    // cannot serve as the column stride.
    const std::int64_t stride = std::int64_t(inOut.step1());
    for (int y = 0; y < inOut.rows; ++y)
        for (int step = 0; step < numsteps; ++step)
            filterLine(inOut.ptr<float>(y), inOut.cols, 1, c);
    for (int x = 0; x < inOut.cols; ++x)
        for (int step = 0; step < numsteps; ++step)
            filterLine(inOut.ptr<float>(0) + x, inOut.rows, stride, c);
    inOut *= c.post;
}

void gaussianiir3d(float* volume, std::int64_t width, std::int64_t height, std::int64_t depth, float sigma,
                   int numsteps)
{
    if (!volume || width < 1 || height < 1 || depth < 1 || sigma <= 0.f || numsteps <= 0)
        return;
    // Three axes share one post-scale, applied after the last pass.
    const Coefficients c = coefficients(sigma, numsteps, 3);
    const std::int64_t slice = width * height;
    for (std::int64_t z = 0; z < depth; ++z) {
        float* s = volume + z * slice;
        for (std::int64_t y = 0; y < height; ++y)
            for (int step = 0; step < numsteps; ++step)
                filterLine(s + y * width, width, 1, c);
        for (std::int64_t x = 0; x < width; ++x)
            for (int step = 0; step < numsteps; ++step)
                filterLine(s + x, height, width, c);
    }
    // Along z, neighbouring values lie a whole slice apart. Each of the width * height positions
    // of the first slice starts one such line.
    for (std::int64_t i = 0; i < slice; ++i)
        for (int step = 0; step < numsteps; ++step)
            filterLine(volume + i, depth, slice, c);
    for (std::int64_t i = 0; i < slice * depth; ++i)
        volume[i] *= c.post;
}
