// The older node framework's registration side: the parameter rules of
// TImproc, TNode's defaults and enums, the root and image-list nodes, the
// node registry, its descriptor and the class-info singleton with its
// fallback to the new registry.
#include "TEBase.h"
#include "TEFactory.h"
#include "TImpImageList.h"
#include "TImpImageListWorker.h"
#include "TNode.h"
#include "TNodeClassInfo.h"
#include "TNodeFactory.h"
#include "TNodeInfo.h"
#include "TNodeRootWithAdjust.h"
#include "TNodeRootWithAdjustWorker.h"
#include "TUid.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QQmlEngine>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Both globals are written by createRoot on each call, so a test can check which parent and id the
// factory passed on to the creator function. They are shared by the whole process and never reset,
// so read them right after the create call under test.
TImproc* g_lastParent = nullptr;
unsigned g_lastId = 0;

TNode* createRoot(TImproc* parent, unsigned id)
{
    g_lastParent = parent;
    g_lastId = id;
    return new TNodeRootWithAdjust(parent, id);
}

TNodeWorker* createRootWorker(unsigned a, unsigned b)
{
    return new TNodeRootWithAdjustWorker(a, b);
}

// Unlike createRoot, this records nothing: g_lastParent and g_lastId keep what the last root
// creation left there.
TNode* createImageList(TImproc* parent, unsigned id)
{
    return new TImpImageList(parent, id);
}

TNodeWorker* createImageListWorker(unsigned a, unsigned b)
{
    return new TImpImageListWorker(a, b);
}

// Derives the icon and the description from the text: info("Disc", "Flare") gives the icon
// qrc:/icons/Disc.png and the description "Disc desc", which the class-info test spells out again.
// The reserved classes stay empty; exclude goes into the last field.
TNodeInfo info(const QString& text, const QString& category, const QStringList& preferred = {},
               const QStringList& exclude = {})
{
    return TNodeInfo(text, category, QUrl("qrc:/icons/" + text + ".png"), text + " desc", preferred, {}, exclude);
}

// A node class whose base finalizes before it does.
class DerivedRoot : public TNodeRootWithAdjust
{
public:
    // The base constructor has run by now and has already named the object "TNodeRoot". This later
    // call must replace that name both in className() and in the "className" parameter.
    DerivedRoot() { finalizeTNodeClass("DerivedRoot"); }
};

} // namespace

// The steps share one node and build on each other: an accepted write is the value the next write
// is compared with, and takePendingParams() empties the list of changes, so moving a step changes
// what later ones see.
TEST(TImproc, SetParamValueFollowsTheFrameworksChangeRules)
{
    TImproc node;
    node.defineParam<QPointF>("p", QPointF(0.5, 0.5), true);
    node.defineParam<float>("f", 0.5f, true);
    node.defineParam<double>("d", 0.5, true);
    node.takePendingParams(); // definitions hand nothing over
    EXPECT_TRUE(node.takePendingParams().isEmpty());

    // The limit for a point lies between 1e-12 and 2e-12. The first write moves x and the second
    // y, so a comparison that looked at x alone would miss the second change.
    EXPECT_FALSE(node.setParamValue<QPointF>("p", QPointF(0.5 + 1e-12, 0.5)));
    EXPECT_TRUE(node.setParamValue<QPointF>("p", QPointF(0.5, 0.5 + 2e-12)));
    // Floats near 0.5 lie about 6e-8 apart, so 0.5f + 5e-7f really is another number. It is
    // refused by a tolerance, not because rounding made the two equal.
    EXPECT_FALSE(node.setParamValue("f", 0.5f + 5e-7f));
    EXPECT_TRUE(node.setParamValue("f", 0.5f + 2e-6f));
    // Doubles get no such tolerance: they lie about 1.1e-16 apart near 0.5, so 1e-15 is some nine
    // steps away and already counts as a change.
    EXPECT_FALSE(node.setParamValue("d", 0.5));
    EXPECT_TRUE(node.setParamValue("d", 0.5 + 1e-15));
    // A QVariantMap sorts its keys, hence d, f, p although the writes came in the order p, f, d.
    EXPECT_EQ(node.takePendingParams().keys(), (QStringList{"d", "f", "p"}));

    // A missing name set to its zero value: false, but an empty entry stays.
    EXPECT_FALSE(node.setParamValue<int>("missing", 0));
    EXPECT_TRUE(node.params().contains("missing"));
    // The entry holds an invalid QVariant and not an int 0, so contains() alone does not tell
    // whether a parameter has a value.
    EXPECT_FALSE(node.params()["missing"].isValid());
    EXPECT_TRUE(node.takePendingParams().isEmpty());
    EXPECT_TRUE(node.setParamValue<QString>("name", "x"));
    EXPECT_EQ(node.takePendingParams(), (QVariantMap{{"name", "x"}}));

    // Reading never inserts; a float overwritten through double reads as float.
    EXPECT_EQ(node.paramValue<int>("absent"), 0);
    EXPECT_FALSE(node.params().contains("absent"));
    // The literal is a double while "f" was defined as float. 0.25 is exact in both types, so the
    // equality check below does not depend on rounding.
    node.setParamValue("f", 0.25);
    EXPECT_EQ(node.paramValue<float>("f"), 0.25f);
    node.defineParam<int>("f", 3, true); // a second definition wins, type included
    EXPECT_EQ(node.params()["f"].userType(), int(QMetaType::Int));
}

