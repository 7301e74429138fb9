#pragma once

#include "ImagecoreExport.h"
#include "TEBase.h"
#include "TSMat.h"
#include "TTreeNode.h"
#include "TTreeNodeModel.h"
#include "TUid.h"

#include <QHash>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVariantMap>

class TEffectRequest;

// An effect as QML and the modules see it. Its worker (created by the core
// through TEFactory from the class name, on the image-server thread) renders
// previews and outputs from a snapshot of the effect's state.
//
// - procPreview/procOutput queue a request and return at once. A newer preview
//   replaces the queued one (newest wins); clearProcQueue drops what waits.
//   isBusy holds while requests are queued or running; it changes, with its
//   signal, after the call that queued or ended the work has returned.
// - Every finished request ends on the GUI thread in procFinished ->
//   postProcUpdate: a new "output" from the worker becomes output (only an
//   image the worker has not handed over before, so a stale update never
//   undoes a later setOutput), then procDone(tag, ok, msg) follows, msg being
//   the update "errorMessage". Dropped previews and presets send nothing; an
//   output that never runs (dropped by clearProcQueue, refused by a stopped
//   server, dropped as the server stops) ends failed all the same, procDone
//   at the next turn, so a save waiting for it always hears. Outputs are
//   never replaced: each one asked for runs or ends failed, once, under the
//   tag it was given.
// - Previews carry the tag "PREVIEW". Preview decimation for a W x H input is
//   max(1, floor(min(W / 1620, H / 1000))); outputs run at 1.
// - An input without uid (0) gets a new one for the requests, so two
//   different such images never share cached results.
// - The base parameters (opacity, blendMode, maskType, sel*) are defined here;
//   their change signals carry the new value under the key's name. The class
//   name comes from the derived constructor's finalizeConstructor (TEffect
//   does not finalize, so converters and defaults land under the real class).
// - Preset thumbnails: procPreset(puid, params) renders the input with those
//   parameters at a decimation that brings the long side to 300 px or less
//   and answers presetImage(puid, CV_8UC4 RGBA image) later, on the GUI
//   thread. While isProcPresetActive is false the requests wait here (not on
//   the server) and go out, with the input of that moment, once it turns
//   true; turning it false takes queued ones back. A newer request for the
//   same uid replaces the older; cancelPreset withdraws a waiting request and
//   keeps a running one's reply from being emitted. Preset requests send no
//   procDone; they count for isBusy while they are on the server.
// - The layer tree: rootNode (owned by treeModel) holds the effect's layers.
//   getPreset adds the children's presets as "_children_" when there are
//   any; setPreset rebuilds the tree from "_children_" (none: no layers);
//   requests carry the children's snapshots as "_children_"; a preset
//   thumbnail carries the preset's own tree (made through each class's
//   converters here, on the GUI thread; none: no layers). Undo and redo write
//   the stored values into the existing layers when the stored tree has the
//   same classes in the same order, and rebuild it otherwise.
// - Thumbnails are drawn by previews: a node given another thumbnail view
//   (a row made after the last preview) asks one preview at the next turn of
//   the event loop, however many views arrived meanwhile (none without input).
// - Undo: the history is a list of entries (state map, layer tree,
//   paramsInfo; a masked effect adds its mask pixels; its number, see
//   undoStepId) and a position. setUndoPoint drops the
//   entries after the position, appends one (setUndoPointImp) and clears
//   maskUndoTarget. undo/redo install the entry's state (switch off) and its
//   tree (rebuilt only when it differs), then paramsInfoChanged when the record differs, then the change signals of every property that changed
//   (maskType included) and paramsChanged, then canUndoChanged /
//   canRedoChanged when they flipped. Like property writes, these signals are
//   emitted before the call returns; only what the server's work causes
//   (output, procDone, isBusy, progress, preset images) arrives queued.
// - Images the effect lets go of (a replaced input or output, those it held
//   when it goes) are released on the server thread: freeing the pixels of a
//   full-resolution image never holds up the GUI thread. A replaced input or
//   output also has the effect's QML engine collect its garbage at the next
//   turn of the event loop, so the copies script code read of it (a
//   property's old value, a signal's argument) let go of the pixels too.
// - After Imagecore::shutDown() nothing is queued any more.
class IMAGECORE_EXPORT TEffect : public TEBase
{
    Q_OBJECT
    Q_PROPERTY(TSMat input READ input WRITE setInput NOTIFY inputChanged)
    Q_PROPERTY(TSMat output READ output NOTIFY outputChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(uint inputPreviewerUid READ inputPreviewerUid WRITE setInputPreviewerUid NOTIFY inputPreviewerUidChanged)
    Q_PROPERTY(uint previewerUid READ previewerUid WRITE setPreviewerUid NOTIFY previewerUidChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)
    Q_PROPERTY(QVariantMap paramsInfo READ paramsInfo NOTIFY paramsInfoChanged)
    Q_PROPERTY(bool isProcPresetActive READ isProcPresetActive WRITE setIsProcPresetActive NOTIFY isProcPresetActiveChanged)
    Q_PROPERTY(uint maskPreviewerUid READ maskPreviewerUid WRITE setMaskPreviewerUid NOTIFY maskPreviewerUidChanged)
    Q_PROPERTY(QSize maskThumbnailSize READ maskThumbnailSize WRITE setMaskThumbnailSize NOTIFY maskThumbnailSizeChanged)
    Q_PROPERTY(QString maskUndoTarget READ maskUndoTarget WRITE setMaskUndoTarget NOTIFY maskUndoTargetChanged)
    Q_PROPERTY(qreal maxBrushRadius READ maxBrushRadius NOTIFY maxBrushRadiusChanged)
    Q_PROPERTY(TTreeNodeModel* treeModel READ treeModel CONSTANT)
    Q_PROPERTY(TTreeNode* rootNode READ rootNode CONSTANT)

    Q_PROPERTY(float opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(int blendMode READ blendMode WRITE setBlendMode NOTIFY blendModeChanged)
    Q_PROPERTY(int maskType READ maskType WRITE setMaskType NOTIFY maskTypeChanged)
    Q_PROPERTY(QPointF selPosition READ selPosition WRITE setSelPosition NOTIFY selPositionChanged)
    Q_PROPERTY(float selSize READ selSize WRITE setSelSize NOTIFY selSizeChanged)
    Q_PROPERTY(float selXScale READ selXScale WRITE setSelXScale NOTIFY selXScaleChanged)
    Q_PROPERTY(float selYScale READ selYScale WRITE setSelYScale NOTIFY selYScaleChanged)
    Q_PROPERTY(float selRotate READ selRotate WRITE setSelRotate NOTIFY selRotateChanged)
    Q_PROPERTY(float selTransition READ selTransition WRITE setSelTransition NOTIFY selTransitionChanged)
    Q_PROPERTY(float selColorAware READ selColorAware WRITE setSelColorAware NOTIFY selColorAwareChanged)
    Q_PROPERTY(bool selInvert READ selInvert WRITE setSelInvert NOTIFY selInvertChanged)
    Q_PROPERTY(float selValueCOLOR READ selValueCOLOR WRITE setSelValueCOLOR NOTIFY selValueCOLORChanged)
    Q_PROPERTY(float selRangeCOLOR READ selRangeCOLOR WRITE setSelRangeCOLOR NOTIFY selRangeCOLORChanged)
    Q_PROPERTY(bool selInvertColor READ selInvertColor WRITE setSelInvertColor NOTIFY selInvertColorChanged)
    Q_PROPERTY(float selValueLUM READ selValueLUM WRITE setSelValueLUM NOTIFY selValueLUMChanged)
    Q_PROPERTY(float selRangeLUM READ selRangeLUM WRITE setSelRangeLUM NOTIFY selRangeLUMChanged)
    Q_PROPERTY(bool selInvertLUM READ selInvertLUM WRITE setSelInvertLUM NOTIFY selInvertLUMChanged)
    Q_PROPERTY(int selType READ selType WRITE setSelType NOTIFY selTypeChanged)

public:
    explicit TEffect(QObject* parent = nullptr);
    ~TEffect() override;

    // The object's uid: identifies its requests and its worker.
    uint uid() const { return m_uid.uid(); }

    TSMat input() const { return m_input; }
    void setInput(const TSMat& image);
    TSMat output() const { return m_output; }
    void setOutput(const TSMat& image);
    bool isBusy() const { return m_isBusy; }
    uint inputPreviewerUid() const { return m_inputPreviewerUid; }
    void setInputPreviewerUid(uint uid);
    uint previewerUid() const { return m_previewerUid; }
    void setPreviewerUid(uint uid);
    bool isProcPresetActive() const { return m_isProcPresetActive; }
    void setIsProcPresetActive(bool active);
    uint maskPreviewerUid() const { return m_maskPreviewerUid; }
    void setMaskPreviewerUid(uint uid);
    QSize maskThumbnailSize() const { return m_maskThumbnailSize; }
    void setMaskThumbnailSize(const QSize& size);
    QString maskUndoTarget() const { return m_maskUndoTarget; }
    void setMaskUndoTarget(const QString& target);
    // Brush radius in preview-image pixels: 0.25 * min(width, height) of the
    // input at the preview decimation (0 without input).
    qreal maxBrushRadius() const;

    TTreeNodeModel* treeModel() const { return m_treeModel; }
    TTreeNode* rootNode() const { return m_treeModel->rootNode(); }

    // The applied-effect record; addToParamsInfo merges keys and announces it.
    QVariantMap paramsInfo() const { return m_paramsInfo; }
    Q_INVOKABLE void addToParamsInfo(const QVariantMap& info);

    // "" when accepted, else why not ("no input image", a class mismatch).
    Q_INVOKABLE virtual QString procPreset(const QString& puid, const QVariantMap& params);
    Q_INVOKABLE virtual void cancelPreset(const QString& puid);

    // The number of history entries; at least one entry.
    Q_INVOKABLE int getNumUndos() const { return m_undoHistory.size(); }
    Q_INVOKABLE bool hasUndoHistory() const { return !m_undoHistory.isEmpty(); }
    // The current entry's number: entries are numbered from 1 as they are
    // made after a clear, so an entry made after an undo never takes the
    // number of the one it dropped (0 without history).
    Q_INVOKABLE int undoStepId() const;
    // Whether the parameters or the layers differ from those of the current
    // undo entry: a change no undo point has recorded (false without history).
    Q_INVOKABLE bool hasChangeSinceUndoPoint() const;

    // "" on success, else an error text ("class mismatch: <expected> <given>",
    // "not a preset of this effect") and nothing changes. Changed parameters
    // announce themselves, then paramsChanged.
    Q_INVOKABLE QString setPreset(const QVariantMap& preset);
    // A preset as stored: JSON text. Text that is no JSON object is an error
    // ("preset text is not JSON: ...", "preset text is not a JSON object").
    Q_INVOKABLE QString setPreset(const QString& presetText);
    // The parameters plus "className", "version" and, with layers, "_children_".
    Q_INVOKABLE QVariantMap getPreset() const;

    virtual bool canUndo() const { return m_undoPosition > 0; }
    virtual bool canRedo() const { return m_undoPosition < m_undoHistory.size() - 1; }
    virtual void clearStateValue() {}
    // Appends entry after the current position (the later ones are dropped)
    // and makes it current.
    virtual void setUndoPointImp(const QVariantMap& entry);

    // GUI thread, after a request ended: stores the updates and emits procDone.
    virtual bool postProcUpdate(const QString& reqTag, bool ok, const QVariantMap& updates);
    virtual void procFinished(const QString& reqTag, bool ok, const QVariantMap& updates);
    // Older forms: msg becomes the update "errorMessage".
    bool postProcUpdate(const QString& reqTag, const QString& msg, bool ok, const QVariantMap& updates);
    void procFinished(const QString& reqTag, const QString& msg, bool ok, const QVariantMap& updates);

    float opacity() const;
    int blendMode() const;
    int maskType() const;
    QPointF selPosition() const;
    float selSize() const;
    float selXScale() const;
    float selYScale() const;
    float selRotate() const;
    float selTransition() const;
    float selColorAware() const;
    bool selInvert() const;
    float selValueCOLOR() const;
    float selRangeCOLOR() const;
    bool selInvertColor() const;
    float selValueLUM() const;
    float selRangeLUM() const;
    bool selInvertLUM() const;
    int selType() const;

public slots:
    virtual void procPreview(bool flag = false);
    virtual void procOutput(const QString& tag = QString());
    // Drops queued previews, outputs and preset requests (held ones too);
    // each dropped output ends failed.
    virtual void clearProcQueue();
    void setUndoPoint();
    void clearUndoHistory();
    virtual void undo();
    virtual void redo();
    // readyToQuit follows (queued) once no request of this effect is left.
    void prepareToQuit();

    void setOpacity(float opacity);
    void setBlendMode(int blendMode);
    void setMaskType(int maskType);
    void setSelPosition(QPointF selPosition);
    void setSelSize(float selSize);
    void setSelXScale(float selXScale);
    void setSelYScale(float selYScale);
    void setSelRotate(float selRotate);
    void setSelTransition(float selTransition);
    void setSelColorAware(float selColorAware);
    void setSelInvert(bool selInvert);
    void setSelValueCOLOR(float selValueCOLOR);
    void setSelRangeCOLOR(float selRangeCOLOR);
    void setSelInvertColor(bool selInvertColor);
    void setSelValueLUM(float selValueLUM);
    void setSelRangeLUM(float selRangeLUM);
    void setSelInvertLUM(bool selInvertLUM);
    void setSelType(int selType);

signals:
    void inputChanged(const TSMat& image);
    void outputChanged(const TSMat& image);
    void isBusyChanged();
    void inputPreviewerUidChanged();
    void previewerUidChanged();
    void canUndoChanged();
    void canRedoChanged();
    void paramsInfoChanged();
    void isProcPresetActiveChanged();
    void maskPreviewerUidChanged();
    void maskThumbnailSizeChanged();
    void maskUndoTargetChanged();
    void maxBrushRadiusChanged();
    void presetImage(const QString& presetId, const TSMat& image);
    void blockingBusy(int percent, const QString& message);
    void procDone(const QString& reqTag, bool isSuccess, const QString& msg);
    void readyToQuit();

    void opacityChanged(float opacity);
    void blendModeChanged(int blendMode);
    void maskTypeChanged(int maskType);
    void selPositionChanged(const QPointF& selPosition);
    void selSizeChanged(float selSize);
    void selXScaleChanged(float selXScale);
    void selYScaleChanged(float selYScale);
    void selRotateChanged(float selRotate);
    void selTransitionChanged(float selTransition);
    void selColorAwareChanged(float selColorAware);
    void selInvertChanged(bool selInvert);
    void selValueCOLORChanged(float selValueCOLOR);
    void selRangeCOLORChanged(float selRangeCOLOR);
    void selInvertColorChanged(bool selInvertColor);
    void selValueLUMChanged(float selValueLUM);
    void selRangeLUMChanged(float selRangeLUM);
    void selInvertLUMChanged(bool selInvertLUM);
    void selTypeChanged(int selType);

protected:
    // Installs an undo entry's extra data (a masked effect: its mask) between
    // the state and the change signals.
    virtual void restoreUndoData(const QVariantMap& entry);
    // The decimation of preview requests for the current input.
    int previewDecimation() const;
    // The input with the uid the requests carry.
    TSMat requestInput() const;

    // Undo history: entries and the current position (-1 when empty).
    QList<QVariantMap> m_undoHistory;
    int m_undoPosition = -1;
    int m_undoEntriesMade = 0;

private:
    friend class TEffectRequest;

    struct HeldPreset
    {
        QString puid;
        QVariantMap params;
    };

    // A replaced input or output: released on the server thread, and the
    // script copies of it collected at the next turn of the event loop.
    void letGo(TSMat image);
    TEffectRequest makeRequest(int kind, const QString& tag, const QVariantMap& state, int decimation);
    // Queues the request; false when the server is stopped (logged).
    bool submit(const TEffectRequest& request);
    int presetDecimation() const;
    // Worker snapshots of a preset's "_children_" (empty for none).
    static QVariantList presetTreeSnapshots(const QVariantList& children);
    void enqueue(int kind, const QString& tag, bool forceRedraw);
    // An output request that will never run: procDone(tag, false, why) at the next turn.
    void reportUnrun(int kind, const QString& tag, const QString& why);
    // A queued request the queue dropped: it stops counting as pending and,
    // an output, ends failed, at the next turn on the GUI thread.
    void endUnrun(int kind, const QString& tag, const QString& why);
    void enqueuePreset(const QString& puid, const QVariantMap& params);
    // Takes the preset request of puid off the server queue; false when none waits there.
    bool withdrawQueuedPreset(const QString& puid);
    void moveInHistory(int position);
    // The layers' presets, in order.
    QVariantList treePreset() const;
    void setTreePreset(const QVariantList& children);
    void announceUndoFlags(bool couldUndo, bool couldRedo);
    // Runs on the GUI thread for every request that ran (after procFinished).
    void requestEnded(int kind, quint64 serial, const QString& reqTag, bool ok, const QVariantMap& updates);
    void setPendingRequests(int count);
    void announceBusy();
    void announceReadyToQuit();
    void previewForThumbnailViews();

    TUid m_uid;
    TTreeNodeModel* m_treeModel; // a QObject child
    TSMat m_input;
    uint m_inputUid = 0; // the input's uid, or a fresh one for an input without
    TSMat m_output;
    TSMat m_lastWorkerOutput;
    uint m_inputPreviewerUid = 0;
    uint m_previewerUid = 0;
    uint m_maskPreviewerUid = 0;
    QSize m_maskThumbnailSize;
    QString m_maskUndoTarget;
    QVariantMap m_paramsInfo;
    bool m_isProcPresetActive = true;
    QList<HeldPreset> m_heldPresets;
    // puid -> the serial of its latest request on the server (queued or running)
    QHash<QString, quint64> m_presetSerials;
    QHash<QString, QVariantMap> m_queuedPresetParams;
    quint64 m_nextSerial = 1;
    int m_pendingRequests = 0;
    bool m_isBusy = false;
    bool m_quitRequested = false;
    bool m_thumbnailPreviewAsked = false;
};
