#pragma once

#include "ImagecoreExport.h"
#include "TEBase.h"

#include <QList>
#include <QQmlListProperty>

// A node of an effect's layer tree (the effect's rootNode is a plain
// TTreeNode; its children are layers).
//
// Children are kept in an ordered list and are QObject children of their
// node, so a subtree dies with its node. insertChild / insertPresetChild
// create nodes by registered class name through TEFactory; removeChild and
// clearChildren take nodes out of the list at once (parent cleared) and
// delete them with deleteLater, so a handler of the removed node itself may
// still run to its end.
//
// Tree signals are emitted directly, before the call returns: the node-tree
// list resets its selection on a model change and the panel sets the new
// selection right after insertChild, so the change must not arrive later.
// The finer childrenAboutToBe… signals let a tree model (TTreeNodeModel)
// follow every change.
//
// enabled is the stored parameter "active", serialInput the parameter
// "serialInput"; both are defined here with true so every node has them.
//
// GUI thread only.
class IMAGECORE_EXPORT TTreeNode : public TEBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<TTreeNode> children READ childrenProperty NOTIFY childrenChanged)
    Q_PROPERTY(int childCount READ childCount NOTIFY childrenChanged)
    Q_PROPERTY(TTreeNode* parent READ parentNode NOTIFY parentChanged)
    Q_PROPERTY(int positionWithSibling READ positionWithSibling NOTIFY positionWithSiblingChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool serialInput READ serialInput WRITE setSerialInput NOTIFY serialInputChanged)
    Q_PROPERTY(qreal thumbnailLength READ thumbnailLength WRITE setThumbnailLength NOTIFY thumbnailLengthChanged)
    Q_PROPERTY(uint thumbnailViewerUid READ thumbnailViewerUid WRITE setThumbnailViewerUid NOTIFY
                   thumbnailViewerUidChanged)
    Q_PROPERTY(uint maskThumbnailViewerUid READ maskThumbnailViewerUid WRITE setMaskThumbnailViewerUid NOTIFY
                   maskThumbnailViewerUidChanged)

public:
    explicit TTreeNode(TTreeNode* parent = nullptr);
    // For classes that know their name and version before defining
    // parameters (no finalizeConstructor follows).
    TTreeNode(const QString& className, int version, TTreeNode* parent = nullptr);
    ~TTreeNode() override;

    // Also announces the new parent node.
    virtual void setParent(QObject* parent);

    QQmlListProperty<TTreeNode> childrenProperty();
    QList<TTreeNode*> childNodes() const { return m_children; }
    int childCount() const { return m_children.size(); }
    // Null out of range.
    Q_INVOKABLE TTreeNode* child(int pos) const;

    // pos is clamped to 0..childCount. Null (nothing inserted, a warning) when
    // the class is unknown or makes no tree node.
    Q_INVOKABLE TTreeNode* insertChild(int pos, const QString& className);
    // Creates the subtree a getPreset map describes: the class from
    // "className", the parameters through presetToParams (converters
    // included), then "_children_" in order. Null for a map without a known
    // node class (a child that fails is skipped with a warning).
    Q_INVOKABLE TTreeNode* insertPresetChild(int pos, const QVariantMap& preset);
    // Out of range: nothing happens.
    Q_INVOKABLE void removeChild(int pos);
    Q_INVOKABLE void clearChildren();
    // Parameters plus "className", "version" and "_children_" (always a list,
    // empty for a leaf); insertPresetChild accepts it.
    Q_INVOKABLE QVariantMap getPreset() const;

    // Undo inside a tree: when children (getPreset maps) name the classes of
    // the current children in the same order at every level, writes their
    // parameters into the existing nodes (the same objects, so bound panels
    // follow) and returns true; else changes nothing and returns false.
    bool setChildPresetsInPlace(const QVariantList& children);

    // The node's state for its worker: the state map plus "className",
    // "defaultParams" and "_children_" (the children's snapshots in order);
    // with a thumbnail view also "thumbnailViewerUid",
    // "maskThumbnailViewerUid" and "thumbnailLength".
    QVariantMap snapshot() const;
    QVariantList childSnapshots() const;

    // The parent in the tree; null above the effect's root.
    TTreeNode* parentNode() const;
    // Index among the parent's children; -1 without a parent node.
    int positionWithSibling() const;

    bool enabled() const;
    void setEnabled(bool enabled);
    bool serialInput() const;
    void setSerialInput(bool serialInput);

    qreal thumbnailLength() const { return m_thumbnailLength; }
    void setThumbnailLength(qreal length);
    uint thumbnailViewerUid() const { return m_thumbnailViewerUid; }
    void setThumbnailViewerUid(uint uid);
    uint maskThumbnailViewerUid() const { return m_maskThumbnailViewerUid; }
    void setMaskThumbnailViewerUid(uint uid);

signals:
    void childrenChanged();
    void childrenAboutToBeInserted(int first, int last);
    void childrenInserted(int first, int last);
    void childrenAboutToBeRemoved(int first, int last);
    void childrenRemoved(int first, int last);
    void parentChanged();
    void positionWithSiblingChanged();
    void enabledChanged(bool value);
    void serialInputChanged(bool value);
    void thumbnailLengthChanged(qreal value);
    void thumbnailViewerUidChanged(uint value);
    void maskThumbnailViewerUidChanged(uint value);

private:
    void defineNodeParams();
    bool sameShape(const QVariantList& children) const;
    void insertNode(int pos, TTreeNode* node);
    void removeNodes(int first, int last);
    // Installs a preset's parameters and announces the changed properties.
    void applyPreset(const QVariantMap& preset);
    void announcePositions();
    // Emits enabledChanged / serialInputChanged when the stored flags moved.
    void syncFlags();
    bool flagParam(const QString& key) const;

    QList<TTreeNode*> m_children;
    bool m_enabledSeen = true;
    bool m_serialInputSeen = true;
    qreal m_thumbnailLength = 0;
    uint m_thumbnailViewerUid = 0;
    uint m_maskThumbnailViewerUid = 0;
};
