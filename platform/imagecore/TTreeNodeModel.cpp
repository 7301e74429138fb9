/*
 * Presents a tree of nodes to Qt views as a one-column item model and tracks a current root within
 * it. The hidden root node stands for the invalid index, and other indexes carry their node
 * pointer, so getIndex() and getNode() convert between the two. Node signals drive the row
 * notifications: watch() relays the before and after signals of an insertion or removal to the
 * begin and end calls that Qt requires around it.
 */
#include "TTreeNodeModel.h"

#include "TTreeNode.h"

TTreeNodeModel::TTreeNodeModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(new TTreeNode())
{
    // The model, not the root, is the QObject parent: the root has no parent node.
    m_root->QObject::setParent(this);
    m_root->finalizeConstructor(QStringLiteral("TTreeNode"), TEBase::ver(1, 0));
    m_currentRoot = m_root;
    watch(m_root);
}

TTreeNodeModel::~TTreeNodeModel() = default;

// Connects a node and its subtree; nodes inserted later are connected when
// they arrive. Connections end with the node.
void TTreeNodeModel::watch(TTreeNode* node)
{
    connect(node, &TTreeNode::childrenAboutToBeInserted, this, [this, node](int first, int last) {
        beginInsertRows(getIndex(node), first, last);
    });
    // New children are watched before endInsertRows() lets views react, so a change made in
    // response is already relayed.
    connect(node, &TTreeNode::childrenInserted, this, [this, node](int first, int last) {
        for (int i = first; i <= last; ++i)
            watch(node->child(i));
        endInsertRows();
    });
    connect(node, &TTreeNode::childrenAboutToBeRemoved, this, [this, node](int first, int last) {
        beginRemoveRows(getIndex(node), first, last);
    });
    // The removed branch may have held the current root. The check waits for endRemoveRows(), so
    // currentRootIndexChanged() is not emitted in the middle of a row removal.
    connect(node, &TTreeNode::childrenRemoved, this, [this](int, int) {
        endRemoveRows();
        if (!inTree(m_currentRoot))
            setCurrentRoot(m_root);
    });
    connect(node, &TTreeNode::thumbnailViewerUidChanged, this, &TTreeNodeModel::thumbnailViewsChanged);
    connect(node, &TTreeNode::maskThumbnailViewerUidChanged, this, &TTreeNodeModel::thumbnailViewsChanged);
    for (TTreeNode* child : node->childNodes())
        watch(child);
}

bool TTreeNodeModel::inTree(const TTreeNode* node) const
{
    for (const TTreeNode* n = node; n; n = n->parentNode()) {
        if (n == m_root)
            return true;
    }
    return false;
}

QModelIndex TTreeNodeModel::currentRootIndex() const
{
    return getIndex(m_currentRoot);
}

void TTreeNodeModel::setCurrentRootIndex(const QModelIndex& index)
{
    // An invalid index, or one of another model, selects the top root, since getNode() maps both
    // to it.
    setCurrentRoot(getNode(index));
}

void TTreeNodeModel::setCurrentRoot(TTreeNode* node)
{
    if (node == m_currentRoot)
        return;
    m_currentRoot = node;
    emit currentRootIndexChanged();
}

QVariantList TTreeNodeModel::rootToCurrentNodes() const
{
    // Walks up from the current node and prepends, so root > A > B with B current gives [root, A,
    // B].
    QVariantList nodes;
    for (TTreeNode* n = m_currentRoot; n; n = n->parentNode()) {
        nodes.prepend(QVariant::fromValue<QObject*>(n));
        if (n == m_root)
            break;
    }
    return nodes;
}

QModelIndex TTreeNodeModel::getIndex(TTreeNode* node) const
{
    // The root and nodes outside the tree both become the invalid index. getNode() turns that into
    // the root, so a detached node does not survive the round trip.
    if (!node || node == m_root || !inTree(node))
        return QModelIndex();
    return createIndex(node->positionWithSibling(), 0, node);
}

TTreeNode* TTreeNodeModel::getNode(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return m_root;
    return static_cast<TTreeNode*>(index.internalPointer());
}

void TTreeNodeModel::clearAllChildren()
{
    m_root->clearChildren();
    setCurrentRoot(m_root);
}

QModelIndex TTreeNodeModel::index(int row, int column, const QModelIndex& parent) const
{
    TTreeNode* child = column == 0 ? getNode(parent)->child(row) : nullptr;
    return child ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex TTreeNodeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return QModelIndex();
    // A top-level node's parent is the root, which getIndex() turns into the invalid index, as Qt
    // expects for top-level rows.
    return getIndex(getNode(child)->parentNode());
}

int TTreeNodeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention for trees, children hang under column 0.
    if (parent.column() > 0)
        return 0;
    return getNode(parent)->childCount();
}

int TTreeNodeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TTreeNodeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    TTreeNode* node = getNode(index);
    switch (role) {
    case TNodeRole:
        return QVariant::fromValue<QObject*>(node);
    case Qt::DisplayRole:
        return node->className();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TTreeNodeModel::roleNames() const
{
    // Replaces Qt's default names, so QML delegates reach TNodeRole by name but not the display
    // text that data() also serves.
    return {{TNodeRole, QByteArrayLiteral("TNodeRole")}};
}
