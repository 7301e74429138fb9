/*
 * Scatters one fixed kind of disc over the image through the shared routine.
 */
#include "GLensTextureWorker.h"

GLensTextureWorker::GLensTextureWorker(unsigned a, unsigned b)
    : GLightFlareScatterWorker(a, b)
{
}

QString GLensTextureWorker::doProc(TSFbo& inOut)
{
    static const Kind disc = keepingSoftness(0);
    return scatterProc(inOut, {Form::OverImage, false, GL_R11F_G11F_B10F, true}, &disc);
}
