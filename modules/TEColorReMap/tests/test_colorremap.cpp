// The colour re-map stub: its parameters through the shared parameter API,
// its factories and a worker run on a real image server.
#include "StubTestSupport.h"
#include "TColorReMap.h"
#include "TColorReMapWorker.h"
#include "TEFactory.h"
#include "TTreeNode.h"

#include <QSignalSpy>
#include <memory>

TEST(ColorReMap, DeclaresTwoFloatParametersOnTheMaskedEffect)
{
    TColorReMap remap;
    EXPECT_EQ(remap.className(), "TColorReMap");
    EXPECT_EQ(remap.version(), TEBase::ver(1, 0));
    EXPECT_NE(qobject_cast<TEffectMask*>(&remap), nullptr);
    EXPECT_FLOAT_EQ(remap.color1(), 0.f);
    EXPECT_FLOAT_EQ(remap.color2(), 0.f);
    // Read from the static table by class name; a missing key would give an invalid QVariant and
    // fail the comparison.
    EXPECT_EQ(TEBase::s_defaultParams.value("TColorReMap").value("color2"), QVariant(0.f));
}

TEST(ColorReMap, SettersIgnoreDifferencesWithinTheTolerance)
{
    struct Case
    {
        const char* what;
        float value;
        bool notifies;
    };
    // Floats near 0.25 lie about 3e-8 apart, so 0.25 + 2e-7 is a different value and the middle
    // case tests the tolerance, not plain equality.
    const Case cases[] = {
        {"same value", 0.25f, false},
        {"within 1e-6", 0.25f + 2e-7f, false},
        {"clear change", 0.75f, true},
    };
    for (const Case& c : cases) {
        TColorReMap remap;
        remap.setcolor1(0.25f);
        // The spies are connected after the first setcolor1(), so the change from 0 to 0.25 is not
        // counted.
        QSignalSpy color1Changed(&remap, &TColorReMap::color1Changed);
        QSignalSpy paramsChanged(&remap, &TEBase::paramsChanged);
        remap.setcolor1(c.value);
        EXPECT_EQ(color1Changed.count(), c.notifies ? 1 : 0) << c.what;
        // The base's general signal must go along with the parameter's own: both once, or neither.
        EXPECT_EQ(paramsChanged.count(), c.notifies ? 1 : 0) << c.what;
    }
    TColorReMap remap;
    QSignalSpy color2Changed(&remap, &TColorReMap::color2Changed);
    // Sets the value by property name, which also checks the Q_PROPERTY declaration of color2.
    EXPECT_TRUE(remap.setProperty("color2", 0.5f));
    EXPECT_EQ(color2Changed.count(), 1);
    EXPECT_FLOAT_EQ(remap.color2(), 0.5f);
}

TEST(ColorReMap, FactoriesTakeOnlyATreeNodeAsParent)
{
    TTreeNode node;
    std::unique_ptr<TEBase> inTree(createTColorReMap(&node));
    ASSERT_NE(qobject_cast<TColorReMap*>(inTree.get()), nullptr);
    EXPECT_EQ(inTree->parent(), &node);
    inTree.reset();

    TColorReMap notATreeNode;
    // The argument is a TEBase but no TTreeNode, so the effect must come back without a parent.
    std::unique_ptr<TEBase> orphan(createTColorReMap(&notATreeNode));
    EXPECT_EQ(orphan->parent(), nullptr);

    // 3 must come back as the uid and 1 as the flags; swapped arguments would fail below.
    std::unique_ptr<TEBaseWorker> worker(createTColorReMapWorker("TColorReMap", 3u, 1u));
    ASSERT_NE(qobject_cast<TColorReMapWorker*>(worker.get()), nullptr);
    EXPECT_EQ(worker->className(), "TColorReMap");
    EXPECT_EQ(worker->objectUid(), 3u);
    EXPECT_EQ(worker->flags(), 1u);
}

class ColorReMapServer : public effecttest::ServerTest
{
protected:
    // Runs once before the suite's first test; both server tests use this registration.
    static void SetUpTestSuite()
    {
        TEFactory::registerClass("TColorReMap", createTColorReMap, createTColorReMapWorker, {}, false);
    }
};

TEST_F(ColorReMapServer, WorkerPassesTheInputThroughAndLogsTheColours)
{
    stubtest::DebugLines log("TColorReMapWorker::doProc()");
    TColorReMap remap;
    stubtest::expectPassesInputThrough(remap, Imagecore::losslessInputFormat);
    const QStringList lines = log.take();
    // A run logs one line here, so two lines stand for two runs.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "TColorReMapWorker::doProc() - 0 0");

    remap.setcolor2(0.5f);
    // Connected before the request so that the finish cannot be missed.
    QSignalSpy done(&remap, &TEffect::procDone);
    remap.procOutput("again");
    ASSERT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
    // With color2 alone changed the line reads "0 0.5", which also shows that color1 is printed
    // first.
    EXPECT_EQ(log.take(), QStringList({"TColorReMapWorker::doProc() - 0 0.5"}));
}

TEST_F(ColorReMapServer, TenApplyRoundsKeepThePhoto)
{
    TColorReMap remap;
    stubtest::expectApplyRoundsKeepThePhoto(remap);
}
