/*
 * Matches the key by exact, case-sensitive text, hands a new pass to initialized(), and passes an
 * unknown key to noSuchPass().
 */
#include "color_transform/passes/ColorSpaceConvertPassFactory.h"

#include "color_transform/passes/Lab2RGB.h"
#include "color_transform/passes/RGB2Lab.h"

RenderPass* ColorSpaceConvertPassFactory::create(const QString& key)
{
    if (key == QLatin1String("RGB2Lab"))
        return initialized(std::make_unique<RGB2Lab>());
    if (key == QLatin1String("Lab2RGB"))
        return initialized(std::make_unique<Lab2RGB>());
    return noSuchPass(key);
}
