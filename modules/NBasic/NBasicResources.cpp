#include "NBasicResources.h"

#include <QtGlobal>

void nbasicInitResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(basicnodes);
    Q_INIT_RESOURCE(basicnodes_icon);
}
