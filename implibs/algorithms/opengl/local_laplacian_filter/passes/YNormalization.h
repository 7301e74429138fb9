#pragma once

#include "GlAlgosExport.h"
#include "local_laplacian_filter/passes/LocalLaplacianPass.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// Replaces the luminance of "inputimg" by "yprime", scaling the chroma with
// it ("yorig" is bound but unused).
class GLALGOS_EXPORT YNormalization : public LocalLaplacianPass
{
public:
    YNormalization();
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
