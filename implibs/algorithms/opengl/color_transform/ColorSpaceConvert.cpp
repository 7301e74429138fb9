/*
 * Maps the mode to a pass key, looks up the pass made in the constructor and draws the source
 * texture through it into the target.
 */
#include "color_transform/ColorSpaceConvert.h"

#include "RenderPass.h"
#include "TSFbo.h"
#include "color_transform/passes/ColorSpaceConvertPassFactory.h"

#include <QDebug>

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

ColorSpaceConvert::ColorSpaceConvert()
    : m_passes(new ColorSpaceConvertPassFactory, {"RGB2Lab", "Lab2RGB"})
{
    m_passes.init();
}

bool ColorSpaceConvert::proc(Mode mode, const TSFbo& source, TSFbo& target)
{
    QString key;
    if (mode == RGBToLab)
        key = "RGB2Lab";
    else if (mode == LabToRGB)
        key = "Lab2RGB";
    else
        return true;

    RenderPass* pass = m_passes.selectPass(key);
    // Null means that the factory could not make this pass during init(). The target then keeps
    // its old content, and the log line is the only sign.
    if (!pass) {
        qDebug().noquote() << key + " failed";
        return true;
    }
    pass->setVBO(source.size());
    pass->setResource("src1", "2D", int(source.texture()), 0, GL_LINEAR, GL_CLAMP_TO_EDGE);
    pass->render(source.size(), target);
    return true;
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
