/*
 * Holds an effect's images, parameters, undo history and node tree on the GUI thread, and turns
 * calls for previews, outputs and preset thumbnails into snapshots queued for the server.
 * makeRequest builds a request and submit counts and queues it. The request ends in requestEnded
 * with a result or in endUnrun when it was dropped; both lower the count that drives isBusy and
 * readyToQuit. Presets and undo steps replace the state with notification off and announce the
 * differences once everything is in place.
 */
#include "TEffect.h"
#include "BrushCanvas.h"

#include "Imagecore.h"
#include "ImagecoreInternal.h"
#include "ParamAccessors.h"
#include "ScriptImageCopies.h"
#include "TEffectRequest.h"
#include "TImpRequestQueue.h"
#include "TImpServerThread.h"
#include "TJson.h"

#include <QDebug>
#include <algorithm>
#include <utility>
#include <cmath>

namespace {

const QString kErrorMessage = QStringLiteral("errorMessage");
const QString kOutput = QStringLiteral("output");
const QString kPresetImage = QStringLiteral("presetImage");
const QString kPreviewTag = QStringLiteral("PREVIEW");
const QString kState = QStringLiteral("state");
const QString kParamsInfo = QStringLiteral("paramsInfo");
const QString kTree = QStringLiteral("tree");
const QString kStepId = QStringLiteral("stepId");
const QString kChildren = QStringLiteral("_children_");
// Preset thumbnails are rendered with their long side at most this long.
const int kPresetThumbnailSide = 300;

QString procModeOf(int kind)
{
    switch (kind) {
    case TImpRequest::Preview:
        return QStringLiteral("PREVIEW");
    case TImpRequest::Preset:
        return QStringLiteral("PRESET");
    default:
        return QStringLiteral("OUTPUT");
    }
}

// A preset of the effect's version (or later) whose values all lie under keys
// that are none of its parameters (a map nested one level deeper, say).
bool namesNoParameter(const QVariantMap& preset, int version, const QVariantMap& defaults)
{
    // Only presets of this version or later are judged here. One without a version reads as 0, and
    // older ones are left to presetToParams.
    if (defaults.isEmpty() || preset.value(QStringLiteral("version")).toInt() < version)
        return false;
    // Stays false for a preset with nothing but className, version and children, which is then
    // accepted.
    bool holdsValues = false;
    for (auto it = preset.cbegin(); it != preset.cend(); ++it) {
        if (it.key() == QLatin1String("className") || it.key() == QLatin1String("version") || it.key() == kChildren)
            continue;
        if (defaults.contains(it.key()))
            return false;
        holdsValues = true;
    }
    return holdsValues;
}

// The values of params that are parameters of the effect (all of them when
// it declares none).
QVariantMap onlyParameters(const QVariantMap& params, const QVariantMap& defaults)
{
    if (defaults.isEmpty())
        return params;
    QVariantMap kept;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (defaults.contains(it.key()))
            kept.insert(it.key(), it.value());
    }
    return kept;
}

} // namespace

TEffect::TEffect(QObject* parent)
    : TEBase(parent)
    , m_treeModel(new TTreeNodeModel(this))
{
// TEffectBaseParams.def is included twice under different macros: here each entry becomes a
// defineParam call, and after the destructor a pair of accessors. A parameter added there gets
// both.
#define TE_BASE_PARAM(Type, key, Setter, defaultValue) defineParam<Type>(QStringLiteral(#key), defaultValue, true);
#include "TEffectBaseParams.def"
#undef TE_BASE_PARAM
    connect(m_treeModel, &TTreeNodeModel::thumbnailViewsChanged, this, &TEffect::previewForThumbnailViews);
}

