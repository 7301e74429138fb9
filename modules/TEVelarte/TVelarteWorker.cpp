/*
 * Turns the input image into a painting with OpenGL passes. doProc drives a run: it snapshots the
 * parameters, derives a flow map and a line image, places strokes from the lines in the background
 * while the colours are adjusted, then paints, smudges and adds the canvas texture. Preprocessing,
 * adjustment and painting are cached under uids hashed from their inputs and parameters, so a run
 * renders again only what changed. The passes are driven through the shared currentPass: usePass
 * or painterPass must select one before bindImage, setUniform or drawInto is called.
 */
#include "TVelarteWorker.h"

#include "GLCache.h"
#include "Imagecore.h"
#include "MyGLFile.h"
#include "PainterPass.h"
#include "RenderPass.h"
#include "TUid.h"
#include "VelarteHslKeys.h"
#include "VelartePassFactory.h"
#include "VelarteStageValues.h"
#include "edge_aware_filter/FastBilateralFilter.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMatrix4x4>
#include <QPointF>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

using zanther::image_processing::algorithms::opengl::FastBilateralFilter;
namespace Values = VelarteStageValues;

// Each key names one stage's entry in GLCache. The keys are the same for every worker; the uid
// given to GLCache::get tells whether the entry belongs to the wanted image and parameters.
const QString TVelarteWorker::preprocessingCacheKey = QStringLiteral("TVelarteWorker::Preprocessing");
const QString TVelarteWorker::basicAdjustmentCacheKey = QStringLiteral("TVelarteWorker::BasicAdjustment");
const QString TVelarteWorker::paintingCacheKey = QStringLiteral("TVelarteWorker::Painting");
// The constructor creates one pass per key, and usePass looks it up by the same spelling. A key
// that is not in this list gives a null pass.
const QStringList TVelarteWorker::passNames = {
    "Sst", "Gauss", "Tfm", "RGB2Lab", "Lab2RGB", "FlowBilateral", "SepGauss", "DiffGauss",
    "Painter", "HSLAdjust", "LIC", "Texturizer", "RenderTexture", "Vignette", "BasicAdjust",
};

namespace {

// Float parameters copied as read: parameter key -> snapshot key.
const QList<QPair<QString, QString>> s_floatEntries = {
    {"stroke_lightness", "stroke.lightness"},
    {"stroke_contrast", "stroke.contrast"},
    {"stroke_shadow", "stroke.shadow"},
    {"stroke_highlight", "stroke.highlight"},
    {"vignette_amount", "vignette.amount"},
    {"vignette_roundness", "vignette.roundness"},
    {"vignette_midpoint", "vignette.midpoint"},
    {"vignette_transition", "vignette.transition"},
    {"stroke_abstraction", "stroke.abstraction"},
    {"stroke_paint_volume", "stroke.norm"},
    {"stroke_paint_opacity", "stroke.transparent"},
    {"stroke_brush_size", "stroke.size"},
    {"stroke_length", "stroke.length.scale"},
    {"stroke_width", "stroke.width.scale"},
    {"stroke_rotation", "stroke.rotation"},
    {"stroke_rotation_jitter", "stroke.rotation.jitter"},
    {"stroke_color_jitter", "stroke.color.jitter"},
    {"reveal_size", "reveal.size"},
    {"reveal_spread", "reveal.spread"},
    {"stroke_smudgesize", "stroke.smugesize"},
    {"bg_canvas_texture_strength", "bg.canvas.texture.strength"},
    {"bg_canvas_texture_scale", "bg.canvas.texture.scale"},
};

// Snapshot keys hashed into the uid of the adjusted image. A parameter newly used by basicAdjust,
// hslAdjust or vignetteAdjust must be added here too, or changing it would keep showing the cached
// image.
QStringList adjustmentKeyList()
{
    return QStringList{"stroke.lightness", "stroke.contrast", "stroke.shadow", "stroke.highlight"}
           + VelarteHslKeys::dottedKeys()
           + QStringList{"vignette.center", "vignette.amount", "vignette.roundness", "vignette.midpoint",
                         "vignette.transition", "vignette.color"};
}

// Snapshot keys hashed into the uid of the painted image. The smudge size, canvas type, texture
// strength and texture scale are absent because smudging and texturing come after the cached
// painting and run each time; listing them would only repaint for nothing.
const QStringList s_paintingKeys = {
    "stroke.sets", "density.level", "stroke.abstraction", "stroke.norm", "stroke.transparent",
    "stroke.lightness", "stroke.size", "stroke.length.scale", "stroke.width.scale", "stroke.rotation",
    "stroke.rotation.jitter", "stroke.color.jitter", "stroke.balance", "reveal.size", "reveal.spread",
    "reveal.center.x", "reveal.center.y", "bg.canvas.texture.color", "bg.type", "bg.canvas.texture.xdir",
    "bg.canvas.texture.ydir",
};

// The cost bounds of the parameter table: key -> (low, high).
const QHash<QString, QPair<float, float>> s_workBounds = {
#define VELARTE_PARAM(Type, key, initial)
#define VELARTE_BOUND(key, low, high) {QStringLiteral(#key), {low, high}},
#include "VelarteParams.def"
#undef VELARTE_BOUND
#undef VELARTE_PARAM
};

// A packed float format of 32 bits per pixel without alpha. Transparency is therefore lost in
// these images, and cutOutCoverage goes back to the input matrix for it.
const GLenum kInputFormat = GL_R11F_G11F_B10F;
// The painting keeps the 8 bits of its canvas to the end; without alpha, it
// covers the input when applied in full.
const GLenum kPaintingFormat = GL_RGB8;
// Caps the number of atlas frames painting uploads to texPos and texRotated. readJson keeps
// further frames in its lists, but they are not handed to the shader.
const int kMaxBrushes = 100;

// The translation context is TEffectMaskWorker, not this class, so translators find the text under
// that name.
QString progressText()
{
    return QCoreApplication::translate("TEffectMaskWorker", "preprocessing");
}

} // namespace

