#pragma once

#include "BlendModes.h"
#include "GLProg.h"
#include "ImagecoreExport.h"

#include <QGenericMatrix>
#include <QPointF>

class TSFbo;

// Composites a layer image onto a base image with one of the blend modes (one
// table for every framework; the UI texts differ only in wording).
//
// Placement: the layer is drawn as a quad centred on the base's centre plus
// (translate.x * W, -translate.y * H) pixels (translate y counts upward), of
// the layer's pixel size brought to the base's scale (times base.scale() /
// layer.scale()) and times scale, turned angleDeg counter-clockwise as seen.
// Inside the quad: result = mix(base, B(base, layer), a) on RGB with a =
// opacity * layer alpha, and alpha = a + base alpha * (1 - a); outside it the
// base stays. B is the usual formula of each mode on 0..1 values; Linear Dodge
// adds without clamping (float images keep the light); Inverse Screen is the
// screen of the inverted layer, 1 - (1 - base) * layer; Dissolve shows the
// layer where a per-pixel noise lies below a. None puts the placed layer in
// place of the base (zero outside the quad, opacity ignored).
// The result is drawn into a new buffer that then replaces dst (no draw reads
// and writes one texture); dst keeps its uid, scale and name.
class IMAGECORE_EXPORT GLBlendMode : public GLProg
{
public:
    enum Mode { TL_BLEND_MODES(TL_ENUMERATOR) None, ModeCount };

    GLBlendMode()
        : GLProg(QStringLiteral(":/imagecore/glshaders/opacity.frag"),
                 QStringLiteral(":/imagecore/glshaders/transform.vert"))
    {
    }
    ~GLBlendMode() override {}

    // Modes outside 0..28 are logged and draw nothing; an empty src or dst draws nothing.
    void proc(const TSFbo& src, QPointF translate, float scale, float angleDeg, int blendMode,
              float opacity, TSFbo& dst);

private:
    // Quad corners (-1..1) to the base's clip space; identity until the first proc.
    QMatrix3x3 m_transform;
};
