#pragma once

#include "ESTexture.h"
#include "StrokePlacementRun.h"
#include "TEffectMaskWorker.h"
#include "TSFbo.h"

#include <QMap>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QVector2D>
#include <QVector4D>
#include <QVector>
#include <functional>
#include <memory>

class PainterPass;
class RenderPass;
class VelartePassFactory;

namespace zanther::image_processing::algorithms::opengl {
class FastBilateralFilter;
}

// The worker of TVelarte, on the image-server thread. At the start of every
// run loadParams copies the effect's parameters into paramSnapshot under the
// pipeline's dotted keys; the painting, smudge and texture stages read the
// snapshot, and the pipeline builds the uids of its cached steps from the
// three key lists.
//
// doProc: preprocessing (at most 2048 px on the long side; flow map and line
// image), stroke placement, basic adjustment, background and painting, then
// smudge, canvas texture and the final resize. Preprocessing, adjustment and
// painting are kept in GLCache under the three keys below with content uids
// of exactly their inputs; the placement is kept by the painter pass under
// brushUid. Every path returns an empty text but a failed placement (its
// error, logged; the next run places again).
//
// Choices where the behaviour is open or unsound:
// - The cache is process-wide, the flow map is the worker's own: a cached
//   preprocessing result is taken only when this worker's flowMap was written
//   for the same uid (flowMapUid), else the stage runs again. So two effects
//   never paint with each other's flow map.
// - Low-resolution mode hands back the decimated input's size whenever the
//   working size differs from it (also for a long side of 2049 to 2068 px).
// - "stroke.sets" and "canvas_type" name files only in the lowercase GUID
//   form. A brush set or canvas the resource folder lacks (another computer's
//   preset, a name that is no GUID) paints with the parameter's default,
//   logged once per value.
// - Parameters whose cost grows with their value are clamped in the snapshot
//   to what their control reaches (the bounds of VelarteParams.def); NaN and
//   infinities read as the default (TEBaseWorker::paramValue).
// - With no stroke to draw (a photo smaller than the smallest stroke) the
//   painter keeps the adjusted photo instead of clearing to the canvas colour.
// - Once Imagecore::shutDown has begun the painter stops between batches and
//   doProc leaves the remaining stages out.
// - Brush descriptions: at most 100 frames reach the painter (its arrays hold
//   100); an atlas without a positive size, or frames without a positive
//   extent, give no brush. A set without brushes paints no strokes.
// - Brush atlas frames count y from the atlas image's first (top) row, which
//   is texture row v = 0 (textures upload without flipping), like every image
//   of the pipeline; the generated atlases follow the same convention.
// - Passes, the filter and textures need the server's GL context: built
//   without one (plain tests), the pass table holds null entries and doProc
//   skips every missing pass.
// - The stroke placement (CPU work) runs on a thread of its own while the GL
//   thread issues the basic adjustment, which does not depend on it; doProc
//   waits for it and uploads the strokes before the painting, so every pass
//   keeps its place and the strokes are those of a placement in line.
class TVelarteWorker : public TEffectMaskWorker
{
public:
    TVelarteWorker(const QString& name, unsigned a, unsigned b);
    ~TVelarteWorker() override;

    QString doProc(TSFbo& out) override;

    // Refreshes densityLevel, paramSnapshot and the key lists from the
    // request's parameters; afterwards the snapshot holds exactly its 61
    // entries. stroke_thickness is not copied: it changes neither the image
    // nor any cache uid.
    void loadParams();

    // Stages of the pipeline (first argument read, last written).
    void preparePainting(TSFbo& input, TSFbo& flow, TSFbo& result);
    // An empty output is made (GL_RGBA8, the input's size) only once the
    // smoother has freed its images, which lowers the stage's peak memory.
    void basicAdjust(TSFbo& input, TSFbo& smoothed, TSFbo& output);
    void hslAdjust(TSFbo& input, TSFbo& output);
    void vignetteAdjust(TSFbo& input, TSFbo& output);
    void backgroundRender(TSFbo& adjusted, TSFbo& canvas);
    void painting(TSFbo& adjusted, TSFbo& canvas);
    void smudgeAdjust(TSFbo& flow, TSFbo& canvas, TSFbo& smudged);
    void texturizerAdjust(TSFbo& smudged, TSFbo& output);
    // Reads a brush atlas description into brushFrames, brushUpright, brushCount.
    void readJson(const QString& path);

