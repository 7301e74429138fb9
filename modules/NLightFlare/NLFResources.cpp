#include "NLFResources.h"

#include <QtGlobal>

void nlfInitResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(flarenodes);
}
