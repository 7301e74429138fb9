#pragma once

#include "TEffectMaskWorker.h"

// The photo-lab worker: hands the input, at the run's decimation and in a
// lossless format, on as the processed image (the same GPU buffer).
class TTestLayerWorker : public TEffectMaskWorker
{
    Q_OBJECT

public:
    TTestLayerWorker(const QString& name, unsigned a, unsigned b);

    QString doProc(TSFbo& out) override;
};

Q_DECL_EXPORT TEBaseWorker* createTTestLayerWorker(const QString& name, unsigned a, unsigned b);
