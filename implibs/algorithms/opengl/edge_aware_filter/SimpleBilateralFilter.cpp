/*
 * Filters an image in a single draw with parameters kept between calls. setup() only stores the
 * sigmas and the mode, without any GL work. proc() refuses to run until that has happened, then
 * hands the stored values to the shader and draws the source into the target.
 */
#include "edge_aware_filter/SimpleBilateralFilter.h"

#include "RenderPass.h"
#include "TSFbo.h"
#include "edge_aware_filter/passes/SimpleBilateralPassFactory.h"

#include <QDebug>
#include <algorithm>

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

SimpleBilateralFilter::SimpleBilateralFilter()
    : m_passes(new SimpleBilateralPassFactory, {"SimpleBilateral"})
{
    m_passes.init();
}

bool SimpleBilateralFilter::setup(int spatialSigma, float rangeSigma, Mode mode)
{
    // With at least 1 here, the window radius of ceil(2 spatialSigma) is never below 2.
    m_spatialSigma = float(std::max(spatialSigma, 1));
    m_rangeSigma = rangeSigma;
    m_mode = mode;
    m_isSetUp = true;
    return true;
}

bool SimpleBilateralFilter::proc(const TSFbo& source, TSFbo& target)
{
    if (!m_isSetUp) {
        qWarning() << "SimpleBilateralFilter::proc() - called before setup()";
        return false;
    }
    RenderPass* pass = m_passes.selectPass("SimpleBilateral");
    if (!pass)
        return true;
    pass->setVBO(source.size());
    pass->setResource("src", "2D", int(source.texture()), 0, GL_LINEAR, GL_MIRRORED_REPEAT);
    // Qt writes a uniform to the program that is bound, so the values are set between bind() and
    // release(), before the draw.
    pass->bind();
    pass->program.setUniformValue("imgSize", QVector2D(source.width(), source.height()));
    pass->program.setUniformValue("spatialSigma", m_spatialSigma);
    pass->program.setUniformValue("rangeSigma", m_rangeSigma);
    pass->release();
    pass->render(source.size(), target);
    return true;
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
