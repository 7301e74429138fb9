// The layer tree's nodes: tree operations and their signals, presets of a
// subtree, enabled/active, the layer parameters of both constructions and the
// folder node's factories.
#include "TEFactory.h"
#include "TENodeEmpty.h"
#include "TENodeEmptyWorker.h"
#include "TJson.h"
#include "TTreeNode.h"
#include "TTreeNodeLayer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEBase* createPlainEffect(TEBase* parent)
{
    return new TEBase(parent);
}

// A layer of the overlay kind: named construction with one own parameter.
class NamedLayer : public TTreeNodeLayer
{
public:
    explicit NamedLayer(TTreeNode* parent = nullptr)
        : TTreeNodeLayer(QStringLiteral("TestNamedLayer"), ver(2, 0), parent)
    {
        defineParam<float>(QStringLiteral("amount"), 0.25f, true);
    }
};

TEBase* createNamedLayer(TEBase* parent)
{
    return new NamedLayer(qobject_cast<TTreeNode*>(parent));
}

// A layer class that keeps its blend mode as an int.
class IntBlendLayer : public TTreeNodeLayer
{
public:
    IntBlendLayer()
    {
        defineParam<int>(QStringLiteral("blendMode"), 10, true);
        finalizeConstructor(QStringLiteral("TestIntBlendLayer"), ver(1, 0));
    }
};

class TreeNodeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TEFactory::registerClass("TENodeEmpty", createTENodeEmpty, createTENodeEmptyWorker, {}, true);
        TEFactory::registerClass("TestNamedLayer", createNamedLayer, createTENodeEmptyWorker, {}, true);
        TEFactory::registerClass("TestPlainEffect", createPlainEffect, createTENodeEmptyWorker, {}, false);
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Names of the nodes' classes, in order.
    static QStringList classes(const TTreeNode& node)
    {
        QStringList names;
        for (const TTreeNode* child : node.childNodes())
            names << child->className();
        return names;
    }

    TTreeNode root;
};

} // namespace

TEST_F(TreeNodeTest, InsertChildCreatesByNameAndClampsThePosition)
{
    QSignalSpy about(&root, &TTreeNode::childrenAboutToBeInserted);
    QSignalSpy inserted(&root, &TTreeNode::childrenInserted);
    QSignalSpy changed(&root, &TTreeNode::childrenChanged);

    TTreeNode* folder = root.insertChild(0, "TENodeEmpty");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->className(), "TENodeEmpty");
    EXPECT_EQ(folder->parentNode(), &root);
    EXPECT_EQ(folder->QObject::parent(), &root);

    // (asked position, position reached) with the children so far: folder.
    const struct {
        int asked;
        int expected;
    } cases[] = {{-5, 0}, {99, 2}, {1, 1}};
    for (const auto& c : cases) {
        TTreeNode* node = root.insertChild(c.asked, "TestNamedLayer");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->positionWithSibling(), c.expected) << "asked " << c.asked;
        EXPECT_EQ(root.child(c.expected), node);
        EXPECT_EQ(inserted.last(), (QVariantList{c.expected, c.expected}));
    }
    EXPECT_EQ(root.childCount(), 4);
    EXPECT_EQ(about.count(), 4);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(root.child(-1), nullptr);
    EXPECT_EQ(root.child(4), nullptr);
    EXPECT_EQ(root.positionWithSibling(), -1);
    EXPECT_EQ(root.parentNode(), nullptr);
}

TEST_F(TreeNodeTest, InsertChildRefusesUnknownAndNonNodeClasses)
{
    QSignalSpy changed(&root, &TTreeNode::childrenChanged);
    EXPECT_EQ(root.insertChild(0, "NoSuchClass"), nullptr);
    EXPECT_EQ(root.insertChild(0, "TestPlainEffect"), nullptr);
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(root.children().isEmpty()); // the refused effect object is gone
}

