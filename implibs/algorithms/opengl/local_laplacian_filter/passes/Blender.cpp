#include "local_laplacian_filter/passes/Blender.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

Blender::Blender()
    : LocalLaplacianPass("blender")
{
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
