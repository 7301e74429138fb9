// The tree workers' procTree contract: order of doProc / children / postProc,
// inactive nodes, child workers by class name, the run's mode from the top.
// Images are empty TSFbo handles told apart by their names (no GL needed).
#include "TEFactory.h"
#include "TTreeNodeLayerWorker.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList g_log;

// Appends its class name to the image name and logs each step.
class RecordingWorker : public TTreeNodeLayerWorker
{
public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override
    {
        g_log << "do " + className() + " " + treeProcMode();
        io.setName(io.name() + className());
        return QString();
    }
    QString postProc(const TSFbo& layer, TSFbo& below) override
    {
        g_log << "post " + className();
        below = layer;
        return QString();
    }
};

TEBaseWorker* createRecordingWorker(const QString& name, unsigned a, unsigned b)
{
    return new RecordingWorker(name, a, b);
}

TEBaseWorker* createPlainWorker(const QString& name, unsigned a, unsigned b)
{
    return new TEBaseWorker(name, a, b);
}

QVariantMap node(const QString& className, const QVariantList& children = {}, bool active = true)
{
    return {{"className", className}, {"params", QVariantMap{{"active", active}}}, {"_children_", children}};
}

class TreeWorkerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (const char* name : {"RecA", "RecB", "RecC"})
            TEFactory::registerClass(name, nullptr, createRecordingWorker, {}, true);
        TEFactory::registerClass("RecPlain", nullptr, createPlainWorker, {}, true);
    }
    void SetUp() override { g_log.clear(); }

    RecordingWorker top{"Top", 0, 0};
};

} // namespace

TEST_F(TreeWorkerTest, ChildrenDrawIntoTheParentsImageInOrder)
{
    QVariantMap state = node("Top", {node("RecA", {node("RecC")}), node("RecB")});
    state.insert("procMode", "PRESET");
    state.insert("decimation", 4);
    TSFbo in;
    in.setName("in:");
    TSFbo out;
    top.procTree(state, in, out);

    EXPECT_EQ(g_log, (QStringList{"do Top PRESET", "do RecA PRESET", "do RecC PRESET", "post RecC", "post RecA",
                                  "do RecB PRESET", "post RecB", "post Top"}));
    // in and out share one handle: each step renamed the same image.
    EXPECT_EQ(out.name(), "in:TopRecARecCRecB");

    const QList<TTreeNodeWorker*> children = top.childWorkers();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0]->parent(), &top);
    EXPECT_EQ(children[0]->childWorkers().at(0)->treeProcScale(), 0.25f);
    EXPECT_EQ(top.treeProcMode(), "PRESET");
}

TEST_F(TreeWorkerTest, AnInactiveNodePassesItsInputOn)
{
    const QVariantMap state = node("Top", {node("RecA", {node("RecC")}, false), node("RecB")});
    TSFbo in;
    TSFbo out;
    top.procTree(state, in, out);
    EXPECT_EQ(g_log, (QStringList{"do Top ", "do RecB ", "post RecB", "post Top"}));
    EXPECT_EQ(out.name(), "TopRecB");
    EXPECT_EQ(top.treeProcScale(), 1.f);
}

TEST_F(TreeWorkerTest, ChildWorkersAreKeptPerPositionAndClass)
{
    TSFbo in;
    TSFbo out;
    top.procTree(node("Top", {node("RecA"), node("RecB")}), in, out);
    const QList<TTreeNodeWorker*> first = top.childWorkers();

    // Same classes: the same workers (they keep their previous parameters).
    top.procTree(node("Top", {node("RecA"), node("RecB")}), in, out);
    EXPECT_EQ(top.childWorkers(), first);

    // A new class at a position, a removed child and a class without a tree
    // worker (skipped): replaced, dropped and left out.
    g_log.clear();
    top.procTree(node("Top", {node("RecA"), node("RecPlain"), node("NoSuchClass")}), in, out);
    const QList<TTreeNodeWorker*> now = top.childWorkers();
    ASSERT_EQ(now.size(), 3);
    EXPECT_EQ(now[0], first[0]);
    EXPECT_EQ(now[1], nullptr);
    EXPECT_EQ(now[2], nullptr);
    EXPECT_EQ(top.findChildren<TEBaseWorker*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(g_log, (QStringList{"do Top ", "do RecA ", "post RecA", "post Top"}));
}
