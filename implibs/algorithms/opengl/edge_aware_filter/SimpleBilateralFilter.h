#pragma once

#include "GlAlgosExport.h"
#include "OpenGLAlgorithmCommon.h"

class TSFbo;

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// The direct bilateral filter: one full-screen pass weighing every neighbour
// of a (2r + 1)^2 window, r = ceil(2 spatialSigma), by distance and RGB
// difference; alpha passes through. Costs grow with the square of the
// spatial sigma; the effects use FastBilateralFilter. Made, used and
// destroyed with the GL context current.
//
// Choices: a spatial sigma below 1 is taken as 1; proc() before setup()
// returns false and leaves the target untouched.
class GLALGOS_EXPORT SimpleBilateralFilter
{
public:
    // Every mode renders the same way.
    enum Mode { Default = 0 };

    SimpleBilateralFilter();

    bool setup(int spatialSigma, float rangeSigma, Mode mode);
    // Draws the filtered source into the caller's target (at least the
    // source's size).
    bool proc(const TSFbo& source, TSFbo& target);

private:
    OpenGLAlgorithmCommon m_passes;
    float m_spatialSigma = 0.f;
    float m_rangeSigma = 0.f;
    Mode m_mode = Default;
    bool m_isSetUp = false;
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
