#include "local_laplacian_filter/passes/RGB2Y.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

RGB2Y::RGB2Y()
    : LocalLaplacianPass("rgba2y")
{
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
