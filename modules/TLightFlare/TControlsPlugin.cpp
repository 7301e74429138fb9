// The plug-in of the QML module TLightFlare: it registers the module's
// resources (compiled QML under "qrc:/TLightFlare/" and its icons) and no type.
#include "TControlsPlugin.h"

#include <QtQml>

void TControlsPlugin::registerTypes(const char* uri)
{
    Q_INIT_RESOURCE(tlightflare);
    Q_INIT_RESOURCE(tlightflare_pictures);
    // No type: the module's version alone, so that its import resolves.
    qmlRegisterModule(uri, 1, 0);
}
