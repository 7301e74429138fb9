// The class registry: both registration forms, listing by kind, info maps,
// creation by class name and replacement of a duplicate registration.
#include "LogRecorder.h"
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"

#include <QtGlobal>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Factories that record what they were given.
TEBase* g_lastParent = nullptr;
// Only createWorker writes this and the two numbers below. They keep their values from one test to
// the next, so an assertion on them means something only right after a createWorker call.
QString g_lastWorkerName;
unsigned g_lastA = 0;
unsigned g_lastB = 0;

// Finalizes the object as "FactoryNode" whatever name it was registered under, so className()
// tells which factory ran and not which name was asked for.
TEBase* createNode(TEBase* parent)
{
    g_lastParent = parent;
    auto* node = new TEBase(parent);
    node->finalizeConstructor("FactoryNode", TEBase::ver(1, 0));
    return node;
}

// Differs from createNode in the class name it sets, which is how the replacement test tells the
// two apart.
TEBase* createOtherNode(TEBase* parent)
{
    auto* node = new TEBase(parent);
    node->finalizeConstructor("Replacement", TEBase::ver(1, 0));
    return node;
}

TEBaseWorker* createWorker(const QString& name, unsigned a, unsigned b)
{
    g_lastWorkerName = name;
    g_lastA = a;
    g_lastB = b;
    return new TEBaseWorker(name, a, b);
}

} // namespace

// Nothing here unregisters a class, so the checks use contains() and relative order instead of
// comparing whole lists.
TEST(TEFactory, ListsClassesByKindWithTheirInfo)
{
    const QVariantMap folderInfo{{"text", "Folder"},
                                 {"qml", "qrc:/TBase/TENodeEmptyGUI.qml"},
                                 {"desc", "Folder Node"},
                                 {"icon", "qrc:/TBase/icons/arrow-up-down-s.png"}};
    TEFactory::registerClass("KindNode", createNode, createWorker, folderInfo, true);
    TEFactory::registerClass("KindEffect", createNode, createWorker, {}, false);
    // The form without a kind flag must land in the same list as an explicit false.
    TEFactory::registerClass("KindOldEffect", createNode, createWorker, {});

    const QStringList nodes = TEFactory::classNames(true);
    const QStringList effects = TEFactory::classNames(false);
    EXPECT_TRUE(nodes.contains("KindNode"));
    EXPECT_FALSE(nodes.contains("KindEffect"));
    EXPECT_FALSE(nodes.contains("KindOldEffect"));
    EXPECT_TRUE(effects.contains("KindEffect"));
    EXPECT_TRUE(effects.contains("KindOldEffect"));
    EXPECT_FALSE(effects.contains("KindNode"));
    EXPECT_LT(effects.indexOf("KindEffect"), effects.indexOf("KindOldEffect"));

    EXPECT_EQ(TEFactory::info("KindNode"), folderInfo);
    EXPECT_TRUE(TEFactory::info("KindEffect").isEmpty());
    // An unknown name and a class registered with an empty map both give an empty map; only
    // isRegistered() tells them apart.
    EXPECT_TRUE(TEFactory::info("NeverRegistered").isEmpty());
    EXPECT_TRUE(TEFactory::isRegistered("KindNode"));
    EXPECT_FALSE(TEFactory::isRegistered("NeverRegistered"));
}

TEST(TEFactory, CreatesObjectsAndWorkersByClassName)
{
    TEFactory::registerClass("FactoryNode", createNode, createWorker, {}, true);

    TEBase parent;
    std::unique_ptr<TEBase> node(TEFactory::create("FactoryNode", &parent));
    ASSERT_TRUE(node);
    node->setParent(nullptr); // owned here, not by the parent
    // The factory recorded the pointer during create(), so detaching the node beforehand does not
    // disturb this check.
    EXPECT_EQ(g_lastParent, &parent);
    EXPECT_EQ(node->className(), "FactoryNode");

    // The registered name is handed on as the worker's name. 42 and 7 differ so that swapped
    // arguments would show.
    std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker("FactoryNode", 42u, 7u));
    ASSERT_TRUE(worker);
    EXPECT_EQ(g_lastWorkerName, "FactoryNode");
    EXPECT_EQ(g_lastA, 42u);
    EXPECT_EQ(g_lastB, 7u);
    EXPECT_EQ(worker->className(), "FactoryNode");

    EXPECT_EQ(TEFactory::create("NeverRegistered"), nullptr);
    EXPECT_EQ(TEFactory::createWorker("NeverRegistered", 0, 0), nullptr);
}

TEST(TEFactory, LaterRegistrationReplacesTheEarlierAndWarns)
{
    TEFactory::registerClass("TTestLayer", createNode, createWorker, {{"text", "first"}}, false);
    // Remembered to show that a replacement keeps its place in the list instead of moving to the
    // end.
    const int position = TEFactory::classNames(false).indexOf("TTestLayer");

    // Cleared and installed only now, so the first registration cannot add to the count of
    // warnings.
    zvtest::LogRecorder::clear();
    zvtest::LogRecorder::install();
    TEFactory::registerClass("TTestLayer", createOtherNode, createWorker, {{"text", "second"}}, false);
    zvtest::LogRecorder::uninstall();

    const QStringList warnings = zvtest::LogRecorder::lines(QtWarningMsg);
    // Must stop the test on failure, because first() needs a non-empty list.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains("TTestLayer"));
    EXPECT_EQ(TEFactory::classNames(false).count("TTestLayer"), 1);
    EXPECT_EQ(TEFactory::classNames(false).indexOf("TTestLayer"), position);
    EXPECT_EQ(TEFactory::info("TTestLayer").value("text").toString(), "second");
    std::unique_ptr<TEBase> node(TEFactory::create("TTestLayer"));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->className(), "Replacement");

    // Re-registering as the other kind moves the class to that list.
    TEFactory::registerClass("TTestLayer", createOtherNode, createWorker, {}, true);
    EXPECT_FALSE(TEFactory::classNames(false).contains("TTestLayer"));
    EXPECT_TRUE(TEFactory::classNames(true).contains("TTestLayer"));
}
