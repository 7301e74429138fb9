#pragma once

#include "BrushCanvas.h"
#include "GLProg.h"
#include "ImagecoreExport.h"
#include "TEffectWorker.h"

#include <QMetaType>
#include <QPointF>
#include <map>
#include <memory>
#include <vector>

class GLBlendMode;

// The worker of a TEffectMask. Its post-processing composites the processed
// image over the input (same decimation) with the effect's blendMode and
// opacity (a processed image of another size is first stretched to the
// input's size), then limits the composite by the mask maskType selects:
// 1 spot, 2 colour, 3 luminosity (made from the input at the run's
// decimation), 4 the painted mask "__GlobalBlendMask__"; 0, negative or
// unknown types apply no mask. On previews with a mask view it also draws the
// mask of |maskType| (masking off keeps showing the remembered mask) as a grey
// thumbnail fitted into maskThumbnailSize.
//
// Mask formulas (m = 1 where the effect applies):
// - spot: ellipse centred at selPosition (fractions from the top-left),
//   radius selSize * diagonal / 2 stretched by selXScale / selYScale, turned
//   selRotate quarter turns counter-clockwise; m falls from 1 to 0 over the
//   outer selTransition of the radius (smoothstep); selColorAware blends m
//   towards the colour similarity to the centre pixel; selInvert true means
//   NOT inverted (the frame shows Invert pressed while it is false).
// - colour: hue distance dh to selValueCOLOR on the hue circle (wrapping),
//   m = 1 - smoothstep(0, selRangeCOLOR, dh), times a chroma weight (greys
//   have no hue); selInvertColor inverts.
// - luminosity: Rec. 709 luma Y, m = 1 - smoothstep(r, r + 0.1, |Y -
//   selValueLUM|) with r = selRangeLUM; selInvertLUM inverts.
//
// Painted masks live here, one BrushCanvas per mask uid, at the input's full
// size (a new one starts at 0: the effect applies nowhere until painted). The
// core drives them on the server thread: dabs, reset (0), invert (1 - m), end
// of stroke, snapshot and restore.
class IMAGECORE_EXPORT TEffectMaskWorker : public TEffectWorker
{
    Q_OBJECT

public:
    TEffectMaskWorker(const QString& name, unsigned a, unsigned b);
    ~TEffectMaskWorker() override;

    QString postProc(const TSFbo& processed, TSFbo& dst) override;
    // opacity, blendMode, maskType and every sel* key.
    QStringList baseParamKeys() const override;

private:
    friend class TEffectMask;

    // Composites processed over dst by blendMode and opacity.
    QString composite(const TSFbo& processed, TSFbo& dst);
    // The mask of type 1..4 for base; an error text when a pass cannot run.
    QString makeMask(int type, const TSFbo& base, TSFbo& mask);
    QString applyMask(const TSFbo& base, const TSFbo& mask, TSFbo& dst);
    void drawMaskThumbnail(const TSFbo& mask);
    // Null (logged) when the shader does not build.
    GLProg* program(const QString& fragmentFile);

    // Brush masks (server thread, driven by TEffectMask), fitted to the input.
    BrushCanvas& brushMask(const QString& maskUid);
    void paintDab(const QString& maskUid, const BrushPoint& dab);

    std::unique_ptr<GLBlendMode> m_blend; // made on first use, on the server thread
    std::map<QString, GLProg> m_programs;
    std::map<QString, BrushCanvas> m_brushMasks;
};
