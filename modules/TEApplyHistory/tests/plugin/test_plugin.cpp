// The module's QML extension plug-in, loaded the way the engine loads it.
#include "PluginImport.h"
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"
#include "TTreeNode.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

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
    ASSERT_NE(history, nullptr) << plugin.error();
    EXPECT_STREQ(history->metaObject()->className(), "TApplyHistory");
    EXPECT_EQ(history->property("count").toInt(), 0);
    EXPECT_LT(history->property("currentIdx").toInt(), 0);

    EXPECT_TRUE(TEFactory::classNames(false).contains("TApplyHistory"));
    EXPECT_FALSE(TEFactory::classNames(true).contains("TApplyHistory"));
    EXPECT_TRUE(TEFactory::info("TApplyHistory").isEmpty());

    // The node factory keeps only a TTreeNode as parent.
    TTreeNode node;
    TEBase plain;
    for (TEBase* parent : {static_cast<TEBase*>(nullptr), &plain, static_cast<TEBase*>(&node)}) {
        std::unique_ptr<TEBase> made(TEFactory::create("TApplyHistory", parent));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->className(), "TApplyHistory");
        EXPECT_EQ(made->parent(), parent == &node ? parent : nullptr);
        made->setParent(nullptr);
    }
    std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker("TApplyHistory", 3u, 4u));
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->className(), "TApplyHistory");
    EXPECT_EQ(worker->objectUid(), 3u);
    EXPECT_EQ(worker->flags(), 4u);
}

// Only Qt's entry points and the factories are visible: other modules carry a
// TMosarcoPlugin of their own.
TEST(HistoryPlugin, ExportsOnlyTheEntryPointsAndFactories)
{
    void* library = dlopen(HISTORY_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* visible : {"qt_plugin_instance", "qt_plugin_query_metadata", "_Z19createTApplyHistoryP6TEBase",
                                "_Z25createTApplyHistoryWorkerRK7QStringjj"})
        EXPECT_NE(dlsym(library, visible), nullptr) << visible;
    for (const char* hidden : {"_ZN14TMosarcoPlugin16staticMetaObjectE", "_ZN13TApplyHistory16staticMetaObjectE",
                               "_ZN13TApplyHistory4pushERK5TSMatRK7QString"})
        EXPECT_EQ(dlsym(library, hidden), nullptr) << hidden;
    dlclose(library);
}
