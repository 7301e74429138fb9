/*
 * Checks what importing the TBase QML module gives an engine and the core: singletons separate for
 * each engine, and a folder node class that TEFactory can describe, list and create by name. The
 * singleton test makes its own pairs of imports and reads them through evaluate(), while the
 * TEFactory tests share the one import held by importTBase(), which they call first so that the
 * class is registered.
 */
#include "PluginImport.h"
#include "TEFactory.h"
#include "TENodeEmpty.h"
#include "TEffect.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The object a QML snippet importing TBase gives for `expression`.
QObject* evaluate(zvtest::PluginImport& plugin, const QByteArray& expression)
{
    const std::unique_ptr<QObject> holder =
        plugin.create("import QtQml 2.2\nimport TBase 1.0\nQtObject { property QtObject value: " + expression + " }");
    if (!holder) {
        ADD_FAILURE() << plugin.error();
        return nullptr;
    }
    // The holder dies on return, but a singleton belongs to the QML engine and not to the property
    // naming it, so the pointer lasts as long as the plugin's engine.
    return holder->property("value").value<QObject*>();
}

// Importing TBase once registers the folder node with the core.
void importTBase()
{
    static zvtest::PluginImport plugin(QStringLiteral(ZV_QML_IMPORT_DIR));
    evaluate(plugin, "null");
}

TEST(TBasePlugin, EachEngineGetsItsOwnSingletons)
{
    for (const QByteArray singleton : {"TUtils", "TNodeClassInfo", "TNetworkUtils"}) {
        SCOPED_TRACE(singleton.toStdString());
        zvtest::PluginImport first(QStringLiteral(ZV_QML_IMPORT_DIR));
        zvtest::PluginImport second(QStringLiteral(ZV_QML_IMPORT_DIR));
        QObject* a = evaluate(first, singleton);
        QObject* b = evaluate(second, singleton);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // Both imports are still alive here, so two addresses do mean two objects.
        EXPECT_NE(a, b);
        EXPECT_EQ(a, evaluate(first, singleton));
    }
}

TEST(TBasePlugin, FolderNodeIsANodeClassWithItsInfo)
{
    importTBase();
    const QVariantMap expected{{"text", "Folder"},
                               {"qml", "qrc:/TBase/TENodeEmptyGUI.qml"},
                               {"desc", "Folder Node"},
                               {"icon", "qrc:/TBase/icons/arrow-up-down-s.png"}};
    EXPECT_EQ(TEFactory::info("TENodeEmpty"), expected);
    EXPECT_TRUE(TEFactory::classNames(true).contains("TENodeEmpty"));
    EXPECT_FALSE(TEFactory::classNames(false).contains("TENodeEmpty"));
}

TEST(TBasePlugin, FolderNodesCreatedByNameTakeOnlyTreeNodesAsParent)
{
    importTBase();
    std::unique_ptr<TEBase> folder(TEFactory::create("TENodeEmpty"));
    ASSERT_NE(qobject_cast<TENodeEmpty*>(folder.get()), nullptr);
    EXPECT_EQ(folder->className(), "TENodeEmpty");
    EXPECT_EQ(folder->parent(), nullptr);

    TEffect effect;
    // A refused parent does not stop the creation: the node comes back without one, so the
    // unique_ptr has to own it.
    std::unique_ptr<TEBase> orphan(TEFactory::create("TENodeEmpty", &effect));
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->parent(), nullptr);

    // Left as a raw pointer because the folder, its QObject parent, deletes it.
    TEBase* child = TEFactory::create("TENodeEmpty", folder.get());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), folder.get());
}

} // namespace
