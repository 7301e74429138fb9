/*
 * Ties each one-shader pass to a vertex and fragment resource path. The constructors hand the
 * paths to ShaderPairPass, which stores them; the shaders are loaded only when initialize runs, so
 * a wrong path shows up there and not at construction.
 */
#include "LocalAdjustPasses.h"

namespace {

QString shader(const char* name)
{
    return QStringLiteral(":/NTexture/gl/shaders/") + QLatin1String(name);
}

QString libraryShader(const char* name)
{
    return QStringLiteral(":/implibs/algorithms/opengl/local_laplacian_filter/shaders/") + QLatin1String(name);
}

} // namespace

ShaderPairPass::ShaderPairPass(QString vertexPath, QString fragmentPath)
    : m_vertexPath(std::move(vertexPath))
    , m_fragmentPath(std::move(fragmentPath))
{
}

bool ShaderPairPass::initialize()
{
    // The base must initialize first: && stops at its failure, and loadShader is then not called.
    return GLFilterPass::initialize() && loadShader(m_vertexPath, m_fragmentPath);
}

// The one pair here found through libraryShader, so this pass also needs the library's resources
// registered in the program.
Gauss1d5::Gauss1d5() : ShaderPairPass(libraryShader("gaussian1d5.vert"), libraryShader("gaussian1d5.frag")) {}
Blender::Blender() : ShaderPairPass(shader("blender.vert"), shader("blender.frag")) {}
LaplacianInterp::LaplacianInterp()
    : ShaderPairPass(shader("locallaplacianinterp.vert"), shader("locallaplacianinterp.frag"))
{
}
RGB2Lab::RGB2Lab() : ShaderPairPass(shader("rgb2lab.vert"), shader("rgb2lab.frag")) {}
Lab2RGB::Lab2RGB() : ShaderPairPass(shader("lab2rgb.vert"), shader("lab2rgb.frag")) {}
MergeChannels::MergeChannels() : ShaderPairPass(shader("mergeChannels.vert"), shader("mergeChannels.frag")) {}
SelectFirstChannel::SelectFirstChannel()
    : ShaderPairPass(shader("selectFirstChannel.vert"), shader("selectFirstChannel.frag"))
{
}
