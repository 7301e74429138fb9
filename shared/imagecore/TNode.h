#pragma once

#include "ImagecoreExport.h"
#include "LayerCommonParams.h"
#include "TImproc.h"
#include "TSMat.h"

#include <QList>
#include <QPointF>
#include <QQmlListProperty>
#include <QSize>
#include <QUrl>
#include <QVariantMap>
#include <atomic>
#include <memory>

class TNodeDrawTargets;
class TNodeRenderState;
namespace Zanther {
struct FileInfo;
}

// A node of the older node framework. Defines the placement and selection
// parameters every node has ("active", "opacity", "blendMode" as
// TNode::BlendMode, "selType" as TNode::SelType, "scale", "translate",
// "rotate" in turns, "serialInput" and the selection keys); each node class
// ends its constructor with finalizeTNodeClass.
//
// BlendMode follows GLBlendMode's table (0..27; the flare default is
// LinearDodge, 10); SelType adds the gradient selection to the layer's.
//
// The tree: children in order (QObject children as well); adoptChild and
// releaseChild change it, childCountChanged follows queued, after the
// calling handler returned. The top-most node of a tree renders it: any
// node's updateFbo asks the top one, which queues one render on the image
// server with a snapshot of the whole tree (every parameter write also
// schedules one, coalesced on the GUI thread; a render without tag, buffer
// id or save replaces such a render of the tree still queued, so a busy
// server runs only the newest). The run's size: the canvas
// (the source's size) for FULL, times lowrezScale for LOWREZ, a long side of
// 256 px for THUMBNAIL. Every finished FULL render sets the top node's
// output (CV_16UC3 RGB); a replaced output has the node's QML engine (or its
// nearest parent's) collect its garbage at the next turn of the event loop,
// so the copies script code read of it let go of its pixels. Any render
// with a tag and buffer id also publishes that buffer (a drawing target of
// that tag, else "_input_": the source, else the tree's final image) to the
// frame-buffer views under TFboViewProvider::key(tag, uid, id) of the
// node asked; any other render publishes the final image to the views of the
// top node's "_output_" with the empty tag. blockAndUpdateFbo waits for that
// render on the GUI thread, at most 10 s; the server never waits on it. A
// render that ends after its waiter gave up is dropped: no node keeps it.
//
// Drawing targets: drawCmd paints a stroke into a mask held by the node
// under a tag, at the tree's canvas size (0 until painted), with the brush
// rules of the effects' painted masks; brush -1 is the default brush (radius
// 0.3 of the largest, a quarter of the canvas' shorter side; strength 1,
// hardness 0.3, flow 1, not colour-aware), no other brush exists. A render
// asked with a target's tag publishes that mask; keepDrawTargets and
// restoreDrawTargets carry the tree's targets through its host's undo.
//
// Presets: preset() is the parameter map with "_children_" (the children's
// presets); setPreset writes a preset's known keys into this node and its
// children in place when their classes match in order, else rebuilds the
// children from the preset's classes (TNodeFactory), skipping unknown ones
// with a warning. A map with neither "className" nor "_children_" (what
// malformed JSON parses to) is no preset: setPreset and computePreset change
// nothing for it.
//
// GUI thread only.
class IMAGECORE_EXPORT TNode : public TImproc
{
    Q_OBJECT
    Q_PROPERTY(QString className READ className CONSTANT)
    Q_PROPERTY(int uid READ uid CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQmlListProperty<TNode> childrenList READ childrenList NOTIFY childCountChanged)
    Q_PROPERTY(int childCount READ childCount NOTIFY childCountChanged)
    Q_PROPERTY(TSMat output READ output NOTIFY outputChanged)
    Q_PROPERTY(QSize canvasSize READ canvasSize NOTIFY canvasSizeChanged)
    Q_PROPERTY(int procMode READ procMode WRITE setProcMode NOTIFY procModeChanged)
    Q_PROPERTY(qreal lowrezScale READ lowrezScale WRITE setLowrezScale NOTIFY lowrezScaleChanged)
    // The common parameters (LayerCommonParams.h) as properties; a write alone re-renders.
    Q_PROPERTY(int blendMode READ blendMode WRITE setBlendMode NOTIFY blendModeChanged)
    Q_PROPERTY(int selType READ selType WRITE setSelType NOTIFY selTypeChanged)
    Q_PROPERTY(bool serialInput READ serialInput WRITE setSerialInput NOTIFY serialInputChanged)
    TL_COMMON_PARAMS(TL_PARAM_PROPERTY)

public:
    enum BlendMode { TL_BLEND_MODES(TL_ENUMERATOR) };
    Q_ENUM(BlendMode)

