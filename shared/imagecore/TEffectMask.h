#pragma once

#include "ImagecoreExport.h"
#include "TEffect.h"

// An effect whose result is limited by a mask (maskType) before it is
// composited over the input; its worker derives from TEffectMaskWorker.
// The painted brush masks are not available yet.
class IMAGECORE_EXPORT TEffectMask : public TEffect
{
    Q_OBJECT

public:
    explicit TEffectMask(QObject* parent = nullptr);
    ~TEffectMask() override;
};
