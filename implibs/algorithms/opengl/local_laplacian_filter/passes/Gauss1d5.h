#pragma once

#include "GlAlgosExport.h"
#include "local_laplacian_filter/passes/LocalLaplacianPass.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// The 5-tap binomial kernel along "offset", (1/width, 0) or (0, 1/height)
// of the image read from "inputImageTexture".
class GLALGOS_EXPORT Gauss1d5 : public LocalLaplacianPass
{
public:
    Gauss1d5();
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
