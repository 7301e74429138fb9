#pragma once

#include "GlAlgosExport.h"
#include "local_laplacian_filter/passes/LocalLaplacianPass.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// One output level of the filter. Samplers "pyramidTexture1" (four remapped
// coefficients), "imTexture" (Gaussian level), "mimLTexture" (current output
// level); ints "m_K", "k1"; vec3 "sel".
class GLALGOS_EXPORT LaplacianInterp : public LocalLaplacianPass
{
public:
    LaplacianInterp();
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
