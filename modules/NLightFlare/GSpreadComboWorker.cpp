/*
 * Hands the inherited scatter the kind selected by "comboboxcurrentindex", which is read anew on
 * each call.
 */
#include "GSpreadComboWorker.h"

GSpreadComboWorker::GSpreadComboWorker(unsigned a, unsigned b)
    : GLightFlareScatterWorker(a, b)
{
}

QString GSpreadComboWorker::doProc(TSFbo& inOut)
{
    return scatterProc(inOut, {Form::OnRay, true, 0, false},
                       kind(paramValue<int>(QStringLiteral("comboboxcurrentindex"))));
}
