/*
 * Changes local contrast by rebuilding an image from Laplacian coefficients taken from remapped
 * copies of it. proc() allocates the pyramids, splits the input into Gaussian and Laplacian
 * levels, then for each group of references remaps the input, builds that group's pyramids and
 * merges them into m_outLapPyr. collapse() finally adds the levels up from coarse to fine. The
 * groups run one after another over the same m_remapPyr and m_tmpPyr, so the contents of those
 * last only for one step. setupCurve() must have succeeded before proc() filters anything.
 */
#include "local_laplacian_filter/LocalLaplacianFilter.h"

#include "RenderPass.h"
#include "local_laplacian_filter/passes/LocalLaplacianPassFactory.h"
#include "local_laplacian_filter/passes/Remap.h"

#include <QDebug>
#include <QVector2D>
#include <algorithm>
#include <cmath>

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

namespace {

void bindInput(RenderPass* pass, const char* sampler, const TSFbo& image, int unit)
{
    pass->setResource(sampler, "2D", int(image.texture()), unit, GL_LINEAR, GL_MIRRORED_REPEAT);
}

void resizeLevels(std::vector<TSFbo>& pyr, int levels, int w, int h, GLenum format)
{
    pyr.assign(size_t(levels), TSFbo());
    // The shift cannot reach 0, since levelCount() stops while the shorter side still has 4 texels
    // or more.
    for (int i = 0; i < levels; ++i)
        pyr[size_t(i)] = TSFbo(w >> i, h >> i, format);
}

} // namespace

LocalLaplacianFilter::LocalLaplacianFilter()
    : m_passSet(std::make_unique<OpenGLAlgorithmCommon>(
          new LocalLaplacianPassFactory,
          QStringList{"RGB2Y", "YNormalization", "Blender", "Remap", "GaussianBlur", "LaplacianInterp"}))
{
    m_passSet->init();
}

LocalLaplacianFilter::~LocalLaplacianFilter() = default;

int LocalLaplacianFilter::levelCount(int w, int h)
{
    int exponent = 0;
    // frexp gives the exponent e with 2^(e-1) <= side < 2^e. For a shorter side of 1080 e is 11,
    // which makes 9 levels, the coarsest being 1080 >> 8 = 4 texels. A side of 4 gives one level,
    // a side of 3 none.
    std::frexp(float(std::min(w, h)), &exponent);
    return exponent - 2;
}

int LocalLaplacianFilter::groupCount(int K)
{
    // K references have K - 1 intervals and a group covers three of them, from reference 3 k1 to 3
    // k1 + 3, so neighbouring groups share a reference. K = 8 needs 3 groups; K = 1 has no
    // interval and gives 0.
    return std::max(0, int(std::ceil(double(K - 1) / 3.0)));
}

QVector3D LocalLaplacianFilter::selection(int k1, int K)
{
    // The slots' upper references are 3 k1 + 1, + 2 and + 3, and the last valid one is K - 1. For
    // K = 8 and k1 = 2 these are 7, 8 and 9, so the result is (0, 1, 1).
    return QVector3D(3 * k1 >= K - 1 ? 1.f : 0.f, 3 * k1 + 2 > K - 1 ? 1.f : 0.f, 3 * k1 + 3 > K - 1 ? 1.f : 0.f);
}

void LocalLaplacianFilter::setupBuffer(int w, int h)
{
    m_levels = levelCount(w, h);
    // m_levels keeps a zero or negative count for proc() to test, but a negative one cast to
    // size_t would ask for a huge vector.
    const int levels = std::max(m_levels, 0);
    resizeLevels(m_gaussPyr, levels, w, h, GL_R16F);
    resizeLevels(m_lapPyr, levels, w, h, GL_R16F);
    resizeLevels(m_outLapPyr, levels, w, h, GL_R16F);
    // The scratch levels need four channels because the remapped pyramids pass through them as
    // well as the single-channel ones.
    resizeLevels(m_tmpPyr, levels, w, h, GL_RGBA16F);
    resizeLevels(m_reconPyr, levels, w, h, GL_R16F);
    resizeLevels(m_remapPyr, levels, w, h, GL_RGBA16F);
}

void LocalLaplacianFilter::setupCurve(float micro, float low, float medium, float high)
{
    qDebug() << "LocalLaplacianFilter::setupCurve() - micro:" << micro;
    qDebug() << "LocalLaplacianFilter::setupCurve() - low:" << low;
    qDebug() << "LocalLaplacianFilter::setupCurve() - medium:" << medium;
    qDebug() << "LocalLaplacianFilter::setupCurve() - high:" << high;
    auto* remap = static_cast<Remap*>(m_passSet->selectPass("Remap"));
    if (!remap) {
        qDebug() << "LocalLaplacianFilter::setupCurve() - Remap failed";
        return;
    }
    const float params[4] = {micro, low, medium, high};
    remap->setup(params);
    // Set only once Remap was found, which is why proc() and remapGroup() use that pass without a
    // null check.
    m_curveSet = true;
}

