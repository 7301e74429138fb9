#include "NTXResources.h"

#include <QtGlobal>

void ntxInitResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(panels);
}
