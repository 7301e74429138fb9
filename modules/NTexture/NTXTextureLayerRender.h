#pragma once

#include "ESTexture.h"
#include "TSFbo.h"

#include <QPointF>
#include <QString>

class TTreeNodeLayerWorker;

// The stages the five texture layers share, over one worker's parameter
// snapshot: the texture for the render (through the tree's processing mode),
// the placement pass, the colour, inversion and detail passes. Each pass
// draws a new image of its input's size and format, so none samples the
// image it draws into. The layers differ in which stages run and in their
// order.
class NTXTextureLayerRender
{
public:
    // Reads the texture and the placement and colour keys; a missing key
    // reads as 0, a scale at or below 0 as 1.
    NTXTextureLayerRender(const TTreeNodeLayerWorker& worker, const TSFbo& io);

    bool textureLoaded() const { return !m_texture.isEmpty(); }
    // "Warning - cannot load texture: " + GUID + " " + type, logged.
    QString missingTexture() const;

    // The texture placed over a canvas of io's size (scaled, turned, moved,
    // flipped, mirrored beyond its edges).
    TSFbo place() const;
    // The two stage orders: recolour, invert, then the detail stage (texture,
    // border); invert, then recolour (light leak, double exposure). Each
    // stage runs only when its values ask for it.
    TSFbo colourThenInvert() const;
    TSFbo invertThenColour() const;
    // Wires a worker: io becomes the layer's picture by one of the orders
    // above, or stays when the texture cannot be loaded (then the warning
    // text is returned).
    using Stages = TSFbo (NTXTextureLayerRender::*)() const;
    static QString render(const TTreeNodeLayerWorker& worker, TSFbo& io, Stages stages);
    // Hue (always 0 here), saturation and colour cast.
    static TSFbo colour(const TSFbo& src, float sat, float castHue, float castStrength);
    static TSFbo invert(const TSFbo& src);
    // The image around its guided-filter base: -1 the base, 0 unchanged, 1
    // four times the detail.
    static TSFbo detail(const TSFbo& image, float grungy);

    // |Sat| >= 0.01 or CastStrength >= 0.01, in double precision.
    static bool colourRuns(float sat, float castStrength);
    static bool detailRuns(float grungy);

    float textureInverse = 0.f;
    float grungy = 0.f;
    float sat = 0.f;
    float castHue = 0.f;
    float castStrength = 0.f;

private:
    ESTexture m_texture;
    QString m_guid;
    QString m_type;
    QSize m_canvas;
    GLenum m_format = 0;
    float m_scale = 1.f;
    bool m_keepAspect = false;
    QPointF m_offset;
    float m_rotation = 0.f;
    float m_flipmode = 0.f;
};