TEffect::~TEffect()
{
    if (Imagecore::isShutDown())
        return; // the server has already destroyed every worker
    TImpServerThread::releaseOnServer(std::move(m_input));
    TImpServerThread::releaseOnServer(std::move(m_output));
    TImpServerThread::releaseOnServer(std::move(m_lastWorkerOutput));
    TImpRequestQueue& queue = TImpRequestQueue::instance();
    // The effect's own waiting requests go first. The release is then queued under owner 0, which
    // clearing by uid does not name, and it captures only the uid because this object may be gone
    // when it runs.
    queue.clear(uid());
    const uint owner = uid();
    queue.enqueue({0, TImpRequest::Control, QStringLiteral("release worker"), [owner] {
                       if (TImpServerThread* server = TImpServerThread::current())
                           server->destroyWorker(owner);
                   }});
}

#define TE_BASE_PARAM(Type, key, Setter, defaultValue) \
    ZV_PARAM_ACCESSORS_NAMED(TEffect, Type, key, key, Setter, value, setParamValue<Type>)
#include "TEffectBaseParams.def"
#undef TE_BASE_PARAM

void TEffect::setInput(const TSMat& image)
{
    if (image == m_input)
        return;
    // maxBrushRadius depends on the size of m_input, so the old value has to be read before the
    // exchange.
    const qreal radiusBefore = maxBrushRadius();
    letGo(std::exchange(m_input, image));
    // An image without a uid gets a fresh one here, once, so that requestInput can stamp the same
    // uid on every request made for this input.
    m_inputUid = image.uid() != 0 ? image.uid() : TUid().uid();
    emit inputChanged(m_input);
    if (maxBrushRadius() != radiusBefore)
        emit maxBrushRadiusChanged();
}

void TEffect::setOutput(const TSMat& image)
{
    if (image == m_output)
        return;
    letGo(std::exchange(m_output, image));
    emit outputChanged(m_output);
}

void TEffect::letGo(TSMat image)
{
    if (image.isEmpty())
        return;
    TImpServerThread::releaseOnServer(std::move(image));
    ScriptImageCopies::letGo(this);
}

void TEffect::setInputPreviewerUid(uint uid)
{
    if (uid == m_inputPreviewerUid)
        return;
    m_inputPreviewerUid = uid;
    emit inputPreviewerUidChanged();
}

void TEffect::setPreviewerUid(uint uid)
{
    if (uid == m_previewerUid)
        return;
    m_previewerUid = uid;
    emit previewerUidChanged();
}

void TEffect::setIsProcPresetActive(bool active)
{
    if (active == m_isProcPresetActive)
        return;
    m_isProcPresetActive = active;
    if (active) {
        const QList<HeldPreset> held = m_heldPresets;
        m_heldPresets.clear();
        for (const HeldPreset& preset : held)
            enqueuePreset(preset.puid, preset.params);
    } else {
        // Take back what has not started, in the order it was asked for.
        QList<QPair<quint64, QString>> queued;
        // The serial comes first in the pair, so the sort follows the order in which makeRequest
        // numbered the requests: preset "b" with serial 4 and "a" with 7 come back as b, a.
        // Looping over this copy also lets entries leave m_presetSerials on the way.
        for (auto it = m_presetSerials.cbegin(); it != m_presetSerials.cend(); ++it)
            queued.append({it.value(), it.key()});
        std::sort(queued.begin(), queued.end());
        for (const auto& entry : qAsConst(queued)) {
            if (!withdrawQueuedPreset(entry.second))
                continue; // running: its reply still comes
            m_heldPresets.append({entry.second, m_queuedPresetParams.take(entry.second)});
            m_presetSerials.remove(entry.second);
        }
    }
    emit isProcPresetActiveChanged();
}

void TEffect::setMaskPreviewerUid(uint uid)
{
    if (uid == m_maskPreviewerUid)
        return;
    m_maskPreviewerUid = uid;
    emit maskPreviewerUidChanged();
}

void TEffect::setMaskThumbnailSize(const QSize& size)
{
    if (size == m_maskThumbnailSize)
        return;
    m_maskThumbnailSize = size;
    emit maskThumbnailSizeChanged();
}

