#pragma once

#include "GLBlendMode.h"
#include "GLProg.h"
#include "TSFbo.h"

#include <QString>
#include <QVariantMap>
#include <map>
#include <memory>

// Compositing of a layer onto the image below, shared by the layer workers of
// both node frameworks. Reads the layer keys of a parameter map: "translate",
// "scale", "rotate" (turns), "blendMode" (read as int; 28 places without
// blending), "opacity", and the selection "selType" with its keys (formulas
// in TTreeNodeLayerWorker.h). Every pass renders into a new image that then
// replaces its target, so no draw reads and writes one texture.
// Image-server thread only.
class LayerCompositor
{
public:
    enum Selection { NoSelection = 0, ColourSelection, LumSelection, SpotSelection, GradientSelection };

    struct Options
    {
        int lastSelType = SpotSelection; // types above count as no selection
        float minOpacity = 0.f;          // below (or at 0): nothing is composited
    };

    // Composites layer onto below, limited by the selection. An empty layer
    // (or one too faint) leaves below as it is. mask, when given, receives the
    // selection mask used (empty without a selection).
    QString composite(const QVariantMap& params, const TSFbo& layer, TSFbo& below, const Options& options,
                      TSFbo* mask = nullptr);

    // The mask of a selection type made from image (R16F, r = 1 where the
    // layer applies): inverted when "selInvert" is false, then floored at
    // "selMin". Empty for no selection (type 0 or above lastSelType).
    QString selectionMask(int type, const QVariantMap& params, const TSFbo& image, TSFbo& mask);
    // dst = mix(base, composite, mask) into a new image that replaces dst.
    QString limit(const TSFbo& base, const TSFbo& composite, const TSFbo& mask, TSFbo& dst);

    // Null (logged) when the shader does not build; vertex shader default.vert.
    GLProg* program(const QString& fragmentFile);

private:
    std::unique_ptr<GLBlendMode> m_blend; // made on first use, on the server thread
    std::map<QString, GLProg> m_programs;
};
