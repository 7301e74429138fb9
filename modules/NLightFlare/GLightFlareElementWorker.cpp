#include "GLightFlareElementWorker.h"

GLightFlareElementWorker::GLightFlareElementWorker(unsigned a, unsigned b)
    : GLightFlareNodeWorker(a, b)
{
}
