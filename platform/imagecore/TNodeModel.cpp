/*
 * Presents a node tree to Qt item views in one column, with the root as the invalid index and so
 * never a row of its own. Each index carries its TNode pointer, from which rows and parents are
 * worked out on demand, so no second copy of the tree has to be kept in step. Creating, deleting
 * and clearing are wrapped in the reset or row-removal calls Qt requires, with undo points before
 * and after.
 */
#include "TNodeModel.h"

#include "TImpServer.h"
#include "TNode.h"

TNodeModel::TNodeModel(TImpServer* server, TNode* root)
    : QAbstractItemModel(server)
    , m_server(server)
    , m_root(root)
{
}

TNodeModel::~TNodeModel() = default;

TNode* TNodeModel::getItem(const QModelIndex& index) const
{
    // The cast is unchecked, which is why deleteNode() turns away indexes of other models before
    // it comes here.
    return index.isValid() ? static_cast<TNode*>(index.internalPointer()) : m_root.data();
}

bool TNodeModel::isValidIndex(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this;
}

QModelIndex TNodeModel::index(int row, int column, const QModelIndex& parent) const
{
    TNode* node = getItem(parent);
    if (!node || column != 0 || row < 0 || row >= node->childCount())
        return QModelIndex();
    return createIndex(row, column, node->childNodes().at(row));
}

QModelIndex TNodeModel::indexOf(TNode* node) const
{
    // A node taken out of the tree (its subtree included) has no row.
    if (!node || node->topNode() != m_root)
        return QModelIndex();
    return rowIndex(node);
}

QModelIndex TNodeModel::rowIndex(TNode* node) const
{
    // A child of the root gets an invalid parent this way, which is how Qt marks the top level.
    if (!node || node == m_root || !node->parent())
        return QModelIndex();
    return createIndex(node->parent()->childNodes().indexOf(node), 0, node);
}

QModelIndex TNodeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return QModelIndex();
    return rowIndex(static_cast<TNode*>(child.internalPointer())->parent());
}

int TNodeModel::rowCount(const QModelIndex& parent) const
{
    const TNode* node = getItem(parent);
    return node ? node->childCount() : 0;
}

int TNodeModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 1;
}

QVariant TNodeModel::data(const QModelIndex& index, int role) const
{
    TNode* node = index.isValid() ? getItem(index) : nullptr;
    if (!node)
        return QVariant();
    if (role == TNodeRole)
        return QVariant::fromValue(node);
    if (role == Qt::DisplayRole)
        return node->text().isEmpty() ? node->className() : node->text();
    return QVariant();
}

QHash<int, QByteArray> TNodeModel::roleNames() const
{
    return {{TNodeRole, "TNodeRole"}, {Qt::DisplayRole, "display"}};
}

QModelIndex TNodeModel::createChild(const QString& className, const QVariant& parentIndex)
{
    const QModelIndex parent = parentIndex.canConvert<QModelIndex>() ? parentIndex.value<QModelIndex>() : QModelIndex();
    // Closes off earlier changes first, so the new node becomes an undo step of its own.
    m_server->setUndoPointIfChanged();
    beginResetModel();
    TNode* node = m_server->createChild(className, getItem(parent));
    endResetModel();
    m_server->setUndoPointIfChanged();
    // Worked out after the reset, which voids indexes made before it; without a new node the index
    // is invalid.
    return rowIndex(node);
}

void TNodeModel::deleteNode(const QModelIndex& index)
{
    if (!isValidIndex(index))
        return;
    m_server->setUndoPointIfChanged();
    // Rows removed, not a reset: a selection model reports its current
    // index moving away from the row.
    beginRemoveRows(index.parent(), index.row(), index.row());
    m_server->deleteNode(getItem(index));
    endRemoveRows();
    m_server->setUndoPointIfChanged();
}

void TNodeModel::clear()
{
    if (!m_root)
        return;
    m_server->setUndoPointIfChanged();
    beginResetModel();
    m_root->removeAllChildren();
    endResetModel();
    m_server->setUndoPointIfChanged();
}

void TNodeModel::beginUpdate()
{
    // Has to be paired with endUpdate(); until that call views must not rely on indexes they
    // already hold.
    beginResetModel();
}

void TNodeModel::endUpdate()
{
    endResetModel();
}
