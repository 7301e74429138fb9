/*
 * Looks up a key in one static table and builds the matching pass. Each row pairs a key with a
 * maker, so no pass is constructed until create finds its row and runs the maker. The key list is
 * read from the same table, so a new row shows up in both.
 */
#include "VelartePassFactory.h"

#include "BasicAdjustPass.h"
#include "DiffGaussPass.h"
#include "FlowBilateralPass.h"
#include "GaussPass.h"
#include "HSLAdjustPass.h"
#include "LIC.h"
#include "Lab2RGBPass.h"
#include "PainterPass.h"
#include "RGB2LabPass.h"
#include "RenderTexturePass.h"
#include "SepGaussPass.h"
#include "SstPass.h"
#include "TFMPass.h"
#include "TexturizerPass.h"
#include "VelarteQuadPass.h"
#include "VignettePass.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Maker = std::function<std::unique_ptr<RenderPass>()>;

// The row stores only how to make P, through its default constructor; each call of the maker
// yields a new object.
template <typename P>
std::pair<QString, Maker> entry(const char* key)
{
    return {QString::fromLatin1(key), [] { return std::unique_ptr<RenderPass>(new P); }};
}

// A pass the painterly module shares with others: it runs this module's shaders.
template <typename P>
std::pair<QString, Maker> shared(const char* key)
{
    return {QString::fromLatin1(key),
            [] { return std::unique_ptr<RenderPass>(new P(VelarteQuadPass::shaderFolder())); }};
}

const std::vector<std::pair<QString, Maker>>& table()
{
    // Built on the first call and then reused. The row order is visible through keys(), so moving
    // a row changes that list.
    static const std::vector<std::pair<QString, Maker>> passes = {
        shared<SstPass>("Sst"),
        entry<GaussPass>("Gauss"),
        shared<TFMPass>("Tfm"),
        entry<LIC>("LIC"),
        entry<RGB2LabPass>("RGB2Lab"),
        entry<Lab2RGBPass>("Lab2RGB"),
        shared<SepGaussPass>("SepGauss"),
        entry<DiffGaussPass>("DiffGauss"),
        entry<FlowBilateralPass>("FlowBilateral"),
        entry<PainterPass>("Painter"),
        shared<HSLAdjustPass>("HSLAdjust"),
        entry<TexturizerPass>("Texturizer"),
        entry<RenderTexturePass>("RenderTexture"),
        shared<VignettePass>("Vignette"),
        entry<BasicAdjustPass>("BasicAdjust"),
    };
    return passes;
}

} // namespace

RenderPass* VelartePassFactory::create(const QString& key)
{
    // The first match wins, so a second row with the same key would never be reached.
    for (const auto& [name, make] : table())
        if (name == key)
            return initialized(make());
    return noSuchPass(key);
}

QStringList VelartePassFactory::keys()
{
    QStringList names;
    for (const auto& row : table())
        names << row.first;
    return names;
}
