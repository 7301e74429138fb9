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
