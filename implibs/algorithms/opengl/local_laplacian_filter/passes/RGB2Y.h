#pragma once

#include "GlAlgosExport.h"
#include "local_laplacian_filter/passes/LocalLaplacianPass.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// Luminance (0.21875, 0.71875, 0.0625) of "tex_img", clamped to [0, 1], in
// the first channel; alpha kept.
class GLALGOS_EXPORT RGB2Y : public LocalLaplacianPass
{
public:
    RGB2Y();
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
