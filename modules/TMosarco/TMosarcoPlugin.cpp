#include "TMosarcoPlugin.h"

#include <QtQml>

static void initMosarcoResources()
{
    // Outside any namespace, as Q_INIT_RESOURCE requires.
    Q_INIT_RESOURCE(mosarcoui);
    Q_INIT_RESOURCE(mosarcoui_icons);
}

TMosarcoPlugin::TMosarcoPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

// Resources only: the node classes come from the node libraries the window
// imports. The module's version is declared (no type), so that an import of
// a module without types succeeds.
void TMosarcoPlugin::registerTypes(const char* uri)
{
    initMosarcoResources();
    qmlRegisterModule(uri, 1, 0);
}
