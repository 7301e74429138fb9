// The plug-in as the QML engine imports it: the native types, the two node
// classes with the core's node factory, and the module's QML components.
#include "PluginImport.h"
#include "TNode.h"
#include "TNodeFactory.h"
#include "TNodeRootWithAdjust.h"
#include "TImpImageList.h"
#include "TNodeWorker.h"

#include <QDir>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// GoogleTest makes a new fixture object for each test, so each one imports through its own
// PluginImport and can be run alone or in another order.
class TControlsPlugin : public ::testing::Test
{
protected:
    // Puts the imports before the given QML, which moves line numbers in error messages down by
    // two. On failure it records the error and returns null without ending the test, so callers
    // assert on the result before using it. The caller owns the object; held in the test body, it
    // is destroyed before the fixture's plugin.
    std::unique_ptr<QObject> create(const QByteArray& qml)
    {
        std::unique_ptr<QObject> object = plugin.create("import QtQuick 2.12\nimport TControls 1.0\n" + qml);
        EXPECT_TRUE(object) << plugin.error();
        return object;
    }

    zvtest::PluginImport plugin{QStringLiteral(ZV_QML_IMPORT_DIR)};
};

TEST_F(TControlsPlugin, NativeTypesAreCreatable)
{
    // Each object sits in a var property so that the C++ side can fetch it by name. One unknown
    // type or property would keep the whole Item from being created.
    auto root = create(R"(
        Item {
            property var fbo: TFboView { nodeUid: 0; fboId: "_output_" }
            property var a: TGLImageView {}
            property var b: TGLImageView {}
            property var mat: TSMatView {}
            property var cursorArea: ZnCursorShapeArea {}
            property var menu: TPopupMenu { selections: ["Normal", "", "Multiply"]; checkedItem: "Multiply" }
            property var nodeRoot: TNodeRoot {}
            property var imageList: TImpImageList {}
            function brush() { cursorArea.setBrushCursor(20); cursorArea.setBrushCursor(20, 0.5, "red") }
        })");
    ASSERT_TRUE(root);
    const uint a = root->property("a").value<QObject*>()->property("uid").toUInt();
    const uint b = root->property("b").value<QObject*>()->property("uid").toUInt();
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b) << "each view has its own uid";
    EXPECT_EQ(root->property("fbo").value<QObject*>()->property("fboId").toString(), "_output_");
    EXPECT_EQ(root->property("menu").value<QObject*>()->property("checkedItem").toString(), "Multiply");
    // The QML name TNodeRoot stands for the C++ class TNodeRootWithAdjust; the cast gives null for
    // an unrelated class.
    EXPECT_TRUE(qobject_cast<TNodeRootWithAdjust*>(root->property("nodeRoot").value<QObject*>()));
    EXPECT_TRUE(qobject_cast<TImpImageList*>(root->property("imageList").value<QObject*>()));
    EXPECT_TRUE(QMetaObject::invokeMethod(root.get(), "brush"));
}

TEST_F(TControlsPlugin, RegistersTheRootAndImageListNodeClasses)
{
    // Only the import matters here: the Item is dropped at once, but the factory must not be asked
    // before the plug-in has been loaded.
    ASSERT_TRUE(create("Item {}"));
    ASSERT_TRUE(TNodeFactory::isRegistered("TNodeRoot"));
    ASSERT_TRUE(TNodeFactory::isRegistered("TImpImageList"));
    EXPECT_EQ(TNodeFactory::panelUrl("TNodeRoot"), QUrl("qrc:///TControls/NRootNodeGUI.qml"));
    // The image list is registered without a panel, which the factory reports as an empty URL.
    EXPECT_TRUE(TNodeFactory::panelUrl("TImpImageList").isEmpty());

    const TNodeInfo root = TNodeFactory::info("TNodeRoot");
    EXPECT_EQ(root.text, "Root Mode");
    EXPECT_EQ(root.category, "Hidden");
    EXPECT_TRUE(root.icon.isEmpty());
    EXPECT_EQ(root.desc, "Root Node");
    EXPECT_TRUE(root.preferredClasses.isEmpty() && root.reservedClasses.isEmpty() && root.excludeChildren.isEmpty());
    const TNodeInfo list = TNodeFactory::info("TImpImageList");
    EXPECT_EQ(list.text, "Image List");
    EXPECT_EQ(list.category, "Hidden");
    EXPECT_EQ(list.desc, "Image List");

    // The core creates nodes and workers through the plug-in's factories.
    std::unique_ptr<TNode> node(TNodeFactory::create("TNodeRoot", nullptr, 5));
    // Created without a parent, so the unique_ptr is the owner.
    EXPECT_TRUE(qobject_cast<TNodeRootWithAdjust*>(node.get()));
    std::unique_ptr<TNode> imageList(TNodeFactory::create("TImpImageList", nullptr, 6));
    EXPECT_TRUE(qobject_cast<TImpImageList*>(imageList.get()));
    std::unique_ptr<TNodeWorker> worker(TNodeFactory::createWorker("TNodeRoot", 3, 4));
    // Compares the exact class name, where a cast would also accept a subclass. The QByteArray
    // makes it a comparison of text, not of two char pointers.
    EXPECT_EQ(worker->metaObject()->className(), QByteArray("TNodeRootWithAdjustWorker"));
    std::unique_ptr<TNodeWorker> listWorker(TNodeFactory::createWorker("TImpImageList", 3, 4));
    EXPECT_EQ(listWorker->metaObject()->className(), QByteArray("TImpImageListWorker"));
}

TEST_F(TControlsPlugin, EveryQmlComponentOfTheModuleIsAType)
{
    // The type lookup below needs the import to have happened first.
    ASSERT_TRUE(create("Item {}"));
    for (const QString& file : QDir(":/TControls").entryList({"*.qml"}, QDir::Files)) {
        // QML type names start with a capital letter, so a file in lower case cannot be a type.
        if (!file.at(0).isUpper())
            continue;
        // chopped(4) cuts ".qml", so NRootNodeGUI.qml is looked up as NRootNodeGUI; -1 means that
        // no such type is known in version 1.0.
        EXPECT_NE(qmlTypeId("TControls", 1, 0, file.chopped(4).toUtf8().constData()), -1) << file.toStdString();
    }
}

} // namespace