TEST(TNode, DefinesTheCommonParametersAndRegistersItsEnums)
{
    TNode node;
    const QVariantMap p = node.params();
    EXPECT_EQ(p["active"], true);
    EXPECT_EQ(p["opacity"], 1.f);
    // The type name is compared because a mode stored as a plain int would read "int" here, even
    // with the right number.
    EXPECT_STREQ(p["blendMode"].typeName(), "TNode::BlendMode");
    EXPECT_STREQ(p["selType"].typeName(), "TNode::SelType");
    EXPECT_EQ(p["translate"], QPointF(0, 0));
    EXPECT_EQ(p["selInvert"], true);
    EXPECT_EQ(p["selPosition"], QPointF(0.5, 0.5));
    EXPECT_EQ(node.className(), QString());

    for (const char* name : {"TNode::BlendMode", "TNode::SelType", "TImproc::InputType", "TImproc::ProcMode",
                             "TTreeNodeLayer::BlendMode"})
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
    EXPECT_TRUE(node.setParamValue<TNode::BlendMode>("blendMode", TNode::LinearDodge));
    // Pins LinearDodge to the number 10, so a mode inserted before it in the enum shows up here.
    EXPECT_EQ(node.paramValue<int>("blendMode"), 10);
    EXPECT_NE(node.uid(), 0u);
    EXPECT_EQ(TNode(nullptr, 42).uid(), 42u);
}

TEST(TNode, RootAndImageListNodesAndTheirWorkers)
{
    TNodeRootWithAdjust root;
    EXPECT_EQ(root.className(), "TNodeRoot");
    EXPECT_EQ(root.params()["className"], "TNodeRoot");
    for (const char* key : {"imageUrl", "inputTranslate", "inputRotate", "inputScale", "brightness", "contrast"})
        EXPECT_TRUE(root.params().contains(key)) << key;
    EXPECT_EQ(root.paramValue<float>("inputScale"), 1.f);
    // The caller owns what createImproc() returns, so the unique_ptr deletes it. The pointer has
    // the base type; the cast below proves which worker was made.
    std::unique_ptr<TImprocWorker> rootWorker(root.createImproc());
    EXPECT_NE(qobject_cast<TNodeRootWithAdjustWorker*>(rootWorker.get()), nullptr);

    // Declared after root, so it is destroyed before its parent. A QObject parent that went first
    // would delete its child, which must not happen to an object on the stack.
    TImpImageList list(&root, 3);
    EXPECT_EQ(list.className(), "TImpImageList");
    EXPECT_EQ(list.parent(), &root);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(list.params().contains("imageUrl"));
    std::unique_ptr<TImprocWorker> listWorker(list.createImproc());
    EXPECT_NE(qobject_cast<TImpImageListWorker*>(listWorker.get()), nullptr);

    // The worker's parent is its QObject parent when that is a worker.
    TImpImageListWorker child(0, 0);
    child.setParent(listWorker.get());
    EXPECT_EQ(child.parent(), listWorker.get());
    child.setParent(nullptr);

    DerivedRoot derived;
    EXPECT_EQ(derived.className(), "DerivedRoot");
    EXPECT_EQ(derived.params()["className"], "DerivedRoot");
}

