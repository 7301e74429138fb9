/*
 * Builds a tree of parameterised nodes for QML and converts it to and from nested maps. Insertions
 * meet in insertNode() and removals in removeNodes(), which keep the child list, the QObject
 * parent and the change signals in step. Presets are flat parameter maps with class, version and
 * children added, and can either create new nodes or be applied to an existing tree of the same
 * shape. The two on/off flags live among the parameters, and syncFlags() turns their changes into
 * signals.
 */
#include "TTreeNode.h"

#include "TEFactory.h"

#include <QDebug>
#include <QQmlEngine>

namespace {

// Keys of the parameter, preset and snapshot maps. Presets are read back by these spellings, so
// renaming one makes existing presets lose that entry.
const QString kActive = QStringLiteral("active");
const QString kSerialInput = QStringLiteral("serialInput");
const QString kParams = QStringLiteral("params");
const QString kClassName = QStringLiteral("className");
const QString kVersion = QStringLiteral("version");
const QString kChildren = QStringLiteral("_children_");
const QString kDefaultParams = QStringLiteral("defaultParams");

int childrenCount(QQmlListProperty<TTreeNode>* list)
{
    return static_cast<TTreeNode*>(list->object)->childCount();
}

TTreeNode* childAt(QQmlListProperty<TTreeNode>* list, int index)
{
    return static_cast<TTreeNode*>(list->object)->child(index);
}

} // namespace

TTreeNode::TTreeNode(TTreeNode* parent)
    : TEBase(parent)
{
    defineNodeParams();
}

TTreeNode::TTreeNode(const QString& className, int version, TTreeNode* parent)
    : TEBase(className, version, parent)
{
    defineNodeParams();
}

TTreeNode::~TTreeNode() = default;

void TTreeNode::defineNodeParams()
{
    defineParam<bool>(kActive, true, true);
    defineParam<bool>(kSerialInput, true, true);
    // Catches flag changes that arrive through the general parameters and not through setEnabled()
    // or setSerialInput().
    connect(this, &TEBase::paramsChanged, this, &TTreeNode::syncFlags);
}

// Signals only a real change. It leaves both parents' child lists alone; insertNode() and
// removeNodes() maintain those.
void TTreeNode::setParent(QObject* parent)
{
    if (parent == QObject::parent())
        return;
    QObject::setParent(parent);
    emit parentChanged();
}

QQmlListProperty<TTreeNode> TTreeNode::childrenProperty()
{
    // Only count and at are supplied, so QML can read the list but not append to it or clear it.
    return QQmlListProperty<TTreeNode>(this, nullptr, &childrenCount, &childAt);
}

TTreeNode* TTreeNode::child(int pos) const
{
    return pos >= 0 && pos < m_children.size() ? m_children.at(pos) : nullptr;
}

// Returns null when the factory gives nothing or an object that is not a node; such an object is
// deleted here.
TTreeNode* TTreeNode::insertChild(int pos, const QString& className)
{
    TEBase* object = TEFactory::create(className, this);
    auto* node = qobject_cast<TTreeNode*>(object);
    if (!node) {
        if (object)
            qWarning() << "TTreeNode::insertChild() - not a node class:" << className;
        delete object;
        return nullptr;
    }
    insertNode(pos, node);
    return node;
}

// Creates a node and its whole subtree from a preset, or returns null if its class is missing or
// unusable.
TTreeNode* TTreeNode::insertPresetChild(int pos, const QVariantMap& preset)
{
    const QString className = preset.value(kClassName).toString();
    if (className.isEmpty()) {
        qWarning() << "TTreeNode::insertPresetChild() - the preset names no class";
        return nullptr;
    }
    TEBase* object = TEFactory::create(className, this);
    auto* node = qobject_cast<TTreeNode*>(object);
    if (!node) {
        if (object)
            qWarning() << "TTreeNode::insertPresetChild() - not a node class:" << className;
        delete object;
        return nullptr;
    }
    // Parameters and children are filled in before insertNode(), so whoever hears of the insertion
    // sees a complete subtree.
    node->applyPreset(preset);
    const QVariantList children = preset.value(kChildren).toList();
    // Appends at the current count, so a child that fails leaves no gap: if the second of three
    // fails, the third lands at position 1.
    for (const QVariant& child : children)
        node->insertPresetChild(node->childCount(), child.toMap());
    insertNode(pos, node);
    return node;
}

void TTreeNode::applyPreset(const QVariantMap& preset)
{
    // Taken before the change, as emitChangedSignals() needs the old state.
    const QVariantMap before = stateData();
    QVariantMap p = params(); // kept as it is when the preset is of another class
    presetToParams(preset, p);
    QVariantMap state = before;
    state.insert(kParams, p);
    setStateData(state);
    emitChangedSignals(before);
    syncFlags();
}

void TTreeNode::insertNode(int pos, TTreeNode* node)
{
    // Out-of-range positions are clamped: 9 in a list of three appends at 3, and -1 inserts at 0.
    pos = qBound(0, pos, m_children.size());
    // The factory may have ignored the parent; the node is always ours, never
    // the script engine's (it would collect a node QML got from insertChild).
    QQmlEngine::setObjectOwnership(node, QQmlEngine::CppOwnership);
    // Announced before the list changes, as item models require, with the matching signal after
    // it.
    emit childrenAboutToBeInserted(pos, pos);
    // Listed before the parent is set, so a parentChanged handler can already find the node's
    // position.
    m_children.insert(pos, node);
    node->setParent(this);
    emit childrenInserted(pos, pos);
    emit childrenChanged();
    announcePositions();
}

void TTreeNode::removeChild(int pos)
{
    if (pos < 0 || pos >= m_children.size())
        return;
    removeNodes(pos, pos);
}

