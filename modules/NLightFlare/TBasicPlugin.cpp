// The QML extension plug-in of the light-flare node library: registers the
// library's resources and every bound row of NLFRegistration.def as a QML
// type 1.0 of the URI and with the older node framework's class registry.
#include "TBasicPlugin.h"

#include "NLFRegistration.h"

TBasicPlugin::TBasicPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TBasicPlugin::registerTypes(const char* uri)
{
    NLF::registerNodeClasses(uri);
}