    // GLCache keys of the pipeline's cached steps, released by the destructor.
    static const QString preprocessingCacheKey;
    static const QString basicAdjustmentCacheKey;
    static const QString paintingCacheKey;
    // The passes, created in this order.
    static const QStringList passNames;

    std::unique_ptr<VelartePassFactory> passFactory;
    QMap<QString, RenderPass*> passMap; // owned
    RenderPass* currentPass = nullptr;
    std::unique_ptr<zanther::image_processing::algorithms::opengl::FastBilateralFilter> bilateralFilter;

    // Run state shared by the pipeline's stages.
    QMap<QString, QVariant> paramSnapshot;
    QStringList brushKeys;      // the stroke placement
    QStringList adjustmentKeys; // the basic adjustment
    QStringList paintingKeys;   // the painting
    // density_level as given, not clamped: the painter pass takes 512 as the
    // stroke target and its middle slot for a level outside 0..2.
    int densityLevel = 1;
    QSize prepSize{-1, -1};
    TSFbo flowMap;
    uint flowMapUid = 0;   // preprocessing uid flowMap was written for (0: none)
    uint inputUid = 0;     // no uid: the first run always differs
    uint brushUid = ~0u;
    bool showPainting = false;
    bool lowResolutionMode = false;
    ESTexture brushAtlasTexture;
    ESTexture canvasTexture;

    // Painting stage.
    QString brushAtlasPath;
    QVector<QVector4D> brushFrames;
    QVector<int> brushUpright;
    int brushCount = 0;
    QVector2D lightDirection;
    bool backgroundIsImage = false;
    // Texture stage.
    QString canvasPath;
    QSize canvasTextureSize;
    // "param=value" of brush sets and canvases already reported as not installed.
    QSet<QString> missingResources;

private:
    // Steps of doProc.
    void noteInput(uint uid);
    TSFbo workingInput(const TSFbo& decimated, float& factor) const;
    // Drops the cache entry under key unless it holds the result of uid.
    static void dropStale(const QString& key, uint uid);
    // The stage image cached under key for uid (when reuse), else the one
    // render makes, given the uid and cached.
    TSFbo cachedStage(const QString& key, uint uid, bool reuse, const std::function<TSFbo()>& render);
    TSFbo preprocessed(const TSFbo& fullInput, uint prepUid);
    // The source's alpha at the line image's size, 8-bit, where it has one:
    // where strokes may start.
    cv::Mat cutOutCoverage(const cv::Size& size) const;
    // The placement the brush uid asks for, started on another thread;
    // finishPlacement waits for it and makes its level the painter's, or
    // hands back why the placement failed (the run then ends with it).
    void startPlacement(const TSFbo& prepResult, uint prepUid);
    QString finishPlacement();
    TSFbo adjustedImage(TSFbo& working, uint adjustmentUid);
    TSFbo paintedImage(TSFbo& adjusted, uint paintingUid, float scale);
    // A cut-out's canvas under the strokes: the canvas colour where strokes
    // may start, the photo's own colour (canvas as backgroundRender left it)
    // where none can. False, the canvas untouched, for an opaque source.
    bool layCutOutCanvas(TSFbo& canvas) const;

    PainterPass* painterPass();
    // The preview target rule: this worker only for an interactive preview
    // that shows the painting at full working size.
    void setPreviewTarget(PainterPass* painter);
    RenderPass* usePass(const QString& key);
    void bindImage(const QString& sampler, GLuint texture, int unit, GLenum filter, GLenum wrap);
    template <typename T>
    void setUniform(const char* name, const T& value);
    void drawInto(TSFbo& target);
    float snapshotFloat(const QString& key) const;
    // A float parameter within its cost bound, when it has one.
    float boundedFloat(const QString& param) const;
    // The file of the brush set or canvas param names, or of the parameter's
    // default when the resource folder lacks it (empty when that is missing too).
    QString installedResource(const QString& param, const QString& suffix);
    // The light over the paint relief and the canvas, from the light direction parameter.
    void updateLightDirection();

    StrokePlacementRun placement; // the running placement, if any
    int placementLevel = 1;
};

// The factory of the class for TEFactory: the three arguments go to the
// worker base unchanged.
Q_DECL_EXPORT TEBaseWorker* createTVelarteWorker(const QString& name, unsigned a, unsigned b);