void TEffect::setMaskUndoTarget(const QString& target)
{
    if (target == m_maskUndoTarget)
        return;
    m_maskUndoTarget = target;
    emit maskUndoTargetChanged();
}

qreal TEffect::maxBrushRadius() const
{
    if (m_input.isEmpty())
        return 0;
    const int d = previewDecimation();
    const QSize size = m_input.size();
    // Works in preview pixels: a 4000 x 3000 input has decimation 2, so the shorter preview side
    // is 1500 and the result is kMaxRadiusShare of that. Each side counts as at least one pixel,
    // however small the input.
    return BrushCanvas::kMaxRadiusShare * std::min(std::max(1L, std::lround(size.width() / double(d))),
                           std::max(1L, std::lround(size.height() / double(d))));
}

void TEffect::addToParamsInfo(const QVariantMap& info)
{
    for (auto it = info.cbegin(); it != info.cend(); ++it)
        m_paramsInfo.insert(it.key(), it.value());
    emit paramsInfoChanged();
}

// An empty return means accepted, not rendered. The thumbnail comes later through presetImage, and
// while isProcPresetActive is off the request only waits in m_heldPresets.
QString TEffect::procPreset(const QString& puid, const QVariantMap& params)
{
    if (Imagecore::isShutDown())
        return QStringLiteral("the image server is shut down");
    if (m_input.isEmpty())
        return QStringLiteral("no input image");
    const QString error = presetError(params);
    if (!error.isEmpty())
        return error;
    cancelPreset(puid); // the newer request replaces the older
    if (m_isProcPresetActive)
        enqueuePreset(puid, params);
    else
        m_heldPresets.append({puid, params});
    return QString();
}

void TEffect::cancelPreset(const QString& puid)
{
    // Runs backwards so that removing an entry does not shift the ones still to be looked at.
    for (int i = m_heldPresets.size() - 1; i >= 0; --i) {
        if (m_heldPresets.at(i).puid == puid)
            m_heldPresets.removeAt(i);
    }
    // Removing the serial is what cancels a request that is already running: requestEnded then
    // finds no match and drops the reply. One that has not started is also taken out of the queue.
    if (m_presetSerials.remove(puid) > 0) {
        withdrawQueuedPreset(puid);
        m_queuedPresetParams.remove(puid);
    }
}

void TEffect::enqueuePreset(const QString& puid, const QVariantMap& params)
{
    if (m_input.isEmpty())
        return; // the input went while the request was held
    QVariantMap converted;
    presetToParams(params, converted);
    QVariantMap state = stateData();
    // The rest of the effect's state stays as it is; only params is replaced, and keys that are no
    // parameters of the effect are left out.
    state.insert(QStringLiteral("params"), onlyParameters(converted, defaultParams()));
    TEffectRequest request = makeRequest(TImpRequest::Preset, puid, state, presetDecimation());
    // Overwrites the effect's own tree, which makeRequest put in, so that the thumbnail shows the
    // preset's children instead.
    request.snapshot.insert(kChildren, presetTreeSnapshots(params.value(kChildren).toList()));
    if (!submit(request))
        return;
    m_presetSerials.insert(puid, request.serial);
    // The params are kept as given, not converted, because setIsProcPresetActive may move them
    // back to the held list and enqueuePreset will convert them again.
    m_queuedPresetParams.insert(puid, params);
}

bool TEffect::withdrawQueuedPreset(const QString& puid)
{
    // A withdrawn request ends through its unrun.
    return TImpRequestQueue::instance().remove(uid(), TImpRequest::Preset, puid) > 0;
}

QVariantList TEffect::presetTreeSnapshots(const QVariantList& children)
{
    // Made here, on the GUI thread, through each class's converters.
    TTreeNode scratch;
    for (const QVariant& child : children)
        scratch.insertPresetChild(scratch.childCount(), child.toMap());
    return scratch.childSnapshots();
}

