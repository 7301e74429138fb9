/*
 * Looks a key up in a table of names and maker functions, builds the matching pass and hands it to
 * initialized() before returning it. The worker calls keys() and then create() for each name, so a
 * row added here is also built there and counted among the passes it needs.
 */
#include "LumoraPassFactory.h"

#include "BLSharpenPass.h"
#include "GLFastFlow.h"
#include "GLFastFlowA.h"
#include "GLFastFlowB.h"
#include "GLFastFlowSides.h"
#include "HSLAdjustPass.h"
#include "LumoraLIC.h"
#include "LumoraSharpenPass.h"
#include "ScarifyPass.h"
#include "SepGaussPass.h"
#include "SstPass.h"
#include "TFMPass.h"
#include "VignettePass.h"

#include <QDebug>
#include <memory>
#include <utility>

namespace {

using Maker = std::unique_ptr<RenderPass> (*)();

template <typename P>
std::unique_ptr<RenderPass> own()
{
    return std::make_unique<P>();
}

// A pass shared with the painterly module, on this module's shaders.
template <typename P>
std::unique_ptr<RenderPass> shared()
{
    return std::make_unique<P>(LumoraQuadPass::shaderFolder());
}

// shared<> rows hand the shader folder to the constructor, while own<> rows use a default
// constructor. The row order matters to keys() alone, as create() compares whole names.
const std::pair<const char*, Maker> kTable[] = {
    {"Sst", shared<SstPass>},
    {"Tfm", shared<TFMPass>},
    {"LUMORALIC", own<LumoraLIC>},
    {"SepGauss", shared<SepGaussPass>},
    {"LumoraSharpen", own<LumoraSharpenPass>},
    {"HSLAdjust", shared<HSLAdjustPass>},
    {"Scarify", own<ScarifyPass>},
    {"FastFlowB", own<GLFastFlowB>},
    {"FastFlowA", own<GLFastFlowA>},
    {"FastFlow", own<GLFastFlow>},
    {"BLSharpen", own<BLSharpenPass>},
    {"Vignette", shared<VignettePass>},
    {"FastFlowSides", own<GLFastFlowSides>},
};

} // namespace

RenderPass* LumoraPassFactory::create(const QString& key)
{
    for (const auto& [name, make] : kTable)
        if (key == QLatin1String(name))
            return initialized(make());
    qDebug() << key << "not found in Lumora Pass Factory!";
    return nullptr;
}

QStringList LumoraPassFactory::keys()
{
    QStringList names;
    for (const auto& row : kTable)
        names << QString::fromLatin1(row.first);
    return names;
}
