#pragma once

#include "ImagecoreExport.h"
#include "TEffectWorker.h"

#include <memory>

class GLBlendMode;

// The worker of a TEffectMask: its post-processing composites the processed
// image over the input (same decimation) with the effect's blendMode and
// opacity. A processed image of another size is first stretched to the
// input's size. Masks (maskType > 0) are not applied yet: the whole image
// is composited. Only base parameters changed => doProc is skipped
// (baseParamKeys).
class IMAGECORE_EXPORT TEffectMaskWorker : public TEffectWorker
{
    Q_OBJECT

public:
    TEffectMaskWorker(const QString& name, unsigned a, unsigned b);
    ~TEffectMaskWorker() override;

    QString postProc(const TSFbo& processed, TSFbo& dst) override;
    // opacity, blendMode, maskType and every sel* key.
    QStringList baseParamKeys() const override;

private:
    std::unique_ptr<GLBlendMode> m_blend; // made on first use, on the server thread
};
