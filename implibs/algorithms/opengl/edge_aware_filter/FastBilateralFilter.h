#pragma once

#include "GlAlgosExport.h"
#include "OpenGLAlgorithmCommon.h"
#include "color_transform/ColorSpaceConvert.h"

#include <QSize>
#include <QVector3D>
#include <QVector4D>

class TSFbo;

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

// Edge-preserving smoothing on a bilateral grid: every pixel is splatted into
// a coarse grid (x, y, value), the grid is blurred and each output pixel is
// read back at its position and value. The grid lives in one 2048 x 2048
// float texture whose value levels are tiles (see BilateralGridGeometry).
// The images "grid1" and, in Lab mode, "Lab" are kept in the pass set;
// "grid0" (the splatted grid) lives there only during setup() and "RGB" (the
// sliced Lab image) only during proc(); releaseImages() drops the other two
// until the next setup(). Made, used and destroyed with the GL context
// current.
//
// Choices where the behaviour is open or unsound:
// - A spatial sigma below 1 is taken as 1.
// - A grid too large for the texture (small spatial sigma on a large image)
//   gets a larger spatial sigma, with a warning, rather than losing cells.
// - proc() before any setup() returns false and leaves the target untouched.
// - Guide values outside 0..1 are splatted into and read from the first or
//   last value level.
class GLALGOS_EXPORT FastBilateralFilter
{
public:
    // LabLightness filters in normalised Lab guided by the image's own L;
    // every other value filters the RGB source guided by the guide image's
    // first channel.
    enum Mode { GuideImage = 0, LabLightness = 1 };

    FastBilateralFilter();
    ~FastBilateralFilter();

    // Builds and blurs the grid for source; spatialSigma in pixels,
    // rangeSigma in value units (values 0..1, greater than 0).
    bool setup(const TSFbo& source, const TSFbo& guide, int spatialSigma, float rangeSigma, Mode mode);
    // Slices the grid of the last setup() into the caller's target (at least
    // the source's size). Call with the images given to setup().
    bool proc(const TSFbo& source, const TSFbo& guide, TSFbo& target);
    // Frees "grid1" and "Lab" for a caller done slicing; the next setup()
    // makes them anew, proc() before it returns false.
    void releaseImages();

    // (spatial, spatial, range) as used by the last setup().
    QVector3D sigma() const { return m_sigma; }
    // (gridW, gridH, gridD, texture side) of the last setup().
    QVector4D gridLayout() const { return m_gridLayout; }

private:
    // The pass set's image name, made anew when missing or of another size.
    void prepareImage(const char* name, const QSize& size, GLenum format = GL_RGBA16F);
    void splat(const TSFbo& source, const TSFbo& guide);
    void blur(const QSize& size);
    void slice(const TSFbo& source, const TSFbo& guide, TSFbo& target);

    OpenGLAlgorithmCommon m_passes;
    float m_gridTextureSide = 2048.f;
    QSize m_gridTextureSize;
    QSize m_gridRows; // the texture's rows that hold tiles, of the last setup()
    QVector4D m_gridLayout;
    QVector3D m_sigma;
    Mode m_mode = LabLightness;
    ColorSpaceConvert m_converter;
    bool m_gridReady = false;
};

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
