#pragma once

#include "TEffectMaskWorker.h"

#include <array>
#include <memory>

class GLNonLocalMean;
class GLPyramidBase;
class LLFProc;

// Renders the adjust effect: the input split into a denoised full-resolution
// luminance and a half-resolution colour image, the luminance's tones
// reshaped by the Laplacian-pyramid processor, temperature, tint and
// saturation applied to the colour image, and both recombined. The denoise
// and tone results are kept in the result cache ("TAdjustWorker::denoiseFullY",
// "TAdjustWorker::denoiseHalfRGB", "TAdjustWorker::procFullY"), so a colour
// change re-runs only the colour step. At the defaults the input is handed on.
// The denoise and tone steps log a line each time they run ("=============> ",
// "---- start: ").
class TAdjustWorker : public TEffectMaskWorker
{
    Q_OBJECT

public:
    // Full-resolution luminance, half-resolution luminance and colour
    // strengths, the mixed-back share (1/3) and the Reduce Blur amount, in the
    // order the denoiser takes them.
    using DenoiseSettings = std::array<float, 5>;
    // Range sigma, clarity factor, coarse-gain term, 0.007, mid, shadow and
    // highlight levels; applyToneSettings hands them to the processor.
    using ToneSettings = std::array<float, 7>;
    // Temperature, tint and saturation factor for the colour adjustment.
    using ColorSettings = std::array<float, 3>;

    TAdjustWorker(const QString& name, unsigned a, unsigned b);
    ~TAdjustWorker() override;

    QString doProc(TSFbo& io) override;

    static DenoiseSettings denoiseSettings(float denoiseY, float denoiseColor, float denoiseDeblur);
    static ToneSettings toneSettings(float brightness, float shadow, float highlight, float clarity);
    static ColorSettings colorSettings(float temperature, float tint, float saturation);
    // The processor's settings from the seven values: range sigma; detail
    // gain = clarity factor (the processor's extra gain, 0 keeps the detail);
    // coarse gain ratio 1 + coarse-gain term; the
    // coarsest level mapped linearly so that 0 goes to shadow and 1 to
    // highlight, shifted by mid - 0.5 (contrast = highlight - shadow). The
    // fourth value has no setting of this processor. The neutral values
    // (0.1, 0, 0, 0.007, 0.5, 0, 1) give back the luminance.
    static void applyToneSettings(LLFProc& processor, const ToneSettings& settings);

private:
    void denoiseFullYHalfRGB(TSFbo& fullY, TSFbo& halfRGB);
    void procFullY(TSFbo& fullY);
    void procColor(TSFbo& halfRGB);
    uint denoiseUid() const;

    std::unique_ptr<GLPyramidBase> m_pyramid;
    std::unique_ptr<GLNonLocalMean> m_denoiser;
};

Q_DECL_EXPORT TEBaseWorker* createTAdjustWorker(const QString& name, unsigned a, unsigned b);
