#pragma once

#include "GlAlgosExport.h"
#include "OpenGLAlgorithmCommon.h"

class TSFbo;

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// Converts GPU images between sRGB and CIE L*a*b* (D65) in one full-screen
// pass. Lab is stored normalised in [0, 1]: (L / 100, 0.5 + 0.5 a / 127,
// 0.5 + 0.5 b / 127, 1). RGB -> Lab clamps neither input nor output; Lab ->
// RGB clamps both, so the two are not exact inverses outside the sRGB gamut.
// Made, used and destroyed with the GL context current.
class GLALGOS_EXPORT ColorSpaceConvert
{
public:
    enum Mode { RGBToLab = 0, LabToRGB = 1 };

    ColorSpaceConvert();

    // Draws source, converted, into the caller's target (at least the
    // source's size). Another mode draws nothing. Always true.
    bool proc(Mode mode, const TSFbo& source, TSFbo& target);

private:
    OpenGLAlgorithmCommon m_passes;
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
