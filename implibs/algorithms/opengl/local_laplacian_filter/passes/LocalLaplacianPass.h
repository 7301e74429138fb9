#pragma once

#include "GlAlgosExport.h"
#include "FullScreenQuadPass.h"

#include <QString>

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// A full-screen quad pass of the local Laplacian filter whose programs are
// <stem>.vert and <stem>.frag in the filter's shader folder. The quad is
// rebuilt when setVBO() gets a size other than the last one given to
// setVBO() or render().
class GLALGOS_EXPORT LocalLaplacianPass : public FullScreenQuadPass
{
public:
    explicit LocalLaplacianPass(const char* shaderStem);
    bool initialize() override;
    using FullScreenQuadPass::setVBO;
    bool setVBO(const QSize& size) override;

    static QString shaderPath(const QString& fileName);

private:
    QString m_shaderStem;
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
