/*
 * Carries one request of an effect from its input to its result. beginRequest() loads the request,
 * then processProcReq() runs doProc() or reuses its last image, renders the child tree, lets
 * postProc() combine the result with the input, publishes it according to procMode and ends with
 * procFinished(). Decimated inputs and their textures are cached until useInput() receives a
 * different input. Subclasses supply the processing by overriding doProc() and postProc().
 */
#include "TEffectWorker.h"

#include "CutOutColour.h"
#include "CutOutView.h"
#include "CvUtils.h"
#include "InputFboUid.h"
#include "TEffect.h"
#include "TEffectRequest.h"
#include "TGLDriverLock.h"
#include "TImpServerThread.h"
#include "TTreeNodeWorker.h"
#include "TUid.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

const QString kErrorMessage = QStringLiteral("errorMessage");
const QString kOutputMode = QStringLiteral("OUTPUT");
const QString kPreviewMode = QStringLiteral("PREVIEW");
const QString kPresetMode = QStringLiteral("PRESET");
const QString kChildren = QStringLiteral("_children_");

} // namespace

std::atomic<TEffectWorker::PreviewWatcher> TEffectWorker::s_previewWatcher{nullptr};

TEffectWorker::TEffectWorker(const QString& name, unsigned a, unsigned b)
    : TEBaseWorker(name, a, b)
{
}

TEffectWorker::~TEffectWorker() = default;

QString TEffectWorker::procMode() const
{
    return stateValue<QString>(QStringLiteral("procMode"));
}

int TEffectWorker::decimation() const
{
    return stateValue<int>(QStringLiteral("decimation"));
}

// Decimation 1 or less returns the filled image at full size; larger values are resized once and
// cached until the input changes.
TSMat TEffectWorker::input(int decimation) const
{
    const int d = std::max(1, decimation);
    if (m_weighted.isEmpty() || d == 1)
        return m_weighted;
    const auto cached = m_inputMats.find(d);
    if (cached != m_inputMats.end())
        return cached->second;
    const cv::Mat full = m_weighted.mat();
    // Rounds to the nearest pixel but keeps at least one: 4001 columns at decimation 4 become
    // 1000, and 5 rows at decimation 16 become 1 rather than 0.
    const cv::Size size(std::max(1, int(std::lround(full.cols / double(d)))),
                        std::max(1, int(std::lround(full.rows / double(d)))));
    cv::Mat small;
    cv::resize(full, small, size, 0, 0, cv::INTER_AREA);
    // The uid is derived from the input's uid and the decimation, so making the same reduction
    // again yields the same uid.
    const TSMat image(small, TUid::hash(m_input.uid(), uint(d)), m_input.scale() / d, m_input.name());
    m_inputMats[d] = image;
    return image;
}

// One texture is kept for each pair of decimation and format. Its uid comes from inputFboUid()
// with the same values, which lets TEffectMaskWorker recognise an input that was handed on
// unchanged.
TSFbo TEffectWorker::inputFbo(int decimation, bool /*flag*/, GLenum internalFormat) const
{
    const int d = std::max(1, decimation);
    if (m_input.isEmpty())
        return TSFbo();
    const auto key = std::make_pair(d, internalFormat);
    const auto cached = m_inputFbos.find(key);
    if (cached != m_inputFbos.end())
        return cached->second;
    const TSMat source = input(d);
    TSFbo image(source.mat(), internalFormat);
    image.setUid(inputFboUid(m_input.uid(), d, internalFormat));
    image.setScale(source.scale());
    image.setName(source.name());
    m_inputFbos[key] = image;
    return image;
}

void TEffectWorker::setOutput(const TSMat& image)
{
    setUpdateValue<TSMat>(QStringLiteral("output"), image);
}

// The first call ends the request and later ones are ignored until beginRequest() clears the flag.
void TEffectWorker::procFinished(const QString& reqTag, bool ok, const QVariantMap& updates)
{
    if (m_requestFinished) {
        qWarning() << "TEffectWorker::procFinished() - request" << reqTag << "already finished; ignored";
        return;
    }
    m_requestFinished = true;
    QVariantMap sent = updates;
    // The preset image that publish() stored goes out with this end and is then cleared, so it is
    // sent once.
    if (!m_presetImage.isEmpty()) {
        sent.insert(QStringLiteral("presetImage"), QVariant::fromValue(m_presetImage));
        m_presetImage = TSMat();
    }
    TEffectRequest::postEnd(m_effect, m_requestKind, m_requestSerial, reqTag, ok, sent);
}

