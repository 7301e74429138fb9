/*
 * Scatters elements over the image, looking up their kind from the node's index at every call.
 */
#include "GLensTextureComboWorker.h"

GLensTextureComboWorker::GLensTextureComboWorker(unsigned a, unsigned b)
    : GLightFlareScatterWorker(a, b)
{
}

QString GLensTextureComboWorker::doProc(TSFbo& inOut)
{
    return scatterProc(inOut, {Form::OverImage, false, 0, true},
                       kind(paramValue<int>(QStringLiteral("comboboxcurrentindex"))));
}