    enum SelType { NONE = 0, COLOR = 1, LUM = 2, SPOT = 3, GRADIENT = 4 };
    Q_ENUM(SelType)

    static constexpr int kThumbnailLongSide = 256;
    static constexpr int kBlockingWaitMs = 10000;
    static constexpr const char* kSaveAbandoned = "The save was abandoned: its work was closed before it ended.";
    // %1: the name of the file the save still writes.
    static constexpr const char* kSaveLeftWriting = "The work was closed while %1 was being written; the writing goes on.";

    explicit TNode(TImproc* parent = nullptr, unsigned id = 0);
    ~TNode() override;

    // Last call of every node constructor: the node's class name, also
    // written into the parameter "className" (the last call wins).
    void finalizeTNodeClass(const QString& className);
    QString className() const { return m_className; }

    // The parent node; null when the QObject parent is none.
    TNode* parent() const;
    // The top-most node of this node's tree.
    TNode* topNode();

    QString text() const { return paramValue<QString>(QStringLiteral("text")); }
    void setText(const QString& text);
    bool active() const { return paramValue<bool>(QStringLiteral("active")); }
    void setActive(bool active);

    QQmlListProperty<TNode> childrenList();
    QList<TNode*> childNodes() const { return m_childNodes; }
    int childCount() const { return m_childNodes.size(); }
    // Appends node (made with any parent) as the last child; this node owns it.
    void adoptChild(TNode* node);
    // Takes node out of the children and destroys it with its subtree once
    // the calling handler returned (QML references then read null).
    void releaseChild(TNode* node);

    int blendMode() const;
    void setBlendMode(int value);
    int selType() const;
    void setSelType(int value);
    bool serialInput() const;
    void setSerialInput(bool value);
    TL_COMMON_PARAMS(TL_PARAM_GETTER)
    TL_COMMON_PARAMS(TL_PARAM_SETTER)

    TSMat output() const { return m_output; }
    TSMat input() const { return m_input; }
    QSize canvasSize() const { return m_input.size(); }
    int procMode() const { return m_procMode; }
    void setProcMode(int mode);
    qreal lowrezScale() const { return m_lowrezScale; }
    void setLowrezScale(qreal scale);

    // Called on a child: the container's child at from ends at to.
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void setInput(const TSMat& image);
    Q_INVOKABLE void removeAllChildren();
    // Adds the preset's tree as a new last child and returns its uid; -1
    // (one log line, nothing attached) when the preset names no class, an
    // unknown one, or a tree's root or image list. Unknown classes deeper in
    // the tree are skipped with a warning.
    Q_INVOKABLE int attachPreset(const QVariantMap& preset);
    Q_INVOKABLE void removePreset(int uid);
    static constexpr int kDefaultBrush = -1;
    // One dab of a stroke (point normalised to the canvas) into the target tag.
    Q_INVOKABLE void drawCmd(const QString& tag, QPointF point, bool first, bool last, int brush);
    // The values written since the last call become one undo step of the
    // tree's host (undoPointRequested of the top node).
    Q_INVOKABLE void setUndoPoint();
    Q_INVOKABLE void blockAndUpdateFbo();
    Q_INVOKABLE void blockAndUpdateFbo(const QString& tag, const QString& fboId);

