#pragma once

#include "GlAlgosExport.h"
#include "local_laplacian_filter/passes/LocalLaplacianPass.h"

#include <cstdint>
#include <vector>

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// The detail-remapping curve of the local Laplacian filter as a 1-D table
// texture (2 N - 1 texels, sampled without filtering), and the pass that
// draws four remapped copies of a luminance image at once, one per channel,
// for the references 3 k1 + 1 ... 3 k1 + 4. It also decides the filter's
// reference-level count K.
//
// Table layout: index N + k stands for the difference k / N between a
// pixel's intensity and a reference, an entry v for the detail offset
// (v - N) / N; the texture holds v / (2 N - 1).
//
// Choices: the table is uploaded as 32-bit float texels (an unsized red
// format would be stored in 8 bits and quantise the curve); entries that do
// not fit 16 bits saturate to 0 ... 65535; K is 0 until a curve is set.
// Uniforms set by the caller: sampler "inputImage", floats "k1" and "m_K".
class GLALGOS_EXPORT Remap : public LocalLaplacianPass
{
public:
    Remap();
    ~Remap() override;

    bool initialize() override;

    // Four-parameter curve: params -> micro, low, medium, high.
    void setup(const float* params);
    // Power-law curve of the classic filter; K = levels.
    void setup(int levels, float threshold, float power, float slope, float noise);

    // Binds the table for drawing: sampler "lookupTable" on unit 0.
    void setLutTexture();
    // Uploads the table again. It has a single row, so any row but 0, or a
    // call before the first curve, is refused (false).
    bool setLutTexture(int row);

    // Index/value knots of the positive half of the four-parameter curve.
    struct Knots
    {
        int x[6];
        int y[6];
    };
    static Knots curveKnots(const float* p, int halfSize);
    static int referenceCount(float micro);

    // The tables without GL: the four-parameter curve into 2 halfSize
    // entries, returning K; the power-law curve into 2048 entries.
    static int fillDetailTable(const float* p, int halfSize, std::uint16_t* table);
    static void fillPowerTable(float threshold, float power, float slope, float noise, std::uint16_t* table);

    void createRemapLUT(const float* p);
    void createRemapLUT(int levels, float threshold, float power, float slope, float noise);

    static constexpr int kHalfSize = 1024;

    int m_K = 0;
    GLuint m_lutTexture = 0;
    std::vector<float> m_lut;
    std::vector<std::uint16_t> m_table;
    int m_lutWidth = 0;
    int m_halfSize = kHalfSize;

private:
    // m_lut <- m_table / (2 N - 1) over the first 2 N - 1 entries, uploaded.
    void uploadTable();
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
