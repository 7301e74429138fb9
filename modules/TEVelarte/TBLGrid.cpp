/*
 * Builds a coarse 3D grid over image column, image row and log luminance, where each cell holds a
 * smoothed mean of the log luminance of the pixels near it. updateGrid first adds up values and
 * pixel counts per cell, then blurs both grids alike with filterGrid and divides one by the other.
 * The constructors run this themselves; after setMat the cells stay old until updateGrid is
 * called.
 */
#include "TBLGrid.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// The filling step's fixed layout.
constexpr int kBlocks = 32;
constexpr int kBins = 32;
constexpr int kSupportedLog2Size = 5;
constexpr int kMaxKernelRadius = 15;
// One line of filter1d: zeros before and after the values.
constexpr int kLineBuffer = 96;
// 32 zeros, up to 32 values and 32 zeros. With the largest radius of 15, filter1d reads from 17 to
// 78 and stays inside the 96 entries; a larger grid or radius needs a larger buffer.
constexpr int kLineOffset = 32;

// 0 for black, 1 for white: ln(L/255 + 0.02) mapped from [ln 0.02, ln 1.02].
float normalisedLogLuminance(const unsigned char* rgb)
{
    const float luminance = 0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2];
    const float logValue = float(std::log(double(luminance * 0.003921569f + 0.02f)));
    // A grey of 128 gives ln(0.522) = -0.650, then (-0.650 + 3.912) x 0.2543 = 0.83, which falls
    // into bin 26.
    return (logValue + 3.912023f) * 0.25433478f;
}

} // namespace

TBLGrid::TBLGrid(const cv::Mat& image, float sigmaSpace, float sigmaRange, int log2SizeX, int log2SizeY,
                 int log2SizeZ)
    : m_sizeX(0), m_sizeY(0), m_sizeZ(0), m_sigmaSpace(sigmaSpace), m_sigmaRange(sigmaRange)
{
    // On unsupported sizes the constructor returns with all three sizes at 0, no cells and the
    // image not taken over.
    if (log2SizeX != kSupportedLog2Size || log2SizeY != kSupportedLog2Size || log2SizeZ != kSupportedLog2Size) {
        qCritical() << "TBLGrid::TBLGrid() - ERROR: only a 32 x 32 x 32 grid is supported, not log2 sizes"
                    << log2SizeX << log2SizeY << log2SizeZ;
        return;
    }
    m_sizeX = 1 << log2SizeX;
    m_sizeY = 1 << log2SizeY;
    m_sizeZ = 1 << log2SizeZ;
    allocate();
    setMat(image);
    updateGrid();
}

// The pixels are cloned and the cells computed anew from them, so the copy shares no image data
// with the source.
TBLGrid::TBLGrid(const TBLGrid& other)
    : m_sizeX(other.m_sizeX), m_sizeY(other.m_sizeY), m_sizeZ(other.m_sizeZ),
      m_sigmaSpace(other.m_sigmaSpace), m_sigmaRange(other.m_sigmaRange), m_image(other.m_image.clone())
{
    if (other.isEmpty())
        return;
    allocate();
    updateGrid();
}

void TBLGrid::allocate()
{
    m_cells.assign(size_t(m_sizeX) * m_sizeY * m_sizeZ, 0.f);
}

// Assigning a cv::Mat shares its pixels instead of copying them, so later changes to the caller's
// image show up at the next updateGrid.
void TBLGrid::setMat(const cv::Mat& image)
{
    m_image = image;
}

