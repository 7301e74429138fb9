/*
 * Names the position group and creates its worker; grouping behaviour comes from the base class,
 * and finalizing follows the label.
 */
#include "GGroupOnXY.h"

#include "GGroupOnXYWorker.h"

GGroupOnXY::GGroupOnXY(TImproc* parent, unsigned id)
    : GLightFlareGrouping(parent, id)
{
    setParamValue<QString>(QStringLiteral("text"), QStringLiteral("Position Group"));
    finalizeTNodeClass(QStringLiteral("GGroupOnXY"));
}

TImprocWorker* GGroupOnXY::createImproc()
{
    return new GGroupOnXYWorker(0, 0);
}

NLF_DEFINE_FACTORIES(GGroupOnXY)
