#pragma once

#include "ImagecoreExport.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QVariantList>

class TTreeNode;

// The item model of an effect's layer tree (the effect's treeModel). It owns
// the tree's root node (rootNode, a plain TTreeNode named "TTreeNode"), which
// has no row: the invalid index stands for it. Each row is a child node,
// handed to delegates under the role "TNodeRole"; the display role gives its
// class name. The model follows every change made on the nodes themselves
// (insertChild, removeChild, ... from QML).
//
// currentRootIndex is the level being edited (invalid = the root); when its
// node leaves the tree the level falls back to the root.
// rootToCurrentNodes lists the nodes from the root down to that level.
// thumbnailViewsChanged follows a node of the tree getting another thumbnail
// or mask thumbnail view.
//
// GUI thread only.
class IMAGECORE_EXPORT TTreeNodeModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_PROPERTY(TTreeNode* rootNode READ rootNode CONSTANT)
    Q_PROPERTY(QModelIndex currentRootIndex READ currentRootIndex WRITE setCurrentRootIndex NOTIFY
                   currentRootIndexChanged)
    Q_PROPERTY(QVariantList rootToCurrentNodes READ rootToCurrentNodes NOTIFY currentRootIndexChanged)

public:
    enum Roles { TNodeRole = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit TTreeNodeModel(QObject* parent = nullptr);
    ~TTreeNodeModel() override;

    TTreeNode* rootNode() const { return m_root; }

    QModelIndex currentRootIndex() const;
    void setCurrentRootIndex(const QModelIndex& index);
    QVariantList rootToCurrentNodes() const;

    // Invalid for the root, a null node or a node outside this tree.
    Q_INVOKABLE QModelIndex getIndex(TTreeNode* node) const;
    // The root for an invalid index.
    Q_INVOKABLE TTreeNode* getNode(const QModelIndex& index) const;
    // Removes every node below the root; the current level becomes the root.
    Q_INVOKABLE void clearAllChildren();

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentRootIndexChanged();
    void thumbnailViewsChanged();

private:
    void watch(TTreeNode* node);
    bool inTree(const TTreeNode* node) const;
    void setCurrentRoot(TTreeNode* node);

    TTreeNode* m_root;
    QPointer<TTreeNode> m_currentRoot;
};
