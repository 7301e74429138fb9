/*
 * Creates the direct filter pass; the leading :: picks the global pass class over its namesake in
 * the opengl namespace.
 */
#include "edge_aware_filter/passes/SimpleBilateralPassFactory.h"

#include "edge_aware_filter/passes/SimpleBilateralFilter.h"

RenderPass* SimpleBilateralPassFactory::create(const QString& key)
{
    if (key == QLatin1String("SimpleBilateral"))
        return initialized(std::make_unique<::SimpleBilateralFilter>());
    return noSuchPass(key);
}
