// The test layer: its exact parameter setter, its factories and a worker run
// on a real image server.
#include "StubTestSupport.h"
#include "TEFactory.h"
#include "TEffectMask.h"
#include "TTestLayer.h"
#include "TTestLayerWorker.h"

#include <QSignalSpy>
#include <memory>

namespace {

// Reaches the core's change switch, to show the setter does not depend on it.
class SwitchableTestLayer : public TTestLayer
{
public:
    using TTestLayer::setParamsChangedEnabled;
};

} // namespace

TEST(TestLayer, DeclaresTwoFloatParametersOnThePlainEffect)
{
    TTestLayer layer;
    EXPECT_EQ(layer.className(), "TTestLayer");
    EXPECT_EQ(layer.version(), TEBase::ver(1, 0));
    EXPECT_EQ(qobject_cast<TEffectMask*>(&layer), nullptr);
    EXPECT_FLOAT_EQ(layer.color1(), 0.f);
    EXPECT_FLOAT_EQ(layer.color2(), 0.f);
    EXPECT_EQ(layer.defaultValue("color1"), QVariant(0.f));
    EXPECT_EQ(layer.defaultValue("color2"), QVariant(0.f));
    // The stored type matters too: the map has to hold a float, not a double.
    EXPECT_EQ(layer.params().value("color1").userType(), int(QMetaType::Float));
}

TEST(TestLayer, SetterCountsEveryDifferenceAndAlwaysReportsIt)
{
    struct Case
    {
        const char* what;
        float start;
        float value;
        bool notifies;
    };
    // The second case moves 0.25 by about 2e-7, some seven float steps at that size: a real
    // difference, but below the shared tolerance of 1e-6.
    const Case cases[] = {
        {"same value", 0.25f, 0.25f, false},
        {"below the shared tolerance", 0.25f, 0.25f + 2e-7f, true},
        {"clear change", 0.25f, 0.75f, true},
        {"back to zero", 0.25f, 0.f, true},
    };
    for (const Case& c : cases) {
        SwitchableTestLayer layer;
        // The start value is set before the spies exist, so its own signals are not counted.
        layer.color1(c.start);
        QSignalSpy color1Changed(&layer, &TTestLayer::color1Changed);
        QSignalSpy paramsChanged(&layer, &TEBase::paramsChanged);
        // Switched off before the change under test, so a setter that obeyed the switch would
        // leave the paramsChanged count at 0.
        layer.setParamsChangedEnabled(false);
        layer.color1(c.value);
        EXPECT_EQ(color1Changed.count(), c.notifies ? 1 : 0) << c.what;
        EXPECT_EQ(paramsChanged.count(), c.notifies ? 1 : 0) << c.what;
        // The list of recorded signals is empty when nothing was notified, and first() needs an
        // entry.
        if (c.notifies)
            EXPECT_EQ(color1Changed.first().at(0).toFloat(), c.value) << c.what;
        // Exact on purpose, since the test is about differences that a tolerant comparison could
        // hide.
        EXPECT_EQ(layer.color1(), c.value) << c.what;
        EXPECT_FLOAT_EQ(layer.color2(), 0.f) << c.what;
    }
}

TEST(TestLayer, PropertiesAreWrittenThroughTheSetterSlots)
{
    TTestLayer layer;
    QSignalSpy color2Changed(&layer, &TTestLayer::color2Changed);
    // Goes through the meta-object by name, which shows that the WRITE entry resolves to the slot
    // overload and not to the getter of the same name.
    EXPECT_TRUE(layer.setProperty("color2", 0.5f));
    EXPECT_FLOAT_EQ(layer.property("color2").toFloat(), 0.5f);
    EXPECT_EQ(color2Changed.count(), 1);
    EXPECT_EQ(layer.params().value("color2").userType(), int(QMetaType::Float));
}

TEST(TestLayer, FactoriesHandTheirArgumentsOn)
{
    QObject plain;
    // Owned by the plain object, and itself the parent of the layer made next, so the whole chain
    // goes when plain is destroyed.
    TTestLayer* notATreeNode = new TTestLayer(&plain);
    std::unique_ptr<TEBase> made(createGUI(notATreeNode));
    ASSERT_NE(qobject_cast<TTestLayer*>(made.get()), nullptr);
    EXPECT_EQ(made->parent(), notATreeNode) << "createGUI does not cast the parent";
    made.release(); // owned by its parent now

    // Two different numbers, so swapped arguments would show: 5 has to come back as the uid and 6
    // as the flags.
    std::unique_ptr<TEBaseWorker> worker(createWorker("TTestLayer", 5u, 6u));
    ASSERT_NE(qobject_cast<TTestLayerWorker*>(worker.get()), nullptr);
    EXPECT_EQ(worker->className(), "TTestLayer");
    EXPECT_EQ(worker->objectUid(), 5u);
    EXPECT_EQ(worker->flags(), 6u);
}

class TestLayerServer : public effecttest::ServerTest
{
protected:
    // Runs once before the suite's first test, so the class name is known to the factory by the
    // time a run needs a worker.
    static void SetUpTestSuite() { TEFactory::registerClass("TTestLayer", createGUI, createWorker, {}); }
};

TEST_F(TestLayerServer, WorkerPassesTheInputThroughAndLogsTheColours)
{
    // Recording lasts as long as this object, so it has to exist before the first run.
    stubtest::DebugLines log("TTestLayerWorker::doProc()");
    TTestLayer layer;
    stubtest::expectPassesInputThrough(layer);
    const QStringList lines = log.take();
    // One line for the full-resolution output and one for the preset thumbnail, as each is a
    // worker run of its own.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "TTestLayerWorker::doProc() - 0 0");

    layer.color1(0.5f);
    layer.color2(0.125f);
    // Created after the earlier runs, so the wait below can only end on the new one.
    QSignalSpy done(&layer, &TEffect::procDone);
    layer.procOutput("again");
    ASSERT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
    // Just one line is expected, because the earlier take() already removed the first two.
    EXPECT_EQ(log.take(), QStringList({"TTestLayerWorker::doProc() - 0.5 0.125"}));
}
