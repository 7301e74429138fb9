#include "local_laplacian_filter/passes/YNormalization.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

YNormalization::YNormalization()
    : LocalLaplacianPass("ynormalization")
{
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
