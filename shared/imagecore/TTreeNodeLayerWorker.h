#pragma once

#include "ImagecoreExport.h"
#include "TTreeNodeWorker.h"

#include <memory>

class LayerCompositor;

// The worker of a layer node. Layer classes override doProc; compositing of
// the layer onto the image below is the core's postProc, which reads the
// layer keys of the snapshot (workers never read them themselves):
//
// - Placement (GLBlendMode): the layer at its own pixel size, centred on the
//   image below plus ("translate".x * W, -"translate".y * H) pixels, times
//   "scale", turned "rotate" * 360 degrees counter-clockwise as seen. Outside
//   the placed layer the image below stays.
// - Blend: "blendMode" (read as int) by GLBlendMode's table with "opacity";
//   28 puts the placed layer in place of the image below (no blending,
//   opacity ignored). Opacity 0 composites nothing.
// - Selection by "selType", a mask m (1 = the layer applies) made from the
//   image below, result = mix(below, composite, m):
//   1 colour: hue distance dh to "selValueCOLOR" on the hue circle,
//     m = 1 - smoothstep(0, "selRangeCOLOR", dh), times the chroma weight
//     smoothstep(0.02, 0.1, chroma) (greys have no hue);
//   2 luminosity: Rec. 709 luma Y, m = 1 - smoothstep(r, r + 0.1,
//     |Y - "selValueLUM"|) with r = "selRangeLUM";
//   3 spot: ellipse centred at "selPosition" (fractions from the top-left),
//     radius "selSize" * diagonal / 2, stretched by (2^a, 2^-a) with
//     a = "selAspect" (-1..1), turned "selRotate" quarter turns
//     counter-clockwise; m = 1 - smoothstep(1 - t, 1, r) over the outer
//     t = "selTransition" of the radius (hard edge for t = 0), times
//     mix(1, s, "selColorAware") with s the colour similarity to the centre
//     pixel, 1 - smoothstep(0, 0.25, |rgb - centre rgb| / sqrt 3);
//   0 and 4+: no selection, m = 1.
//   Then m = 1 - m when "selInvert" is false (the stored presets carry true
//   for a plain layer), and m = max(m, "selMin").
// - An empty layer image leaves the image below as it is.
class IMAGECORE_EXPORT TTreeNodeLayerWorker : public TTreeNodeWorker
{
    Q_OBJECT

public:
    TTreeNodeLayerWorker(const QString& className, unsigned a, unsigned b);
    ~TTreeNodeLayerWorker() override;

    QString postProc(const TSFbo& layer, TSFbo& below) override;

private:
    std::unique_ptr<LayerCompositor> m_compositor; // made on first use, on the server thread
};
