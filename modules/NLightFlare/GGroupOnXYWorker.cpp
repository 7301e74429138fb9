/*
 * Adds no behaviour; the class itself tells the group kinds apart.
 */
#include "GGroupOnXYWorker.h"

GGroupOnXYWorker::GGroupOnXYWorker(unsigned a, unsigned b)
    : GLightFlareGroupingWorker(a, b)
{
}
