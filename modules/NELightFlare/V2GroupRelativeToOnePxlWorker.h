#pragma once

#include "V2LightFlareBaseNodeWorker.h"

// The group's worker: doProc chooses the working size, clears the group's
// image and publishes the group map its elements read; postProc composites
// the elements' light onto the image below.
class V2GroupRelativeToOnePxlWorker : public V2LightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    V2GroupRelativeToOnePxlWorker(const QString& name, unsigned a, unsigned b);

    QString doProc(TSFbo& image) override;
    QString postProc(const TSFbo& groupImage, TSFbo& below) override;

    QMap<QString, QVariant> groupMap() const { return m_param_group; }
    float renderScale() const { return m_renderScale; }

    static QMap<QString, QVariant> initialize_m_param_group();
    // The working-size factor for an image of area pixels.
    static float renderScaleForArea(float area);

private:
    // Tint, brightness and the addition in linear light (blend mode 10).
    void compositeLinear(const TSFbo& groupImage, TSFbo& below) const;

    float m_renderScale = 1.f;
    QMap<QString, QVariant> m_param_group;
};