int TEffect::presetDecimation() const
{
    const QSize size = m_input.size();
    const int longSide = std::max(size.width(), size.height());
    // Rounds up to keep the long side within the limit: 4000 gives (4000 + 299) / 300 = 14 and a
    // side of about 286, where 13 would give about 308.
    return std::max(1, (longSide + kPresetThumbnailSide - 1) / kPresetThumbnailSide);
}

void TEffect::setUndoPoint()
{
    // TEffectMask adds its masks to the entry in its own setUndoPointImp and reads maskUndoTarget
    // there, so the target may be cleared only after this call.
    setUndoPointImp({{kState, stateData()}, {kTree, treePreset()}, {kParamsInfo, m_paramsInfo}});
    setMaskUndoTarget(QString());
}

void TEffect::setUndoPointImp(const QVariantMap& entry)
{
    const bool couldUndo = canUndo();
    const bool couldRedo = canRedo();
    // Entries past the position are the ones redo could reach, and a new undo point drops them.
    // With five entries and position 2, entries 3 and 4 go and the new one lands at index 3.
    while (m_undoHistory.size() > m_undoPosition + 1)
        m_undoHistory.removeLast();
    QVariantMap numbered = entry;
    // The id comes from a running count, not from the index, so an entry made after an undo does
    // not reuse the id of one just dropped. Only clearUndoHistory starts the count again.
    numbered.insert(kStepId, ++m_undoEntriesMade);
    m_undoHistory.append(numbered);
    m_undoPosition = m_undoHistory.size() - 1;
    announceUndoFlags(couldUndo, couldRedo);
}

int TEffect::undoStepId() const
{
    return m_undoPosition < 0 ? 0 : m_undoHistory.at(m_undoPosition).value(kStepId).toInt();
}

bool TEffect::hasChangeSinceUndoPoint() const
{
    if (m_undoPosition < 0)
        return false;
    // Looks at parameters and tree only; a change in m_paramsInfo alone does not count.
    const QVariantMap entry = m_undoHistory.at(m_undoPosition);
    return entry.value(kState).toMap().value(QStringLiteral("params")).toMap() != params()
           || entry.value(kTree).toList() != treePreset();
}

void TEffect::clearUndoHistory()
{
    const bool couldUndo = canUndo();
    const bool couldRedo = canRedo();
    m_undoHistory.clear();
    m_undoPosition = -1;
    m_undoEntriesMade = 0;
    announceUndoFlags(couldUndo, couldRedo);
}

void TEffect::undo()
{
    if (canUndo())
        moveInHistory(m_undoPosition - 1);
}

void TEffect::redo()
{
    if (canRedo())
        moveInHistory(m_undoPosition + 1);
}

void TEffect::moveInHistory(int position)
{
    const bool couldUndo = canUndo();
    const bool couldRedo = canRedo();
    m_undoPosition = position;
    // A copy, so the entry stays valid even if a slot called by the signals below changes the
    // history.
    const QVariantMap entry = m_undoHistory.at(position);
    const QVariantMap before = stateData();
    if (entry.contains(kState)) {
        // Single notifications are held back while the state goes in, and emitChangedSignals
        // reports the differences once tree, info and subclass data are restored too. The earlier
        // flag is put back, not simply true, so that a caller who had switched it off finds it
        // still off.
        const bool notify = paramsChangedEnabled;
        setParamsChangedEnabled(false);
        setStateData(entry.value(kState).toMap());
        setParamsChangedEnabled(notify);
    }
    if (entry.contains(kTree)) {
        const QVariantList tree = entry.value(kTree).toList();
        // An update in place is tried first and leaves the nodes standing. Only if the root
        // refuses it is the tree cleared and built anew.
        if (tree != treePreset() && !rootNode()->setChildPresetsInPlace(tree))
            setTreePreset(tree);
    }
    const QVariantMap info = entry.value(kParamsInfo).toMap();
    if (info != m_paramsInfo) {
        m_paramsInfo = info;
        emit paramsInfoChanged();
    }
    restoreUndoData(entry);
    emitChangedSignals(before);
    announceUndoFlags(couldUndo, couldRedo);
}

