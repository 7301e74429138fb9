// The module's QML extension plug-in, loaded the way the engine loads it.
#include "EffectRegistration.h"
#include "PluginImport.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

// Reads the metadata through QPluginLoader without creating the plug-in object; the library must
// be no debug build and carry no metadata of its own.
TEST(HistoryPlugin, MetadataNamesTheExtensionInterface)
{
    EXPECT_TRUE(zvtest::namesQmlExtension(HISTORY_PLUGIN_FILE, "TMosarcoPlugin"));
    const QJsonObject meta = QPluginLoader(HISTORY_PLUGIN_FILE).metaData();
    EXPECT_FALSE(meta.value("debug").toBool());
    EXPECT_TRUE(meta.value("MetaData").toObject().isEmpty());
}

TEST(HistoryPlugin, ImportRegistersTheEffectForQmlAndTheCore)
{
    zvtest::PluginImport plugin(HISTORY_QML_DIR);
    std::unique_ptr<QObject> history = plugin.create("import TEApplyHistory 1.0\nTApplyHistory {}");
    // Stops the test here, as the lines below dereference the object.
    ASSERT_NE(history, nullptr) << plugin.error();
    EXPECT_STREQ(history->metaObject()->className(), "TApplyHistory");
    EXPECT_EQ(history->property("count").toInt(), 0);
    // An empty history has no current entry, which shows as a negative index.
    EXPECT_LT(history->property("currentIdx").toInt(), 0);

    EXPECT_TRUE(zvtest::registeredAsEffect("TApplyHistory"));
    zvtest::expectFactoryMakes("TApplyHistory");
}

// Only Qt's entry points and the factories are visible: other modules carry a
// TMosarcoPlugin of their own.
TEST(HistoryPlugin, ExportsOnlyTheEntryPointsAndFactories)
{
    // RTLD_NOW resolves every function at once, so a missing one fails here and not at its first
    // call.
    void* library = dlopen(HISTORY_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // The C++ names are mangled and include the parameter types, so changing a factory's signature
    // changes the name looked up here.
    for (const char* visible : {"qt_plugin_instance", "qt_plugin_query_metadata", "_Z19createTApplyHistoryP6TEBase",
                                "_Z25createTApplyHistoryWorkerRK7QStringjj"})
        EXPECT_NE(dlsym(library, visible), nullptr) << visible;
    // These symbols exist in the code but must not be found from outside.
    for (const char* hidden : {"_ZN14TMosarcoPlugin16staticMetaObjectE", "_ZN13TApplyHistory16staticMetaObjectE",
                               "_ZN13TApplyHistory4pushERK5TSMatRK7QString"})
        EXPECT_EQ(dlsym(library, hidden), nullptr) << hidden;
    dlclose(library);
}