// The root node as the image server holds it: made in C++ under an object
// of QML's. Script code that read its output lets go of a replaced one once
// the event loop has turned: nothing but the test holds its pixels then.
TEST(TNode, ScriptCopiesOfAReplacedOutputLetGoOfItsPixels)
{
    // Declared first so that it outlives server, and with it root, which server deletes as its
    // child.
    QQmlEngine engine;
    QObject server;
    QQmlEngine::setContextForObject(&server, engine.rootContext());
    auto* root = new TNodeRootWithAdjust;
    root->setParent(&server);
    // Keeps the script engine's garbage collector from deleting root, which belongs to server.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty("root", engine.newQObject(root));

    const cv::Mat first(8, 8, CV_16UC3, cv::Scalar::all(1));
    root->setOutput(TSMat(first, TUid().uid()));
    // The trailing 0 makes the script's result a number. Without it, "read" would hold the image
    // itself until the end of the test and keep its pixels referenced. The array makes two copies
    // that the next assignment drops; the last copy stays in "seen".
    const QJSValue read = engine.evaluate("var seen = [root.output, root.output]; seen = root.output; 0");
    ASSERT_FALSE(read.isError()) << read.toString().toStdString();
    root->setOutput(TSMat(cv::Mat(8, 8, CV_16UC3, cv::Scalar::all(2)), TUid().uid()));
    engine.evaluate("seen = null");
    // No event loop runs in this test, so the calls queued for the engine are delivered by hand,
    // and only those.
    QCoreApplication::sendPostedEvents(&engine, QEvent::MetaCall);
    // Each cv::Mat sharing the buffer adds one to this count, so 1 means that "first" is the only
    // one left.
    EXPECT_EQ(first.u->refcount, 1) << "no one but the test holds the first output's pixels";
}

TEST(TNodeInfo, KeepsTheSevenFieldsInOrder)
{
    // The strings and lists all differ, so swapping two fields of the same type fails: the three
    // lists hold p, r and e entries.
    const TNodeInfo record("text", "category", QUrl("qrc:/icon.png"), "desc", {"p1", "p2"}, {"r"}, {"e1", "e2"});
    EXPECT_EQ(record.text, "text");
    EXPECT_EQ(record.category, "category");
    EXPECT_EQ(record.icon, QUrl("qrc:/icon.png"));
    EXPECT_EQ(record.desc, "desc");
    EXPECT_EQ(record.preferredClasses, (QStringList{"p1", "p2"}));
    EXPECT_EQ(record.reservedClasses, QStringList{"r"});
    EXPECT_EQ(record.excludeChildren, (QStringList{"e1", "e2"}));

    const TNodeInfo empty(QString(), QString(), QUrl(), QString(), {}, {}, {});
    EXPECT_TRUE(empty.text.isEmpty() && empty.category.isEmpty() && empty.icon.isEmpty() && empty.desc.isEmpty());
    EXPECT_TRUE(empty.preferredClasses.isEmpty() && empty.reservedClasses.isEmpty() && empty.excludeChildren.isEmpty());
}

TEST(TNodeFactory, CreatesNodesAndWorkersByName)
{
    // The registry is reached through static functions and nothing here unregisters a class, so
    // these entries remain for tests that run later in the same process.
    TNodeFactory::registerNodeClass("TNodeRoot", createRoot, createRootWorker, QUrl("qrc:///TControls/NRootNodeGUI.qml"),
                                    TNodeInfo("Root Mode", "Hidden", QUrl(), "Root Node", {}, {}, {}));
    TNodeFactory::registerNodeClass("TImpImageList", createImageList, createImageListWorker, QUrl(QString()),
                                    TNodeInfo("Image List", "Hidden", QUrl(), "Image List", {}, {}, {}));

    TImproc parent;
    std::unique_ptr<TNode> node(TNodeFactory::create("TNodeRoot", &parent, 5));
    ASSERT_NE(qobject_cast<TNodeRootWithAdjust*>(node.get()), nullptr);
    EXPECT_EQ(g_lastParent, &parent);
    EXPECT_EQ(g_lastId, 5u);
    // Takes the node from its parent, leaving the unique_ptr as its one owner.
    node->setParent(nullptr);

    std::unique_ptr<TNodeWorker> worker(TNodeFactory::createWorker("TImpImageList", 2, 9));
    ASSERT_NE(qobject_cast<TImpImageListWorker*>(worker.get()), nullptr);
    EXPECT_EQ(worker->a(), 2u);
    EXPECT_EQ(worker->b(), 9u);

    EXPECT_EQ(TNodeFactory::create("NoSuchNode"), nullptr);
    EXPECT_EQ(TNodeFactory::createWorker("NoSuchNode", 0, 0), nullptr);
    EXPECT_EQ(TNodeFactory::panelUrl("TNodeRoot"), QUrl("qrc:///TControls/NRootNodeGUI.qml"));
    EXPECT_EQ(TNodeFactory::info("TImpImageList").text, "Image List");

    // A second registration replaces the first and keeps its place.
    const int place = TNodeFactory::classNames().indexOf("TNodeRoot");
    TNodeFactory::registerNodeClass("TNodeRoot", createRoot, createRootWorker, QUrl("qrc:/other.qml"),
                                    TNodeInfo("Root Mode", "Hidden", QUrl(), "Root Node", {}, {}, {}));
    // Compared with the place noted before, not with a fixed index, since other classes may have
    // been registered earlier.
    EXPECT_EQ(TNodeFactory::classNames().indexOf("TNodeRoot"), place);
    EXPECT_EQ(TNodeFactory::classNames().count("TNodeRoot"), 1);
    EXPECT_EQ(TNodeFactory::panelUrl("TNodeRoot"), QUrl("qrc:/other.qml"));
}

