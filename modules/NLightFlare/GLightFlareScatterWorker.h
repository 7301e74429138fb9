#pragma once

#include "GLightFlareBaseNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

// Worker base of the nodes that scatter seeded elements: the spreads along
// the ray of their "Ray Group" and the lens textures over the whole image.
// Each element is rendered into a scratch image and added into a sum on
// opaque black, which becomes the node's image.
class GLightFlareScatterWorker : public GLightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    using Map = QMap<QString, QVariant>;
    using Renderer = QString (*)(TSFbo&, QMap<QString, QVariant>);

    // Where the elements lie: on the ray ("r" from "r_closetElement" to 1
    // diagonal) or at (x, y) pixels over the image.
    enum class Form { OnRay, OverImage };

    // An element kind: its renderer, its fixed profile entries and the
    // softness it replaces the node's with (negative: keeps the node's).
    struct Kind
    {
        Renderer render = nullptr;
        Map profile;
        float softness = -1.f;
    };

    struct Element
    {
        float r = 0.f;
        float x = 0.f, y = 0.f;
        float scale = 0.f;
        float hue = 0.f;
        float brightness = 0.f;
    };

    // Counts above this draw this many elements (the panels offer at most 100).
    static constexpr int kMaxCount = 100;

    GLightFlareScatterWorker(unsigned a, unsigned b);

    // The kinds of the combination nodes in panel order ("Disc", "Polygon",
    // "Ring", "Edge Rings"); null outside 0..3.
    static const Kind* kind(int index);
    // Kind index with the node's own softness, for the single-kind nodes.
    static Kind keepingSoftness(int index);

    // ceil(count) for count > 0, else 0 (NaN included); not capped.
    static int elementCount(float count);
    // The seeded lists: srandSeedForR for places and sizes, srandSeedForHue
    // for hues, seed 1 for brightnesses; n elements over a w x h image.
    static QVector<Element> scatter(const Map& params, Form form, int n, float w, float h);

protected:
    struct Style
    {
        Form form = Form::OnRay;
        // Black unless the parent is a ray group.
        bool needsRayGroup = true;
        // The scratch image's format; 0 takes the node image's.
        GLenum scratchFormat = 0;
        // Wait for the GPU and yield after every element, not once at the end.
        bool finishEachElement = false;
    };

    // The whole run over inOut with elements of kind (null: none drawn).
    // "inOut is empty" for an empty image, else "".
    QString scatterProc(TSFbo& inOut, const Style& style, const Kind* kind);

private:
    int cappedCount(float count);
    Map elementMap(const Map& params, const Element& e, Form form, float w, float h, const Kind& kind) const;

    bool m_capLogged = false;
};
