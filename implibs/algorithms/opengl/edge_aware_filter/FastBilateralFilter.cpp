/*
 * Smooths an image in two phases through a grid of value levels tiled in one texture. setup()
 * sizes the grid, stores its sigmas and layout for the shaders, gathers the source into grid0 and
 * blurs that into grid1. proc() then looks the pixels up in grid1, so it can run repeatedly after
 * one setup(). In LabLightness mode the Lab image made by setup() serves as both data and guide,
 * and proc() converts the sliced result back to RGB.
 */
#include "edge_aware_filter/FastBilateralFilter.h"

#include "RenderPass.h"
#include "TSFbo.h"
#include "edge_aware_filter/BilateralGridGeometry.h"
#include "edge_aware_filter/passes/FastBilateralPassFactory.h"

#include <QDebug>
#include <QOpenGLShaderProgram>

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

FastBilateralFilter::FastBilateralFilter()
    : m_passes(new FastBilateralPassFactory, {"buildPDF2", "lineSmooth", "slice2"})
{
    m_passes.init();
    m_gridTextureSize = QSize(int(m_gridTextureSide), int(m_gridTextureSide));
    m_passes.fbos.insert("grid1", TSFbo(m_gridTextureSize, GL_RGBA32F));
}

FastBilateralFilter::~FastBilateralFilter() = default;

bool FastBilateralFilter::setup(const TSFbo& source, const TSFbo& guide, int spatialSigma, float rangeSigma,
                                Mode mode)
{
    const QSize size = source.size();
    const int side = m_gridTextureSize.width();
    const BilateralGridGeometry grid = BilateralGridGeometry::fitted(size, spatialSigma, rangeSigma, side);
    // The comparison uses the clamped spatial sigma, so a request of 0, taken as 1, does not warn
    // by itself. The exact float comparison works because fitted() returns the range sigma
    // untouched unless it had to replace it.
    if (grid.spatialSigma > std::max(spatialSigma, 1) || grid.rangeSigma != rangeSigma) {
        qWarning().noquote() << QString("FastBilateralFilter::setup() - a %1x%2 grid does not fit the %3x%3 "
                                        "texture: sigmas (%4, %5) raised to (%6, %7)")
                                    .arg(size.width()).arg(size.height()).arg(side)
                                    .arg(spatialSigma).arg(rangeSigma)
                                    .arg(grid.spatialSigma).arg(grid.rangeSigma);
    }
    m_sigma = QVector3D(grid.spatialSigma, grid.spatialSigma, grid.rangeSigma);
    // For a 1920 x 1080 image and sigmas 16 and 0.1 this is (120, 67, 10, 2048): 12 levels in
    // tiles of 124 x 71 texels, 16 to a row, so one row holds them and m_gridRows is 2048 x 71.
    m_gridLayout = QVector4D(grid.gridW, grid.gridH, grid.gridD, m_gridTextureSide);
    // The passes draw only the rows that hold tiles; the rest stays cleared.
    m_gridRows = QSize(side, grid.tileRows(side) * (grid.gridH + 4));
    // Mode, sigmas and layout have to be stored before splat() and blur() run, as both read
    // members rather than arguments.
    m_mode = mode;

    if (m_mode == LabLightness) {
        prepareImage("Lab", size);
        m_converter.proc(ColorSpaceConvert::RGBToLab, source, m_passes.fbos["Lab"]);
    }
    // The splatted grid is needed only until it is blurred.
    prepareImage("grid0", m_gridTextureSize, GL_RGBA32F);
    // The constructor already made grid1, so this allocates only after releaseImages() has removed
    // it.
    prepareImage("grid1", m_gridTextureSize, GL_RGBA32F);
    splat(source, guide);
    blur(size);
    m_passes.fbos.remove("grid0");
    m_gridReady = true;
    return true;
}

bool FastBilateralFilter::proc(const TSFbo& source, const TSFbo& guide, TSFbo& target)
{
    if (!m_gridReady) {
        qWarning() << "FastBilateralFilter::proc() - called before setup()";
        return false;
    }
    slice(source, guide, target);
    return true;
}