TEST_F(TreeNodeTest, RemoveAndClearTakeNodesOutAtOnceAndDeleteThemLater)
{
    for (int i = 0; i < 4; ++i)
        root.insertChild(i, "TENodeEmpty");
    QPointer<TTreeNode> second = root.child(1);
    QPointer<TTreeNode> third = root.child(2);
    QSignalSpy removed(&root, &TTreeNode::childrenRemoved);
    QSignalSpy thirdMoved(third.data(), &TTreeNode::positionWithSiblingChanged);
    QSignalSpy secondParent(second.data(), &TTreeNode::parentChanged);

    root.removeChild(7);
    root.removeChild(-1);
    EXPECT_EQ(removed.count(), 0);

    root.removeChild(1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.last(), (QVariantList{1, 1}));
    EXPECT_EQ(root.childCount(), 3);
    EXPECT_EQ(root.child(1), third.data());
    EXPECT_EQ(third->positionWithSibling(), 1);
    EXPECT_GE(thirdMoved.count(), 1);
    ASSERT_FALSE(second.isNull()); // still alive until the event loop runs
    EXPECT_EQ(second->parentNode(), nullptr);
    EXPECT_EQ(secondParent.count(), 1);
    flushDeletes();
    EXPECT_TRUE(second.isNull());

    root.clearChildren();
    EXPECT_EQ(removed.last(), (QVariantList{0, 2}));
    EXPECT_EQ(root.childCount(), 0);
    flushDeletes();
    EXPECT_TRUE(third.isNull());
    root.clearChildren(); // nothing left: no signal
    EXPECT_EQ(removed.count(), 2);
}

TEST_F(TreeNodeTest, PresetOfASubtreeRoundTripsThroughInsertPresetChild)
{
    auto* top = static_cast<TTreeNodeLayer*>(root.insertChild(0, "TENodeEmpty"));
    top->setOpacity(0.5f);
    top->setEnabled(false);
    top->setText("Group");
    auto* inner = static_cast<TTreeNodeLayer*>(top->insertChild(0, "TestNamedLayer"));
    inner->setTranslate(QPointF(0.25, -0.5));
    inner->setParamValue<float>("amount", 0.75f);
    top->insertChild(1, "TENodeEmpty")->insertChild(0, "TENodeEmpty");

    const QVariantMap preset = top->getPreset();
    EXPECT_EQ(preset["className"], "TENodeEmpty");
    EXPECT_EQ(preset["version"], TEBase::ver(1, 0));
    EXPECT_EQ(preset["_children_"].toList().size(), 2);
    EXPECT_EQ(preset["_children_"].toList()[1].toMap()["_children_"].toList()[0].toMap()["_children_"],
              QVariantList());

    // Straight, and through the stored JSON text as presets travel.
    for (const QVariantMap& given : {preset, TJson::stringToQMap(TJson::qmapToString(preset))}) {
        TTreeNode other;
        TTreeNode* copy = other.insertPresetChild(0, given);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getPreset(), preset);
        EXPECT_FALSE(copy->enabled());
        EXPECT_EQ(classes(*copy), (QStringList{"TestNamedLayer", "TENodeEmpty"}));
        EXPECT_EQ(copy->child(0)->paramValue<QPointF>("translate"), QPointF(0.25, -0.5));
        EXPECT_EQ(copy->child(1)->child(0)->parentNode(), copy->child(1));
    }
}

TEST_F(TreeNodeTest, InsertPresetChildFillsDefaultsAndSkipsWhatItCannotMake)
{
    // A stored folder record carries only some keys; a child of an unknown
    // class is left out, the rest of the tree is built.
    const QVariantMap preset{{"className", "TENodeEmpty"},
                             {"text", "Folder"},
                             {"active", true},
                             {"_children_", QVariantList{QVariantMap{{"className", "NoSuchLayer"}},
                                                         QVariantMap{{"className", "TENodeEmpty"}}}}};
    TTreeNode* folder = root.insertPresetChild(5, preset);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->positionWithSibling(), 0);
    EXPECT_EQ(folder->paramValue<QString>("text"), "Folder");
    EXPECT_EQ(folder->paramValue<float>("opacity"), 1.f);
    EXPECT_EQ(folder->paramValue<QPointF>("selPosition"), QPointF(0.5, 0.5));
    EXPECT_EQ(classes(*folder), QStringList{"TENodeEmpty"});

    EXPECT_EQ(root.insertPresetChild(0, QVariantMap()), nullptr); // nothing copied yet
    EXPECT_EQ(root.insertPresetChild(0, {{"className", "TestPlainEffect"}}), nullptr);
    EXPECT_EQ(root.childCount(), 1);
}

