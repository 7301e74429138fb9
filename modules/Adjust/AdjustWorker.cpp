/*
 * Renders the layer in two stages: the bilateral filter smooths the input into "temp1", then the
 * tonal pass combines input and smoothed copy into "temp2". The parameters are read afresh on each
 * doProc call. The scratch images are kept from call to call and remade when the image size
 * changes.
 */
#include "AdjustWorker.h"

#include "AdjustPassFactory.h"
#include "OpenGLAlgorithmCommon.h"
#include "RenderPass.h"
#include "TUid.h"
#include "color_science/ColorScience.h"
#include "edge_aware_filter/FastBilateralFilter.h"

#include <QMatrix3x3>
#include <QOpenGLFunctions_3_3_Core>

using zanther::image_processing::algorithms::opengl::FastBilateralFilter;

AdjustWorker::AdjustWorker(const QString& name, unsigned a, unsigned b)
    : TTreeNodeLayerWorker(name, a, b)
    , m_passes(std::make_unique<OpenGLAlgorithmCommon>(new AdjustPassFactory,
                                                       QStringList{"ColorAdaptation", "TonalAdjust"}))
{
    m_passes->init();
    m_bilateral = std::make_unique<FastBilateralFilter>();
}

AdjustWorker::~AdjustWorker() = default;

float AdjustWorker::targetKelvin(float temperature)
{
    const double t = temperature;
    // Works in mired (a million divided by kelvin), 200 being 5000 K. At -1 this gives 250 mired,
    // so 4000 K; at 1 it gives 71.44, so about 13998 K. The floor of 71.4 also keeps large
    // temperatures, where the value reaches zero and below, out of the division.
    const float mired = float(t <= 0 ? 200.0 - 50.0 * t : 200.0 * (1.0 - 0.6428 * t));
    return mired < 71.4f ? 14005.6015625f : 1000000.f / mired;
}

int AdjustWorker::spatialSigma(int w, int h)
{
    // Truncates: 1200 x 900 gives 1039.2 / 30 = 34.6, so 34, and an image of fewer than 900 pixels
    // gives 0.
    return int(float(std::sqrt(double(w * h)) / 30.0));
}

void AdjustWorker::prepareScratch(const QSize& size)
{
    for (const char* name : {"temp1", "temp2"}) {
        TSFbo& image = m_passes->fbos[QString::fromLatin1(name)];
        if (image.isEmpty() || image.size() != size)
            image = TSFbo(size, GL_RGBA16F);
    }
}

QString AdjustWorker::doProc(TSFbo& io)
{
    const QSize size = io.size();
    funcs()->glViewport(0, 0, size.width(), size.height());
    prepareScratch(size);

    const float kelvin = targetKelvin(paramValue<float>(QStringLiteral("temperature")));
    const double tint = paramValue<float>(QStringLiteral("tint"));
    const cv::Matx33f adaptation = ColorScience::getAdaptationMatrix(5000.f, kelvin, float(-0.02 * tint));
    bool invertible = true;
    const cv::Matx33f inverse = adaptation.inv(cv::DECOMP_LU, &invertible);
    // A matrix without an inverse becomes all zeros.
    const cv::Matx33f matrix = invertible ? inverse : cv::Matx33f::zeros();

    static const char* const toneKeys[] = {"exposure", "contrast", "shadow", "highlight", "clarity",
                                           "saturation", "vibrance"};
    const float rangeSigma = paramValue<float>(QStringLiteral("range_sigma"));

    TSFbo& smooth = m_passes->fbos[QStringLiteral("temp1")];
    // The next call draws over this scratch image, so the caller is handed a clone and not the
    // image itself.
    TSFbo& result = m_passes->fbos[QStringLiteral("temp2")];
    // The spatial sigma follows the image size; the spatial_sigma parameter has no part in it.
    m_bilateral->setup(io, io, spatialSigma(size.width(), size.height()), rangeSigma,
                       FastBilateralFilter::LabLightness);
    m_bilateral->proc(io, io, smooth);

    if (RenderPass* pass = m_passes->selectPass(QStringLiteral("TonalAdjust"))) {
        pass->setVBO(size);
        pass->setResource(QStringLiteral("src"), QStringLiteral("2D"), int(io.texture()), 1, GL_LINEAR,
                          GL_MIRRORED_REPEAT);
        pass->setResource(QStringLiteral("src_s"), QStringLiteral("2D"), int(smooth.texture()), 0, GL_LINEAR,
                          GL_MIRRORED_REPEAT);
        // Both matrix types take their nine values row by row, so no transpose is needed.
        pass->setUniform("adaptationMatrix", QMatrix3x3(matrix.val));
        // The uniforms carry the parameters' own names, so a renamed parameter needs the same
        // change in the shader.
        for (const char* key : toneKeys)
            pass->setUniform(key, paramValue<float>(QString::fromLatin1(key)));
        pass->render(size, result);
    }

    // io shares its buffer with the image below the layer, which the blend
    // still reads: the result goes into a new image.
    io = result.clone();
    io.setUid(TUid().uid());
    return QString();
}
