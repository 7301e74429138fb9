#pragma once

#include "ImagecoreExport.h"
#include "TEBaseWorker.h"
#include "TSFbo.h"
#include "TSMat.h"

#include <QPointer>
#include <QStringList>
#include <atomic>
#include <map>
#include <utility>

class TEffect;
class TEffectRequest;
class TTreeNodeWorker;

// The worker of a TEffect, on the image-server thread. The core hands it each
// request's snapshot and the effect's input; the worker never touches its
// effect.
//
// Default request (processProcReq): setStateData(snapshot); out = empty;
// err = doProc(out); the layer tree: the snapshot's "_children_" (the
// effect's rootNode children) run through a root tree worker's procTree with
// out as input and output (out = the input at the run's decimation when
// doProc left it empty); final = the input at the run's decimation;
// postProc(out, final); then publish: an output run reads final back into a
// new output (CV_16UC3 RGB, new uid, scale 1, the input's name; CV_16UC4
// with the input's own alpha when the input has four channels), a preview
// hands final to the previewer view (over a checkerboard by the input's
// alpha, when it has one; the input view gets the input so), a preset run reads it back as the
// thumbnail (CV_8UC4 RGBA, new uid) that procFinished hands to the effect
// with the update "presetImage". A non-empty text from doProc or postProc
// ends the request as a failure with that text ("errorMessage") and leaves
// the output as it was. Exceptions are the core's business: caught, logged,
// turned into a failure.
//
// When baseParamKeys() is not empty or the request carries a layer tree, and
// the request differs from the previous successful one only in those keys or
// inside the tree, doProc is skipped and the tree and postProc run on the
// previous processed image (a forced preview always runs doProc).
//
// The root tree worker is the top-most tree worker of the run: its state
// carries the request's "procMode" and "decimation", the layer workers are
// its QObject children, and after a published preview it draws the nodes'
// thumbnails.
//
// Input images are cached per decimation (and GPU format) while the input is
// unchanged, so their uids stay stable: input(d) keeps the input's uid at
// d = 1, else TUid::hash(uid, d); inputFbo(d, _, fmt) has
// TUid::hash(TUid::hash(uid, d), fmt). Decimated images are area-averaged on
// the CPU to max(1, round(size / d)) with scale 1 / d.
class IMAGECORE_EXPORT TEffectWorker : public TEBaseWorker
{
    Q_OBJECT

public:
    TEffectWorker(const QString& name, unsigned a, unsigned b);
    ~TEffectWorker() override;

    // Snapshot "procMode": "PREVIEW", "OUTPUT" or "PRESET".
    QString procMode() const;
    // Snapshot "decimation" (0 when missing).
    int decimation() const;

    // Empty when the effect has no input. flag is reserved (callers pass false).
    // A cut-out's colour comes weighted by its alpha, so filters that mix
    // neighbours give it the same edge whatever is stored under its
    // transparent pixels; the alpha is the input's.
    TSMat input(int decimation) const;
    TSFbo inputFbo(int decimation, bool flag = false, GLenum internalFormat = GL_R11F_G11F_B10F) const;

    void setOutput(const TSMat& image);
    // Ends the request; the effect receives the same values on the GUI thread.
    void procFinished(const QString& reqTag, bool ok, const QVariantMap& updates);
    // Older form: msg becomes the update "errorMessage".
    void procFinished(const QString& reqTag, const QString& msg, bool ok, const QVariantMap& updates);

    // An intermediate image for the previewer view while doProc runs; the
    // preview watcher, when one is set, is called after the hand-over.
    void drawPreview(TSFbo& image);

    // Called on the server thread after each intermediate image was handed to
    // its view, with the view's uid. It may wait, for the view to draw the
    // image say (the GL driver lock is let go meanwhile), and returns once the
    // server thread is asked to stop (QThread::isInterruptionRequested). Any
    // thread may set it; tests do, the program never.
    using PreviewWatcher = void (*)(uint viewUid);
    static void setPreviewWatcher(PreviewWatcher watcher);

    // Reaches QML as the effect's blockingBusy(percent, text); >= 100 ends a wait.
    void blockingProcProgress(int percent, const QString& text);

    virtual QString doProc(TSFbo& out);
    // Default: dst = src.
    virtual QString postProc(const TSFbo& src, TSFbo& dst);
    virtual QStringList baseParamKeys() const;
    virtual void processProcReq(const QString& reqTag, const QVariantMap& request);

protected:
    // The view of the mask thumbnail and its size, as the request carried them.
    uint maskPreviewerUid() const { return m_maskPreviewerUid; }
    QSize maskThumbnailSize() const { return m_maskThumbnailSize; }
    // The effect's input as the request carried it (full size, its colour as
    // stored).
    TSMat fullInput() const { return m_input; }

private:
    friend class TEffectRequest;

    // Set by the core before processProcReq.
    void beginRequest(const TEffectRequest& request);
    // The effect's input for what follows; cached images go when it changed.
    void useInput(const TSMat& input);
    bool requestFinished() const { return m_requestFinished; }

    // doProc, or the previous processed image when only base parameters or the tree changed.
    QString processOrReuse(TSFbo& processed);
    bool hasTree() const;
    // Runs the request's layer tree over processed.
    void renderTree(TSFbo& processed);
    void publish(const TSFbo& result);
    // The image as a view shows it: over a checkerboard by the input's alpha,
    // when it has one.
    TSFbo viewed(const TSFbo& image) const;
    // The snapshot without base parameters, plus the input's uid.
    QVariantMap processingKey() const;

    static std::atomic<PreviewWatcher> s_previewWatcher;

    QPointer<TEffect> m_effect;
    int m_requestKind = 0;
    quint64 m_requestSerial = 0;
    TSMat m_input;
    TSMat m_weighted; // m_input with a cut-out's colour weighted by its alpha
    TSMat m_presetImage; // the thumbnail of the running preset request
    uint m_maskPreviewerUid = 0;
    QSize m_maskThumbnailSize;
    uint m_inputPreviewerUid = 0;
    uint m_previewerUid = 0;
    bool m_forceRedraw = false;
    bool m_requestFinished = true;
    uint m_drawnInputUid = 0;

    mutable std::map<int, TSMat> m_inputMats;
    mutable std::map<std::pair<int, GLenum>, TSFbo> m_inputFbos;

    TTreeNodeWorker* m_treeRoot = nullptr; // a QObject child, made with the first tree
    TSFbo m_lastProcessed;
    QVariantMap m_lastProcessingKey;
};
