#pragma once

#include "TEffectWorker.h"

// The test layer's worker: logs color1 and color2 and hands the input, at
// the run's decimation, on as its output (the same GPU buffer, no copy).
class TTestLayerWorker : public TEffectWorker
{
    Q_OBJECT

public:
    TTestLayerWorker(const QString& name, unsigned a, unsigned b);

    QString doProc(TSFbo& out) override;
};

// The module's worker factory: the arguments go to the worker unchanged.
Q_DECL_EXPORT TEBaseWorker* createWorker(const QString& name, unsigned a, unsigned b);