void TEffect::restoreUndoData(const QVariantMap& /*entry*/)
{
}

void TEffect::announceUndoFlags(bool couldUndo, bool couldRedo)
{
    if (canUndo() != couldUndo)
        emit canUndoChanged();
    if (canRedo() != couldRedo)
        emit canRedoChanged();
}

QString TEffect::setPreset(const QVariantMap& preset)
{
    const QString error = presetError(preset);
    if (!error.isEmpty())
        return error;
    // Both checks come before anything is touched, so a refused preset leaves parameters and tree
    // as they were.
    if (namesNoParameter(preset, version(), defaultParams()))
        return QStringLiteral("not a preset of this effect");
    QVariantMap converted;
    presetToParams(preset, converted);
    const QVariantMap before = stateData();
    QVariantMap state = before;
    state.insert(QStringLiteral("params"), onlyParameters(converted, defaultParams()));
    const bool notify = paramsChangedEnabled;
    setParamsChangedEnabled(false);
    setStateData(state);
    setParamsChangedEnabled(notify);
    // A preset without children gives an empty list here, which removes the nodes the tree had.
    setTreePreset(preset.value(kChildren).toList());
    emitChangedSignals(before);
    return QString();
}

QString TEffect::setPreset(const QString& presetText)
{
    QString error;
    const QVariantMap preset = TJson::stringToQMap(presetText, error);
    if (!error.isEmpty())
        return QStringLiteral("preset text is ") + error;
    return setPreset(preset);
}

QVariantMap TEffect::getPreset() const
{
    QVariantMap preset = params();
    preset.insert(QStringLiteral("className"), className());
    preset.insert(QStringLiteral("version"), version());
    const QVariantList children = treePreset();
    if (!children.isEmpty())
        preset.insert(kChildren, children);
    return preset;
}

QVariantList TEffect::treePreset() const
{
    return rootNode()->childCount() == 0 ? QVariantList() : rootNode()->getPreset().value(kChildren).toList();
}

void TEffect::setTreePreset(const QVariantList& children)
{
    // With nothing to remove and nothing to add, the model is left alone.
    if (children.isEmpty() && rootNode()->childCount() == 0)
        return;
    m_treeModel->clearAllChildren();
    for (const QVariant& child : children)
        rootNode()->insertPresetChild(rootNode()->childCount(), child.toMap());
}

bool TEffect::postProcUpdate(const QString& reqTag, bool ok, const QVariantMap& updates)
{
    const auto output = updates.constFind(kOutput);
    if (ok && output != updates.cend()) {
        const TSMat image = output.value().value<TSMat>();
        // Compared with the worker's last output, not with m_output: if setOutput put another
        // image there since, a worker result that repeats the last one does not overwrite it.
        if (image != m_lastWorkerOutput) {
            TImpServerThread::releaseOnServer(std::exchange(m_lastWorkerOutput, image));
            setOutput(image);
        }
    }
    // Sent whether or not the output changed, for previews as well as outputs, with an empty
    // message when updates holds none.
    emit procDone(reqTag, ok, updates.value(kErrorMessage).toString());
    return ok;
}

void TEffect::procFinished(const QString& reqTag, bool ok, const QVariantMap& updates)
{
    postProcUpdate(reqTag, ok, updates);
}

bool TEffect::postProcUpdate(const QString& reqTag, const QString& msg, bool ok, const QVariantMap& updates)
{
    // The message travels inside the map under errorMessage and replaces one already there; an
    // empty msg leaves the map's own message standing.
    QVariantMap withMessage = updates;
    if (!msg.isEmpty())
        withMessage.insert(kErrorMessage, msg);
    return postProcUpdate(reqTag, ok, withMessage);
}

