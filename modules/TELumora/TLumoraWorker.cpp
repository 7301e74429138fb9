/*
 * Runs the effect on one image as a chain: a working copy, a base adjustment, two stroke stages
 * (sharpen, then directional flow), and a finish of sharpening, colour, vignette and optional
 * smudge. doProc() drives it, and loadParams() must run before the stages because their cache keys
 * are hashed from stageParams. The base and stroke results are cached under keys that include the
 * uid of their input, so a change early in the chain renews what follows. Drawing goes through
 * currentPass: usePass() selects it, and the uniform, image and draw helpers then act on it.
 */
#include "TLumoraWorker.h"

#include "GLCache.h"
#include "GLFastFlowSides.h"
#include "LumoraFlowPass.h"
#include "LumoraPassFactory.h"
#include "LumoraStageValues.h"
#include "RenderPass.h"
#include "edge_aware_filter/FastBilateralFilter.h"

#include <QColor>
#include <QDebug>
#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>
#include <QPointF>
#include <QVector2D>
#include <QVector4D>
#include <algorithm>
#include <cmath>

using zanther::image_processing::algorithms::opengl::FastBilateralFilter;
namespace Values = LumoraStageValues;

const QString TLumoraWorker::baseAdjustCacheKey = QStringLiteral("TLumoraWorker::BaseAdjust");
const QString TLumoraWorker::stage1CacheKey = QStringLiteral("TLumoraWorker::Stage1Flow");
const QString TLumoraWorker::stage2CacheKey = QStringLiteral("TLumoraWorker::Stage2Flow");

struct TLumoraWorker::StrokeStage
{
    QString suffix; // of the parameter keys: "" primary, "1" secondary
    QString cacheName;
    // Refers to the worker's own stage1Keys or stage2Keys, so loadParams() must have filled that
    // list before strokeStage() hashes it.
    const QStringList& keys;
    const char* finished;
    bool logsParameters;
};