// Also makes the painter the current pass, as usePass does. A caller in the middle of another pass
// would have to select that pass again afterwards. Null if the map holds no painter.
PainterPass* TVelarteWorker::painterPass()
{
    currentPass = passMap.value("Painter", nullptr);
    return static_cast<PainterPass*>(currentPass);
}

// The painter gets this worker as its preview target only in an interactive full-resolution run
// with the painting shown. Both flags are read anew by doProc and the target persists in the
// painter, so it is set again before each use of the painter.
void TVelarteWorker::setPreviewTarget(PainterPass* painter)
{
    const bool interactive = showPainting && !lowResolutionMode && procMode() == QLatin1String("PREVIEW");
    painter->previewTarget = interactive ? this : nullptr;
}

// Returns null for an unknown key and leaves currentPass null as well. Callers must test the
// result first, since bindImage, setUniform and drawInto dereference currentPass unchecked.
RenderPass* TVelarteWorker::usePass(const QString& key)
{
    currentPass = passMap.value(key, nullptr);
    return currentPass;
}

void TVelarteWorker::bindImage(const QString& sampler, GLuint texture, int unit, GLenum filter, GLenum wrap)
{
    currentPass->setResource(sampler, QStringLiteral("2D"), int(texture), unit, int(filter), int(wrap));
}

// A uniform's value stays in its program after the release. That is why preparePainting can set
// imgSize once and then draw several rounds with it.
template <typename T>
void TVelarteWorker::setUniform(const char* name, const T& value)
{
    currentPass->program.bind();
    currentPass->program.setUniformValue(name, value);
    currentPass->program.release();
}

void TVelarteWorker::drawInto(TSFbo& target)
{
    currentPass->setVBO(target.size());
    currentPass->render(target.size(), target);
}

// Clamps a parameter to its cost bounds, so an extreme value in a preset cannot make a run
// arbitrarily expensive. A key without an entry in s_workBounds passes unchanged.
float TVelarteWorker::boundedFloat(const QString& param) const
{
    const float value = paramValue<float>(param);
    const auto bound = s_workBounds.constFind(param);
    return bound == s_workBounds.cend() ? value : std::clamp(value, bound->first, bound->second);
}

// Resolves a resource parameter to a file, falling back to the parameter's default when the guid
// gives no existing file. The fallback path is not checked for existence, and callers handle an
// empty one.
QString TVelarteWorker::installedResource(const QString& param, const QString& suffix)
{
    const QString guid = paramValue<QString>(param);
    const QString file = Values::resourceFile(guid, suffix);
    if (!file.isEmpty() && QFileInfo::exists(file))
        return file;
    const QString fallback = ParamRules::fromVariant<QString>(defaultParams().value(param));
    // The warning is given once per pair of parameter and guid, such as "canvas_type=G", because
    // this method runs again on each render with the same value.
    const QString reported = param + QLatin1Char('=') + guid;
    if (!missingResources.contains(reported)) {
        missingResources.insert(reported);
        qWarning() << "TVelarteWorker -" << param << "names no installed resource, using the default" << fallback
                   << "in place of" << guid;
    }
    return Values::resourceFile(fallback, suffix);
}

float TVelarteWorker::snapshotFloat(const QString& key) const
{
    return paramSnapshot.value(key).toFloat();
}

// Moves the stored direction so that (0.5, 0.5) becomes the zero vector; (1, 0.25) gives (0.5,
// -0.25). The snapshot must have been loaded before.
void TVelarteWorker::updateLightDirection()
{
    lightDirection =
        QVector2D(snapshotFloat("bg.canvas.texture.xdir") - 0.5f, snapshotFloat("bg.canvas.texture.ydir") - 0.5f);
}

TVelarteWorker::TVelarteWorker(const QString& name, unsigned a, unsigned b)
    : TEffectMaskWorker(name, a, b), passFactory(std::make_unique<VelartePassFactory>())
{
    for (const QString& key : passNames)
        passMap.insert(key, passFactory->create(key));
    bilateralFilter = std::make_unique<FastBilateralFilter>();
}

TVelarteWorker::~TVelarteWorker()
{
    placement.settle(); // it writes into the painter pass
    bilateralFilter.reset();
    GLCache::release(preprocessingCacheKey);
    GLCache::release(basicAdjustmentCacheKey);
    GLCache::release(paintingCacheKey);
    // It points at one of the passes deleted next, so it is cleared first.
    currentPass = nullptr;
    qDeleteAll(passMap);
    passMap.clear();
    passFactory.reset();
}

