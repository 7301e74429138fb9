#pragma once

#include "LFEdition.h"

#include <QMap>
#include <QOpenGLShaderProgram>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector>

class TSFbo;

// The base of every element renderer: builds the full element map for the
// image drawn into and bounds the drawing cost by an area limit (an element
// covering more than 1.3 times the limit is drawn into a reduced image and
// added back inside its quad; the node edition also enlarges small ones). A
// concrete renderer overrides the one-map renderElementW4PtsRenderingArea with
// its drawing; the edition it is made with tells how its library draws.
class V2RenderToThePxlEleNode
{
public:
    using Map = QMap<QString, QVariant>;

    explicit V2RenderToThePxlEleNode(const LFEdition& edition);
    virtual ~V2RenderToThePxlEleNode() = default;

    const LFEdition& edition() const { return *m_edition; }

    virtual QString renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit);
    virtual QString renderElementFastW4ptsArea(TSFbo& image, Map elementMap, Map groupMap, float limit);
    virtual QString renderElementW4PtsRenderingArea(TSFbo& image, Map elementMap, Map groupMap, int mode);
    virtual QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode);
    virtual QString renderElementOnBlendingMode(TSFbo& image, Map elementMap, Map groupMap);
    virtual QString renderElementW4PtsRenderingAreaMethod2DrawSquare(TSFbo& image, Map elementMap, Map groupMap,
                                                                     int mode);
    virtual QString renderElementW4PtsRenderingAreaMethod2DrawSquare(TSFbo& image, Map fullElementMap, int mode);
    virtual void modify_in_params_partialForElement_BFCalFull(Map& elementMap);

    static Map get_params_fullForElement(const LFEdition& edition, Map groupMap, Map elementMap, float width,
                                         float height);
    // The node edition's drawing scale of an element covering area pixels of
    // a width x height image: about limit pixels above 1.3 limit, about 0.6
    // limit below 0.4 limit, else 1. Enlarging stays within maxSide pixels a
    // side and kMaxScaledPixels in all, never below 1.
    static float drawingScale(float area, float limit, int width, int height, int maxSide);
    static constexpr float kMaxScaledPixels = 16000000.f;
    static Map initialize_m_eleParaMap();

    Map m_eleParaMap;
    QVector<QVector2D> points4_mp11_QVector_afterTransform;

    // Blending while an element quad is drawn, by "blendOptionWithinOut":
    // 0 off, 1 colour adds and alpha keeps the larger, 2 every channel keeps
    // the larger; other values leave the state as it is.
    static void setBlendOptionWithinOut(int option);
    // Mode 1's last step: blur the quad by the element's softness and decode
    // it to linear light (image is replaced). Returns the sigma in pixels.
    static float blurAndLinearize(const LFEdition& edition, TSFbo& image, const Map& fullElementMap);

protected:
    static void clearOpaqueBlack(TSFbo& image);
    // Adds image into target inside quad: colour adds, alpha keeps the larger.
    static void addInsideQuad(const LFEdition& edition, const TSFbo& image, TSFbo& target,
                              const QVector<QVector2D>& quad);
    // The uniforms of the radial element shaders besides their profile:
    // brightness, tint or rainbow, and the clip and fading circles for the
    // outer radius rMax.
    static void setColourAndCircles(QOpenGLShaderProgram* p, const Map& fullElementMap, float rMax);
    // The same uniforms with the clip and fading circles switched off.
    static void setColourUnclipped(QOpenGLShaderProgram* p, const Map& fullElementMap);
    // An element's last steps once its program is bound to image with its
    // uniforms: the quad, the blending, the draw, and mode 1's blur.
    static QString drawElementQuad(const LFEdition& edition, QOpenGLShaderProgram* p, TSFbo& image,
                                   const QVector<QVector2D>& quad, int blendOption, int mode,
                                   const Map& fullElementMap);

private:
    const LFEdition* m_edition;
};
