#pragma once

#include "GlAlgosExport.h"
#include "local_laplacian_filter/passes/LocalLaplacianPass.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// src1 * weight + src2 in all four channels (samplers "src1", "src2", float "weight").
class GLALGOS_EXPORT Blender : public LocalLaplacianPass
{
public:
    Blender();
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