void LocalLaplacianFilter::proc(const TSFbo& y, TSFbo& out)
{
    if (!m_curveSet) {
        qWarning() << "LocalLaplacianFilter::proc() - no curve set, input passed through";
        copy(out, y);
        return;
    }
    setupBuffer(y.width(), y.height());
    if (m_levels <= 0) {
        qDebug() << "LocalLaplacianFilter::proc() - image too small for a pyramid, input passed through";
        copy(out, y);
        return;
    }
    m_K = static_cast<Remap*>(m_passSet->passes.value("Remap"))->m_K;

    copy(m_gaussPyr[0], y);
    buildInputPyramids();
    const int last = m_levels - 1;
    // The coarsest level has nothing below it to subtract, so it keeps its Gaussian values;
    // collapse() starts from this level.
    copy(m_lapPyr[size_t(last)], m_gaussPyr[size_t(last)]);
    // The output starts as the input's own coefficients, which the first group reads as the
    // current ones and which stay if there is no group.
    for (int i = 0; i < m_levels; ++i)
        copy(m_outLapPyr[size_t(i)], m_lapPyr[size_t(i)]);

    const int groups = groupCount(m_K);
    for (int k1 = 0; k1 < groups; ++k1) {
        remapGroup(k1);
        interpolateGroup(k1);
    }
    collapse();
    copy(out, m_reconPyr[0]);
}

void LocalLaplacianFilter::buildInputPyramids()
{
    for (int l = 1; l < m_levels; ++l) {
        blurDown(m_gaussPyr, l);
        if (!laplacianStep(m_gaussPyr[size_t(l)], m_gaussPyr[size_t(l - 1)], m_lapPyr[size_t(l - 1)]))
            qDebug() << "LocalLaplacianFilter::proc() - Blender failed";
    }
}

void LocalLaplacianFilter::remapGroup(int k1)
{
    auto* remap = static_cast<Remap*>(m_passSet->selectPass("Remap"));
    remap->setVBO(m_gaussPyr[0].size());
    bindInput(remap, "inputImage", m_gaussPyr[0], 1);
    remap->setLutTexture();
    remap->bind();
    // Remap takes k1 and m_K as floats while LaplacianInterp below takes ints. GL rejects a value
    // whose type differs from the uniform's declaration, so the casts have to follow the shaders.
    remap->program.setUniformValue("k1", float(k1));
    remap->program.setUniformValue("m_K", float(m_K));
    remap->release();
    remap->render(m_remapPyr[0].size(), m_remapPyr[0]);

    // Level i - 1 turns from Gaussian into Laplacian once level i is made.
    for (int i = 1; i < m_levels; ++i) {
        // Level i has to be blurred from level i - 1 while that is still Gaussian. blurDown() uses
        // the same scratch level as tmp, but is done with it before the Laplacian is drawn there.
        blurDown(m_remapPyr, i);
        TSFbo& tmp = m_tmpPyr[size_t(i - 1)];
        if (!laplacianStep(m_remapPyr[size_t(i)], m_remapPyr[size_t(i - 1)], tmp))
            qDebug() << "LocalLaplacianFilter::proc() - Final Blender failed";
        copy(m_remapPyr[size_t(i - 1)], tmp);
    }
}

void LocalLaplacianFilter::interpolateGroup(int k1)
{
    const QVector3D sel = selection(k1, m_K);
    for (int j = m_levels - 1; j >= 0; --j) {
        RenderPass* pass = m_passSet->selectPass("LaplacianInterp");
        if (!pass) {
            qDebug() << "LocalLaplacianFilter::proc() - Fetch LaplacianInterp failed";
            return;
        }
        // The pass reads m_outLapPyr[j], and sampling a texture while drawing into it is undefined
        // in GL, so the result goes to scratch and is copied back. The next group then builds on
        // it.
        TSFbo& tmp = m_tmpPyr[size_t(j)];
        pass->setVBO(m_gaussPyr[0].size());
        bindInput(pass, "pyramidTexture1", m_remapPyr[size_t(j)], 2);
        bindInput(pass, "imTexture", m_gaussPyr[size_t(j)], 1);
        bindInput(pass, "mimLTexture", m_outLapPyr[size_t(j)], 0);
        pass->bind();
        pass->program.setUniformValue("m_K", m_K);
        pass->program.setUniformValue("k1", k1);
        pass->program.setUniformValue("sel", sel);
        pass->release();
        pass->render(tmp.size(), tmp);
        copy(m_outLapPyr[size_t(j)], tmp);
    }
}

