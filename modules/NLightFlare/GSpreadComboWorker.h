#pragma once

#include "GLightFlareScatterWorker.h"

// Spread combo: the spread's places with the kind of
// "comboboxcurrentindex"; an index outside the kinds draws none.
class GSpreadComboWorker : public GLightFlareScatterWorker
{
    Q_OBJECT

public:
    GSpreadComboWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;
};
