#include "NTXLayerPosterizeWorker.h"

#include "NTXPass.h"

#include <QVector2D>
#include <algorithm>

QString NTXLayerPosterizeWorker::doProc(TSFbo& io)
{
    const double details = paramValue<float>(QStringLiteral("posterize_details"));
    // A converted old preset may carry no depth (0): the quantisation would
    // divide by it. The panel's minimum is 2.
    const float depth = std::max(2.f, paramValue<float>(QStringLiteral("posterize_depth")));

    NTXPass gauss(QStringLiteral("sepgauss.frag"));
    gauss.setUniformValue(QStringLiteral("imageSize"), QVector2D(io.width(), io.height()));
    gauss.setUniformValue(QStringLiteral("radius"), float((1.0 - details) * 15.0));
    gauss.setUniformValue(QStringLiteral("isvertical"), 0.f);
    gauss.setInput(QStringLiteral("img"), io);
    TSFbo a = gauss.renderLike(io);
    gauss.setUniformValue(QStringLiteral("isvertical"), 1.f);
    gauss.setInput(QStringLiteral("img"), a);
    const TSFbo b = gauss.renderLike(io);
    gauss.setInput(QStringLiteral("img"), TSFbo());
    a = TSFbo();

    // Into a new image: io shares the image below, which the compositing reads.
    NTXPass quantize(QStringLiteral("quantization.frag"));
    quantize.setInput(QStringLiteral("blur"), b);
    quantize.setUniformValue(QStringLiteral("pdepth"), depth);
    io = quantize.renderLike(io);
    return QString();
}
