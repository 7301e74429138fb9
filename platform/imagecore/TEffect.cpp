#include "TEffect.h"

#include "ImagecoreInternal.h"
#include "TEffectRequest.h"
#include "TImpRequestQueue.h"
#include "TImpServerThread.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {

const QString kErrorMessage = QStringLiteral("errorMessage");
const QString kOutput = QStringLiteral("output");
const QString kPreviewTag = QStringLiteral("PREVIEW");

} // namespace

TEffect::TEffect(QObject* parent)
    : TEBase(parent)
{
#define TE_BASE_PARAM(Type, key, Setter, defaultValue) defineParam<Type>(QStringLiteral(#key), defaultValue, true);
#include "TEffectBaseParams.def"
#undef TE_BASE_PARAM
}

TEffect::~TEffect()
{
    if (Imagecore::detail::isShutDown())
        return; // the server has already destroyed every worker
    TImpRequestQueue& queue = TImpRequestQueue::instance();
    queue.clear(uid());
    const uint owner = uid();
    queue.enqueue({0, TImpRequest::Control, QStringLiteral("release worker"), [owner] {
                       if (TImpServerThread* server = TImpServerThread::current())
                           server->destroyWorker(owner);
                   }});
}

#define TE_BASE_PARAM(Type, key, Setter, defaultValue)                                                    \
    Type TEffect::key() const { return paramValue<Type>(QStringLiteral(#key)); }                          \
    void TEffect::Setter(Type value)                                                                      \
    {                                                                                                     \
        if (setParamValue<Type>(QStringLiteral(#key), value))                                            \
            emit key##Changed(value);                                                                     \
    }
#include "TEffectBaseParams.def"
#undef TE_BASE_PARAM

void TEffect::setInput(const TSMat& image)
{
    if (image == m_input)
        return;
    m_input = image;
    m_inputUid = image.uid() != 0 ? image.uid() : TUid().uid();
    emit inputChanged(m_input);
}

void TEffect::setOutput(const TSMat& image)
{
    if (image == m_output)
        return;
    m_output = image;
    emit outputChanged(m_output);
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

QString TEffect::setPreset(const QVariantMap& preset)
{
    const QString error = presetError(preset);
    if (!error.isEmpty())
        return error;
    QVariantMap converted;
    presetToParams(preset, converted);
    const QVariantMap before = stateData();
    QVariantMap state = before;
    state.insert(QStringLiteral("params"), converted);
    const bool notify = paramsChangedEnabled;
    setParamsChangedEnabled(false);
    setStateData(state);
    setParamsChangedEnabled(notify);
    emitChangedSignals(before);
    return QString();
}

QVariantMap TEffect::getPreset() const
{
    QVariantMap preset = params();
    preset.insert(QStringLiteral("className"), className());
    preset.insert(QStringLiteral("version"), version());
    return preset;
}

bool TEffect::postProcUpdate(const QString& reqTag, bool ok, const QVariantMap& updates)
{
    const auto output = updates.constFind(kOutput);
    if (ok && output != updates.cend()) {
        const TSMat image = output.value().value<TSMat>();
        if (image != m_lastWorkerOutput) {
            m_lastWorkerOutput = image;
            setOutput(image);
        }
    }
    emit procDone(reqTag, ok, updates.value(kErrorMessage).toString());
    return ok;
}

void TEffect::procFinished(const QString& reqTag, bool ok, const QVariantMap& updates)
{
    postProcUpdate(reqTag, ok, updates);
}

bool TEffect::postProcUpdate(const QString& reqTag, const QString& msg, bool ok, const QVariantMap& updates)
{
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
    setPendingRequests(m_pendingRequests - TImpRequestQueue::instance().clear(uid()));
}

void TEffect::prepareToQuit()
{
    m_quitRequested = true;
    if (m_pendingRequests == 0)
        announceReadyToQuit();
}

void TEffect::announceReadyToQuit()
{
    m_quitRequested = false;
    QMetaObject::invokeMethod(this, &TEffect::readyToQuit, Qt::QueuedConnection);
}

void TEffect::enqueue(int kind, const QString& tag, bool forceRedraw)
{
    if (Imagecore::detail::isShutDown())
        return;
    const bool preview = kind == TImpRequest::Preview;
    TEffectRequest request;
    request.effect = this;
    request.owner = uid();
    request.className = className();
    request.tag = tag;
    request.snapshot = stateData();
    request.snapshot.insert(QStringLiteral("defaultParams"), defaultParams());
    request.snapshot.insert(QStringLiteral("procMode"), preview ? QStringLiteral("PREVIEW") : QStringLiteral("OUTPUT"));
    request.snapshot.insert(QStringLiteral("decimation"), preview ? previewDecimation() : 1);
    if (!request.snapshot.contains(QStringLiteral("_children_")))
        request.snapshot.insert(QStringLiteral("_children_"), QVariantList());
    request.input = m_input;
    request.input.setUid(m_inputUid);
    request.inputPreviewerUid = m_inputPreviewerUid;
    request.previewerUid = m_previewerUid;
    request.forceRedraw = forceRedraw;

    const int replaced = TImpRequestQueue::instance().enqueue(
        {uid(), TImpRequest::Kind(kind), tag, [request] { request.run(); }});
    if (replaced < 0) {
        qWarning() << "TEffect::enqueue() - the server is stopped; request" << tag << "dropped";
        return;
    }
    setPendingRequests(m_pendingRequests + 1 - replaced);
}

void TEffect::requestEnded(const QString& reqTag, bool ok, const QVariantMap& updates)
{
    procFinished(reqTag, ok, updates);
    setPendingRequests(m_pendingRequests - 1);
}

void TEffect::setPendingRequests(int count)
{
    m_pendingRequests = std::max(0, count);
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

int TEffect::previewDecimation() const
{
    const QSize size = m_input.size();
    const double byWidth = size.width() / 1620.0;
    const double byHeight = size.height() / 1000.0;
    return std::max(1, int(std::floor(std::min(byWidth, byHeight))));
}
