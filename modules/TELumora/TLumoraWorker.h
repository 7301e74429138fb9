#pragma once

#include "TEffectMaskWorker.h"
#include "TSFbo.h"

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class LumoraPassFactory;
class RenderPass;

namespace zanther::image_processing::algorithms::opengl {
class FastBilateralFilter;
}

// The worker of TLumora, on the image-server thread. doProc renders the
// luminous edges: a base detail boost (bilateral filter), a primary and a
// secondary stroke stage (sharpen, then 16-direction flow), each kept in
// GLCache under a content key, then the uncached finishing chain (final
// sharpening, HSL, vignette, smudge). loadParams copies the run's parameters
// into stageParams, from which the three stage keys are hashed.
//
// Choices where the behaviour is open or unsound:
// - A pass that does not build leaves its table entry null and is recorded:
//   every run that is not passed through then ends with an error naming the
//   missing passes, the input as the result; no null pass is drawn.
// - Stage keys are seeded with the full id of the stage input's uid and size.
// - Parameters from presets are stored unclamped: a non-finite value counts
//   as 0 in the stage arithmetic, and the Gaussian radii of the sharpen and
//   smudge stages are capped (LumoraStageValues), so no shader loop runs
//   unbounded. The bilateral grid's spatial size is at least 1.
class TLumoraWorker : public TEffectMaskWorker
{
public:
    TLumoraWorker(const QString& name, unsigned a, unsigned b);
    ~TLumoraWorker() override;

    QString doProc(TSFbo& io) override;

    // Writes the run's 53 stage parameters and the three key lists.
    void loadParams();

    // The stages of the pipeline: each reads its input images and writes
    // output (sharpen also leaves the blurred input in blurred); each returns true.
    bool flow2(TSFbo& input, TSFbo& output, float strength, float diffusion, float scarify, bool inverted,
               float scale, int tag);
    bool sharpen(TSFbo& input, TSFbo& output, TSFbo& blurred, float blurRadius, float sharpness, float threshold,
                 float colorization, float saturation, float brightness, float contrast, float coverageTransition,
                 float coverageRadius);
    bool bilateralSharpen(TSFbo& input, TSFbo& smoothed, TSFbo& output, float amount);
    bool smudge(TSFbo& flowSource, TSFbo& image, TSFbo& output, float amount);
    bool hslAdjust(TSFbo& input, TSFbo& output);
    bool vignetteAdjust(TSFbo& input, TSFbo& output);

    // The passes that did not build, in the table's order (empty when all did).
    QStringList missingPasses() const;

    // GLCache names of the three cached stages.
    static const QString baseAdjustCacheKey;
    static const QString stage1CacheKey;
    static const QString stage2CacheKey;

    RenderPass* currentPass = nullptr;
    std::unique_ptr<LumoraPassFactory> passFactory;
    QMap<QString, RenderPass*> passes; // owned
    QMap<QString, QVariant> stageParams;
    QStringList baseKeys;
    QStringList stage1Keys;
    QStringList stage2Keys;
    bool lowResolution = false;
    std::unique_ptr<zanther::image_processing::algorithms::opengl::FastBilateralFilter> bilateralFilter;

private:
    // One stroke stage's parameter keys: the primary keys with a suffix.
    struct StrokeStage;

    // The input at the working size, with the input's uid.
    TSFbo workingImage(const TSFbo& input) const;
    // Final sharpening, HSL, vignette and smudge of the strokes, into working.
    void finish(TSFbo& strokes, TSFbo& working, TSFbo& scratchA, TSFbo& scratchB, float scale,
                float coverageTransition, float coverageRadius);
    TSFbo baseAdjusted(TSFbo& working, TSFbo& scratchA, float scale);
    TSFbo strokeStage(const StrokeStage& stage, TSFbo& input, TSFbo& scratchA, TSFbo& scratchB, float scale,
                      float coverageTransition, float coverageRadius);
    // The image cached under name for key, else the one render makes, given
    // the key as its uid and cached.
    static TSFbo cachedStage(const QString& name, uint key, const std::function<TSFbo()>& render);
    // Separable Gaussian of sigma: horizontal from source into scratch, then
    // vertical into target (which may be source).
    void gaussian(TSFbo& source, TSFbo& scratch, TSFbo& target, float sigma);
    // The 16 directions of one flow pass merged into target.
    void renderFlow(const QString& key, const char* directionUniform, TSFbo& input, TSFbo& target, float radius,
                    float diffusion, bool inverted);

    // The parameter as a float, non-finite read as 0.
    float stageFloat(const QString& key) const;
    RenderPass* usePass(const QString& key);
    void bindImage(const char* sampler, const TSFbo& image, int unit);
    template <typename T>
    void setUniform(const char* name, const T& value);
    void drawInto(TSFbo& target);
};

// The factory of the class for TEFactory: the three arguments go to the
// worker base unchanged.
Q_DECL_EXPORT TEBaseWorker* createTLumoraWorker(const QString& name, unsigned a, unsigned b);