TEST_F(TreeNodeTest, EnabledIsTheStoredActiveFlag)
{
    TTreeNode* node = root.insertChild(0, "TENodeEmpty");
    QSignalSpy enabled(node, &TTreeNode::enabledChanged);
    QSignalSpy serial(node, &TTreeNode::serialInputChanged);
    EXPECT_TRUE(node->enabled());
    EXPECT_TRUE(node->serialInput());

    node->setEnabled(false);
    EXPECT_EQ(node->params()["active"], false);
    node->setEnabled(false);
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_EQ(enabled.last(), QVariantList{false});

    node->setParamValue<bool>("active", true); // the parameter itself
    EXPECT_TRUE(node->enabled());
    EXPECT_EQ(enabled.count(), 2);

    node->setSerialInput(false);
    EXPECT_EQ(node->params()["serialInput"], false);
    EXPECT_EQ(serial.count(), 1);

    // A preset that switches the node off announces it too.
    TTreeNode* fromPreset = root.insertPresetChild(1, {{"className", "TENodeEmpty"}, {"active", false}});
    EXPECT_FALSE(fromPreset->enabled());

    // A plain node before any finalizeConstructor still announces.
    TTreeNode plain;
    QSignalSpy plainEnabled(&plain, &TTreeNode::enabledChanged);
    plain.setEnabled(false);
    EXPECT_FALSE(plain.enabled());
    EXPECT_EQ(plainEnabled.count(), 1);
}

TEST_F(TreeNodeTest, LayerParametersHaveTheirDefaultsInBothConstructions)
{
    const QVariantMap expected{{"active", true},
                               {"opacity", 1.f},
                               {"blendMode", QVariant::fromValue(TTreeNodeLayer::Normal)},
                               {"translate", QPointF(0, 0)},
                               {"scale", 1.f},
                               {"rotate", 0.f},
                               {"serialInput", true},
                               {"inputType", 1},
                               {"text", QString()},
                               {"selType", 0},
                               {"selValueCOLOR", 0.2f},
                               {"selRangeCOLOR", 0.4f},
                               {"selValueLUM", 0.2f},
                               {"selRangeLUM", 0.4f},
                               {"selPosition", QPointF(0.5, 0.5)},
                               {"selSize", 0.33f},
                               {"selTransition", 0.f},
                               {"selAspect", 0.f},
                               {"selRotate", 0.f},
                               {"selColorAware", 0.5f},
                               {"selMin", 0.f},
                               {"selInvert", true}};
    TENodeEmpty folder;
    NamedLayer named;
    for (const TTreeNodeLayer* layer : {static_cast<TTreeNodeLayer*>(&folder), static_cast<TTreeNodeLayer*>(&named)}) {
        const QVariantMap params = layer->params();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            EXPECT_EQ(params.value(it.key()), it.value()) << qPrintable(layer->className()) << " " << qPrintable(it.key());
            EXPECT_EQ(params.value(it.key()).userType(), it.value().userType()) << qPrintable(it.key());
            EXPECT_EQ(layer->defaultValue(it.key()), it.value());
        }
    }
    EXPECT_EQ(QVariant::fromValue(TTreeNodeLayer::Normal).typeName(), QByteArray("TTreeNodeLayer::BlendMode"));
    EXPECT_EQ(folder.params().size(), expected.size()); // a folder adds nothing of its own

    EXPECT_EQ(folder.className(), "TENodeEmpty");
    EXPECT_EQ(folder.version(), 10000);
    EXPECT_EQ(TEBase::s_defaultParams["TENodeEmpty"], folder.params());
    EXPECT_EQ(named.className(), "TestNamedLayer");
    EXPECT_EQ(named.version(), 20000);
    EXPECT_EQ(TEBase::s_defaultParams["TestNamedLayer"]["amount"], 0.25f);
    EXPECT_TRUE(named.paramsNotifyEnabled());

    // finalizeConstructor with the name it already has changes nothing.
    named.setParamValue<float>("amount", 0.5f);
    named.finalizeConstructor("TestNamedLayer", TEBase::ver(2, 0));
    EXPECT_EQ(TEBase::s_defaultParams["TestNamedLayer"]["amount"], 0.25f);
}

