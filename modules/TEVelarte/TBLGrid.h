#pragma once

#include <opencv2/core/mat.hpp>
#include <vector>

// A bilateral grid of an image's normalised log-luminance, built on the CPU:
// 32 x 32 blocks of pixels sorted into 32 luminance bins, blurred in space and
// in luminance, so every cell holds the smoothed mean log-luminance of the
// pixels near it in position and brightness. It offers no slicing; the cells
// stay in the object.
//
// The filling step walks exactly 32 x 32 blocks and 32 bins, so only that grid
// (all three size exponents 5) is supported: other sizes log an error and leave
// an empty grid. Only 8-bit four-channel (R, G, B, A) images are read; another
// image leaves the cells at 0.
class TBLGrid
{
public:
    TBLGrid(const cv::Mat& image, float sigmaSpace, float sigmaRange, int log2SizeX, int log2SizeY,
            int log2SizeZ);
    // Takes a private deep copy of the other grid's image and fills its cells again.
    TBLGrid(const TBLGrid& other);
    TBLGrid& operator=(const TBLGrid&) = delete;

    // Shares the matrix (no pixel copy); the cells stay as they are until updateGrid.
    void setMat(const cv::Mat& image);
    void updateGrid();
    // Blurs a grid-shaped array in place; widths in cells.
    void filterGrid(float* values, float sigmaZ, float sigmaX, float sigmaY) const;

    // Fills kernel[0..radius] (at least 16 floats) for width sigma; returns the radius.
    static int build1dKernel(float* kernel, float sigma);
    // Convolves count values taken every step floats, in place (count + radius <= 64).
    static void filter1d(float* values, int step, int count, const float* kernel, int radius);

    int sizeX() const { return m_sizeX; }
    int sizeY() const { return m_sizeY; }
    int sizeZ() const { return m_sizeZ; }
    bool isEmpty() const { return m_cells.empty(); }
    // Cell (x, y, z); the grid must not be empty.
    float cell(int x, int y, int z) const { return m_cells[index(x, y, z)]; }
    const cv::Mat& image() const { return m_image; }

private:
    int index(int x, int y, int z) const { return (y * m_sizeX + x) * m_sizeZ + z; }
    void allocate();

    int m_sizeX;
    int m_sizeY;
    int m_sizeZ;
    float m_sigmaSpace;
    float m_sigmaRange;
    cv::Mat m_image;
    std::vector<float> m_cells;
};
