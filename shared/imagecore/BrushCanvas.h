#pragma once

#include "BrushPoint.h"
#include "GLProg.h"
#include "ImagecoreExport.h"
#include "TSFbo.h"

#include <QMetaType>
#include <QPointF>
#include <QSize>
#include <memory>
#include <vector>

// The CPU copy of a painted mask kept for undo: the full-size mask as 16-bit
// grey PNG bytes (masks are mostly flat, so a history of strokes stays small).
// Filled on the server thread; the undo history only holds the pointer.
struct BrushCanvasSnapshot
{
    QSize size;
    std::vector<uchar> png;
};
using BrushCanvasSnapshotPtr = std::shared_ptr<BrushCanvasSnapshot>;
Q_DECLARE_METATYPE(BrushCanvasSnapshotPtr)

// A painted mask in an R16F texture (m = 1 where painted). A new mask starts
// at 0; fitting it to a new size resamples it. Dabs blend into the mask
// (brushdab.frag), so no pass reads and writes one texture: the first dab of
// a stroke fixes the colour that colour-aware dabs compare with, the following
// ones are joined to the previous point by dabs a quarter of the radius apart.
// Server thread, with the GL context current.
class IMAGECORE_EXPORT BrushCanvas
{
public:
    // The brush of a stroke: radius as a fraction of the largest radius,
    // strength 1 draws and 0 erases, hardness, flow, colour awareness 0|1.
    struct Brush
    {
        float radius = 0.3f;
        float strength = 1.f;
        float hardness = 0.3f;
        float flow = 1.f;
        float colorAware = 0.f;

        // A dab of this brush at a normalised point; maxRadius in mask pixels.
        BrushPoint dab(QPointF point, double maxRadius, bool first, bool last) const;
    };
    // The largest brush radius: this share of the image's shorter side.
    static constexpr double kMaxRadiusShare = 0.25;

    void fit(const QSize& size);
    const TSFbo& mask() const { return m_mask; }

    // One dab (point normalised to the mask, radius in mask pixels). image
    // and pixels are the picture painted on, needed by colour-aware dabs only.
    void paint(const BrushPoint& dab, const TSFbo& image, const cv::Mat& pixels);
    void reset();
    void invert();
    void endStroke() { m_stroking = false; }
    void snapshot(BrushCanvasSnapshot& snapshot) const;
    // A null or empty snapshot restores the blank mask.
    void restore(const BrushCanvasSnapshotPtr& snapshot);

private:
    void stamp(const BrushPoint& dab, QPointF center, const TSFbo& image);
    // Null (logged) when the shader does not build.
    static GLProg* program(GLProg& prog, const char* fragmentFile);

    TSFbo m_mask;
    bool m_stroking = false;
    QPointF m_lastPoint; // pixels
    cv::Vec3f m_refColor;
    GLProg m_dab;
    GLProg m_invert;
};
