#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the glow ring; its static render draws a ring that rises to 0.5
// at half the element's half size and falls off by "kl_lastSegment" /
// "kq_lastSegment" to 0.95 of it.
class GGlowRingWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GGlowRingWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // The disc renderer over map with the ring profile laid over its own
    // profile entries.
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map);
};