void TBLGrid::updateGrid()
{
    if (isEmpty())
        return;
    // Cleared before the type check, so an image of the wrong type, an empty one included, leaves
    // a grid of zeros and not the old values.
    std::fill(m_cells.begin(), m_cells.end(), 0.f);
    if (m_image.type() != CV_8UC4) {
        qCritical() << "TBLGrid::updateGrid() - ERROR: needs an 8-bit RGBA image, not type" << m_image.type();
        return;
    }
    std::vector<float> weights(m_cells.size(), 0.f);

    // Truncated bounds: a row or column between two blocks may belong to
    // neither, and the last rows and columns belong to no block.
    const float fy = (m_image.rows - 1) / 32.00001f;
    const float fx = (m_image.cols - 1) / 32.00001f;
    for (int i = 0; i < kBlocks; ++i) {
        // With 321 rows fy is just under 10: block 0 takes rows 0 to 8, block 1 rows 9 to 17 and
        // block 2 starts at 19, so row 18 is in none. With 32 rows or fewer the blocks are empty.
        const int row0 = int(i * fy);
        const int row1 = int(row0 + fy);
        for (int j = 0; j < kBlocks; ++j) {
            const int col0 = int(j * fx);
            const int col1 = int(col0 + fx);
            for (int row = row0; row < row1; ++row) {
                const unsigned char* pixel = m_image.ptr<unsigned char>(row);
                for (int col = col0; col < col1; ++col) {
                    const float t = normalisedLogLuminance(pixel + 4 * col);
                    // The factor just below 32 keeps white, t = 1, in bin 31; the clamp catches
                    // rounding slightly outside 0..1.
                    const int z = std::clamp(int(t * 31.9999), 0, kBins - 1);
                    const int cell = index(j, i, z);
                    m_cells[cell] += t;
                    weights[cell] += 1.f;
                }
            }
        }
    }

    // The sigmas are given as fractions of the grid and become cells here: 0.0625 on 32 cells is
    // 2.
    const float sigmaZ = m_sizeZ * m_sigmaRange;
    const float sigmaX = m_sizeX * m_sigmaSpace;
    const float sigmaY = m_sizeY * m_sigmaSpace;
    filterGrid(m_cells.data(), sigmaZ, sigmaX, sigmaY);
    filterGrid(weights.data(), sigmaZ, sigmaX, sigmaY);
    // Cells near the border lose weight to the zero padding in both grids alike, so the division
    // cancels that loss. The small term turns 0 / 0 in a cell no pixel reached into 0.
    for (size_t c = 0; c < m_cells.size(); ++c)
        m_cells[c] /= weights[c] + 1e-7f;
}

// A Gaussian separates by axis, so three 1D passes replace one 3D kernel. The steps follow the
// memory layout: neighbours in z are 1 apart, in x 32 and in y 1024.
void TBLGrid::filterGrid(float* values, float sigmaZ, float sigmaX, float sigmaY) const
{
    float kernel[kMaxKernelRadius + 1];

    int radius = build1dKernel(kernel, sigmaZ);
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
            filter1d(values + index(x, y, 0), 1, m_sizeZ, kernel, radius);

    radius = build1dKernel(kernel, sigmaX);
    for (int y = 0; y < m_sizeY; ++y)
        for (int z = 0; z < m_sizeZ; ++z)
            filter1d(values + index(0, y, z), m_sizeZ, m_sizeX, kernel, radius);

    radius = build1dKernel(kernel, sigmaY);
    for (int x = 0; x < m_sizeX; ++x)
        for (int z = 0; z < m_sizeZ; ++z)
            filter1d(values + index(x, 0, z), m_sizeX * m_sizeZ, m_sizeY, kernel, radius);
}

// Fills only the centre and one side, as the kernel is symmetric, and returns the radius. A sigma
// of 2 gives radius 6; large sigmas stop at 15, which cuts off their tails. A sigma of 0 puts all
// the weight on the centre, so nothing is blurred.
int TBLGrid::build1dKernel(float* kernel, float sigma)
{
    const int radius = std::clamp(int(2.5 * sigma + 1), 1, kMaxKernelRadius);
    kernel[0] = 1.f;
    float tail = 0.f;
    for (int d = 1; d <= radius; ++d) {
        const float exponent = -float(d * d) / (2.f * sigma * sigma);
        kernel[d] = float(std::exp(double(exponent)));
        tail += kernel[d];
    }
    // The side weights count twice, so that the centre plus both sides add up to 1.
    const float sum = 1.f + 2.f * tail;
    for (int d = 0; d <= radius; ++d)
        kernel[d] /= sum;
    return radius;
}

void TBLGrid::filter1d(float* values, int step, int count, const float* kernel, int radius)
{
    // The values are copied out first because the results overwrite them in place; otherwise later
    // sums would read neighbours that are already filtered.
    float line[kLineBuffer] = {};
    float* v = line + kLineOffset;
    for (int i = 0; i < count; ++i)
        v[i] = values[i * step];
    for (int i = 0; i < count; ++i) {
        float out = kernel[0] * v[i];
        for (int d = 1; d <= radius; ++d)
            out += kernel[d] * (v[i - d] + v[i + d]);
        values[i * step] = out;
    }
}
