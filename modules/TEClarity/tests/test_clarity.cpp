// The clarity stub: its parameters through the shared parameter API, its
// factories and a worker run on a real image server.
#include "StubTestSupport.h"
#include "TClarity.h"
#include "TClarityWorker.h"
#include "TEFactory.h"
#include "TTreeNode.h"

#include <QSignalSpy>
#include <memory>

TEST(Clarity, DeclaresBlurAndTwoTextureUrlsOnTheMaskedEffect)
{
    TClarity clarity;
    EXPECT_EQ(clarity.className(), "TClarity");
    EXPECT_EQ(clarity.version(), TEBase::ver(1, 0));
    EXPECT_NE(qobject_cast<TEffectMask*>(&clarity), nullptr);
    EXPECT_FLOAT_EQ(clarity.blur(), 0.f);
    EXPECT_TRUE(clarity.myTexture1().isEmpty());
    EXPECT_TRUE(clarity.myTexture2().isEmpty());
    // The static table is looked up by class name, not through the object above. A missing key
    // would yield an invalid QVariant, which equals neither default, so these checks also prove
    // that the keys exist.
    const QVariantMap defaults = TEBase::s_defaultParams.value("TClarity");
    EXPECT_EQ(defaults.value("blur"), QVariant(0.f));
    EXPECT_EQ(defaults.value("myTexture1"), QVariant(QUrl()));
    EXPECT_EQ(defaults.value("myTexture2"), QVariant(QUrl()));
}

TEST(Clarity, SettersNotifyOnlyChangesBeyondTheTolerance)
{
    TClarity clarity;
    QSignalSpy blurChanged(&clarity, &TClarity::blurChanged);
    QSignalSpy texture1Changed(&clarity, &TClarity::myTexture1Changed);
    QSignalSpy texture2Changed(&clarity, &TClarity::myTexture2Changed);

    // 5e-7 differs from the initial 0 by less than the 1e-6 tolerance, so no signal is due; the
    // step to 0.5 is well beyond it and notifies once.
    clarity.setblur(5e-7f);
    EXPECT_EQ(blurChanged.count(), 0);
    clarity.setblur(0.5f);
    ASSERT_EQ(blurChanged.count(), 1);
    EXPECT_FLOAT_EQ(blurChanged.first().at(0).toFloat(), 0.5f);

    const QUrl url("file:///textures/paper.png");
    clarity.setmyTexture1(url);
    // Setting the same URL again must not notify, so the count stays at 1.
    clarity.setmyTexture1(url);
    EXPECT_EQ(texture1Changed.count(), 1);
    EXPECT_EQ(clarity.myTexture1(), url);
    // Goes through the property's WRITE function by name. For an undeclared name setProperty()
    // would return false, so this also checks the Q_PROPERTY declaration.
    EXPECT_TRUE(clarity.setProperty("myTexture2", url));
    EXPECT_EQ(texture2Changed.count(), 1);
    EXPECT_EQ(clarity.myTexture2(), url);
}

TEST(Clarity, FactoriesTakeOnlyATreeNodeAsParent)
{
    TTreeNode node;
    std::unique_ptr<TEBase> inTree(createTClarity(&node));
    ASSERT_NE(qobject_cast<TClarity*>(inTree.get()), nullptr);
    EXPECT_EQ(inTree->parent(), &node);
    // Deleting a QObject takes it off its parent's child list, so node does not delete the effect
    // a second time.
    inTree.reset();

    TClarity notATreeNode;
    // A TClarity fits the TEBase* argument but is no TTreeNode, so the factory must leave the new
    // effect without a parent, with the unique_ptr as its owner.
    std::unique_ptr<TEBase> orphan(createTClarity(&notATreeNode));
    EXPECT_EQ(orphan->parent(), nullptr);
    std::unique_ptr<TEBase> fromNull(createTClarity(nullptr));
    EXPECT_EQ(fromNull->parent(), nullptr);

    // 8 comes back as objectUid() and 2 as flags(), which pins down the order of the two unnamed
    // numbers.
    std::unique_ptr<TEBaseWorker> worker(createTClarityWorker("TClarity", 8u, 2u));
    ASSERT_NE(qobject_cast<TClarityWorker*>(worker.get()), nullptr);
    EXPECT_EQ(worker->className(), "TClarity");
    EXPECT_EQ(worker->objectUid(), 8u);
    EXPECT_EQ(worker->flags(), 2u);
}

class ClarityServer : public effecttest::ServerTest
{
protected:
    // gtest calls this once before the suite's first test, so both server tests share one
    // registration.
    static void SetUpTestSuite()
    {
        TEFactory::registerClass("TClarity", createTClarity, createTClarityWorker, {}, false);
    }
};

TEST_F(ClarityServer, WorkerPassesTheInputThroughAndLogsItsParameters)
{
    stubtest::DebugLines log("TClarityWorker::doProc()");
    TClarity clarity;
    stubtest::expectPassesInputThrough(clarity, Imagecore::losslessInputFormat);
    const QStringList lines = log.take();
    // doProc() logs three lines a call, so six lines stand for two runs; the first run's three are
    // compared.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"TClarityWorker::doProc() - 0",
                                            "TClarityWorker::doProc() - texture1: QUrl(\"\")",
                                            "TClarityWorker::doProc() - texture2: QUrl(\"\")"}));

    clarity.setblur(0.25f);
    clarity.setmyTexture2(QUrl("file:///t.png"));
    // The spy is connected before the request, so that a quick finish is not missed; the log is
    // complete once procDone has arrived.
    QSignalSpy done(&clarity, &TEffect::procDone);
    clarity.procOutput("again");
    ASSERT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
    // Three lines mean a single new run, the earlier take() having emptied the log.
    EXPECT_EQ(log.take(), QStringList({"TClarityWorker::doProc() - 0.25",
                                       "TClarityWorker::doProc() - texture1: QUrl(\"\")",
                                       "TClarityWorker::doProc() - texture2: QUrl(\"file:///t.png\")"}));
}

TEST_F(ClarityServer, TenApplyRoundsKeepThePhoto)
{
    TClarity clarity;
    stubtest::expectApplyRoundsKeepThePhoto(clarity);
}
