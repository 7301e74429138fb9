// The effect's tree model: rows follow the nodes' own changes, the current
// level and its trail, index <-> node, the node role.
#include "TEFactory.h"
#include "TENodeEmpty.h"
#include "TENodeEmptyWorker.h"
#include "TTreeNode.h"
#include "TTreeNodeModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Edits a TTreeNodeModel's tree mostly through the nodes themselves and checks what the model then
// reports. Each test gets its own fixture, so root and the tester belong to that test's model
// alone. Nodes are created by class name through the factory, so the class is registered once
// before the first test. The tests keep the returned node pointers and compare indexes, signals
// and the current level's trail with them.
class TreeNodeModelTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TEFactory::registerClass("TENodeEmpty", createTENodeEmpty, createTENodeEmptyWorker, {}, true);
    }

    // The model hands out its nodes as QObject pointers inside variants. An entry that is no
    // TTreeNode turns into nullptr here and makes the list comparison fail.
    static QList<TTreeNode*> nodes(const QVariantList& list)
    {
        QList<TTreeNode*> result;
        for (const QVariant& v : list)
            result << qobject_cast<TTreeNode*>(v.value<QObject*>());
        return result;
    }

    // Must stay the first member: tester takes its address and root is read from it, and members
    // are initialised in declaration order. Destruction runs the other way, so the tester goes
    // before the model.
    TTreeNodeModel model;
    // Checks the model's consistency after every change (fails the test on a fault).
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    TTreeNode* root = model.rootNode();
};

} // namespace

TEST_F(TreeNodeModelTest, RootIsAPlainNamedNodeWithoutRow)
{
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className(), "TTreeNode");
    EXPECT_EQ(root->parentNode(), nullptr);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    // The root and the invalid index stand for each other in both directions, so the root's
    // children are the model's top-level rows.
    EXPECT_FALSE(model.getIndex(root).isValid());
    EXPECT_EQ(model.getNode(QModelIndex()), root);
    EXPECT_EQ(model.roleNames().value(TTreeNodeModel::TNodeRole), "TNodeRole");
    EXPECT_EQ(nodes(model.rootToCurrentNodes()), QList<TTreeNode*>{root});
}

TEST_F(TreeNodeModelTest, RowsFollowChangesMadeOnTheNodes)
{
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    TTreeNode* a = root->insertChild(0, "TENodeEmpty");
    TTreeNode* b = root->insertChild(1, "TENodeEmpty");
    TTreeNode* b0 = b->insertChild(0, "TENodeEmpty");
    // A subtree arriving from a preset is watched too.
    TTreeNode* c = b->insertPresetChild(1, b->getPreset());
    TTreeNode* c0 = c->child(0);
    c0->insertChild(0, "TENodeEmpty");

    // One signal each for a, b, b0, c and the node under c0. c arrives with c0 already inside, so
    // c0 has no signal of its own.
    ASSERT_EQ(inserted.count(), 5);
    // Entry 2 is the insertion of b0, and argument 0 of rowsInserted is the parent index.
    EXPECT_EQ(inserted[2][0].value<QModelIndex>(), model.getIndex(b));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowCount(model.getIndex(b)), 2);
    EXPECT_EQ(model.rowCount(model.getIndex(c0)), 1);

    const QModelIndex ib0 = model.index(0, 0, model.getIndex(b));
    EXPECT_EQ(model.getNode(ib0), b0);
    EXPECT_EQ(model.data(ib0, TTreeNodeModel::TNodeRole).value<QObject*>(), b0);
    EXPECT_EQ(model.data(ib0, Qt::DisplayRole), "TENodeEmpty");
    EXPECT_EQ(model.parent(ib0), model.getIndex(b));
    EXPECT_FALSE(model.parent(model.getIndex(a)).isValid());
    EXPECT_EQ(model.getIndex(c0).row(), 0);

    b->removeChild(0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].value<QModelIndex>(), model.getIndex(b));
    // c was row 1 under b and moves up once b0 is gone.
    EXPECT_EQ(model.getIndex(c).row(), 0);

    TTreeNode stranger;
    EXPECT_FALSE(model.getIndex(&stranger).isValid());
    EXPECT_FALSE(model.getIndex(nullptr).isValid());
}

TEST_F(TreeNodeModelTest, CurrentLevelAndItsTrail)
{
    TTreeNode* a = root->insertChild(0, "TENodeEmpty");
    TTreeNode* a1 = a->insertChild(0, "TENodeEmpty");
    a1->insertChild(0, "TENodeEmpty");
    QSignalSpy current(&model, &TTreeNodeModel::currentRootIndexChanged);

    model.setCurrentRootIndex(model.getIndex(a1));
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(model.getNode(model.currentRootIndex()), a1);
    EXPECT_EQ(nodes(model.rootToCurrentNodes()), (QList<TTreeNode*>{root, a, a1}));
    model.setCurrentRootIndex(model.getIndex(a1)); // same level: no signal
    EXPECT_EQ(current.count(), 1);

    // The level's ancestor leaves the tree: back to the root.
    root->removeChild(0);
    EXPECT_EQ(current.count(), 2);
    EXPECT_FALSE(model.currentRootIndex().isValid());
    EXPECT_EQ(nodes(model.rootToCurrentNodes()), QList<TTreeNode*>{root});

    TTreeNode* b = root->insertChild(0, "TENodeEmpty");
    b->insertChild(0, "TENodeEmpty");
    model.setCurrentRootIndex(model.getIndex(b));
    model.clearAllChildren();
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.currentRootIndex().isValid());
    // Two signals from the first half, one for entering b and one for falling back to the root on
    // clearing.
    EXPECT_EQ(current.count(), 4);
}
