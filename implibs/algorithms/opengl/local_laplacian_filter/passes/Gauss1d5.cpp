#include "local_laplacian_filter/passes/Gauss1d5.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

Gauss1d5::Gauss1d5()
    : LocalLaplacianPass("gaussian1d5")
{
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