void TEffect::procFinished(const QString& reqTag, const QString& msg, bool ok, const QVariantMap& updates)
{
    QVariantMap withMessage = updates;
    if (!msg.isEmpty())
        withMessage.insert(kErrorMessage, msg);
    procFinished(reqTag, ok, withMessage);
}

void TEffect::procPreview(bool flag)
{
    enqueue(TImpRequest::Preview, kPreviewTag, flag);
}

void TEffect::procOutput(const QString& tag)
{
    enqueue(TImpRequest::Output, tag, false);
}

void TEffect::clearProcQueue()
{
    // Each dropped request ends through its unrun.
    TImpRequestQueue::instance().clear(uid(), QStringLiteral("The image changed before it was rendered."));
    // A running preset request rendered the old input: its reply is not wanted.
    m_heldPresets.clear();
    m_presetSerials.clear();
    m_queuedPresetParams.clear();
}

void TEffect::prepareToQuit()
{
    // With requests still pending, the flag makes setPendingRequests announce readiness when the
    // count reaches 0. With none, the announcement is queued at once.
    m_quitRequested = true;
    if (m_pendingRequests == 0)
        announceReadyToQuit();
}

void TEffect::announceReadyToQuit()
{
    m_quitRequested = false;
    // Queued, so readyToQuit arrives from the event loop and not from inside prepareToQuit or the
    // end of a request.
    QMetaObject::invokeMethod(this, &TEffect::readyToQuit, Qt::QueuedConnection);
}

TEffectRequest TEffect::makeRequest(int kind, const QString& tag, const QVariantMap& state, int decimation)
{
    TEffectRequest request;
    request.effect = this;
    request.owner = uid();
    request.className = className();
    request.kind = kind;
    // Each request gets its own number, which lets requestEnded tell a late reply from the reply
    // to a newer request with the same tag.
    request.serial = m_nextSerial++;
    request.tag = tag;
    // The state is copied when the request is made, so parameters changed while it waits show up
    // only in the next request.
    request.snapshot = state;
    request.snapshot.insert(QStringLiteral("defaultParams"), defaultParams());
    request.snapshot.insert(QStringLiteral("procMode"), procModeOf(kind));
    request.snapshot.insert(QStringLiteral("decimation"), decimation);
    request.snapshot.insert(kChildren, rootNode()->childSnapshots());
    request.input = requestInput();
    request.inputPreviewerUid = m_inputPreviewerUid;
    request.previewerUid = m_previewerUid;
    request.maskPreviewerUid = m_maskPreviewerUid;
    request.maskThumbnailSize = m_maskThumbnailSize;
    return request;
}

bool TEffect::submit(const TEffectRequest& request)
{
    if (Imagecore::isShutDown())
        return false;
    // Counted before it is queued: a request it replaces ends through its unrun.
    setPendingRequests(m_pendingRequests + 1);
    const int kind = request.kind;
    const QString tag = request.tag;
    const auto unrun = [this, kind, tag](const QString& why) { endUnrun(kind, tag, why); };
    // A negative result means the queue took nothing. The count is then set back here, and false
    // tells enqueue to report the loss and enqueuePreset not to record the preset.
    if (TImpRequestQueue::instance().enqueue(
            {uid(), TImpRequest::Kind(request.kind), request.tag, [request] { request.run(); }, unrun})
        < 0) {
        qWarning() << "TEffect::submit() - the server is stopped; request" << request.tag << "dropped";
        setPendingRequests(m_pendingRequests - 1);
        return false;
    }
    return true;
}

void TEffect::enqueue(int kind, const QString& tag, bool forceRedraw)
{
    const QString stopped = QStringLiteral("The image server has stopped.");
    if (Imagecore::isShutDown()) {
        reportUnrun(kind, tag, stopped);
        return;
    }
    const bool preview = kind == TImpRequest::Preview;
    // Only previews are reduced; an output is rendered at decimation 1, the full size.
    TEffectRequest request = makeRequest(kind, tag, stateData(), preview ? previewDecimation() : 1);
    request.forceRedraw = forceRedraw;
    if (!submit(request))
        reportUnrun(kind, tag, stopped);
}

