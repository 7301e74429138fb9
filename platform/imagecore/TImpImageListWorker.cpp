/*
 * Builds the image list's worker by handing both numbers on to TNodeWorker.
 */
#include "TImpImageListWorker.h"

TImpImageListWorker::TImpImageListWorker(unsigned a, unsigned b)
    : TNodeWorker(a, b)
{
}

TImpImageListWorker::~TImpImageListWorker() = default;
