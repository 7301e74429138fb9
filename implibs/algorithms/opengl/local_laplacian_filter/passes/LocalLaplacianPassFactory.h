#pragma once

#include "GlAlgosExport.h"
#include "RenderPassFactory.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// The passes of the local Laplacian filter by key (case-sensitive): "RGB2Y",
// "YNormalization", "GaussianBlur", "Remap", "Blender", "LaplacianInterp".
class GLALGOS_EXPORT LocalLaplacianPassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
