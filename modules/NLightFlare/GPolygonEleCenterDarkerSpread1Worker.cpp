/*
 * Runs the inherited scatter with one polygon kind, built on the first call and shared by every
 * instance.
 */
#include "GPolygonEleCenterDarkerSpread1Worker.h"

GPolygonEleCenterDarkerSpread1Worker::GPolygonEleCenterDarkerSpread1Worker(unsigned a, unsigned b)
    : GLightFlareScatterWorker(a, b)
{
}

QString GPolygonEleCenterDarkerSpread1Worker::doProc(TSFbo& inOut)
{
    static const Kind polygon = keepingSoftness(1);
    return scatterProc(inOut, {Form::OnRay, true, GL_R11F_G11F_B10F, false}, &polygon);
}
