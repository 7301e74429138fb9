#include "GLightFlareNodeWorker.h"

GLightFlareNodeWorker::GLightFlareNodeWorker(unsigned a, unsigned b)
    : TNodeWorker(a, b)
{
}