void TEffect::reportUnrun(int kind, const QString& tag, const QString& why)
{
    // Dropped previews and presets end without a signal, while an output gets a procDone with ok
    // false. It is queued, so it does not arrive inside the procOutput call that asked for the
    // output.
    if (kind != TImpRequest::Output)
        return;
    QMetaObject::invokeMethod(this, [this, tag, why] { emit procDone(tag, false, why); }, Qt::QueuedConnection);
}

void TEffect::endUnrun(int kind, const QString& tag, const QString& why)
{
    // Any thread (the queue's caller): the count and the report belong to the GUI thread.
    QMetaObject::invokeMethod(this, [this] { setPendingRequests(m_pendingRequests - 1); }, Qt::QueuedConnection);
    reportUnrun(kind, tag, why);
}

void TEffect::previewForThumbnailViews()
{
    // Several view changes before the event loop runs again lead to one preview: the first queues
    // it and the others return here.
    if (m_thumbnailPreviewAsked)
        return;
    m_thumbnailPreviewAsked = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before procPreview, so that a view change from then on can queue another
            // preview.
            m_thumbnailPreviewAsked = false;
            if (!m_input.isEmpty())
                procPreview();
        },
        Qt::QueuedConnection);
}

void TEffect::requestEnded(int kind, quint64 serial, const QString& reqTag, bool ok, const QVariantMap& updates)
{
    if (kind == TImpRequest::Preset) {
        const auto wanted = m_presetSerials.find(reqTag);
        // Tag and serial must both match. If a preset was asked for as serial 5 and again as 8,
        // the reply to 5 finds 8 recorded and is dropped, and the entry for 8 stays in place for
        // its own reply.
        if (wanted != m_presetSerials.end() && wanted.value() == serial) {
            m_presetSerials.erase(wanted);
            m_queuedPresetParams.remove(reqTag);
            const TSMat image = updates.value(kPresetImage).value<TSMat>();
            if (ok && !image.isEmpty())
                emit presetImage(reqTag, image);
            else
                qWarning() << "TEffect::requestEnded() - no thumbnail for preset" << reqTag
                           << updates.value(kErrorMessage).toString();
        }
    } else {
        procFinished(reqTag, ok, updates);
    }
    // Lowered after the result's signals, so a procDone slot that starts another request takes the
    // count from 1 to 2 and back to 1, and the effect stays busy throughout.
    setPendingRequests(m_pendingRequests - 1);
}

void TEffect::setPendingRequests(int count)
{
    m_pendingRequests = std::max(0, count);
    // announceBusy runs later and looks at the count as it is then. A count that goes 1, 0, 1
    // before the event loop returns causes no isBusyChanged.
    QMetaObject::invokeMethod(this, &TEffect::announceBusy, Qt::QueuedConnection);
    if (m_pendingRequests == 0 && m_quitRequested)
        announceReadyToQuit();
}

void TEffect::announceBusy()
{
    const bool busy = m_pendingRequests > 0;
    if (busy == m_isBusy)
        return;
    m_isBusy = busy;
    emit isBusyChanged();
}

TSMat TEffect::requestInput() const
{
    TSMat image = m_input;
    image.setUid(m_inputUid);
    return image;
}

int TEffect::previewDecimation() const
{
    const QSize size = m_input.size();
    const double byWidth = size.width() / 1620.0;
    const double byHeight = size.height() / 1000.0;
    // The smaller ratio, rounded down, keeps the preview of a large input at 1620 x 1000 or more:
    // 6000 x 4000 gives 3.7 and 4.0, so 3, and a preview of 2000 x 1333. Small and empty inputs
    // give 1.
    return std::max(1, int(std::floor(std::min(byWidth, byHeight))));
}