// No node is created here, so the older registry's entries can share the root's creator functions;
// only their names, panels and infos matter. The Ci prefix keeps them apart from the real classes.
TEST(TNodeClassInfo, AnswersFromBothRegistries)
{
    // A group that offers two elements first and excludes groups and one
    // element; elements exclude everything but the plain disc.
    TNodeFactory::registerNodeClass("CiGroup", createRoot, createRootWorker, QUrl("qrc:/CiGroupGUI.qml"),
                                    info("Group", "Flare", {"CiDisc", "CiRing"}, {"CiGroup", "CiStreak"}));
    TNodeFactory::registerNodeClass("CiDisc", createRoot, createRootWorker, QUrl("qrc:/CiDiscGUI.qml"),
                                    info("Disc", "Flare", {}, {"CiGroup", "CiRing", "CiStreak"}));
    TNodeFactory::registerNodeClass("CiRing", createRoot, createRootWorker, QUrl(), info("Ring", "Flare"));
    // The one Ci class in "Developer", so excluding it empties that category.
    TNodeFactory::registerNodeClass("CiStreak", createRoot, createRootWorker, QUrl(), info("Streak", "Developer"));
    TNodeFactory::registerNodeClass("CiHidden", createRoot, createRootWorker, QUrl(), info("Hidden", "Hidden"));
    TEFactory::registerClass("CiLayer", nullptr, nullptr,
                             {{"text", "Folder"}, {"qml", "qrc:/TBase/TENodeEmptyGUI.qml"}, {"desc", "Folder Node"},
                              {"icon", "qrc:/TBase/icons/arrow-up-down-s.png"}},
                             true);

    TNodeClassInfo classInfo;
    EXPECT_EQ(classInfo.guiQML("CiGroup"), QUrl("qrc:/CiGroupGUI.qml"));
    EXPECT_EQ(classInfo.text("CiDisc"), "Disc");
    EXPECT_EQ(classInfo.desc("CiDisc"), "Disc desc");
    EXPECT_EQ(classInfo.icon("CiDisc"), QUrl("qrc:/icons/Disc.png"));
    EXPECT_EQ(classInfo.preferredClasses("CiGroup"), (QStringList{"CiDisc", "CiRing"}));

    // Lists for a parent class: Hidden and excluded classes are not offered.
    const QStringList categories = classInfo.categoryList("CiGroup");
    EXPECT_TRUE(categories.contains("Flare"));
    EXPECT_FALSE(categories.contains("Developer")); // its only class is excluded
    EXPECT_FALSE(categories.contains("Hidden"));
    // "Flare" holds CiGroup, CiDisc and CiRing; CiGroup excludes itself and CiStreak, which leaves
    // two. The list is compared exactly, so another "Flare" class registered in this process would
    // break the check.
    EXPECT_EQ(classInfo.categoryClasses("CiGroup", "Flare"), (QStringList{"CiDisc", "CiRing"}));
    // CiDisc does not exclude itself, so it is still offered below a CiDisc, while CiGroup and
    // CiRing drop out.
    EXPECT_EQ(classInfo.categoryClasses("CiDisc", "Flare"), QStringList{"CiDisc"});
    EXPECT_EQ(classInfo.categoryClasses("CiDisc", "Developer"), QStringList());
    EXPECT_TRUE(classInfo.categoryList("").contains("Developer")); // no parent class: nothing excluded

    // Classes of the new registry are answered from their info map.
    EXPECT_EQ(classInfo.guiQML("CiLayer"), QUrl("qrc:/TBase/TENodeEmptyGUI.qml"));
    EXPECT_EQ(classInfo.text("CiLayer"), "Folder");
    EXPECT_EQ(classInfo.desc("CiLayer"), "Folder Node");
    EXPECT_EQ(classInfo.icon("CiLayer"), QUrl("qrc:/TBase/icons/arrow-up-down-s.png"));

    // Unknown classes: empty answers.
    EXPECT_TRUE(classInfo.guiQML("NoSuchClass").isEmpty());
    EXPECT_TRUE(classInfo.text("NoSuchClass").isEmpty());
    EXPECT_TRUE(classInfo.icon("NoSuchClass").isEmpty());
    EXPECT_TRUE(classInfo.preferredClasses("NoSuchClass").isEmpty());
}
