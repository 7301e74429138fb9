/*
 * Renders in up to four steps: denoising splits the input into full-size luminance and half-size
 * colour, the tone step reshapes the luminance, the colour step adjusts the half-size image, and a
 * pyramid expansion joins the two. The first two steps look in GLCache before doing any work. The
 * uid set on the denoised luminance goes into the tone step's cache key, so denoising has to come
 * first.
 */
#include "TAdjustWorker.h"

#include "GLBasicImageAdjustment.h"
#include "GLCache.h"
#include "GLNonLocalMean.h"
#include "GLPyramidBase.h"
#include "LLFProc.h"
#include "TUid.h"

#include <QDebug>
#include <cmath>

namespace {

const QString kDenoiseFullY = QStringLiteral("TAdjustWorker::denoiseFullY");
const QString kDenoiseHalfRGB = QStringLiteral("TAdjustWorker::denoiseHalfRGB");
const QString kProcFullY = QStringLiteral("TAdjustWorker::procFullY");
// Each list must name the parameters its step reads: one left out would not change the cache key,
// and the step would hand back a stale image.
const QStringList kDenoiseKeys{"denoiseY", "denoiseColor", "denoiseDeblur"};
const QStringList kToneKeys{"brightness", "clarity", "shadow", "highlight"};

// v * |v| in double precision, handed on as a float.
float signedSquare(float v)
{
    return float(double(v) * std::abs(double(v)));
}

} // namespace

TAdjustWorker::TAdjustWorker(const QString& name, unsigned a, unsigned b)
    : TEffectMaskWorker(name, a, b)
    , m_pyramid(std::make_unique<GLPyramidBase>())
    , m_denoiser(std::make_unique<GLNonLocalMean>())
{
}

TAdjustWorker::~TAdjustWorker()
{
    // The header only forward-declares both helper classes, so their unique_ptrs must be destroyed
    // here, where the types are complete.
    m_denoiser.reset();
    m_pyramid.reset();
}

TAdjustWorker::DenoiseSettings TAdjustWorker::denoiseSettings(float denoiseY, float denoiseColor, float denoiseDeblur)
{
    const float a = 0.15f * denoiseY;
    const float halfY = 0.28f * a;
    const float colorBase = 1.75f * halfY;
    // Colour strength builds on the luminance strength. With denoiseY 1, colorBase is 1.75 * 0.042
    // = 0.0735; denoiseColor 1 adds 0.1 and gives 0.1735, while -1 keeps three quarters of the
    // base, 0.055125.
    const float color = denoiseColor >= 0 ? colorBase + 0.1f * denoiseColor : colorBase * (1 + 0.25f * denoiseColor);
    return {0.36f * a, halfY, color, 1.f / 3.f, denoiseDeblur};
}

TAdjustWorker::ToneSettings TAdjustWorker::toneSettings(float brightness, float shadow, float highlight, float clarity)
{
    const float k = clarity > 0 ? 5 * clarity * clarity : clarity;
    const float b = float(0.5 + 0.4 * double(brightness));
    // With brightness 0 and shadow 1, b is 0.5, s is 0.45 and h is 1, so the coarse-gain term
    // becomes 0.75 * (1 - 0.45 - 1) = -0.3375.
    const float s = 0.9f * b * shadow;
    const float h = 1 - 0.9f * (1 - b) * highlight;
    return {0.1f, k, 0.75f * (h - s - 1), 0.007f, b, s, h};
}

TAdjustWorker::ColorSettings TAdjustWorker::colorSettings(float temperature, float tint, float saturation)
{
    return {signedSquare(temperature), signedSquare(tint),
            saturation < 0 ? 1 + saturation : 1 + saturation * saturation};
}

void TAdjustWorker::applyToneSettings(LLFProc& processor, const ToneSettings& v)
{
    processor.remapSigma = v[0];
    processor.detailGain = v[1];
    processor.coarseGainRatio = 1 + v[2];
    processor.contrast = v[6] - v[5];
    processor.brightness = (v[5] + v[6]) / 2 - 0.5f + (v[4] - 0.5f);
}

