#include "LFResources.h"

#include <QtGlobal>

void lfInitResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(resources);
}
