#pragma once

#include "LaplacePyrExport.h"
#include "TSFbo.h"

#include <memory>

class GLProg;
class QOpenGLFunctions_3_3_Core;

// Local contrast (clarity) and global brightness/contrast of a luminance
// image on the GPU with a local Laplacian scheme. The image's Laplacian
// pyramid is the start; its coarsest level is replaced by the brightness/
// contrast-corrected coarsest Gaussian level; for numSteps evenly spaced
// reference intensities the detail around each reference (a Gaussian-
// windowed remapping) is added to every finer level with a per-level gain,
// weighted by hat functions between neighbouring references. The pyramids
// are the core library's (detail levels hold difference + 0.5).
//
// The parameters are public: set them, then call proc(). Made, used and
// destroyed with a GL context current.
//
// Choices: a pyramid of two levels has one detail level and gives it the
// gain detailGain; an empty input is returned unchanged. proc() leaves the
// blend equation at GL_FUNC_ADD, the blend function at (GL_SRC_ALPHA,
// GL_ONE_MINUS_SRC_ALPHA) and blending off.
class LAPLACEPYR_EXPORT LLFProc
{
public:
    LLFProc();
    LLFProc(const LLFProc&) = delete;
    LLFProc& operator=(const LLFProc&) = delete;
    ~LLFProc();

    // The processed image, with y's size and internal format; only y's first
    // channel is read.
    TSFbo proc(const TSFbo& y);

    // Gain of detail level `level` of `levels`: detailGain at level 0 down to
    // coarseGainRatio * detailGain at the last, along a square-root profile.
    float factI(int level, int levels) const;

    // numSteps for a range and sigma: 4 (int(range / sigma) / 4), held in 8 ... 64.
    static int stepCount(float range, float sigma);

    float remapSigma = 0.1f;
    float detailGain = 1.0f;
    float coarseGainRatio = 1.0f;
    float brightness = 0.0f;
    float contrast = 1.0f;
    float range = 2.0f;

    QOpenGLFunctions_3_3_Core* gl = nullptr;
    std::unique_ptr<GLProg> remapProg;
    std::unique_ptr<GLProg> mergeProg;
    std::unique_ptr<GLProg> brightnessContrastProg;

    int numSteps = 32;
};