void FastBilateralFilter::releaseImages()
{
    m_passes.fbos.remove("grid1");
    m_passes.fbos.remove("Lab");
    // Without this, proc() would go on to slice a grid1 that no longer holds a blurred grid.
    m_gridReady = false;
}

void FastBilateralFilter::prepareImage(const char* name, const QSize& size, GLenum format)
{
    // Looking up a missing name inserts an empty entry, which the test below then fills. Only the
    // size is compared, so each name has to keep to one format: RGBA32F for the grids, the default
    // for Lab and RGB.
    TSFbo& image = m_passes.fbos[name];
    if (image.isEmpty() || image.size() != size)
        image = TSFbo(size, format);
}

void FastBilateralFilter::splat(const TSFbo& source, const TSFbo& guide)
{
    RenderPass* pass = m_passes.selectPass("buildPDF2");
    if (!pass)
        return;
    pass->setVBO(source.size());
    if (m_mode == LabLightness) {
        // Guide value (L) and colour both come from the Lab image.
        pass->setResource("edge", "2D", int(m_passes.fbos["Lab"].texture()), 0, GL_NEAREST, GL_MIRRORED_REPEAT);
        pass->bind();
        // "edge" was bound to unit 0 above; pointing "data" at the same unit lets both samplers
        // read the one Lab texture.
        pass->program.setUniformValue("data", 0);
        pass->release();
    } else {
        pass->setResource("edge", "2D", int(guide.texture()), 1, GL_NEAREST, GL_MIRRORED_REPEAT);
        pass->setResource("data", "2D", int(source.texture()), 0, GL_NEAREST, GL_MIRRORED_REPEAT);
    }
    pass->bind();
    pass->program.setUniformValue("imgSize", QVector2D(source.width(), source.height()));
    pass->program.setUniformValue("sigma", m_sigma);
    pass->program.setUniformValue("gridLayout", m_gridLayout);
    pass->release();
    pass->render(m_gridRows, m_passes.fbos["grid0"]);
}

void FastBilateralFilter::blur(const QSize& size)
{
    RenderPass* pass = m_passes.selectPass("lineSmooth");
    if (!pass)
        return;
    pass->setVBO(size);
    // Nearest lookups return whole grid texels, where linear ones near a tile's border could mix
    // in a texel of another value level.
    pass->setResource("pdfgrid", "2D", int(m_passes.fbos["grid0"].texture()), 0, GL_NEAREST, GL_CLAMP_TO_EDGE);
    pass->bind();
    pass->program.setUniformValue("sigma", m_sigma);
    pass->program.setUniformValue("gridLayout", m_gridLayout);
    pass->release();
    pass->render(m_gridRows, m_passes.fbos["grid1"]);
}

void FastBilateralFilter::slice(const TSFbo& source, const TSFbo& guide, TSFbo& target)
{
    const bool lab = m_mode == LabLightness;
    if (lab)
        prepareImage("RGB", source.size());
    if (RenderPass* pass = m_passes.selectPass("slice2")) {
        pass->setVBO(source.size());
        // Linear filtering blends neighbouring cells, so the coarse grid does not show up as
        // blocks in the full-size image.
        pass->setResource("quotientgrid", "2D", int(m_passes.fbos["grid1"].texture()), 1, GL_LINEAR,
                          GL_CLAMP_TO_EDGE);
        const TSFbo& value = lab ? m_passes.fbos["Lab"] : guide;
        pass->setResource("src1", "2D", int(value.texture()), 0, GL_LINEAR, GL_MIRRORED_REPEAT);
        pass->bind();
        pass->program.setUniformValue("gridLayout", m_gridLayout);
        pass->program.setUniformValue("imgSize", QVector2D(source.width(), source.height()));
        pass->program.setUniformValue("sigma", m_sigma);
        pass->release();
        // In Lab mode the sliced colours are still Lab, so they go to an intermediate image that
        // is converted into the target below.
        pass->render(source.size(), lab ? m_passes.fbos["RGB"] : target);
    }
    if (lab) {
        m_converter.proc(ColorSpaceConvert::LabToRGB, m_passes.fbos["RGB"], target);
        m_passes.fbos.remove("RGB");
    }
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
