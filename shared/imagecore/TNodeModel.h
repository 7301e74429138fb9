#pragma once

#include "ImagecoreExport.h"

#include <QAbstractItemModel>
#include <QPointer>

class TImpServer;
class TNode;

// The tree model of an older-framework tree below its root (the root has no
// row): one column, role "TNodeRole" carrying the row's node. createChild and
// deleteNode go through the hosting server (child-count signals follow after
// the calling handler returned); the model resets around createChild and
// clear and removes the row of deleteNode, and
// beginUpdate / endUpdate let views read the tree afresh after other
// changes. createChild, deleteNode and clear are steps of the server's
// history: an undo point before (the state reached meanwhile, unless the
// current step holds it) and after.
// GUI thread only.
class IMAGECORE_EXPORT TNodeModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_PROPERTY(int tnodeRole READ tnodeRole CONSTANT)
    Q_PROPERTY(TNode* rootNode READ rootNode CONSTANT)

public:
    enum Roles { TNodeRole = Qt::UserRole + 1 };

    TNodeModel(TImpServer* server, TNode* root);
    ~TNodeModel() override;

    int tnodeRole() const { return TNodeRole; }
    TNode* rootNode() const { return m_root; }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = TNodeRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // parentIndex: a QModelIndex, or anything else (null) for the root.
    Q_INVOKABLE QModelIndex createChild(const QString& className, const QVariant& parentIndex = QVariant());
    // An index that designates no node deletes nothing.
    Q_INVOKABLE void deleteNode(const QModelIndex& index);
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool isValidIndex(const QModelIndex& index) const;
    // The root for an invalid index.
    Q_INVOKABLE TNode* getItem(const QModelIndex& index) const;
    // Invalid for the root and for a node that is no longer in the tree.
    Q_INVOKABLE QModelIndex indexOf(TNode* node) const;
    Q_INVOKABLE void beginUpdate();
    Q_INVOKABLE void endUpdate();

private:
    // The row of a node of the tree (unchecked).
    QModelIndex rowIndex(TNode* node) const;

    TImpServer* m_server;
    QPointer<TNode> m_root;
};
