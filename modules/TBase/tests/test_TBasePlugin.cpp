#include "TEFactory.h"
#include "TENodeEmpty.h"
#include "TEffect.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The object a QML snippet importing TBase gives for `expression`.
QObject* evaluate(QQmlEngine& engine, const QByteArray& expression)
{
    engine.addImportPath(QStringLiteral(ZV_QML_IMPORT_DIR));
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.2\nimport TBase 1.0\nQtObject { property QtObject value: " + expression + " }",
                      QUrl());
    std::unique_ptr<QObject> holder(component.create());
    if (!holder) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    return holder->property("value").value<QObject*>();
}

// Importing TBase once registers the folder node with the core.
void importTBase()
{
    static QQmlEngine engine;
    evaluate(engine, "null");
}

TEST(TBasePlugin, EachEngineGetsItsOwnSingletons)
{
    for (const QByteArray singleton : {"TUtils", "TNodeClassInfo", "TNetworkUtils"}) {
        SCOPED_TRACE(singleton.toStdString());
        QQmlEngine first;
        QQmlEngine second;
        QObject* a = evaluate(first, singleton);
        QObject* b = evaluate(second, singleton);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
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
    std::unique_ptr<TEBase> orphan(TEFactory::create("TENodeEmpty", &effect));
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->parent(), nullptr);

    TEBase* child = TEFactory::create("TENodeEmpty", folder.get());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), folder.get());
}

} // namespace
