/*
 * Weighs eight hue bands and hands the weights to the shader as two lookup textures. initialize()
 * evaluates bandWeights() once per texel and uploads the table; preprocess() then binds the
 * finished textures for a draw.
 */
#include "HSLAdjustPass.h"

#include <QOpenGLFunctions_3_3_Core>
#include <cmath>
#include <vector>

namespace {

// Angles in degrees. The weight falls linearly from 1 at inner to 0 at outer, so outer must be
// larger than inner.
struct Band
{
    float centre;
    float inner; // weight 1 within +- inner degrees
    float outer; // weight 0 beyond +- outer degrees
};

// Each ramp coincides with its neighbour's, so the eight weights sum to 1 at every hue. At hue 20,
// red is 17.5 from its centre and orange 15, and both get 1 - 10/20 = 0.5.
constexpr Band kBands[8] = {
    {2.5f, 7.5f, 27.5f},   {35.f, 5.f, 25.f},    {62.5f, 2.5f, 22.5f}, {112.5f, 27.5f, 47.5f},
    {175.f, 15.f, 35.f},   {232.5f, 22.5f, 42.5f}, {275.f, 0.f, 20.f},  {315.f, 20.f, 40.f},
};

} // namespace

HSLAdjustPass::HSLAdjustPass(const QString& shaderFolder) : ShaderFolderPass(shaderFolder, QStringLiteral("hsladjust")) {}

HSLAdjustPass::~HSLAdjustPass()
{
    // A GL context must be current here if the masks were made.
    if (gl && m_masks[0] != 0)
        gl->glDeleteTextures(2, m_masks);
}

bool HSLAdjustPass::initialize()
{
    if (!ShaderFolderPass::initialize())
        return false;
    // Runs after the base step because it calls through gl.
    createMaskTextureLUT();
    return true;
}

bool HSLAdjustPass::preprocess(int)
{
    setResource(QStringLiteral("inputUnit1"), QStringLiteral("1D"), int(m_masks[0]), 0, GL_LINEAR, GL_CLAMP_TO_EDGE);
    setResource(QStringLiteral("inputUnit2"), QStringLiteral("1D"), int(m_masks[1]), 1, GL_LINEAR, GL_CLAMP_TO_EDGE);
    return true;
}

std::array<float, 8> HSLAdjustPass::bandWeights(float hue)
{
    std::array<float, 8> weights{};
    for (int b = 0; b < 8; ++b) {
        const Band& band = kBands[b];
        float e = std::fabs(band.centre - hue);
        // Red also covers the hues just below 360.
        if (b == 0 && e > band.outer)
            e = std::fabs(band.centre + 360.f - hue);
        // Purple has inner 0, so its centre takes the next branch, which also yields 1.
        if (e < band.inner)
            weights[b] = 1.f;
        else if (e <= band.outer)
            weights[b] = 1.f - (e - band.inner) / (band.outer - band.inner);
        else
            weights[b] = 0.f;
    }
    return weights;
}

void HSLAdjustPass::createMaskTextureLUT()
{
    gl->glGenTextures(2, m_masks);
    std::vector<float> table(2 * maskTexels * 4);
    for (int j = 0; j < maskTexels; ++j) {
        // Texel j stands for hue j * 360 / 1024, so texel 512 is 180 degrees and 360 itself is not
        // stored.
        const std::array<float, 8> w = bandWeights(float(j) / maskTexels * 360.f);
        for (int b = 0; b < 4; ++b) {
            table[size_t(j) * 4 + b] = w[b];
            // The second half of the table holds bands 4-7 and becomes the second texture.
            table[size_t(maskTexels + j) * 4 + b] = w[4 + b];
        }
    }
    for (int half = 0; half < 2; ++half) {
        gl->glActiveTexture(GL_TEXTURE0 + half);
        gl->glBindTexture(GL_TEXTURE_1D, m_masks[half]);
        gl->glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl->glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl->glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA16F, maskTexels, 0, GL_RGBA, GL_FLOAT,
                         table.data() + size_t(half) * maskTexels * 4);
    }
    gl->glBindTexture(GL_TEXTURE_1D, 0);
}