TEST_F(TreeNodeTest, LayerPropertiesNotifyAndBlendModeReadsAsInt)
{
    TENodeEmpty folder;
    QSignalSpy opacity(&folder, &TTreeNodeLayer::opacityChanged);
    QSignalSpy blend(&folder, &TTreeNodeLayer::blendModeChanged);
    folder.setOpacity(0.4f);
    folder.setOpacity(0.4f);
    EXPECT_EQ(opacity.count(), 1);
    EXPECT_EQ(folder.opacity(), 0.4f);

    folder.setBlendMode(TTreeNodeLayer::Screen);
    EXPECT_EQ(blend.count(), 1);
    EXPECT_EQ(folder.blendMode(), int(TTreeNodeLayer::Screen));
    EXPECT_STREQ(folder.params()["blendMode"].typeName(), "TTreeNodeLayer::BlendMode");

    IntBlendLayer intLayer;
    EXPECT_EQ(intLayer.blendMode(), 10);
    intLayer.setBlendMode(3);
    EXPECT_EQ(intLayer.blendMode(), 3);
    EXPECT_EQ(intLayer.params()["blendMode"].userType(), int(QMetaType::Int)); // its form is kept
}

TEST_F(TreeNodeTest, FolderFactoriesPassTheirArguments)
{
    TEBase notANode;
    std::unique_ptr<TEBase> orphan(createTENodeEmpty(&notANode));
    ASSERT_NE(qobject_cast<TENodeEmpty*>(orphan.get()), nullptr);
    EXPECT_EQ(orphan->parent(), nullptr);
    std::unique_ptr<TEBase> none(createTENodeEmpty(nullptr));
    EXPECT_EQ(none->parent(), nullptr);

    TEBase* child = createTENodeEmpty(&root);
    EXPECT_EQ(child->parent(), &root);

    std::unique_ptr<TEBaseWorker> worker(createTENodeEmptyWorker("TENodeEmpty", 7, 9));
    ASSERT_NE(qobject_cast<TENodeEmptyWorker*>(worker.get()), nullptr);
    EXPECT_EQ(worker->className(), "TENodeEmpty");
    EXPECT_EQ(worker->objectUid(), 7u);
    EXPECT_EQ(worker->flags(), 9u);
}

TEST_F(TreeNodeTest, QmlSeesChildrenAndParent)
{
    qmlRegisterType<TTreeNode>("TreeNodeTest", 1, 0, "TTreeNode");
    qmlRegisterType<TTreeNodeLayer>("TreeNodeTest", 1, 0, "TTreeNodeLayer");
    root.insertChild(0, "TENodeEmpty");
    root.insertChild(1, "TestNamedLayer");
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("node", &root);
    const auto eval = [&](const char* expression) {
        QQmlExpression e(engine.rootContext(), nullptr, QString::fromLatin1(expression));
        const QVariant value = e.evaluate();
        EXPECT_FALSE(e.hasError()) << qPrintable(e.error().toString());
        return value;
    };
    EXPECT_EQ(eval("node.children.length"), 2);
    EXPECT_EQ(eval("node.childCount"), 2);
    EXPECT_EQ(eval("node.children[1].className"), "TestNamedLayer");
    EXPECT_EQ(eval("node.child(0).parent === node"), true);
    EXPECT_EQ(eval("node.child(5) === null"), true);
    EXPECT_EQ(eval("node.insertChild(2, 'TENodeEmpty').positionWithSibling"), 2);
    EXPECT_EQ(eval("node.parent === null"), true);
    EXPECT_EQ(eval("node.child(0).enabled = false, node.child(0).enabled"), false);
    // Created from script, the node stays the tree's (no garbage collection).
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(root.childCount(), 3);
    EXPECT_NE(root.child(2), nullptr);
}
