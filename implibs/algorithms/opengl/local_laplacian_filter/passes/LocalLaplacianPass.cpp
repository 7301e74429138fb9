/*
 * Builds each pass from one shader stem: the constructor stores it, and initialize() loads the
 * stem's two programs once the base class has initialized.
 */
#include "local_laplacian_filter/passes/LocalLaplacianPass.h"

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

LocalLaplacianPass::LocalLaplacianPass(const char* shaderStem)
    : FullScreenQuadPass(BuildOnce)
    , m_shaderStem(QString::fromLatin1(shaderStem))
{
}

bool LocalLaplacianPass::initialize()
{
    return FullScreenQuadPass::initialize()
        && loadShader(shaderPath(m_shaderStem + ".vert"), shaderPath(m_shaderStem + ".frag"));
}

bool LocalLaplacianPass::setVBO(const QSize& size)
{
    // Same size, nothing to do: vboReady keeps its value. A new size clears it and is remembered
    // before the base class is called.
    if (size != lastSize) {
        vboReady = false;
        lastSize = size;
    }
    return FullScreenQuadPass::setVBO(size);
}

QString LocalLaplacianPass::shaderPath(const QString& fileName)
{
    return QStringLiteral(":/implibs/algorithms/opengl/local_laplacian_filter/shaders/") + fileName;
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
