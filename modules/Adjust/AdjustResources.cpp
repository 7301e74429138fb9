#include "AdjustResources.h"

#include <QtGlobal>

void adjustInitResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(tonecore_shaders);
    Q_INIT_RESOURCE(tonecore_qml);
}
