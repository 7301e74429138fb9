#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the streak combo: "comboboxcurrentindex" 0 draws the smooth
// streak, 1 the sharp one, both with the node's "kl" / "kq" tail; any other
// index leaves the element opaque black.
class GStreakComboWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GStreakComboWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;
};
