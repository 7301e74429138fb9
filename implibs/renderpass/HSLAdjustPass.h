#pragma once

#include "GpuPassExport.h"
#include "ShaderFolderPass.h"

#include <array>

// Hue, saturation and lightness per colour band (textureMap, hslCoeff1,
// hslCoeff2, overallCoeff). Eight overlapping hue bands weigh the
// coefficient rows; their weights are precomputed into two 1D RGBA16F mask
// textures of 1024 texels (bands 0-3 and 4-7), made by initialize() and
// deleted with the pass. "hsladjust.vert" / "hsladjust.frag" of the module's
// folder (each module has its own thresholds there).
class GPUPASS_EXPORT HSLAdjustPass : public ShaderFolderPass
{
public:
    explicit HSLAdjustPass(const QString& shaderFolder);
    ~HSLAdjustPass() override;

    bool initialize() override;
    // Binds the masks as inputUnit1 (unit 0) and inputUnit2 (unit 1); the
    // argument is not used.
    bool preprocess(int) override;

    // The weights of the eight bands at a hue in degrees (red, orange,
    // yellow, green, aqua, blue, purple, magenta).
    static std::array<float, 8> bandWeights(float hueDegrees);

    static constexpr int maskTexels = 1024;

private:
    void createMaskTextureLUT();

    GLuint m_masks[2] = {0, 0};
};
