/*
 * Turns the three bilateral grid keys into initialised passes. FastBilateralFilter uses the same
 * strings in its constructor and in selectPass(), so a renamed key has to change in both places.
 */
#include "edge_aware_filter/passes/FastBilateralPassFactory.h"

#include "edge_aware_filter/passes/BuildPDF2.h"
#include "edge_aware_filter/passes/LineSmooth.h"
#include "edge_aware_filter/passes/Slice2.h"

RenderPass* FastBilateralPassFactory::create(const QString& key)
{
    if (key == QLatin1String("buildPDF2"))
        return initialized(std::make_unique<BuildPDF2>());
    if (key == QLatin1String("lineSmooth"))
        return initialized(std::make_unique<LineSmooth>());
    if (key == QLatin1String("slice2"))
        return initialized(std::make_unique<Slice2>());
    return noSuchPass(key);
}
