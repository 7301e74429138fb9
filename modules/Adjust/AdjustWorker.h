#pragma once

#include "TTreeNodeLayerWorker.h"

#include <cmath>
#include <memory>

class OpenGLAlgorithmCommon;
namespace zanther { namespace image_processing { namespace algorithms { namespace opengl {
class FastBilateralFilter;
}}}}

// Renders the Basic Adjustment layer: an edge-preserving smoothed copy of the
// image (bilateral grid on Lab), then the tonal pass over image and copy.
// Pass set, scratch images "temp1" / "temp2" and filter live as long as the
// worker, made and used on the image-server thread.
class AdjustWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    AdjustWorker(const QString& name, unsigned a, unsigned b);
    ~AdjustWorker() override;

    QString doProc(TSFbo& io) override;

    // The white point the temperature moves to (K, 5000 at 0).
    static float targetKelvin(float temperature);
    // The bilateral grid's spatial sigma for an image of w x h pixels.
    static int spatialSigma(int w, int h);

private:
    void prepareScratch(const QSize& size);

    std::unique_ptr<OpenGLAlgorithmCommon> m_passes;
    std::unique_ptr<zanther::image_processing::algorithms::opengl::FastBilateralFilter> m_bilateral;
};