uint TAdjustWorker::denoiseUid() const
{
    return paramUid(kDenoiseKeys, input(decimation()).uid());
}

void TAdjustWorker::denoiseFullYHalfRGB(TSFbo& fullY, TSFbo& halfRGB)
{
    const uint uid = denoiseUid();
    fullY = GLCache::get(kDenoiseFullY, uid);
    halfRGB = GLCache::get(kDenoiseHalfRGB, uid);
    // If either image is missing, both are made again, since one denoiser call produces the pair.
    if (!fullY.isEmpty() && !halfRGB.isEmpty())
        return;

    const TSFbo source = inputFbo(decimation(), false, GL_R11F_G11F_B10F);
    const DenoiseSettings s = denoiseSettings(paramValue<float>(QStringLiteral("denoiseY")),
                                              paramValue<float>(QStringLiteral("denoiseColor")),
                                              paramValue<float>(QStringLiteral("denoiseDeblur")));
    // The tests count these lines by their prefix to tell whether the step ran, so the text must
    // stay as it is.
    qDebug() << "=============> " << source.size() << decimation() << s[0] << s[1] << s[2] << s[3] << s[4];
    m_denoiser->denoiseYRGB2(source, s[0], s[1], s[2], s[3], s[4], fullY, halfRGB);
    // The tone step hashes this uid into its own key; without it a denoise change could not reach
    // that key through the image.
    fullY.setUid(uid);
    halfRGB.setUid(uid);
    GLCache::set(kDenoiseFullY, fullY, GLCache::FBOCache);
    GLCache::set(kDenoiseHalfRGB, halfRGB, GLCache::FBOCache);
}

void TAdjustWorker::procFullY(TSFbo& fullY)
{
    const uint uid = TUid::hash(fullY.uid(), paramUid(kToneKeys, input(decimation()).uid()));
    const TSFbo cached = GLCache::get(kProcFullY, uid);
    if (!cached.isEmpty()) {
        fullY = cached;
        return;
    }
    LLFProc processor;
    const ToneSettings s = toneSettings(
        paramValue<float>(QStringLiteral("brightness")), paramValue<float>(QStringLiteral("shadow")),
        paramValue<float>(QStringLiteral("highlight")), paramValue<float>(QStringLiteral("clarity")));
    qDebug() << "---- start: " << fullY.size() << s[1];
    applyToneSettings(processor, s);
    fullY = processor.proc(fullY);
    fullY.setUid(uid);
    GLCache::set(kProcFullY, fullY, GLCache::FBOCache);
}

void TAdjustWorker::procColor(TSFbo& halfRGB)
{
    // halfRGB may be the cached image, so the result goes to a new target and the cached one stays
    // unadjusted for the next colour change.
    TSFbo target(halfRGB.size(), halfRGB.internalFormat());
    const ColorSettings s = colorSettings(paramValue<float>(QStringLiteral("temperature")),
                                          paramValue<float>(QStringLiteral("tint")),
                                          paramValue<float>(QStringLiteral("saturation")));
    GLBasicImageAdjustment::temperatureTineSat(halfRGB, s[0], s[1], s[2], 3.f, target);
    halfRGB = target;
}

QString TAdjustWorker::doProc(TSFbo& io)
{
    if (input(1).isEmpty()) {
        io = TSFbo();
        return QString();
    }
    // Returning here avoids the half-size colour split, so an untouched effect loses no colour
    // resolution and adds no denoise or tone entry to the cache.
    if (isPmDefaultValue(defaultParams().keys())) {
        io = inputFbo(decimation(), false, GL_R11F_G11F_B10F);
        return QString();
    }
    TSFbo fullY;
    TSFbo halfRGB;
    denoiseFullYHalfRGB(fullY, halfRGB);
    procFullY(fullY);
    procColor(halfRGB);
    io = TSFbo(fullY.size(), GL_R11F_G11F_B10F);
    m_pyramid->expandRGBwithFullY(fullY, halfRGB, io);
    return QString();
}

TEBaseWorker* createTAdjustWorker(const QString& name, unsigned a, unsigned b)
{
    return new TAdjustWorker(name, a, b);
}
