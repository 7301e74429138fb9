/*
 * Adds no behaviour; the class itself tells the group kinds apart.
 */
#include "GGroupOnRayWorker.h"

GGroupOnRayWorker::GGroupOnRayWorker(unsigned a, unsigned b)
    : GLightFlareGroupingWorker(a, b)
{
}
