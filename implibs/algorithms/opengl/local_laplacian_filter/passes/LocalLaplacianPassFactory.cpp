/*
 * Maps a key to a new pass object and hands it to initialized(), whose result is returned to the
 * caller; a key that matches no branch goes to noSuchPass().
 */
#include "local_laplacian_filter/passes/LocalLaplacianPassFactory.h"

#include "local_laplacian_filter/passes/Blender.h"
#include "local_laplacian_filter/passes/Gauss1d5.h"
#include "local_laplacian_filter/passes/LaplacianInterp.h"
#include "local_laplacian_filter/passes/RGB2Y.h"
#include "local_laplacian_filter/passes/Remap.h"
#include "local_laplacian_filter/passes/YNormalization.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

RenderPass* LocalLaplacianPassFactory::create(const QString& key)
{
    // The keys are not the shader stems: "GaussianBlur" makes a Gauss1d5, which loads
    // "gaussian1d5". The comparison is exact, so "remap" in lower case matches nothing.
    if (key == QLatin1String("RGB2Y"))
        return initialized(std::make_unique<RGB2Y>());
    if (key == QLatin1String("YNormalization"))
        return initialized(std::make_unique<YNormalization>());
    if (key == QLatin1String("GaussianBlur"))
        return initialized(std::make_unique<Gauss1d5>());
    if (key == QLatin1String("Remap"))
        return initialized(std::make_unique<Remap>());
    if (key == QLatin1String("Blender"))
        return initialized(std::make_unique<Blender>());
    if (key == QLatin1String("LaplacianInterp"))
        return initialized(std::make_unique<LaplacianInterp>());
    return noSuchPass(key);
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
