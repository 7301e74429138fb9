/*
 * Turns a pass name into a new initialised pass; AdjustWorker gives the same two names to its pass
 * set.
 */
#include "AdjustPassFactory.h"

#include "ColorAdaptationPass.h"
#include "TonalAdjustPass.h"

RenderPass* AdjustPassFactory::create(const QString& key)
{
    if (key == QLatin1String("ColorAdaptation"))
        return initialized(std::make_unique<ColorAdaptationPass>());
    if (key == QLatin1String("TonalAdjust"))
        return initialized(std::make_unique<TonalAdjustPass>());
    return noSuchPass(key);
}
