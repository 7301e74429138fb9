#pragma once

#include "TEffectMaskWorker.h"

// The clarity worker: logs its parameters and hands the input, at the run's
// decimation and in a lossless format, on as the processed image (the same
// GPU buffer, no copy).
class TClarityWorker : public TEffectMaskWorker
{
    Q_OBJECT

public:
    TClarityWorker(const QString& name, unsigned a, unsigned b);

    QString doProc(TSFbo& out) override;
};

Q_DECL_EXPORT TEBaseWorker* createTClarityWorker(const QString& name, unsigned a, unsigned b);
