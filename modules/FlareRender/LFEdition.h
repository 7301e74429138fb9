#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector>

class TSFbo;

// The rules of one flare library where the layer library and the node library
// draw differently, handed to every renderer of the set: the resource folder
// of its shaders, the element placement and blur passes of its edition, and
// whether the node library's own steps apply (the area-limited drawing that
// also enlarges, the glow disc's linear last segment, the streak combo's sharp
// kind, the unclipped polygon and edge ring, the star-burst pipeline and the
// sub-element scatter's count limit).
class LFEdition
{
public:
    using Map = QMap<QString, QVariant>;

    // The layer library, shaders under ":/NELightFlare/glshaders/".
    static const LFEdition& layers();
    // The node library, shaders under ":/NLightFlare/glshaders/".
    static const LFEdition& nodes();

    bool nodeSteps() const { return m_nodeSteps; }

    // A shader of the library's glshaders folder.
    QString shaderPath(const char* file) const;

    // The placement map of an element for a w x h image.
    Map cal_paramsTextureLocationEtc_fromEleAndGroupV2(const Map& groupMap, const Map& elementMap, float w,
                                                       float h) const;
    // The quad of an element as eight clip-space floats, triangle-strip order.
    QList<QVariant> cal_pt4_basedOnShapeParameters(QPointF center, float w, float h, float side, float aspect,
                                                   float angle) const;

    // Separable Gaussian passes; sigma in pixels, 0 leaves the image as it is.
    void globalGaussianBlur(TSFbo& image, float sigma) const;
    // Inside the quad only; outside it the image becomes (0, 0, 0, 1).
    void localGaussianBlur(TSFbo& image, const QVector<QVector2D>& quad, float sigma) const;
    void localGaussianBlur(TSFbo& image, const QVector<QVector2D>& quad, const QVector<QVector2D>& quad2,
                           float sigma) const;
    // The local blur, then the quad from sRGB-encoded to linear into a new
    // image that replaces the caller's.
    void localGaussianBlurAnds2linear(TSFbo& image, const QVector<QVector2D>& quad, float sigma) const;
    void localGaussianBlurAnds2linear(TSFbo& image, const QVector<QVector2D>& quad,
                                      const QVector<QVector2D>& quad2, float sigma) const;

private:
    LFEdition(const char* resourcePrefix, bool nodeSteps);

    QString m_shaderFolder;
    bool m_nodeSteps;
};
