#pragma once

#include "TEffectWorker.h"

// The apply history's worker renders nothing: its result is its input at the
// request's decimation (GL_R11F_G11F_B10F), so a preview shows the current
// entry.
class TApplyHistoryWorker : public TEffectWorker
{
    Q_OBJECT

public:
    TApplyHistoryWorker(const QString& name, unsigned a, unsigned b);
    ~TApplyHistoryWorker() override;

    QString doProc(TSFbo& out) override;
};

// The factory of the class for TEFactory: the three arguments go to the
// worker base unchanged.
Q_DECL_EXPORT TEBaseWorker* createTApplyHistoryWorker(const QString& name, unsigned a, unsigned b);
