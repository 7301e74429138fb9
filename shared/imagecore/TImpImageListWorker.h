#pragma once

#include "ImagecoreExport.h"
#include "TNodeWorker.h"

// The worker of the image-list node (TImpImageList).
class IMAGECORE_EXPORT TImpImageListWorker : public TNodeWorker
{
    Q_OBJECT

public:
    TImpImageListWorker(unsigned a, unsigned b);
    ~TImpImageListWorker() override;
};
