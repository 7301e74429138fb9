#pragma once

#include "V2LightFlareBaseNodeWorker.h"

#include <QVector2D>
#include <QVector>

// The base of every element worker: hands the parameter snapshot and the
// group map to renderLinearThisNode and makes the drawn image the layer's
// output when the layer is visible and has no selection.
class V2EleNodeSubVer2Worker : public V2LightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    V2EleNodeSubVer2Worker(const QString& name, unsigned a, unsigned b);

    // Passes a drawing error on ("" when drawn or when nothing was to draw).
    QString doProc(TSFbo& image) override;
    QString postProc(const TSFbo& drawn, TSFbo& output) override;

    virtual QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                         QMap<QString, QVariant> groupMap);
    virtual void modify_in_params_partialForElement_BFCalFull(QMap<QString, QVariant>& elementMap);

protected:
    // The drawing of a concrete worker: a Renderer draws through the area
    // limit; its quad is kept. "no drawing" is no error and gives "".
    template <class Renderer>
    QString renderWith(TSFbo& image, const QMap<QString, QVariant>& elementMap,
                       const QMap<QString, QVariant>& groupMap, float limit)
    {
        Renderer renderer;
        const QString text = renderer.renderElementFast(image, elementMap, groupMap, limit);
        m_points4 = renderer.points4_mp11_QVector_afterTransform;
        return text == QLatin1String("no drawing") ? QString() : text;
    }

    // The element quad of the last drawing.
    QVector<QVector2D> m_points4;
};