namespace {

// A packed float format: it holds values above 1 but has no alpha and no negative values. The
// working and base images use it, while scratch and stroke images are GL_RGBA8.
const GLenum kWorkingFormat = GL_R11F_G11F_B10F;

// The stroke keys of a stage without their suffix, in the order of its key list.
const QStringList kStrokeKeys = {"lumora_type", "slinewidth", "sthreshold", "ssaturation", "ssharpness", "scontrast",
                                 "sbrightness", "scolorization", "sradius", "sdiffusion", "sscarify"};
// These carry no stage suffix: both stroke stages use the same coverage area.
const QStringList kCoverageKeys = {"svignetteSpread", "svignetteSize"};
const QStringList kBaseKeys = {"sbasesharpness", "sbaseradius"};

// The target comes first. Linear filtering matters where the sizes differ, as when the input is
// halved and the result enlarged again.
void blit(TSFbo& target, const TSFbo& source)
{
    TSFbo::blitFramebuffer(target, source, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

QVector2D sizeVector(const QSize& size)
{
    return QVector2D(float(size.width()), float(size.height()));
}

} // namespace

TLumoraWorker::TLumoraWorker(const QString& name, unsigned a, unsigned b)
    : TEffectMaskWorker(name, a, b), passFactory(std::make_unique<LumoraPassFactory>())
{
    // A pass that fails to build is stored as null under its key, so that missingPasses() can name
    // it later. create() initialises the passes, which needs the 3.3 core context to be current
    // here.
    for (const QString& key : LumoraPassFactory::keys())
        passes.insert(key, passFactory->create(key));
    bilateralFilter = std::make_unique<FastBilateralFilter>();
}

TLumoraWorker::~TLumoraWorker()
{
    bilateralFilter.reset();
    // currentPass only borrows a pointer from passes, so it is cleared before the passes are
    // deleted.
    currentPass = nullptr;
    qDeleteAll(passes);
    passes.clear();
    passFactory.reset();
}

QStringList TLumoraWorker::missingPasses() const
{
    QStringList missing;
    for (const QString& key : LumoraPassFactory::keys())
        if (!passes.value(key))
            missing << key;
    return missing;
}

void TLumoraWorker::loadParams()
{
    for (const QString& key : kBaseKeys)
        stageParams[key] = paramValue<float>(key);
    baseKeys = kBaseKeys;

    for (const QString& key : Values::hslParamKeys())
        stageParams[Values::dottedKey(key)] = paramValue<float>(key);

    // The lists are members and are appended to below; without the clear, a second run would
    // double the keys.
    stage1Keys.clear();
    stage2Keys.clear();
    // Builds the two parallel lists: "sradius" goes to the first stage and "sradius1" to the
    // second.
    for (const QString& key : kStrokeKeys) {
        stage1Keys << key;
        stage2Keys << key + QLatin1Char('1');
    }
    // With the coverage keys in both lists, a change to the coverage area gives both stages a new
    // cache key.
    stage1Keys << kCoverageKeys;
    stage2Keys << kCoverageKeys;
    // The lumora_type flags are read as floats here just to be hashed; strokeStage() reads them as
    // bool for use.
    for (const QString& key : stage1Keys + stage2Keys)
        stageParams[key] = paramValue<float>(key);
}

QString TLumoraWorker::doProc(TSFbo& io)
{
    // The lower bound of 1 also keeps the division in setScale() at the end away from zero.
    const int runDecimation = std::max(1, decimation());
    // With all parameters at their defaults the input goes out as it is, and no pass is needed.
    if (isPmDefaultValue(defaultParams().keys())) {
        io = inputFbo(runDecimation, false, kWorkingFormat);
        return QString();
    }
    lowResolution = stateValue<bool>("lowResolutionMode");
    io = inputFbo(runDecimation, false, kWorkingFormat);
    if (io.isEmpty())
        return QString();
    // The helpers further down use the passes without a null check, so a missing one must end the
    // run here. The returned text is the error message; an empty string is returned on the other
    // paths.
    const QStringList missing = missingPasses();
    if (!missing.isEmpty())
        return QStringLiteral("The luminous-edge effect cannot run: its render passes %1 did not build.")
            .arg(missing.join(QStringLiteral(", ")));

    const TSFbo input = io;
    TSFbo working = workingImage(input);
    loadParams();
    // Both scratch images are reused by all the stages. Nothing in them outlives a stage, so a
    // stage must copy what it wants to keep into an image of its own.
    TSFbo scratchA(working.size(), GL_RGBA8);
    TSFbo scratchB(working.size(), GL_RGBA8);
    const float s = Values::scaleFactor(working.size());

    TSFbo base = baseAdjusted(working, scratchA, s);
    // The two parameters cross over on their way to the shader: svignetteSize 0.75 arrives in
    // sharpen() as vignetteSpread 0.25, and svignetteSpread 0.75 arrives as vignetteSize 1.5.
    const float coverageTransition = 1.f - stageFloat("svignetteSize");
    const float coverageRadius = stageFloat("svignetteSpread");
    const StrokeStage primary{QString(), stage1CacheKey, stage1Keys, "finish stage1 lumora.", true};
    TSFbo stage1 = strokeStage(primary, base, scratchA, scratchB, s, coverageTransition, coverageRadius);
    const StrokeStage secondary{QStringLiteral("1"), stage2CacheKey, stage2Keys, "finish stage2 lumora.", false};
    // Takes stage1 as its input, whose uid is the first stage's key, so a change there also renews
    // this stage.
    TSFbo stage2 = strokeStage(secondary, stage1, scratchA, scratchB, s, coverageTransition, coverageRadius);
    // Overwrites working with the final image; until then it still holds the unprocessed picture,
    // which the smudge step needs.
    finish(stage2, working, scratchA, scratchB, s, coverageTransition, coverageRadius);

    // The sizes differ when the input was halved; the result is then stretched back to the size
    // that came in.
    if (working.size() != input.size()) {
        io = TSFbo(input.size(), kWorkingFormat);
        blit(io, working);
    } else {
        io = working;
    }
    qDebug() << "post proc end." << decimation();
    // A decimation of 2 gives a scale of 0.5.
    io.setScale(1.f / float(runDecimation));
    return QString();
}

TSFbo TLumoraWorker::workingImage(const TSFbo& input) const
{
    const QSize size = Values::workingSize(input.size(), lowResolution);
    TSFbo working(size, kWorkingFormat);
    // Copied even when the size stays the same, because finish() later writes its result into the
    // working image.
    blit(working, input);
    // The stage keys are hashed from this uid, so the copy must carry the input's identity for the
    // cache to follow the picture.
    working.setUid(input.uid());
    qDebug() << "input width and height:" << size.width() << "," << size.height();
    return working;
}

void TLumoraWorker::finish(TSFbo& strokes, TSFbo& working, TSFbo& scratchA, TSFbo& scratchB, float scale,
                           float coverageTransition, float coverageRadius)
{
    const float postSharpness = stageFloat("postsharpness");
    qDebug() << "postsharpness:" << postSharpness;
    const float postRadius = Values::blurRadius(stageFloat("postsharpsize"), scale);
    qDebug() << "postsharpsize:" << postRadius;
    // Threshold, brightness and contrast of 0 with colorization and saturation of 1 are fixed
    // here; only radius and sharpness come from the post-sharpening parameters.
    sharpen(strokes, scratchA, scratchB, postRadius, postSharpness, 0.f, 1.f, 1.f, 0.f, 0.f, coverageTransition,
            coverageRadius);
    // The picture moves from scratchA to scratchB and back, since a pass must not sample the
    // texture it draws into. It ends in scratchA, which leaves scratchB free for the smudge
    // output.
    hslAdjust(scratchA, scratchB);
    vignetteAdjust(scratchB, scratchA);

    const float amount = scale * stageFloat("smudgesize");
    if (amount > 0.f) {
        // The stroke direction is taken from working, which still shows the picture before
        // sharpening and flow, while the pixels that get smeared come from scratchA. The copy into
        // working must therefore come last.
        smudge(working, scratchA, scratchB, amount);
        blit(working, scratchB);
    } else {
        blit(working, scratchA);
    }
}

// Returns the stored image for name and key, or calls render() at once and stores what it makes.
// Because the call happens before this returns, the callers' lambdas may capture their locals by
// reference.
TSFbo TLumoraWorker::cachedStage(const QString& name, uint key, const std::function<TSFbo()>& render)
{
    const TSFbo cached = GLCache::get(name, key);
    if (!cached.isEmpty())
        return cached;
    TSFbo made = render();
    // set() gets no separate key, so the image has to carry it as its uid before it is stored. The
    // same uid then feeds the key of the next stage.
    made.setUid(key);
    GLCache::set(name, made, GLCache::FBOCache);
    return made;
}

TSFbo TLumoraWorker::baseAdjusted(TSFbo& working, TSFbo& scratchA, float scale)
{
    // The key covers the size as well, and the scale follows from the size, so scale needs no
    // entry of its own.
    const uint key = Values::stageKey(baseKeys, stageParams, working.uid(), working.size());
    return cachedStage(baseAdjustCacheKey, key, [&] {
        const float amount = stageFloat("sbasesharpness");
        // An image of its own, because it goes into the cache while working and scratchA are
        // overwritten later in the run.
        TSFbo base(working.size(), kWorkingFormat);
        // Negative amounts count too, and detailStrength() treats them differently; only 0 skips
        // the filter.
        if (std::fabs(amount) > 0.f) {
            // At scale 1 with sbaseradius 0.1 the radius is 1 x (0.1 + 0.1) x 32 = 6.4, which
            // becomes a spatial size of 6.
            const float radius = Values::bilateralRadius(scale, stageFloat("sbaseradius"));
            qDebug() << "scaleFactor:" << scale << "base radius:" << radius;
            bilateralFilter->setup(working, working, Values::bilateralSpatialSize(radius, working.size()), 0.3f,
                                   FastBilateralFilter::LabLightness);
            bilateralFilter->proc(working, working, scratchA);
            bilateralSharpen(working, scratchA, base, amount);
        } else {
            blit(base, working);
        }
        qDebug() << "finish base adjust.";
        return base;
    });
}

TSFbo TLumoraWorker::strokeStage(const StrokeStage& stage, TSFbo& input, TSFbo& scratchA, TSFbo& scratchB,
                                 float scale, float coverageTransition, float coverageRadius)
{
    const uint key = Values::stageKey(stage.keys, stageParams, input.uid(), input.size());
    return cachedStage(stage.cacheName, key, [&] {
        // Adds the stage suffix, so value("sradius") reads sradius in the first stage and sradius1
        // in the second.
        const auto value = [&](const char* key) { return stageFloat(QLatin1String(key) + stage.suffix); };
        TSFbo result(input.size(), GL_RGBA8);
        const float sharpness = value("ssharpness");
        const float contrast = value("scontrast");
        const float saturation = value("ssaturation");
        const float blur = Values::blurRadius(value("slinewidth"), scale);
        if (stage.logsParameters)
            qDebug() << "sharpness:" << sharpness << " linewidth:" << blur << " contrast:" << contrast
                     << "saturation:" << saturation;
        // Leaves the sharpened picture in scratchA and uses scratchB for the blurred base. An
        // sthreshold of 0.5 is passed as 0.25, and an scolorization of 0.5 as 3.
        sharpen(input, scratchA, scratchB, blur, sharpness, value("sthreshold") * 0.5f, value("scolorization") * 6.f,
                Values::saturationFactor(saturation), value("sbrightness"), contrast, coverageTransition,
                coverageRadius);
        const float strength = value("sradius");
        // At strength 0 flowRadius() would still give a radius of 1, so the flow is skipped here.
        // The sharpened picture is copied instead, as scratchA itself will be reused and cannot be
        // cached.
        if (strength > 0.f)
            flow2(scratchA, result, strength, value("sdiffusion"), value("sscarify"),
                  paramValue<bool>(QStringLiteral("lumora_type") + stage.suffix), scale, 1);
        else
            blit(result, scratchA);
        qDebug() << stage.finished;
        return result;
    });
}

// Averages the input along sixteen directions and keeps the per-channel minimum (inverted) or
// maximum, then mixes in one-sided averages if scarify is above 0. The tag appears in the log and
// nowhere else.
bool TLumoraWorker::flow2(TSFbo& input, TSFbo& output, float strength, float diffusion, float scarify,
                          bool inverted, float scale, int tag)
{
    const int w = input.width();
    const int h = input.height();
    TSFbo twoSided(w, h, GL_RGBA8);
    TSFbo backward(w, h, GL_RGBA8);
    TSFbo forward(w, h, GL_RGBA8);
    // White starts a minimum, black a maximum.
    const float fill = inverted ? 1.f : 0.f;
    QOpenGLFunctions_3_3_Core* gl = funcs();
    // The flow passes merge into what the target already holds, so the buffers must start from a
    // known fill. Under a maximum the alpha of 1 stays 1, as GL_RGBA8 cannot hold more.
    for (TSFbo* buffer : {&twoSided, &backward, &forward}) {
        buffer->bind();
        gl->glClearColor(fill, fill, fill, 1.f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        buffer->release();
    }

    const float radius = Values::flowRadius(strength, scale);
    qDebug() << "FlowProc::flow2 = Image Size:" << " width:" << w << " height:" << h << tag << radius << "radius:"
             << strength << " Scale Factor:" << scale;
    // Without scarify the one-sided averages have no use, so the pass with a single output is
    // enough.
    if (!(scarify > 0.f)) {
        renderFlow(QStringLiteral("FastFlow"), "currentdirection", input, twoSided, radius, diffusion, inverted);
        blit(output, twoSided);
        return true;
    }
    // The two-sided, backward and forward averages share their samples.
    auto* sides = static_cast<GLFastFlowSides*>(passes.value(QStringLiteral("FastFlowSides")));
    // The pass attaches these images when it renders, so they must be set before renderFlow(). The
    // Scarify step reads the local variables, which depends on a copied TSFbo naming the same
    // texture.
    sides->backward = backward;
    sides->forward = forward;
    renderFlow(QStringLiteral("FastFlowSides"), "currentdirection", input, twoSided, radius, diffusion, inverted);
    // The pass lives as long as the worker; emptying its members stops it from holding on to this
    // run's images.
    sides->backward = TSFbo();
    sides->forward = TSFbo();

    usePass(QStringLiteral("Scarify"));
    // The three images are sampled in one draw, so each needs a texture unit of its own.
    bindImage("inputTexture0", twoSided, 2);
    bindImage("inputTexture1", backward, 1);
    bindImage("inputTexture2", forward, 0);
    setUniform("scarify", scarify);
    drawInto(output);
    return true;
}

// Expects a target already filled to suit the merge and draws into it sixteen times, once per
// direction. The key must name a LumoraFlowPass, because the pass is cast without a check.
void TLumoraWorker::renderFlow(const QString& key, const char* directionUniform, TSFbo& input, TSFbo& target,
                               float radius, float diffusion, bool inverted)
{
    auto* pass = static_cast<LumoraFlowPass*>(usePass(key));
    setUniform("radius", radius);
    setUniform("imageSize", sizeVector(input.size()));
    setUniform("diffusion", diffusion);
    // Must agree with the fill chosen in flow2(): a minimum that starts from black would stay
    // black.
    pass->useMinBlend = inverted;
    bindImage("inputTexture0", input, 0);
    pass->setVBO(input.size());
    for (int direction = 0; direction < 16; ++direction) {
        // The shader receives the direction as an index from 0 to 15, not as an angle; the other
        // uniforms keep their values through the loop.
        setUniform(directionUniform, float(direction));
        pass->render(input.size(), target);
    }
}

bool TLumoraWorker::sharpen(TSFbo& input, TSFbo& output, TSFbo& blurred, float blurRadius, float sharpness,
                            float threshold, float colorization, float saturation, float brightness, float contrast,
                            float coverageTransition, float coverageRadius)
{
    qDebug() << "Colorization: " << colorization;
    // output serves as the scratch image of the blur and is overwritten by the sharpened result
    // below, so input must be a different image from both output and blurred.
    gaussian(input, output, blurred, blurRadius);

    usePass(QStringLiteral("LumoraSharpen"));
    setUniform("threshold", threshold);
    setUniform("saturation", saturation);
    setUniform("colorizationFactor", colorization);
    setUniform("brightness", brightness);
    setUniform("sharpness", 9.f * sharpness);
    setUniform("contrast", contrast);
    setUniform("vignetteSize", 2.f * coverageRadius);
    setUniform("vignetteSpread", coverageTransition);
    setUniform("vignetteSize1", 2.f);
    setUniform("vignetteSpread1", 0.5f);
    setUniform("vignetteStrength", 0.f);
    setUniform("vignetteCenter", QVector2D(0.f, 0.f));
    bindImage("inputTexture0", input, 0);
    bindImage("inputTexture1", blurred, 1);
    drawInto(output);
    return true;
}

// Blurs in two runs, first with isVertical 0 into scratch, then with 1 into target; size and
// radius stay set from the first run. scratch must differ from the other two, but target may be
// the source itself, as in smudge(), because the source is not read again.
void TLumoraWorker::gaussian(TSFbo& source, TSFbo& scratch, TSFbo& target, float sigma)
{
    usePass(QStringLiteral("SepGauss"));
    setUniform("imageSize", sizeVector(source.size()));
    setUniform("radius", sigma);
    setUniform("isVertical", 0.f);
    bindImage("img", source, 0);
    drawInto(scratch);
    setUniform("isVertical", 1.f);
    bindImage("img", scratch, 0);
    drawInto(target);
}

bool TLumoraWorker::bilateralSharpen(TSFbo& input, TSFbo& smoothed, TSFbo& output, float amount)
{
    const float strength = Values::detailStrength(amount);
    qDebug() << "blsharpen strength:" << strength;
    usePass(QStringLiteral("BLSharpen"));
    // Amounts of -0.5 and 0.5 both give a strength of 0.5, so the shader also gets the raw amount,
    // which tells them apart.
    setUniform("strength", strength);
    setUniform("flag", amount);
    bindImage("inputTexture0", input, 1);
    bindImage("inputTexture1", smoothed, 0);
    drawInto(output);
    return true;
}

bool TLumoraWorker::smudge(TSFbo& flowSource, TSFbo& image, TSFbo& output, float amount)
{
    qDebug() << "smudge size:" << amount;
    const QSize size = flowSource.size();
    // Half-float images can hold negative values, which GL_RGBA8 would clamp to 0. The two take
    // turns as source and target through the steps below.
    TSFbo a(size, GL_RGBA16F);
    TSFbo b(size, GL_RGBA16F);
    gaussian(flowSource, a, b, Values::smudgePreBlur(size));
    usePass(QStringLiteral("Sst"));
    bindImage("tex_img", b, 0);
    setUniform("imgSize", sizeVector(size));
    drawInto(a);
    // Blurs a back into itself by way of b, whose pre-blurred picture is no longer needed. An
    // amount of 1 gives a sigma of 76.
    gaussian(a, b, a, Values::tensorSigma(amount));
    usePass(QStringLiteral("Tfm"));
    bindImage("img", a, 0);
    // b now holds the field that guides the smear, and the picture itself is still untouched in
    // image.
    drawInto(b);

    usePass(QStringLiteral("LUMORALIC"));
    bindImage("inputTexture0", b, 1);
    bindImage("inputTexture1", image, 0);
    setUniform("imgSize", sizeVector(size));
    // Fixed, so amount changes how smooth the directions are and not the length of the smear.
    setUniform("sigma", 5.f);
    drawInto(output);
    return true;
}

bool TLumoraWorker::hslAdjust(TSFbo& input, TSFbo& output)
{
    // The position in this list decides the matrix row, so reordering it would send coefficients
    // to other rows.
    static const QStringList kRanges = {"red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"};
    // Reads the dotted copies made by loadParams(); a missing key counts as 0. Hues are shaped on
    // the way: 0.5 becomes 0.25 and -0.5 becomes -0.25.
    const auto coefficient = [this](const QString& quantity, const QString& range) {
        const float value = Values::finite(stageParams.value("hsl." + quantity + "." + range).toFloat());
        return quantity == QLatin1String("hue") ? Values::shapedHue(value) : value;
    };
    // Row i of each matrix: (hue, saturation, lightness, 0) of its i-th range.
    float rows[2][16];
    for (int i = 0; i < 8; ++i) {
        // For i = 5 (blue) this is the second matrix, row 1, starting at element 4. QMatrix4x4
        // reads its sixteen floats row by row, which matches this layout.
        float* row = rows[i / 4] + (i % 4) * 4;
        row[0] = coefficient("hue", kRanges[i]);
        row[1] = coefficient("sat", kRanges[i]);
        row[2] = coefficient("lum", kRanges[i]);
        row[3] = 0.f;
    }

    RenderPass* pass = usePass(QStringLiteral("HSLAdjust"));
    pass->preprocess(0);
    bindImage("textureMap", input, 2);
    setUniform("hslCoeff1", QMatrix4x4(rows[0]));
    setUniform("hslCoeff2", QMatrix4x4(rows[1]));
    setUniform("overallCoeff",
               QVector4D(coefficient("hue", "all"), coefficient("sat", "all"), coefficient("lum", "all"), 0.f));
    drawInto(output);
    return true;
}

bool TLumoraWorker::vignetteAdjust(TSFbo& input, TSFbo& output)
{
    const float midpoint = stageFloat("vignette_midpoint");
    // A midpoint of 0 or below turns the vignette off, but the picture must still reach output,
    // because finish() goes on from there.
    if (midpoint <= 0.f) {
        blit(output, input);
        return true;
    }
    const float roundness = stageFloat("vignette_roundness");
    const float transition = stageFloat("vignette_transition");
    const QPointF center = paramValue<QPointF>("vignette_center");
    const QColor colour = paramValue<QColor>("vignette_color");
    usePass(QStringLiteral("Vignette"));
    bindImage("inputTexture0", input, 2);
    setUniform("center", QVector2D(Values::finite(float(center.x())), Values::finite(float(center.y()))));
    setUniform("amount", stageFloat("vignette_amount"));
    setUniform("vpower", Values::vignettePower(roundness));
    setUniform("amin", Values::vignetteMin(midpoint, transition));
    setUniform("amax", Values::vignetteMax(midpoint, transition));
    setUniform("selectedColor",
               QVector4D(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), float(colour.alphaF())));
    drawInto(output);
    return true;
}

// Reads the parameter itself and not the copy in stageParams, which serves the cache keys and the
// colour step. NaN and infinities become 0 before they reach a shader.
float TLumoraWorker::stageFloat(const QString& key) const
{
    return Values::finite(paramValue<float>(key));
}

// Call this before the helpers below, which act on the pass chosen last. An unknown key makes
// currentPass null.
RenderPass* TLumoraWorker::usePass(const QString& key)
{
    currentPass = passes.value(key);
    return currentPass;
}

// Mirrored repeat makes samples beyond the border read reflected pixels, so blurs and line
// averages near an edge stay within the picture's own colours.
void TLumoraWorker::bindImage(const char* sampler, const TSFbo& image, int unit)
{
    currentPass->setResource(QString::fromLatin1(sampler), QStringLiteral("2D"), int(image.texture()), unit,
                             GL_LINEAR, GL_MIRRORED_REPEAT);
}

template <typename T>
void TLumoraWorker::setUniform(const char* name, const T& value)
{
    currentPass->setUniform(name, value);
}

void TLumoraWorker::drawInto(TSFbo& target)
{
    currentPass->renderInto(target);
}

// The caller owns the worker. Its constructor builds the passes, so the context must be current at
// this call.
TEBaseWorker* createTLumoraWorker(const QString& name, unsigned a, unsigned b)
{
    return new TLumoraWorker(name, a, b);
}
