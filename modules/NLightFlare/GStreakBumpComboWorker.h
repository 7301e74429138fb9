#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QString>

// Worker of the streak with bump combo: "comboboxcurrentindex" 0 draws the
// smooth streak with bump, 1 the sharp one with the tail (4.5, 2) and bump
// aspect -0.5; any other index leaves the element opaque black.
class GStreakBumpComboWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GStreakBumpComboWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;
};
