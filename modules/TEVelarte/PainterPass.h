#pragma once

#include "RenderPass.h"

#include <QVector4D>
#include <QVector>
#include <memory>
#include <opencv2/core/mat.hpp>

class TEffectWorker;

// The stroke painter. preprocess places the strokes of one density level on
// the preprocessing's line image with the stroke sampler, sorts them largest
// first and uploads them into the stroke info texture (1024 x 1024 RGBA16F,
// record n at texel (n mod 1024, n div 1024)); render draws them as instanced
// quads in batches of brushnumPerBatch with alpha blending into the canvas,
// yielding the thread after every batch and handing the growing canvas to
// previewTarget about every sixth of the batches. Once Imagecore::shutDown has
// begun it draws no further batch.
//
// Stroke record: (x / (cols - 1), y / (rows - 1), r / sqrt(rows x cols) x 256, r),
// so positions and sizes do not depend on the canvas size.
//
// Choices where the behaviour is open:
// - A density level outside 0..2 places with the target 512 in the middle
//   slot (that of level 1).
// - At most 1,048,576 strokes (what the texture holds) are kept and drawn.
// - A brush set without brushes draws no stroke (the shader culls them).
// - An empty line image places no stroke; a one-pixel-wide (or -high) image
//   puts its centres at 0 on that axis.
// - The record of stroke n is read with texelFetch at (n mod 1024, n div 1024),
//   the texel the normalised coordinates of that index address.
class PainterPass : public RenderPass
{
public:
    PainterPass();
    ~PainterPass() override;

    bool initialize() override;
    // Forgets every placed level; the next preprocess samples anew.
    bool resetBrushInfo();
    using RenderPass::preprocess;
    // image: the line image, 8-bit RGBA; scale is accepted and not used.
    // The same as placeLevel, then useLevel.
    bool preprocess(const cv::Mat& image, int densityLevel, float scale = 1.f);
    // Places the level's strokes unless they are placed. No GL call and no
    // member the GL side reads while drawing: it may run on another thread
    // while the GL thread works, one placement at a time. With a coverage
    // (8-bit, the image's size: a cut-out's alpha), no stroke starts where
    // it is below half: the strokes stay inside the cut-out.
    void placeLevel(const cv::Mat& image, int densityLevel, const cv::Mat& coverage = cv::Mat());
    // The least coverage at which a stroke may start.
    static constexpr uchar kStartCoverage = 128;
    // Makes a placed level the one in use and uploads it unless it is the
    // uploaded one; GL thread.
    void useLevel(int densityLevel);
    void createStrokeTextureLUT(const QVector<QVector4D>& records);

    using RenderPass::setVBO;
    bool setVBO(const QSize& size) override;
    bool render(const QSize& size, TSFbo& canvas) override;
    bool draw(const QVector<QVector2D>& points) override;

    // 1536, 512, 170 for the levels 0, 1, 2; 512 for any other level.
    static int strokeTarget(int densityLevel);
    static constexpr int infoSide = 1024;
    static constexpr int maxStrokes = infoSide * infoSide;

    TEffectWorker* previewTarget = nullptr; // not owned
    GLuint strokeInfoTexture = 0;
    int brushnumPerBatch = 512;
    int strokeCount = 4096;
    bool levelReady[3] = {false, false, false};
    QVector<QVector4D> levelStrokes[3];
    int levelStrokeCount[3] = {0, 0, 0};
    std::unique_ptr<float[]> lutStaging;
    int uploadedLevel = -1;

private:
    static int slotOf(int densityLevel);
    bool levelInUse() const;
};