void LocalLaplacianFilter::collapse()
{
    const int last = m_levels - 1;
    copy(m_reconPyr[size_t(last)], m_outLapPyr[size_t(last)]);
    // Runs from coarse to fine because each level needs the finished one below it. With weight 1
    // this undoes laplacianStep(): the coefficients are added to the upsampled coarser level.
    for (int j = last - 1; j >= 0; --j) {
        RenderPass* blender = m_passSet->selectPass("Blender");
        if (!blender) {
            qDebug() << "LocalLaplacianFilter::proc() - Final Blender failed";
            continue;
        }
        blend(blender, m_outLapPyr[size_t(j)], m_reconPyr[size_t(j + 1)], 1.f, m_reconPyr[size_t(j)]);
    }
}

void LocalLaplacianFilter::blurDown(std::vector<TSFbo>& pyr, int l)
{
    RenderPass* blur = m_passSet->selectPass("GaussianBlur");
    if (!blur) {
        qDebug() << "LocalLaplacianFilter::proc() - GaussianBlur failed";
        return;
    }
    // Horizontal at full size, then vertical while drawing into the half-size level.
    TSFbo& tmp = m_tmpPyr[size_t(l - 1)];
    // The quad gets level 0's size at every level, while render() is given the size of the level
    // being drawn.
    blur->setVBO(m_gaussPyr[0].size());
    bindInput(blur, "inputImageTexture", pyr[size_t(l - 1)], 0);
    blur->bind();
    // One texel of the source level, in texture coordinates: 1/256 for a width of 256. The
    // vertical step below also uses the full-size scratch image, not the halved target.
    blur->program.setUniformValue("offset", QVector2D(1.f / float(tmp.width()), 0.f));
    blur->release();
    blur->render(tmp.size(), tmp);

    bindInput(blur, "inputImageTexture", tmp, 0);
    blur->bind();
    blur->program.setUniformValue("offset", QVector2D(0.f, 1.f / float(tmp.height())));
    blur->release();
    blur->render(pyr[size_t(l)].size(), pyr[size_t(l)]);
}

bool LocalLaplacianFilter::laplacianStep(const TSFbo& coarse, const TSFbo& fine, TSFbo& lap)
{
    RenderPass* blender = m_passSet->selectPass("Blender");
    if (!blender)
        return false;
    // The coarse level goes in as src1 with weight -1; linear sampling stretches it to the size of
    // the fine one.
    blend(blender, coarse, fine, -1.f, lap);
    return true;
}

void LocalLaplacianFilter::blend(RenderPass* pass, const TSFbo& src1, const TSFbo& src2, float weight,
                                 TSFbo& target)
{
    pass->setVBO(m_gaussPyr[0].size());
    bindInput(pass, "src1", src1, 1);
    bindInput(pass, "src2", src2, 0);
    pass->bind();
    pass->program.setUniformValue("weight", weight);
    pass->release();
    pass->render(target.size(), target);
}

void LocalLaplacianFilter::convertRGB2Y(const TSFbo& rgb, TSFbo& y)
{
    RenderPass* pass = m_passSet->selectPass("RGB2Y");
    if (!pass) {
        qDebug() << "LocalLaplacianFilter::convertRGB2Y() - RGB2Y failed";
        return;
    }
    // Uses the image's own size, not m_gaussPyr[0], because this step usually runs before proc()
    // has made a pyramid.
    pass->setVBO(rgb.size());
    bindInput(pass, "tex_img", rgb, 0);
    pass->render(y.size(), y);
}

void LocalLaplacianFilter::normalizeY(const TSFbo& rgb, const TSFbo& yorig, const TSFbo& yprime, TSFbo& out)
{
    RenderPass* pass = m_passSet->selectPass("YNormalization");
    if (!pass) {
        qDebug() << "LocalLaplacianFilter::normalizeY() - YNormalization failed";
        return;
    }
    pass->setVBO(rgb.size());
    // The three inputs are read in one draw, so each needs a texture unit of its own.
    bindInput(pass, "inputimg", rgb, 0);
    bindInput(pass, "yorig", yorig, 1);
    bindInput(pass, "yprime", yprime, 2);
    pass->render(out.size(), out);
}

void LocalLaplacianFilter::copy(TSFbo& dst, const TSFbo& src)
{
    TSFbo::blitFramebuffer(dst, src, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
