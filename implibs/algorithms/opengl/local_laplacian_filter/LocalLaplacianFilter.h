#pragma once

#include "GlAlgosExport.h"
#include "OpenGLAlgorithmCommon.h"
#include "TSFbo.h"

#include <QVector3D>
#include <memory>
#include <vector>

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// The GPU local Laplacian filter on a single-channel luminance image: raises
// or lowers local detail at four amplitudes (micro, low, medium, high). For
// K reference intensities the input is remapped around each reference (four
// at once in the channels of one RGBA image, in groups of three references);
// every output coefficient is interpolated between the remapped pyramids of
// the two references bracketing the pixel's Gaussian value, and the output
// pyramid is collapsed. Level i of every pyramid is (w / 2^i, h / 2^i).
//
// Calling order: constructor (needs a current 3.3 core context; compiles
// every pass), setupCurve() at least once, then proc() as often as needed.
// A typical chain: convertRGB2Y (rgb -> y), proc (y -> y'), normalizeY
// (rgb, y, y' -> result). Every call on the thread of that context.
//
// Choices: proc() before any setupCurve(), or an input whose shorter side
// is under 4 pixels (no pyramid level), copies the input to the output. A
// step whose pass is missing writes a debug line and is skipped.
class GLALGOS_EXPORT LocalLaplacianFilter
{
public:
    LocalLaplacianFilter();
    LocalLaplacianFilter(const LocalLaplacianFilter&) = delete;
    LocalLaplacianFilter& operator=(const LocalLaplacianFilter&) = delete;
    ~LocalLaplacianFilter();

    // L = floor(log2(min(w, h))) - 1 and every per-level image made anew.
    void setupBuffer(int w, int h);
    void setupCurve(float micro, float low, float medium, float high);
    // Filters the first channel of y into out (allocated by the caller at y's size).
    void proc(const TSFbo& y, TSFbo& out);

    void convertRGB2Y(const TSFbo& rgb, TSFbo& y);
    // Replaces the luminance of rgb by yprime; yorig is y before processing.
    void normalizeY(const TSFbo& rgb, const TSFbo& yorig, const TSFbo& yprime, TSFbo& out);

    int levels() const { return m_levels; }
    int referenceCount() const { return m_K; }
    // The Gaussian pyramid of the last setupBuffer() / proc(), finest first.
    const std::vector<TSFbo>& gaussianPyramid() const { return m_gaussPyr; }
    // Passes by key, for callers that drive single steps.
    OpenGLAlgorithmCommon& passSet() { return *m_passSet; }

    // Pyramid level count for a w x h image (<= 0 below 4 pixels).
    static int levelCount(int w, int h);
    // Number of reference groups of three for K references.
    static int groupCount(int K);
    // The "sel" vector of group k1: 1 keeps the current coefficient in a slot
    // whose upper reference lies beyond K.
    static QVector3D selection(int k1, int K);

private:
    void buildInputPyramids();
    // Remap pass for group k1 into m_remapPyr[0], then its four Laplacian pyramids.
    void remapGroup(int k1);
    void interpolateGroup(int k1);
    void collapse();
    // Halves level l - 1 of pyr into level l (two blur draws through m_tmpPyr).
    void blurDown(std::vector<TSFbo>& pyr, int l);
    // lap = fine - upsampled coarse ("Blender", weight -1).
    bool laplacianStep(const TSFbo& coarse, const TSFbo& fine, TSFbo& lap);
    void blend(RenderPass* pass, const TSFbo& src1, const TSFbo& src2, float weight, TSFbo& target);
    static void copy(TSFbo& dst, const TSFbo& src);

    std::unique_ptr<OpenGLAlgorithmCommon> m_passSet;
    int m_levels = 0;
    int m_K = 0;
    std::vector<TSFbo> m_gaussPyr;
    std::vector<TSFbo> m_lapPyr;
    std::vector<TSFbo> m_outLapPyr;
    std::vector<TSFbo> m_tmpPyr;
    std::vector<TSFbo> m_reconPyr;
    std::vector<TSFbo> m_remapPyr;
    bool m_curveSet = false;
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
