/*
 * Names the ray group and creates its worker; grouping behaviour comes from the base class, and
 * finalizing follows the label.
 */
#include "GGroupOnRay.h"

#include "GGroupOnRayWorker.h"

GGroupOnRay::GGroupOnRay(TImproc* parent, unsigned id)
    : GLightFlareGrouping(parent, id)
{
    setParamValue<QString>(QStringLiteral("text"), QStringLiteral("Ray Group"));
    finalizeTNodeClass(QStringLiteral("GGroupOnRay"));
}

TImprocWorker* GGroupOnRay::createImproc()
{
    return new GGroupOnRayWorker(0, 0);
}

NLF_DEFINE_FACTORIES(GGroupOnRay)