// Copies the parameters into one map that serves both the uid hashes and many of the uniforms. It
// must run before any uid is computed in doProc; a parameter missing from the map cannot take part
// in a hash.
void TVelarteWorker::loadParams()
{
    // The level is kept twice: as an int for the placement call, and as a float in the snapshot,
    // where it is hashed.
    densityLevel = paramValue<int>("density_level");

    QMap<QString, QVariant> snapshot;
    snapshot["density.level"] = paramValue<float>("density_level");
    for (const auto& [param, entry] : s_floatEntries)
        snapshot[entry] = boundedFloat(param);
    const QStringList hslParams = VelarteHslKeys::paramKeys();
    const QStringList hslEntries = VelarteHslKeys::dottedKeys();
    for (int i = 0; i < hslParams.size(); ++i)
        snapshot[hslEntries[i]] = paramValue<float>(hslParams[i]);

    snapshot["vignette.center"] = paramValue<QPointF>("vignette_center");
    snapshot["vignette.color"] = paramValue<QColor>("vignette_color");
    snapshot["stroke.sets"] = paramValue<QString>("stroke_type");
    snapshot["canvas_type"] = paramValue<QString>("canvas_type");
    snapshot["bg.canvas.texture.color"] = paramValue<QColor>("bg_canvas_texture_color");
    // Reverses the balance and halves it: -1 becomes 1, 0 becomes 0.5 and 1 becomes 0.
    snapshot["stroke.balance"] = (1.f - paramValue<float>("stroke_balance")) * 0.5f;
    snapshot["bg.type"] = paramValue<bool>("bg_type") ? 1.f : 0.f;

    const QPointF revealCenter = paramValue<QPointF>("reveal_center");
    snapshot["reveal.center.x"] = revealCenter.x();
    snapshot["reveal.center.y"] = revealCenter.y();
    const QPointF lightDirection = paramValue<QPointF>("bg_canvas_texture_dir");
    snapshot["bg.canvas.texture.xdir"] = lightDirection.x();
    snapshot["bg.canvas.texture.ydir"] = lightDirection.y();

    paramSnapshot = snapshot;
    // Besides the preprocessed image, only the density level decides where strokes go. Changes to
    // size, rotation or colour reach the painter as uniforms and need no new placement.
    brushKeys = QStringList{"density.level"};
    adjustmentKeys = adjustmentKeyList();
    paintingKeys = s_paintingKeys;
}