void TEffectWorker::procFinished(const QString& reqTag, const QString& msg, bool ok, const QVariantMap& updates)
{
    QVariantMap withMessage = updates;
    // An empty message leaves any errorMessage already in updates alone; a non-empty one replaces
    // it.
    if (!msg.isEmpty())
        withMessage.insert(kErrorMessage, msg);
    procFinished(reqTag, ok, withMessage);
}

void TEffectWorker::drawPreview(TSFbo& image)
{
    TImpServerThread::drawToView(m_previewerUid, viewed(image));
    // Read once into a local, since another thread could clear the watcher between the test and
    // the call.
    if (const PreviewWatcher watcher = s_previewWatcher) {
        const TGLDriverLock::Pause drawing; // the view draws meanwhile
        watcher(m_previewerUid);
    }
}

void TEffectWorker::setPreviewWatcher(PreviewWatcher watcher)
{
    s_previewWatcher = watcher;
}

void TEffectWorker::blockingProcProgress(int percent, const QString& text)
{
    TEffectRequest::postProgress(m_effect, percent, text);
}

// Leaves the image empty without an error. renderTree() then starts from the input if it has a
// tree to render, and postProc() must cope with an empty src.
QString TEffectWorker::doProc(TSFbo& /*out*/)
{
    return QString();
}

QString TEffectWorker::postProc(const TSFbo& src, TSFbo& dst)
{
    dst = src;
    return QString();
}

QStringList TEffectWorker::baseParamKeys() const
{
    return QStringList();
}

void TEffectWorker::processProcReq(const QString& reqTag, const QVariantMap& request)
{
    setStateData(request);
    // All update data is sent at the end, so the message is emptied here and set again below if a
    // step fails.
    setUpdateValue<QString>(kErrorMessage, QString());

    TSFbo processed;
    QString error = processOrReuse(processed);
    if (error.isEmpty()) {
        renderTree(processed);
        // postProc() gets the input as its starting dst: the default replaces it, while
        // TEffectMaskWorker blends over it.
        TSFbo result = inputFbo(decimation());
        error = postProc(processed, result);
        if (error.isEmpty())
            publish(result);
        if (error.isEmpty() && m_treeRoot && procMode() == kPreviewMode)
            m_treeRoot->drawThumbnails();
    }
    if (!error.isEmpty()) {
        qWarning() << "TEffectWorker::processProcReq() -" << className() << reqTag << "failed:" << error;
        setUpdateValue<QString>(kErrorMessage, error);
    }
    procFinished(reqTag, error.isEmpty(), allUpdateData());
}

// Keeps the output of doProc() when base parameters or a tree can change without affecting it. A
// request that differs only in those skips doProc() and repeats the later steps; a forced redraw
// does not skip it.
QString TEffectWorker::processOrReuse(TSFbo& processed)
{
    const bool keepsProcessed = !baseParamKeys().isEmpty() || hasTree();
    const QVariantMap key = keepsProcessed ? processingKey() : QVariantMap();
    if (keepsProcessed && !m_forceRedraw && !m_lastProcessingKey.isEmpty() && key == m_lastProcessingKey) {
        processed = m_lastProcessed;
        return QString();
    }
    // Cleared before doProc() runs, so an error or exception cannot leave an old image that a
    // later request would reuse.
    m_lastProcessed = TSFbo();
    m_lastProcessingKey.clear();
    const QString error = doProc(processed);
    if (error.isEmpty() && keepsProcessed) {
        m_lastProcessed = processed;
        m_lastProcessingKey = key;
    }
    return error;
}

bool TEffectWorker::hasTree() const
{
    return !stateData().value(kChildren).toList().isEmpty();
}

