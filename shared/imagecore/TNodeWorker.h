#pragma once

#include "ImagecoreExport.h"
#include "TImprocWorker.h"
#include "TSFbo.h"

// The worker base of the older node framework's nodes (image-server thread).
// A child's worker is a QObject child of its parent's worker.
class IMAGECORE_EXPORT TNodeWorker : public TImprocWorker
{
    Q_OBJECT

public:
    TNodeWorker(unsigned a, unsigned b);
    ~TNodeWorker() override;

    // Draws the node into buffer; "" on success, else an error text.
    // Default: leaves buffer, returns "".
    virtual QString doProc(TSFbo& buffer);
    // Whether the node needs the full-resolution input. Default false.
    virtual bool needFullInput() const;
};
