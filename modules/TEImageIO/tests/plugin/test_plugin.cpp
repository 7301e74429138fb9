// The module's QML extension plug-in, loaded the way the engine loads it.
#include "EffectRegistration.h"
#include "PluginImport.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

TEST(ImageIOPlugin, MetadataNamesTheExtensionInterface)
{
    EXPECT_TRUE(zvtest::namesQmlExtension(IMAGEIO_PLUGIN_FILE, "TMosarcoPlugin"));
    const QJsonObject meta = QPluginLoader(IMAGEIO_PLUGIN_FILE).metaData();
    EXPECT_FALSE(meta.value("debug").toBool());
    // Stays empty as long as the plug-in's Q_PLUGIN_METADATA names no JSON file.
    EXPECT_TRUE(meta.value("MetaData").toObject().isEmpty());
}

TEST(ImageIOPlugin, ImportRegistersBothEffectsForQmlAndTheCore)
{
    // Declared before root and therefore destroyed after it, so the created objects go while the
    // import still exists.
    zvtest::PluginImport plugin(IMAGEIO_QML_DIR);
    std::unique_ptr<QObject> root =
        plugin.create("import QtQuick 2.15\nimport TEImageIO 1.0\n"
                      "Item {\n"
                      "  property var importer: TImageImport { srcUrl: \"file:///tmp/a.png\" }\n"
                      "  property var exporter: TImageExport { destUrl: \"/tmp/b.jpg\"; metaData: {\"JPEG_QUALITY\": \"Low\"} }\n"
                      "}");
    ASSERT_NE(root, nullptr) << plugin.error();
    // The effects are reached through QObject, class name and property names alone, since this
    // test includes none of their headers.
    QObject* import = root->property("importer").value<QObject*>();
    QObject* exporter = root->property("exporter").value<QObject*>();
    ASSERT_TRUE(import && exporter);
    EXPECT_STREQ(import->metaObject()->className(), "TImageImport");
    EXPECT_EQ(import->property("srcUrl").toUrl(), QUrl("file:///tmp/a.png"));
    EXPECT_STREQ(exporter->metaObject()->className(), "TImageExport");
    EXPECT_EQ(exporter->property("destUrl").toString(), "/tmp/b.jpg");
    EXPECT_EQ(exporter->property("metaData").toMap().value("JPEG_QUALITY").toString(), "Low");

    for (const char* name : {"TImageImport", "TImageExport"}) {
        EXPECT_TRUE(zvtest::registeredAsEffect(name)) << name;
        zvtest::expectFactoryMakes(name);
    }
}

// Only Qt's entry points and the factories are visible: other modules carry a
// TMosarcoPlugin of their own.
TEST(ImageIOPlugin, ExportsOnlyTheEntryPointsAndFactories)
{
    // RTLD_NOW resolves every function at load time, so an unresolved one fails here and not at a
    // later call. RTLD_LOCAL keeps the symbols out of the global scope.
    void* library = dlopen(IMAGEIO_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // The factories have C++ linkage, so their mangled names spell out the parameter types: the
    // final "jj" stands for the two unsigned arguments. Changing a factory's signature changes its
    // name here.
    for (const char* visible : {"qt_plugin_instance", "qt_plugin_query_metadata", "_Z18createTImageImportP6TEBase",
                                "_Z24createTImageImportWorkerRK7QStringjj", "_Z18createTImageExportP6TEBase",
                                "_Z24createTImageExportWorkerRK7QStringjj"})
        EXPECT_NE(dlsym(library, visible), nullptr) << visible;
    // dlsym() on a handle also searches the libraries it depends on, so these names must be absent
    // there as well.
    for (const char* hidden : {"_ZN14TMosarcoPlugin16staticMetaObjectE", "_ZN12TImageImport16staticMetaObjectE",
                               "_ZN18TImageExportWorker10exportSizeERK5QSizeS2_i"})
        EXPECT_EQ(dlsym(library, hidden), nullptr) << hidden;
    dlclose(library);
}