    // The parameters without hand-over (setParamsOnly) or with it (setParams).
    virtual void setParams(const QVariantMap& params);
    virtual void setParamsOnly(const QVariantMap& params);

    // The top node's side of a finished render (GUI thread).
    void setOutput(const TSMat& image);
    // The top node's record of the opened photo (metadata, ICC profile) that
    // saveOutputToFile writes with the render; none until a photo is opened.
    void setSourceFile(const Zanther::FileInfo& info);

    // Undo of the tree's drawing targets: what they hold now (this node's
    // under "targets", the children's in order under "_children_").
    QVariantMap keepDrawTargets();
    // Puts kept targets back, node by node in tree order; what kept lacks is cleared.
    void restoreDrawTargets(const QVariantMap& kept);

public slots:
    virtual void updateFbo();
    virtual void updateFbo(const QString& tag, const QString& fboId);
    virtual QVariantMap preset();
    virtual void setPreset(const QVariantMap& preset, bool flag = false);
    // The preset as setPreset would leave this node: known keys over the
    // current values, children by the preset's own classes. With apply true
    // it is also set (the editors load a preset so).
    virtual QVariantMap computePreset(const QVariantMap& preset, bool apply = false);
    // Queues a full-resolution render of the tree as it is now (without
    // leftOut and its children when given: a node only on trial, such as a
    // hovered preview) and its write through ImageIOManager::saveFile, both
    // on the image server, and returns at once with the save's token (unique
    // in the process, above 0).
    // saveEnded follows exactly once per call, with that token, in the order
    // of the calls: false when the render gave no full-size image or the file
    // cannot be written (an unknown format included). A node destroyed first
    // ends its saves as it goes, false: a save whose write has not begun is
    // dropped (kSaveAbandoned), one already writing goes on and is told by
    // its file's name (kSaveLeftWriting).
    virtual int saveOutputToFile(const QUrl& url, const QVariantMap& exportOptions, TNode* leftOut = nullptr);

signals:
    void textChanged();
    void activeChanged();
    void childCountChanged();
    void outputChanged(const TSMat& image);
    void canvasSizeChanged();
    void procModeChanged();
    void lowrezScaleChanged();
    // Top node: a render finished (its own or a blocking one).
    void rendered();
    void blendModeChanged(int value);
    void selTypeChanged(int value);
    void serialInputChanged(bool value);
    TL_COMMON_PARAMS(TL_PARAM_SIGNAL)
    void undoPointRequested();
    // A save's end, with its token; failure is one sentence for the person
    // saving ("The disk is full."), empty after a success.
    void saveEnded(int token, bool isSuccess, const QString& failure);

protected:
    // The tree's render (top node): queued, or waited for.
    void render(const QString& tag, const QString& fboId, bool block);

private:
    friend class TNodeRenderState;

    void scheduleUpdate();
    void announceChildCount();
    static bool isPreset(const QVariantMap& preset, const char* caller);
    bool sameShape(const QVariantList& children) const;
    void writePreset(const QVariantMap& preset);

    QString m_className;
    TNode* m_parentNode = nullptr;
    QList<TNode*> m_childNodes;
    TSMat m_input;
    TSMat m_output;
    std::unique_ptr<Zanther::FileInfo> m_sourceFile;
    int m_procMode = FULL;
    qreal m_lowrezScale = 0.5;
    bool m_updateScheduled = false;
    bool m_childCountPending = false;
    struct RunningSave
    {
        int token;
        QString fileName;
        std::shared_ptr<std::atomic<int>> stage; // SaveStage, shared with its write on the server
    };
    QList<RunningSave> m_savesRunning; // oldest first
    std::unique_ptr<TNodeDrawTargets> m_drawTargets;
};
