#include "local_laplacian_filter/passes/LaplacianInterp.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

LaplacianInterp::LaplacianInterp()
    : LocalLaplacianPass("locallaplacianinterp")
{
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
