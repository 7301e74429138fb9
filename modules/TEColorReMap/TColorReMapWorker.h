#pragma once

#include "TEffectMaskWorker.h"

// The colour re-map worker: logs color1 and color2 and hands the input, at
// the run's decimation and in a lossless format, on as the processed image
// (the same GPU buffer, no copy).
class TColorReMapWorker : public TEffectMaskWorker
{
    Q_OBJECT

public:
    TColorReMapWorker(const QString& name, unsigned a, unsigned b);

    QString doProc(TSFbo& out) override;
};

Q_DECL_EXPORT TEBaseWorker* createTColorReMapWorker(const QString& name, unsigned a, unsigned b);
