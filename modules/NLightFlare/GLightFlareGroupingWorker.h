#pragma once

#include "GLightFlareBaseNodeWorker.h"

#include <QVariantMap>

// Worker of a group. doProc replaces the group's image by the opaque black
// working buffer (at most 1e7 pixels) and writes the group sprite map that
// the element children place themselves by; postProc lays the working
// buffer over the image under the group: in linear light for blend mode 10
// (Linear Dodge), else by blend mode, opacity and selection.
class GLightFlareGroupingWorker : public GLightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    GLightFlareGroupingWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;
    QString postProc(const TSFbo& in, TSFbo& out) override;

    // The map before the first pass with an input (no "thisNodeType").
    static QVariantMap initialize_m_param_sprite();

    QVariantMap paramSprite() const { return m_param_sprite; }
    float workingScale() const { return m_workingScale; }

private:
    // 1 for a ray group's worker, 2 for a position group's.
    int thisNodeType() const;
    void addLinearLight(const TSFbo& light, TSFbo& out);

    float m_workingScale = 1.f;
    QVariantMap m_param_sprite;
};