void TEffectWorker::renderTree(TSFbo& processed)
{
    const QVariantList children = stateData().value(kChildren).toList();
    // Once a root exists it also runs with an empty list, so that it learns its children are gone.
    if (children.isEmpty() && !m_treeRoot)
        return;
    if (!m_treeRoot) {
        m_treeRoot = new TTreeNodeWorker(QStringLiteral("TTreeNode"), 0, 0);
        // As the Qt parent, this worker deletes the root along with itself.
        m_treeRoot->setParent(this);
    }
    // With nothing from doProc(), the tree works on the input at the request's decimation.
    if (processed.isEmpty())
        processed = inputFbo(decimation());
    const QVariantMap state = {{QStringLiteral("className"), QStringLiteral("TTreeNode")},
                               {QStringLiteral("procMode"), procMode()},
                               {QStringLiteral("decimation"), decimation()},
                               {kChildren, children}};
    m_treeRoot->procTree(state, processed, processed);
}

void TEffectWorker::beginRequest(const TEffectRequest& request)
{
    m_effect = request.effect;
    m_requestKind = request.kind;
    m_requestSerial = request.serial;
    m_presetImage = TSMat();
    m_maskPreviewerUid = request.maskPreviewerUid;
    m_maskThumbnailSize = request.maskThumbnailSize;
    useInput(request.input);
    m_inputPreviewerUid = request.inputPreviewerUid;
    m_previewerUid = request.previewerUid;
    m_forceRedraw = request.forceRedraw;
    // Set last, when the effect, serial and viewers already belong to the new request, so that
    // procFinished() reports to the right one.
    m_requestFinished = false;
}

// An equal input keeps the caches. A new one clears them first, because their keys hold decimation
// and format but not the input's uid.
void TEffectWorker::useInput(const TSMat& input)
{
    if (input == m_input)
        return;
    m_inputMats.clear();
    m_inputFbos.clear();
    m_input = input;
    // The filled copy feeds the processing under the same uid, while m_input keeps the original
    // pixels, whose alpha publish() puts back.
    m_weighted = TSMat(CutOutColour::filled(input.mat()), input.uid(), input.scale(), input.name());
}

// OUTPUT stores a 16-bit image in the update data, PREVIEW draws to the viewers, and PRESET keeps
// an 8-bit image for procFinished(). Other modes deliver nothing.
void TEffectWorker::publish(const TSFbo& result)
{
    const QString mode = procMode();
    if (mode == kOutputMode) {
        // The filters see colour only; the input's alpha passes through.
        const cv::Mat pixels =
            result.isEmpty() ? cv::Mat() : CvUtils::withAlphaOf(result.dataToMat(CV_16UC3, true, false), m_input.mat());
        // An empty result still sets the output, as an empty image with uid 0.
        setOutput(TSMat(pixels, pixels.empty() ? 0 : TUid().uid(), 1.f, m_input.name()));
    } else if (mode == kPreviewMode) {
        // The input view is redrawn for a new input or on force, so changing a parameter redraws
        // just the result.
        if (m_forceRedraw || m_drawnInputUid != m_input.uid()) {
            TImpServerThread::drawToView(m_inputPreviewerUid, viewed(inputFbo(decimation())));
            m_drawnInputUid = m_input.uid();
        }
        TImpServerThread::drawToView(m_previewerUid, viewed(result));
    } else if (mode == kPresetMode && !result.isEmpty()) {
        const cv::Mat pixels = result.dataToMat(CV_8UC4, true, false);
        m_presetImage = TSMat(pixels, TUid().uid(), result.scale(), m_input.name());
    }
}

TSFbo TEffectWorker::viewed(const TSFbo& image) const
{
    // Without a fourth channel in the input there is no transparency to show, so the image goes to
    // the view as it is.
    if (image.isEmpty() || m_input.mat().channels() != 4)
        return image;
    const TSFbo shown = CutOutView::overCheckerboard(image, inputFbo(decimation(), false, GL_RGBA16F));
    return shown.isEmpty() ? image : shown;
}

// Two requests with equal keys count as having the same doProc() result. Mode and decimation stay
// in the key, so going from decimation 4 to 1 processes again. The uid stands for the input's
// pixels, which are not compared.
QVariantMap TEffectWorker::processingKey() const
{
    QVariantMap key = stateData();
    key.remove(kChildren); // the tree runs after doProc
    QVariantMap p = params();
    for (const QString& name : baseParamKeys())
        p.remove(name);
    key.insert(QStringLiteral("params"), p);
    key.insert(QStringLiteral("_inputUid_"), m_input.uid());
    return key;
}
