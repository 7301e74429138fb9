#pragma once

#include "V2LightFlareBaseNodeWorker.h"
#include "V2RenderToThePxlEleNode.h"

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
        Renderer renderer(LFEdition::layers());
        return renderWith(renderer, image, elementMap, groupMap, limit);
    }
    QString renderWith(V2RenderToThePxlEleNode& renderer, TSFbo& image, const QMap<QString, QVariant>& elementMap,
                       const QMap<QString, QVariant>& groupMap, float limit);

    // The mask and image layers' picture: read into kept when the request's
    // "maskimagefilepath" changed (a failed read keeps kept).
    void reloadUserImage(TSFbo& kept);

    // The element quad of the last drawing.
    QVector<QVector2D> m_points4;
};