void TTreeNode::clearChildren()
{
    if (!m_children.isEmpty())
        removeNodes(0, m_children.size() - 1);
}

// Removes an inclusive range; callers guarantee that it is valid.
void TTreeNode::removeNodes(int first, int last)
{
    emit childrenAboutToBeRemoved(first, last);
    QList<TTreeNode*> removed;
    // Goes from the back so the remaining indices stay right: for 1 to 3 it takes 3, 2, 1.
    for (int i = last; i >= first; --i)
        removed.append(m_children.takeAt(i));
    for (TTreeNode* node : qAsConst(removed)) {
        node->setParent(nullptr);
        // Deferred deletion keeps the pointers valid for handlers of the signals that follow.
        node->deleteLater();
    }
    emit childrenRemoved(first, last);
    emit childrenChanged();
    announcePositions();
}

// Tells every remaining child, including those whose position did not move.
void TTreeNode::announcePositions()
{
    for (TTreeNode* node : qAsConst(m_children))
        emit node->positionWithSiblingChanged();
}

QVariantMap TTreeNode::getPreset() const
{
    QVariantMap preset = params();
    // Added after the parameters, so these entries win over a parameter of the same name.
    preset.insert(kClassName, className());
    preset.insert(kVersion, version());
    QVariantList children;
    for (const TTreeNode* node : m_children)
        children.append(node->getPreset());
    preset.insert(kChildren, children);
    return preset;
}

// Holds more than a preset: the full state and the default parameters, plus thumbnail entries when
// at least one viewer uid is set.
QVariantMap TTreeNode::snapshot() const
{
    QVariantMap state = stateData();
    state.insert(kClassName, className());
    state.insert(kDefaultParams, defaultParams());
    state.insert(kChildren, childSnapshots());
    if (m_thumbnailViewerUid != 0 || m_maskThumbnailViewerUid != 0) {
        state.insert(QStringLiteral("thumbnailViewerUid"), m_thumbnailViewerUid);
        state.insert(QStringLiteral("maskThumbnailViewerUid"), m_maskThumbnailViewerUid);
        state.insert(QStringLiteral("thumbnailLength"), m_thumbnailLength);
    }
    return state;
}

// Compares child counts and class names in order, all the way down; versions and parameters do not
// matter.
bool TTreeNode::sameShape(const QVariantList& children) const
{
    if (children.size() != m_children.size())
        return false;
    for (int i = 0; i < children.size(); ++i) {
        const QVariantMap preset = children.at(i).toMap();
        const TTreeNode* node = m_children.at(i);
        if (preset.value(kClassName).toString() != node->className()
            || !node->sameShape(preset.value(kChildren).toList()))
            return false;
    }
    return true;
}

bool TTreeNode::setChildPresetsInPlace(const QVariantList& children)
{
    // The whole subtree is checked before anything is changed, so a false result leaves every node
    // as it was. This node's own parameters are not touched either way.
    if (!sameShape(children))
        return false;
    for (int i = 0; i < children.size(); ++i) {
        const QVariantMap preset = children.at(i).toMap();
        TTreeNode* node = m_children.at(i);
        node->applyPreset(preset);
        node->setChildPresetsInPlace(preset.value(kChildren).toList());
    }
    return true;
}

QVariantList TTreeNode::childSnapshots() const
{
    QVariantList children;
    for (const TTreeNode* node : m_children)
        children.append(node->snapshot());
    return children;
}

TTreeNode* TTreeNode::parentNode() const
{
    return qobject_cast<TTreeNode*>(QObject::parent());
}

// Gives -1 for a node without a parent node, and for one whose parent has not listed it yet.
int TTreeNode::positionWithSibling() const
{
    const TTreeNode* parent = parentNode();
    return parent ? parent->m_children.indexOf(const_cast<TTreeNode*>(this)) : -1;
}

bool TTreeNode::flagParam(const QString& key) const
{
    // A node whose map lost the key (an old preset) counts as on.
    return params().value(key, true).toBool();
}

bool TTreeNode::enabled() const
{
    return flagParam(kActive);
}

void TTreeNode::setEnabled(bool enabled)
{
    setParamValue<bool>(kActive, enabled);
    // Repeating the check is harmless, since syncFlags() emits only when a flag differs from the
    // value last seen.
    syncFlags();
}

bool TTreeNode::serialInput() const
{
    return flagParam(kSerialInput);
}

void TTreeNode::setSerialInput(bool serialInput)
{
    setParamValue<bool>(kSerialInput, serialInput);
    syncFlags();
}

void TTreeNode::syncFlags()
{
    const bool nowEnabled = enabled();
    if (nowEnabled != m_enabledSeen) {
        // Stored before emitting, so a handler that leads back here does not signal the same
        // change twice.
        m_enabledSeen = nowEnabled;
        emit enabledChanged(nowEnabled);
    }
    const bool nowSerial = serialInput();
    if (nowSerial != m_serialInputSeen) {
        m_serialInputSeen = nowSerial;
        emit serialInputChanged(nowSerial);
    }
}

void TTreeNode::setThumbnailLength(qreal length)
{
    if (length == m_thumbnailLength)
        return;
    m_thumbnailLength = length;
    emit thumbnailLengthChanged(length);
}

void TTreeNode::setThumbnailViewerUid(uint uid)
{
    if (uid == m_thumbnailViewerUid)
        return;
    m_thumbnailViewerUid = uid;
    emit thumbnailViewerUidChanged(uid);
}

void TTreeNode::setMaskThumbnailViewerUid(uint uid)
{
    if (uid == m_maskThumbnailViewerUid)
        return;
    m_maskThumbnailViewerUid = uid;
    emit maskThumbnailViewerUidChanged(uid);
}
