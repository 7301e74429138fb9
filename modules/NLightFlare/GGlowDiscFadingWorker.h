#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the fading disc; its static render draws a disc of full
// brightness out to "rCenter" that falls off by "kl_lastSegment" /
// "kq_lastSegment" to 0.95 of the element's half size.
class GGlowDiscFadingWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GGlowDiscFadingWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // The disc renderer over map with the fading profile laid over its own
    // profile entries.
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map);
};
