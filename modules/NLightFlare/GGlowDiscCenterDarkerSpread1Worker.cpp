/*
 * Spreads one fixed kind of disc along a ray through the shared scatter routine.
 */
#include "GGlowDiscCenterDarkerSpread1Worker.h"

GGlowDiscCenterDarkerSpread1Worker::GGlowDiscCenterDarkerSpread1Worker(unsigned a, unsigned b)
    : GLightFlareScatterWorker(a, b)
{
}

QString GGlowDiscCenterDarkerSpread1Worker::doProc(TSFbo& inOut)
{
    // Built on the first call and shared by all later ones.
    static const Kind disc = keepingSoftness(0);
    return scatterProc(inOut, {Form::OnRay, true, GL_R11F_G11F_B10F, false}, &disc);
}
