// The photo-lab stub: a masked effect with nothing of its own, its factories
// and a silent worker run on a real image server.
#include "StubTestSupport.h"
#include "TEFactory.h"
#include "TTestLayer.h"
#include "TTestLayerWorker.h"
#include "TTreeNode.h"

#include <memory>

TEST(Fotrix, AddsNothingToTheMaskedEffect)
{
    TTestLayer lab;
    TEffectMask plain;
    EXPECT_EQ(lab.className(), "TTestLayer");
    EXPECT_EQ(lab.version(), TEBase::ver(1, 0));
    // Comparing with a plain TEffectMask instead of a fixed list keeps this valid when the base
    // gains parameters.
    EXPECT_EQ(lab.params().keys(), plain.params().keys()) << "only the core's base parameters";
    // Both counts include inherited members, so equal totals mean that TTestLayer adds no
    // property, signal or slot.
    EXPECT_EQ(lab.metaObject()->propertyCount(), TEffectMask::staticMetaObject.propertyCount());
    EXPECT_EQ(lab.metaObject()->methodCount(), TEffectMask::staticMetaObject.methodCount());
    EXPECT_TRUE(lab.paramsNotifyEnabled());
}

TEST(Fotrix, FactoriesTakeOnlyATreeNodeAsParent)
{
    TTreeNode node;
    std::unique_ptr<TEBase> inTree(createTTestLayer(&node));
    ASSERT_NE(qobject_cast<TTestLayer*>(inTree.get()), nullptr);
    EXPECT_EQ(inTree->parent(), &node);
    inTree.reset();

    TTestLayer notATreeNode;
    // A TTestLayer is a TEBase but no TTreeNode: the cast in the factory gives null, and the
    // effect has no parent.
    std::unique_ptr<TEBase> orphan(createTTestLayer(&notATreeNode));
    EXPECT_EQ(orphan->parent(), nullptr);

    // 4 must arrive as the uid and 9 as the flags.
    std::unique_ptr<TEBaseWorker> worker(createTTestLayerWorker("TTestLayer", 4u, 9u));
    ASSERT_NE(qobject_cast<TTestLayerWorker*>(worker.get()), nullptr);
    EXPECT_EQ(worker->objectUid(), 4u);
    EXPECT_EQ(worker->flags(), 9u);
}

class FotrixServer : public effecttest::ServerTest
{
protected:
    // Called once, before the first test of the suite.
    static void SetUpTestSuite()
    {
        TEFactory::registerClass("TTestLayer", createTTestLayer, createTTestLayerWorker, {}, false);
    }
};

TEST_F(FotrixServer, WorkerPassesTheInputThroughSilently)
{
    // Collects by the worker's class name, so a debug line carrying it would make the final check
    // fail.
    stubtest::DebugLines log("TTestLayerWorker");
    TTestLayer lab;
    stubtest::expectPassesInputThrough(lab, Imagecore::losslessInputFormat);
    EXPECT_TRUE(log.take().isEmpty());
}

TEST_F(FotrixServer, TenApplyRoundsKeepThePhoto)
{
    TTestLayer lab;
    stubtest::expectApplyRoundsKeepThePhoto(lab);
}
