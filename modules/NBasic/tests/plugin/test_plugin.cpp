// The basic node library loaded by an import, as the QML engine loads it:
// its registry entries (spelled as stored menus show them), the node
// factories and the icon the overlay layers share.
#include "PluginImport.h"
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"
#include "TTreeNode.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The classes the factory loop below walks through, the same three as in the table of registry
// entries.
const char* const kClasses[] = {"NBrightnessContrast", "NBlurSimple", "NDrawShape"};

} // namespace

// Runs from the unimported state to the imported one, so the steps depend on their order: the
// absence check, the import, then the registry, the embedded files and the factories that the
// import brings in.
TEST(NBasicPlugin, ImportRegistersTheThreeClassesWithTheirOwnEntriesOnly)
{
    // Has to come before the import, because embedded files stay registered once the plug-in has
    // loaded.
    EXPECT_FALSE(QFile::exists(":/NBasic/basic.png")) << "the icon resolves only once the module is imported";

    zvtest::PluginImport plugin(NBASIC_QML_DIR);
    // Setting contrast in the QML text shows that the type is usable as well as known: the value
    // must arrive in the created object.
    std::unique_ptr<QObject> imported = plugin.create("import NBasic 1.0\nNBrightnessContrast { contrast: 0.5 }");
    ASSERT_NE(imported, nullptr) << plugin.error();
    EXPECT_FLOAT_EQ(imported->property("contrast").toFloat(), 0.5f);

    const struct
    {
        const char* className;
        const char* text;
        const char* desc;
    } rows[] = {{"NBrightnessContrast", "Brigtness Contrast", "Brigtness Contrast bla"},
                {"NBlurSimple", "Blur", "Blur"},
                {"NDrawShape", "Draw shape", "test draw shape"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        const QVariantMap info = TEFactory::info(row.className);
        // Compares the whole map, so an additional or missing key fails as well as a wrong value.
        EXPECT_EQ(info, (QVariantMap{{"text", row.text},
                                     {"desc", row.desc},
                                     {"qml", QString("qrc:/NBasic/%1GUI.qml").arg(row.className)},
                                     {"icon", "qrc:/NBasic/basic.png"}}));
        EXPECT_TRUE(QFile::exists(QString(":/NBasic/%1GUI.qml").arg(row.className)));
    }
    const QImage icon(":/NBasic/basic.png");
    EXPECT_EQ(icon.size(), QSize(30, 30));
    EXPECT_TRUE(icon.hasAlphaChannel());
    // The corner lies about 21 pixels from the centre, beyond the ring; (15, 15) is inside the
    // dot.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "a transparent ground";
    EXPECT_GT(qAlpha(icon.pixel(15, 15)), 200) << "the emblem";

    // Two possible parents for the factory: a plain TEBase, which must leave the new node without
    // a parent, and a TTreeNode, which must become its parent.
    TEBase notATree;
    TTreeNode tree;
    for (const char* className : kClasses) {
        SCOPED_TRACE(className);
        // With no parent to delete it, the node is held by a smart pointer here; the one made for
        // the tree belongs to its parent.
        std::unique_ptr<TEBase> loose(TEFactory::create(className, &notATree));
        ASSERT_NE(loose, nullptr);
        EXPECT_EQ(loose->parent(), nullptr);
        EXPECT_EQ(loose->className(), className);
        EXPECT_TRUE(TEFactory::create(className, &tree)->parent() == &tree);
        // Two different numbers, so that swapping the uid and the flags would show.
        std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker(className, 7u, 9u));
        ASSERT_NE(worker, nullptr);
        EXPECT_EQ(worker->objectUid(), 7u);
        EXPECT_EQ(worker->flags(), 9u);
    }
}
