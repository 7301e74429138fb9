#include "NTXLayerPosterizeWorker.h"

#include "NTXPass.h"
#include "NTXSeparableGaussian.h"

#include <algorithm>

QString NTXLayerPosterizeWorker::doProc(TSFbo& io)
{
    const double details = paramValue<float>(QStringLiteral("posterize_details"));
    // A converted old preset may carry no depth (0): the quantisation would
    // divide by it. The panel's minimum is 2.
    const float depth = std::max(2.f, paramValue<float>(QStringLiteral("posterize_depth")));
    const TSFbo blurred = ntxSeparableGaussian(io, float((1.0 - details) * 15.0));

    // Into a new image: io shares the image below, which the compositing reads.
    NTXPass quantize(QStringLiteral("quantization.frag"));
    quantize.setInput(QStringLiteral("blur"), blurred);
    quantize.setUniformValue(QStringLiteral("pdepth"), depth);
    io = quantize.renderLike(io);
    return QString();
}