// Returns an error text if the placement failed and an empty string otherwise. An empty string
// does not prove there is a result: with an empty input or during shutdown the method also returns
// one and leaves out untouched.
QString TVelarteWorker::doProc(TSFbo& out)
{
    showPainting = stateValue<bool>("showPainting");
    lowResolutionMode = stateValue<bool>("lowResolutionMode");
    const int runDecimation = std::max(1, decimation());

    // Preprocessing and placement start from the undecimated input, so neither the decimation nor
    // the low-resolution mode enters their uids. Only the later stages work at the working size.
    TSFbo fullInput = inputFbo(1, false, kInputFormat);
    if (fullInput.isEmpty())
        return QString();
    noteInput(fullInput.uid());

    const TSFbo decimated = inputFbo(runDecimation, false, kInputFormat);
    float workingFactor = 1.f;
    TSFbo working = workingInput(decimated, workingFactor);
    const QSize workingSize = working.size();
    qDebug() << "***********Input Size:********" << workingSize << " decimation:" << runDecimation << workingFactor
             << glMaxTextureSize() << glRAMSizeKB();
    if (working.isEmpty())
        return QString();

    prepSize = Values::preprocessingSize(fullInput.size());
    if (flowMap.size() != prepSize || flowMap.isEmpty()) {
        flowMap = TSFbo(prepSize, GL_RGBA16F);
        // A new flow map has no content yet. Clearing the uid makes preprocessed render again even
        // if the cache still holds the matching line image.
        flowMapUid = 0;
    }
    loadParams();

    // The uids form a chain: paintingUid includes prepUid and adjustmentUid, so a change in an
    // earlier stage also invalidates the painting. The working size is hashed as well, because
    // images of different resolution can carry the same uid.
    const uint prepUid = TUid::hash(uint(Values::maxWorkingSide), fullInput.uid());
    const uint adjustmentUid = TUid::hash(adjustmentKeys, paramSnapshot, TUid::hash(workingSize, working.uid()));
    const uint paintingUid = TUid::hash(paintingKeys, paramSnapshot,
                                        TUid::hash(TUid::hash(prepUid, adjustmentUid), TUid::hash(workingSize, 0u)));
    dropStale(preprocessingCacheKey, prepUid);
    dropStale(basicAdjustmentCacheKey, adjustmentUid);
    dropStale(paintingCacheKey, paintingUid);
    TSFbo::flushReleased();

    // The placement works on CPU matrices while this thread renders the adjusted image.
    // finishPlacement has to come before paintedImage, which draws the placed strokes.
    startPlacement(preprocessed(fullInput, prepUid), prepUid);
    // Left early or by an exception, the run still waits for its placement.
    const auto placed = qScopeGuard([this] { placement.settle(); });
    // Gives up this run's hold on the image before the next stages allocate theirs. The handles of
    // adjusted, painted and smudged are dropped in the same way once used; cached results stay
    // held by GLCache.
    fullInput = TSFbo();
    if (workingSize.width() <= 0 || workingSize.height() <= 0)
        return QString();

    TSFbo adjusted = adjustedImage(working, adjustmentUid);
    const QString placementError = finishPlacement();
    if (!placementError.isEmpty())
        return placementError;
    // The scale relates working pixels to the full image: a working factor of 0.5 at decimation 2
    // gives 0.25.
    TSFbo painted = paintedImage(adjusted, paintingUid, workingFactor / float(runDecimation));
    adjusted = TSFbo();
    if (Imagecore::isShutDown())
        return QString(); // the result would reach no one

    qDebug() << "smudge proc start.";
    TSFbo smudged(workingSize, GL_RGBA8);
    smudgeAdjust(flowMap, painted, smudged);
    painted = TSFbo();
    qDebug() << "smudge proc end.";

    qDebug() << "post proc start.";
    TSFbo textured(workingSize, kPaintingFormat);
    texturizerAdjust(smudged, textured);
    smudged = TSFbo();
    TSFbo::flushReleased();

    // Every run hands back the decimated input's size.
    if (workingSize != decimated.size()) {
        out = TSFbo(decimated.size(), kPaintingFormat);
        TSFbo::blitFramebuffer(out, textured, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    } else {
        out = textured;
    }
    qDebug() << "post proc end.";
    // Only the decimation counts here, since a reduced working image has just been scaled back to
    // the decimated size. Decimation 4 gives 0.25.
    out.setScale(1.f / float(runDecimation));
    qDebug() << "All done";
    return QString();
}

// Resets the painter's stroke data as soon as another image arrives, even if this run ends early.
// New strokes come from startPlacement, whose uid depends on the image through prepUid.
// showPainting and lowResolutionMode must already be read, as setPreviewTarget uses them.
void TVelarteWorker::noteInput(uint uid)
{
    if (uid == inputUid)
        return;
    if (PainterPass* painter = painterPass()) {
        setPreviewTarget(painter);
        painter->resetBrushInfo();
        qDebug() << "Input image changed - brushes reseted";
    }
    inputUid = uid;
}

// Returns the decimated image itself with factor 1, or in low-resolution mode a scaled copy with
// the factor used. An empty input is passed through without a blit.
TSFbo TVelarteWorker::workingInput(const TSFbo& decimated, float& factor) const
{
    factor = 1.f;
    TSFbo working = decimated;
    if (lowResolutionMode && !decimated.isEmpty()) {
        factor = Values::workingFactor(decimated.size());
        working = TSFbo(Values::workingSize(decimated.size(), factor), kInputFormat);
        TSFbo::blitFramebuffer(working, decimated, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    // A scaled copy keeps the uid of its source. doProc hashes the size next to it, which keeps
    // the two resolutions apart in the cache.
    working.setUid(decimated.uid());
    return working;
}

void TVelarteWorker::dropStale(const QString& key, uint uid)
{
    // Another image's result would only be replaced by this run's; dropped
    // now, it does not hold memory while the stages before it run.
    if (GLCache::get(key, uid).isEmpty())
        GLCache::set(key, TSFbo());
}

// Returns the cached image if its uid matches and reuse is true, and otherwise calls render at
// once and stores what it made. Because render runs before this method returns, the callers'
// lambdas may capture locals by reference.
TSFbo TVelarteWorker::cachedStage(const QString& key, uint uid, bool reuse, const std::function<TSFbo()>& render)
{
    const TSFbo cached = GLCache::get(key, uid);
    if (!cached.isEmpty() && reuse)
        return cached;
    TSFbo made = render();
    // GLCache::set is given no uid, so the image must carry it before it is stored; a later get
    // with this uid could not match it otherwise.
    made.setUid(uid);
    GLCache::set(key, made, GLCache::FBOCache);
    return made;
}

TSFbo TVelarteWorker::preprocessed(const TSFbo& fullInput, uint prepUid)
{
    // The cache is shared by every worker, the flow map is this worker's own:
    // a cached result counts only when flowMap was written for it.
    return cachedStage(preprocessingCacheKey, prepUid, flowMapUid == prepUid, [&] {
        qDebug() << "preprocResult computation is triggered" << prepSize;
        // Scaled down only here: a cached result needs no preprocessing input.
        TSFbo prepInput(prepSize, kInputFormat);
        TSFbo::blitFramebuffer(prepInput, fullInput, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        TSFbo result(prepSize, GL_RGBA8);
        preparePainting(prepInput, flowMap, result);
        TSFbo::flushReleased(); // the stage's temporaries
        // Recorded only after preparePainting has written the flow map. From here on a cache hit
        // for this uid is accepted.
        flowMapUid = prepUid;
        qDebug() << "---preprocessingUid set uids:" << prepUid;
        return result;
    });
}

// Starts placing strokes unless those for this line image and density level are already there. The
// uid is stored before the task has run, and finishPlacement invalidates it if the task fails.
void TVelarteWorker::startPlacement(const TSFbo& prepResult, uint prepUid)
{
    const uint uid = TUid::hash(brushKeys, paramSnapshot, TUid::hash(float(prepUid)));
    if (uid == brushUid)
        return;
    brushUid = uid;
    PainterPass* painter = painterPass();
    if (!painter)
        return;
    setPreviewTarget(painter);
    blockingProcProgress(20, progressText());
    qDebug() << "load brush";
    // finishPlacement activates this same level, so the level is fixed when the task starts.
    placementLevel = densityLevel;
    const cv::Mat lines = prepResult.dataToMat(CV_8UC4, true, false);
    const cv::Mat coverage = cutOutCoverage(lines.size());
    // The lambda copies the matrix headers, whose reference count keeps the pixels alive after
    // this method returns. The painter is captured as a bare pointer; it stays valid because the
    // destructor settles the placement before it deletes the passes.
    placement.start([painter, lines, coverage, level = placementLevel] { painter->placeLevel(lines, level, coverage); });
}

// Returns the input's alpha as one 8-bit channel at the given size, or an empty matrix if the
// input does not have four channels. An empty result means the image has no cut-out, not that it
// is fully transparent.
cv::Mat TVelarteWorker::cutOutCoverage(const cv::Size& size) const
{
    const cv::Mat source = input(1).mat();
    if (source.channels() != 4 || size.empty())
        return cv::Mat();
    cv::Mat alpha;
    cv::extractChannel(source, alpha, 3);
    // Area interpolation averages the alpha under each target pixel, so a pixel on the edge of the
    // cut-out gets a value in between.
    cv::resize(alpha, alpha, size, 0, 0, cv::INTER_AREA);
    // A 16-bit alpha is divided by 257, which maps the full ranges onto each other: 65535 becomes
    // 255 and 32896 becomes 128.
    alpha.convertTo(alpha, CV_8U, source.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    return alpha;
}

// Lays the canvas colour only where the image is covered and leaves the photo elsewhere.
// backgroundRender must have copied the photo into the canvas before. True tells painting that the
// background is finished and must not be cleared.
bool TVelarteWorker::layCutOutCanvas(TSFbo& canvas) const
{
    const cv::Mat coverage = cutOutCoverage(cv::Size(canvas.width(), canvas.height()));
    if (coverage.empty())
        return false;
    cv::Mat laid = canvas.dataToMat(CV_8UC4, true, false);
    const QColor colour = paramValue<QColor>("bg_canvas_texture_color");
    const cv::Scalar canvasColour(colour.red(), colour.green(), colour.blue(), colour.alpha());
    // Uses the painter's own threshold for where strokes may start, so canvas colour and strokes
    // follow the same outline.
    laid.setTo(canvasColour, coverage >= PainterPass::kStartCoverage);
    // Both images have the same size, so nearest sampling copies pixel for pixel.
    TSFbo::blitFramebuffer(canvas, TSFbo(laid, GL_RGBA8), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return true;
}

// Waits for the running placement and switches the painter to the new strokes. If startPlacement
// found them up to date, nothing is running and the painter keeps what it has. The painter cannot
// be null further down, as no task is started without one.
QString TVelarteWorker::finishPlacement()
{
    if (!placement.isRunning())
        return QString();
    const QString error = placement.finish();
    if (error.isEmpty())
        painterPass()->useLevel(placementLevel);
    else
        brushUid = ~0u; // the next run places again
    blockingProcProgress(100, progressText());
    return error;
}

// Two images take turns as source and target: basicAdjust smooths into scratch and writes
// adjusted, hslAdjust writes scratch, and vignetteAdjust writes adjusted again. A pass must not
// read the texture it draws into, so the order and the swaps belong together.
TSFbo TVelarteWorker::adjustedImage(TSFbo& working, uint adjustmentUid)
{
    return cachedStage(basicAdjustmentCacheKey, adjustmentUid, true, [&] {
        qDebug() << "basicAdjustOutput computation start" << working.size() << glRAMSizeKB();
        TSFbo scratch(working.size(), GL_RGBA8);
        TSFbo adjusted; // made by basicAdjust once the smoother's images are gone
        basicAdjust(working, scratch, adjusted);
        hslAdjust(adjusted, scratch);
        vignetteAdjust(scratch, adjusted);
        scratch = TSFbo();
        TSFbo::flushReleased();
        qDebug() << "finish basic adjustment.";
        return adjusted;
    });
}

// The background has to be in the canvas before the strokes are drawn over it. The scale is stored
// with the new framebuffer.
TSFbo TVelarteWorker::paintedImage(TSFbo& adjusted, uint paintingUid, float scale)
{
    return cachedStage(paintingCacheKey, paintingUid, true, [&] {
        qDebug() << "painting start.";
        TSFbo painted(adjusted.size(), GL_RGBA8, QOpenGLFramebufferObject::NoAttachment, scale);
        backgroundRender(adjusted, painted);
        painting(adjusted, painted);
        qDebug() << "painting finish.";
        return painted;
    });
}

// Fills flow with the tangent flow map and result with the line image from which strokes are
// placed. The steps share four temporaries, so their order is fixed: t1 holds the structure tensor
// until Tfm has read it and only then receives the Lab image.
void TVelarteWorker::preparePainting(TSFbo& input, TSFbo& flow, TSFbo& result)
{
    const QSize size = input.size();
    const QVector2D sizeVector(float(size.width()), float(size.height()));
    TSFbo t1(size, GL_RGBA16F);
    TSFbo t2(size, GL_RGBA16F);
    TSFbo t3(size, GL_RGBA16F);
    TSFbo t4(size, GL_RGBA16F);
    const auto bind = [this](const char* sampler, const TSFbo& image, int unit) {
        bindImage(QString::fromLatin1(sampler), image.texture(), unit, GL_LINEAR, GL_MIRRORED_REPEAT);
    };
    // The two directions of a separable filter: src -> scratch with the
    // direction uniform at first, scratch -> dst with it at first + 1 (float
    // or int, as the shader declares it).
    const auto separable = [&](const char* sampler, int unit, const char* direction, auto first, TSFbo& src,
                               TSFbo& scratch, TSFbo& dst) {
        // Source and target may be the same image, because each draw reads one and writes the
        // other; scratch must differ from both. With first = 0 the draws use 0 and 1. OpenGL
        // rejects a value of the wrong type and leaves the uniform as it was, hence the generic
        // parameter.
        bind(sampler, src, unit);
        setUniform(direction, first);
        drawInto(scratch);
        bind(sampler, scratch, unit);
        setUniform(direction, first + 1);
        drawInto(dst);
    };

    if (usePass("Sst")) {
        bind("tex_img", input, 0);
        setUniform("imgSize", sizeVector);
        drawInto(t1);
    }
    if (usePass("Gauss")) {
        setUniform("imgSize", sizeVector);
        // Three rounds of blur smooth the tensor in t1. The flow map can serve as scratch here
        // because Tfm overwrites it afterwards.
        for (int round = 0; round < 3; ++round)
            separable("tex_img", 0, "pass", 0.f, t1, flow, t1);
    }
    if (usePass("Tfm")) {
        bind("img", t1, 0);
        drawInto(flow);
    }
    if (usePass("RGB2Lab")) {
        bind("tex_img", input, 0);
        drawInto(t1);
    }
    // Smooths the Lab image with the help of the flow map, so it has to follow both Tfm and
    // RGB2Lab.
    if (usePass("FlowBilateral")) {
        bind("tfm", flow, 0);
        setUniform("img_size", QVector2D(float(flow.width()), float(flow.height())));
        setUniform("sigma_d", 3.f);
        setUniform("sigma_r", 0.0425f);
        separable("img", 1, "pass", 0, t1, t2, t1);
    }
    if (usePass("SepGauss")) {
        setUniform("imageSize", sizeVector);
        setUniform("radius", 1.f);
        separable("img", 0, "isVertical", 0.f, t1, t2, t3);
        // The 8-bit result is the scratch of the coarser horizontal pass, so
        // the vertical pass reads it at 8-bit precision.
        setUniform("radius", 1.6f);
        separable("img", 0, "isVertical", 0.f, t1, result, t4);
    }
    // Takes the same smoothed image blurred at radius 1 (t3) and at radius 1.6 (t4). Only now is
    // result final; until here it held a scratch image.
    if (usePass("DiffGauss")) {
        bind("imgE", t3, 0);
        bind("imgR", t4, 1);
        drawInto(result);
    }
}

// Smooths the input into smoothed and then draws the tone adjustment from both images. An empty
// output is allocated only after the smoother has released its images, which keeps the memory peak
// down.
void TVelarteWorker::basicAdjust(TSFbo& input, TSFbo& smoothed, TSFbo& output)
{
    qDebug() << "bilateral start:";
    const int spatialSigma = Values::bilateralSpatialSigma(input.size());
    qDebug() << "bilateral setup:";
    bilateralFilter->setup(input, input, spatialSigma, 0.15f, FastBilateralFilter::LabLightness);
    qDebug() << "bilateral proc:";
    TSFbo::flushReleased(); // the splatted grid
    bilateralFilter->proc(input, input, smoothed);
    // Its grid and Lab image are not needed again before the next setup.
    bilateralFilter->releaseImages();
    TSFbo::flushReleased();
    qDebug() << "bilateral finish:";
    if (output.isEmpty())
        output = TSFbo(input.size(), GL_RGBA8);

    if (!usePass("BasicAdjust"))
        return;
    bindImage("src", input.texture(), 1, GL_LINEAR, GL_MIRRORED_REPEAT);
    bindImage("src_s", smoothed.texture(), 0, GL_LINEAR, GL_MIRRORED_REPEAT);
    // The slider value is halved for the shader, so 1 arrives as 0.5. The highlight value further
    // down has its sign flipped: 0.4 arrives as -0.4.
    setUniform("exposure", 0.5f * paramValue<float>("stroke_lightness"));
    setUniform("contrast", paramValue<float>("stroke_contrast"));
    setUniform("shadow", paramValue<float>("stroke_shadow"));
    setUniform("highlight", -paramValue<float>("stroke_highlight"));
    drawInto(output);
}

void TVelarteWorker::hslAdjust(TSFbo& input, TSFbo& output)
{
    static const QStringList kRanges = {"red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"};
    const auto hue = [this](const QString& range) {
        return Values::hslHueCoefficient(paramValue<float>("hsl_hue_" + range));
    };
    const auto sat = [this](const QString& range) {
        return Values::hslCoefficient(paramValue<float>("hsl_sat_" + range));
    };
    const auto lum = [this](const QString& range) {
        return Values::hslCoefficient(paramValue<float>("hsl_lum_" + range));
    };

    // Row k of each matrix: (hue, saturation, lightness, 0) of its k-th range.
    float rows[2][16];
    for (int i = 0; i < 8; ++i) {
        // The first four ranges fill the first matrix and the rest the second. Blue has i = 5 and
        // so lands in rows[1] at offset 4, the second row. The order of kRanges therefore decides
        // which coefficients the shader applies to which hue.
        float* row = rows[i / 4] + (i % 4) * 4;
        row[0] = hue(kRanges[i]);
        row[1] = sat(kRanges[i]);
        row[2] = lum(kRanges[i]);
        row[3] = 0.f;
    }
    RenderPass* pass = usePass("HSLAdjust");
    if (!pass)
        return;
    pass->preprocess(0);
    bindImage("textureMap", input.texture(), 2, GL_LINEAR, GL_MIRRORED_REPEAT);
    // QMatrix4x4 reads its 16 floats row by row, which keeps each range in a row of its own.
    setUniform("hslCoeff1", QMatrix4x4(rows[0]));
    setUniform("hslCoeff2", QMatrix4x4(rows[1]));
    setUniform("overallCoeff", QVector4D(hue("all"), sat("all"), lum("all"), 0.f));
    drawInto(output);
}

void TVelarteWorker::vignetteAdjust(TSFbo& input, TSFbo& output)
{
    if (!usePass("Vignette"))
        return;
    const float roundness = paramValue<float>("vignette_roundness");
    const float midpoint = paramValue<float>("vignette_midpoint");
    const float transition = paramValue<float>("vignette_transition");
    const QColor colour = paramValue<QColor>("vignette_color");
    bindImage("inputTexture0", input.texture(), 2, GL_LINEAR, GL_MIRRORED_REPEAT);
    setUniform("center", QVector2D(paramValue<QPointF>("vignette_center")));
    setUniform("amount", paramValue<float>("vignette_amount"));
    setUniform("vpower", Values::vignettePower(roundness));
    setUniform("amin", Values::vignetteMin(midpoint, transition));
    setUniform("amax", Values::vignetteMax(midpoint, transition));
    setUniform("selectedColor",
               QVector4D(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), float(colour.alphaF())));
    drawInto(output);
}

// Puts the photo into the canvas in both modes. It is needed under a plain canvas colour too:
// painting keeps it when there are no strokes, and layCutOutCanvas leaves it visible outside the
// cut-out. It also sets backgroundIsImage, which painting reads.
void TVelarteWorker::backgroundRender(TSFbo& adjusted, TSFbo& canvas)
{
    backgroundIsImage = paramValue<bool>("bg_type");
    if (!backgroundIsImage) {
        // The painter clears to the canvas colour before it draws.
        TSFbo::blitFramebuffer(canvas, adjusted, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        return;
    }
    if (!usePass("RenderTexture"))
        return;
    bindImage("tex_img", adjusted.texture(), 0, GL_LINEAR, GL_REPEAT);
    setUniform("offset", QVector2D(0.f, 0.f));
    setUniform("scale", QVector2D(1.f, 1.f));
    drawInto(canvas);
}

// Loads the brush set if it changed, passes all stroke settings to the painter and draws the
// strokes into canvas. It expects a finished placement, a written flow map and a canvas prepared
// by backgroundRender.
void TVelarteWorker::painting(TSFbo& adjusted, TSFbo& canvas)
{
    const QString atlas = installedResource("stroke_type", ".json");
    // The atlas is parsed and its texture loaded only when the path changes, so a render with the
    // same brush reuses both.
    if (atlas != brushAtlasPath) {
        brushAtlasPath = atlas;
        readJson(atlas);
        const QFileInfo description(atlas);
        // The texture lies beside the description and is named after the part before the first
        // dot: "dir/a.json" leads to "dir/anormal.png".
        const QString image = description.path() + "/" + description.fileName().section('.', 0, 0) + "normal.png";
        brushAtlasTexture = atlas.isEmpty() ? ESTexture() : mygl::file::load(image, QOpenGLTexture::Repeat);
    }

    const QVector2D imageScale = Values::imageScale(canvas.size());
    const float light = snapshotFloat("stroke.lightness");
    updateLightDirection();

    PainterPass* painter = painterPass();
    currentPass = painter;
    if (!painter)
        return;
    setPreviewTarget(painter);
    painter->brushnumPerBatch = Values::strokesPerBatch(adjusted.size(), snapshotFloat("stroke.size"));

    const int brushes = std::min(brushCount, kMaxBrushes);
    setUniform("imageScale", imageScale);
    // The added 0.05 keeps a stroke from collapsing to nothing when a scale is 0.
    setUniform("brushScale",
               QVector2D(snapshotFloat("stroke.width.scale") + 0.05f, snapshotFloat("stroke.length.scale") + 0.05f));
    setUniform("strokeAbstract", snapshotFloat("stroke.abstraction"));
    setUniform("strokeSize", Values::strokeSizeUniform(snapshotFloat("stroke.size")));
    setUniform("strokeTransparent", Values::strokeTransparentUniform(snapshotFloat("stroke.transparent")));
    // The rotation is given in half turns: 0.5 becomes a quarter turn, pi / 2.
    setUniform("strokeRotation", float(M_PI) * snapshotFloat("stroke.rotation"));
    setUniform("strokeRotationJitter", snapshotFloat("stroke.rotation.jitter"));
    setUniform("strokeBalance", snapshotFloat("stroke.balance"));
    setUniform("strokeColorJitter", snapshotFloat("stroke.color.jitter"));
    setUniform("normalScale", 2.f * snapshotFloat("stroke.norm"));
    setUniform("revealSize", 2.f * snapshotFloat("reveal.size"));
    setUniform("revealSpread", 2.f * snapshotFloat("reveal.spread"));
    setUniform("revealCenter",
               QVector2D(snapshotFloat("reveal.center.x") - 0.5f, snapshotFloat("reveal.center.y") - 0.5f));
    setUniform("brushsetNum", brushes);
    setUniform("light", light);
    setUniform("lightdir", lightDirection);
    if (brushes > 0) {
        painter->program.bind();
        painter->program.setUniformValueArray("texPos", brushFrames.constData(), brushes);
        painter->program.setUniformValueArray("texRotated", brushUpright.constData(), brushes);
        painter->program.release();
    }

    // With nothing to draw (a photo smaller than the smallest stroke, a
    // brush set without brushes) the photo stays under the canvas.
    const bool drawsStrokes = brushes > 0 && painter->strokeCount > 0;
    // layCutOutCanvas changes the canvas, so it comes last in the condition and runs only when
    // strokes will be drawn on a plain canvas colour.
    const bool canvasLaid = !backgroundIsImage && drawsStrokes && layCutOutCanvas(canvas);
    // The value 1 keeps what is already in the canvas, and 0 lets the painter clear it to the
    // canvas colour.
    painter->paramMap.insert("bg.type", backgroundIsImage || !drawsStrokes || canvasLaid ? 1 : 0);
    painter->paramMap.insert("bg.canvas.texture.color", paramSnapshot.value("bg.canvas.texture.color"));

    bindImage("tex_dir", flowMap.texture(), 1, GL_LINEAR, GL_MIRRORED_REPEAT);
    bindImage("tex_image", adjusted.texture(), 2, GL_LINEAR, GL_MIRRORED_REPEAT);
    bindImage("tex_normal", brushAtlasTexture.textureId(), 3, GL_LINEAR, GL_MIRRORED_REPEAT);
    // Nearest filtering, because these texels are records of single strokes; blending neighbours
    // would mix the data of different strokes.
    bindImage("tex_stroke_info", painter->strokeInfoTexture, 15, GL_NEAREST, GL_MIRRORED_REPEAT);

    qDebug() << "lightness:" << light;
    qDebug() << "light dir:" << lightDirection;
    painter->setVBO(canvas.size());
    painter->render(canvas.size(), canvas);
}

// Smudges the painting along the flow map. With a size of 0 or less, or without the pass, the
// painting is copied unchanged, so smudged is filled in either case.
void TVelarteWorker::smudgeAdjust(TSFbo& flow, TSFbo& canvas, TSFbo& smudged)
{
    const float s = snapshotFloat("stroke.smugesize");
    if (s <= 0.f || !usePass("LIC")) {
        TSFbo::blitFramebuffer(smudged, canvas, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return;
    }
    bindImage("tfm", flow.texture(), 1, GL_LINEAR, GL_MIRRORED_REPEAT);
    bindImage("imnoise", canvas.texture(), 0, GL_LINEAR, GL_MIRRORED_REPEAT);
    // This is the size of the flow map, which can differ from that of the canvas.
    setUniform("imgSize", QVector2D(float(flow.width()), float(flow.height())));
    setUniform("sigma", Values::smudgeSigma(s));
    drawInto(smudged);
}

// Gives the smudged painting its canvas texture and writes the final image. It runs outside the
// cache, so texture changes do not cause a new painting.
void TVelarteWorker::texturizerAdjust(TSFbo& smudged, TSFbo& output)
{
    const QString canvas = installedResource("canvas_type", ".png");
    if (canvas != canvasPath) {
        canvasPath = canvas;
        canvasTexture = canvas.isEmpty() ? ESTexture() : mygl::file::load(canvas, QOpenGLTexture::Repeat);
        canvasTextureSize = canvasTexture.size();
    }

    const float g = Values::textureImageScale(smudged.size());
    const QSize tile = Values::textureTileSize(canvasTextureSize, g, snapshotFloat("bg.canvas.texture.scale"));
    // Computed here again because painting is skipped when its result comes from the cache, and
    // the direction would then be that of an earlier run.
    updateLightDirection();

    if (!usePass("Texturizer")) {
        TSFbo::blitFramebuffer(output, smudged, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return;
    }
    // The image is read pixel for pixel with nearest filtering, while the canvas texture is
    // filtered linearly and repeats to cover the whole picture.
    bindImage("tex_img", smudged.texture(), 0, GL_NEAREST, GL_MIRRORED_REPEAT);
    bindImage("tex_tex", canvasTexture.textureId(), 1, GL_LINEAR, GL_REPEAT);
    setUniform("imgSize", QVector2D(float(smudged.width()), float(smudged.height())));
    setUniform("lightdir", lightDirection);
    setUniform("texSize", QVector2D(float(tile.width()), float(tile.height())));
    setUniform("texStength", Values::textureStrength(g, snapshotFloat("bg.canvas.texture.strength")));
    drawInto(output);
}

// Replaces the brush list with the frames of an atlas description. The old list is cleared first,
// so a missing, unreadable or malformed file leaves no brushes, and painting then keeps the photo.
void TVelarteWorker::readJson(const QString& path)
{
    brushFrames.clear();
    brushUpright.clear();
    brushCount = 0;

    QFile file(path);
    QByteArray text;
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text = file.readAll();
        file.close();
    }
    // The text ends at the first NUL byte; the JSON parser would reject the document over anything
    // that follows it.
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    // A failed parse or a missing member gives empty objects and, in the end, a size of 0, which
    // the check below catches.
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    const QJsonObject size = root.value("meta").toObject().value("size").toObject();
    const double W = size.value("w").toDouble();
    const double H = size.value("h").toDouble();
    // Without an atlas size no frame has a place in the atlas.
    if (!(W > 0.0) || !(H > 0.0))
        return;

    const QJsonArray frames = root.value("frames").toArray();
    for (const QJsonValue& entry : frames) {
        const QJsonObject frame = entry.toObject().value("frame").toObject();
        const double x = frame.value("x").toDouble();
        const double y = frame.value("y").toDouble();
        const double w = frame.value("w").toDouble();
        const double h = frame.value("h").toDouble();
        // A frame without extent cannot be drawn (its aspect is undefined).
        if (!(w > 0.0) || !(h > 0.0))
            continue;
        // 1 marks an upright frame and 0 a rotated one; a frame without the entry counts as
        // upright. Both lists grow together and a skipped frame enters neither, so their indices
        // match.
        brushUpright.append(entry.toObject().value("rotated").toBool(false) ? 0 : 1);
        // Pixels become fractions of the atlas: in a 1024 x 512 atlas, a 128 x 64 frame at (256,
        // 128) is stored as (0.25, 0.25, 0.125, 0.125).
        brushFrames.append(QVector4D(float(x / W), float(y / H), float(w / W), float(h / H)));
    }
    brushCount = brushFrames.size();
}

// The plugin hands this function to TEFactory, which needs a plain function to create the worker.
// The new worker belongs to the caller.
TEBaseWorker* createTVelarteWorker(const QString& name, unsigned a, unsigned b)
{
    return new TVelarteWorker(name, a, b);
}
