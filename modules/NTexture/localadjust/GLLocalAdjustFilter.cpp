/*
 * Runs the local contrast filter as a chain of named shader passes over pyramids of frame buffer
 * images. The constructor makes the passes, setup hands the parameters to the Remap pass, and proc
 * allocates the pyramids, fills them, adds up the result group by group, collapses it into the
 * target and frees the images. The scratch level images are shared by the blur, blend and
 * interpolation steps, so the order of these steps matters. The colour conversion and channel
 * methods are independent single draws that do not touch the pyramids.
 */
#include "GLLocalAdjustFilter.h"

#include "LocalAdjustPassFactory.h"
#include "Remap.h"

#include <QDebug>
#include <QOpenGLShaderProgram>
#include <QVector2D>
#include <QVector3D>
#include <cmath>

namespace {

// Target first, then source. Blitting into a single-channel image keeps the red channel and drops
// the others, which proc relies on when it loads src.
void copy(TSFbo& dst, const TSFbo& src)
{
    TSFbo::blitFramebuffer(dst, src, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Mirrored wrapping lets a blur tap beyond the edge read reflected image content instead of a
// constant colour.
void bindInput(GLFilterPass* pass, const char* sampler, const TSFbo& image, int unit)
{
    pass->setResource(QLatin1String(sampler), QStringLiteral("2D"), int(image.texture()), unit, GL_LINEAR,
                      GL_MIRRORED_REPEAT);
}

} // namespace

GLLocalAdjustFilter::GLLocalAdjustFilter()
{
    initRenderTechniques();
}

GLLocalAdjustFilter::~GLLocalAdjustFilter()
{
    for (GLFilterPass* pass : qAsConst(m_passes))
        delete pass;
    m_passes.clear();
    dealloc();
}

void GLLocalAdjustFilter::initRenderTechniques()
{
    m_passNames = {"GaussianBlur",  "Blender", "RGB2Lab",         "Lab2RGB",
                   "MergeChannels", "Remap",   "LaplacianInterp", "SelectFirstChannel"};
    m_factory = std::make_unique<LocalAdjustPassFactory>();
    for (const QString& name : qAsConst(m_passNames)) {
        // A pass that could not be made is left out of the map, so pass() returns null for it and
        // callers have to check.
        if (GLFilterPass* pass = m_factory->create(name))
            m_passes.insert(name, pass);
    }
}

void GLLocalAdjustFilter::setup(float micro, float small, float medium, float large)
{
    // The cast relies on the factory returning a Remap object under this name. Without the pass
    // the settings are dropped.
    if (auto* remap = static_cast<Remap*>(pass(QStringLiteral("Remap")))) {
        float amounts[4] = {micro, small, medium, large};
        remap->setup(amounts);
    }
}

void GLLocalAdjustFilter::setup(int levels, float sigma, float alpha, float beta, float noise)
{
    if (auto* remap = static_cast<Remap*>(pass(QStringLiteral("Remap"))))
        remap->setup(levels, sigma, alpha, beta, noise);
}

int GLLocalAdjustFilter::levelsFor(int width, int height)
{
    int e = 0;
    // frexp gives e with 2^(e-1) <= side < 2^e, so the coarsest level has a shorter side of 4 to
    // 7. A side of 1000 gives e = 10 and 8 levels, the last one 1000 >> 7 = 7; a side of 3 gives e
    // = 2 and no level.
    std::frexp(double(std::min(width, height)), &e);
    return std::max(e - 2, 0);
}

void GLLocalAdjustFilter::alloc(int width, int height)
{
    m_levels = levelsFor(width, height);
    for (auto* list : {&m_gaussian, &m_laplacian, &m_output, &m_scratch, &m_collapse, &m_remapped})
        list->assign(size_t(m_levels), TSFbo());
    for (int i = 0; i < m_levels; ++i) {
        // Half-float formats keep the negative values of Laplacian levels. The intensity pyramids
        // need one channel; the remapped images sit four to a texture, and scratch has four
        // channels because it serves both kinds.
        const QSize size(width >> i, height >> i);
        const size_t l = size_t(i);
        m_gaussian[l] = TSFbo(size, GL_R16F);
        m_laplacian[l] = TSFbo(size, GL_R16F);
        m_output[l] = TSFbo(size, GL_R16F);
        m_scratch[l] = TSFbo(size, GL_RGBA16F);
        m_collapse[l] = TSFbo(size, GL_R16F);
        m_remapped[l] = TSFbo(size, GL_RGBA16F);
    }
}

void GLLocalAdjustFilter::dealloc()
{
    // Assigning an empty image drops the old one. The lists keep their length and m_levels its
    // value.
    for (auto* list : {&m_gaussian, &m_laplacian, &m_output, &m_scratch, &m_collapse, &m_remapped})
        for (TSFbo& image : *list)
            image = TSFbo();
}

// Horizontal step at the finer size, vertical step into the half-size level.
void GLLocalAdjustFilter::gaussianStep(GLFilterPass* blur, TSFbo& from, TSFbo& through, TSFbo& into)
{
    // The offset is one texel along the blurred axis, in texture coordinates: 0.001 for a width of
    // 1000.
    const auto step = [&](TSFbo& src, TSFbo& dst, QVector2D offset) {
        dst.bind();
        blur->setVBO(from.size());
        bindInput(blur, "inputImageTexture", src, 0);
        blur->program.bind();
        blur->program.setUniformValue("offset", offset);
        blur->program.release();
        blur->render(dst.size());
        dst.release();
    };
    step(from, through, QVector2D(1.f / float(through.width()), 0.f));
    step(through, into, QVector2D(0.f, 1.f / float(through.height())));
}

// Weight -1 serves to make Laplacian levels and weight 1 to collapse them. The sources may differ
// in size: both are sampled in 0 to 1 coordinates with linear filtering, which enlarges the
// coarser one.
void GLLocalAdjustFilter::blend(GLFilterPass* blender, TSFbo& src1, TSFbo& src2, float weight, TSFbo& target)
{
    target.bind();
    blender->setVBO(target.size());
    bindInput(blender, "src1", src1, 1);
    bindInput(blender, "src2", src2, 0);
    blender->program.bind();
    blender->program.setUniformValue("weight", weight);
    blender->program.release();
    blender->render(target.size());
    target.release();
}

// Updates one output level with the share of the references in this group. The pass reads
// m_output, so it draws into scratch and the result is copied back; sampling a texture while
// rendering into it is undefined.
void GLLocalAdjustFilter::interpolate(GLFilterPass* interp, int group, int level)
{
    const size_t l = size_t(level);
    TSFbo& target = m_scratch[l];
    target.bind();
    interp->setVBO(target.size());
    bindInput(interp, "pyramidTexture1", m_remapped[l], 2);
    bindInput(interp, "imTexture", m_gaussian[l], 1);
    bindInput(interp, "mimLTexture", m_output[l], 0);
    // Gives 0 for a reference that exists and 1 for one past the last. With m_K = 8, group 2 holds
    // references 6 to 9, so the flags for 7, 8 and 9 are 0, 1 and 1.
    const auto keep = [&](int c) { return 3 * group + c <= m_K - 1 ? 0.f : 1.f; };
    interp->program.bind();
    interp->program.setUniformValue("coeff", float(m_K));
    interp->program.setUniformValue("m_K", GLint(m_K));
    interp->program.setUniformValue("k1", GLint(group));
    interp->program.setUniformValue("sel", QVector3D(keep(1), keep(2), keep(3)));
    interp->program.release();
    interp->render(target.size());
    target.release();
    copy(m_output[l], target);
}

void GLLocalAdjustFilter::proc(const TSFbo& src, TSFbo& dst)
{
    auto* remap = static_cast<Remap*>(pass(QStringLiteral("Remap")));
    if (!remap) {
        qDebug() << "Remap pass fetch failed";
        copy(dst, src);
        return;
    }
    if (levelsFor(src.width(), src.height()) < 1) {
        copy(dst, src);
        return;
    }
    alloc(src.width(), src.height());
    m_K = remap->levelCount();
    // Rounds (m_K - 1) / 3 up: a group of four references spans three intervals and shares its end
    // reference with the next group. With m_K = 8 the 7 intervals take 3 groups: 0-3, 3-6 and 6-9.
    const int groups = (m_K - 1 + 2) / 3;
    GLFilterPass* blur = pass(QStringLiteral("GaussianBlur"));
    GLFilterPass* blender = pass(QStringLiteral("Blender"));
    GLFilterPass* interp = pass(QStringLiteral("LaplacianInterp"));
    const int L = m_levels;

    // Gaussian and Laplacian pyramids of the input.
    copy(m_gaussian[0], src);
    for (int i = 1; i < L; ++i) {
        const size_t f = size_t(i - 1), c = size_t(i);
        if (blur)
            gaussianStep(blur, m_gaussian[f], m_scratch[f], m_gaussian[c]);
        else
            qDebug() << "GaussianBlur failed";
        if (blender)
            blend(blender, m_gaussian[c], m_gaussian[f], -1.f, m_laplacian[f]);
        else
            qDebug() << "Blender failed";
    }
    // The coarsest level has nothing below it to subtract, so it keeps the plain Gaussian image,
    // from which the collapse starts.
    copy(m_laplacian[size_t(L - 1)], m_gaussian[size_t(L - 1)]);
    // The output starts as the input's own pyramid and each group then modifies it. Without the
    // interpolation pass the collapse therefore works on the unmodified levels.
    for (int l = 0; l < L; ++l)
        copy(m_output[size_t(l)], m_laplacian[size_t(l)]);

    for (int g = 0; g < groups; ++g) {
        // Four remapped images, then their Laplacian pyramid.
        m_remapped[0].bind();
        remap->setVBO(src.size());
        remap->setLutTexture();
        bindInput(remap, "inputImage", m_gaussian[0], 1);
        remap->program.bind();
        remap->program.setUniformValue("k1", float(g));
        remap->program.setUniformValue("m_K", float(m_K));
        remap->program.release();
        remap->render(m_remapped[0].size());
        m_remapped[0].release();
        for (int i = 1; i < L; ++i) {
            const size_t f = size_t(i - 1), c = size_t(i);
            if (blur)
                gaussianStep(blur, m_remapped[f], m_scratch[f], m_remapped[c]);
            if (blender)
                blend(blender, m_remapped[c], m_remapped[f], -1.f, m_scratch[f]);
            else
                qDebug() << "Final Blender failed";
            // Level f may turn from Gaussian into Laplacian now because level c has already been
            // blurred from it. Overwriting it earlier would feed differences into the coarser
            // levels.
            copy(m_remapped[f], m_scratch[f]);
        }
        if (!interp) {
            qDebug() << "Fetch LaplacianInterp failed";
            continue;
        }
        for (int l = L - 1; l >= 0; --l)
            interpolate(interp, g, l);
    }

    // Collapse.
    copy(m_collapse[size_t(L - 1)], m_output[size_t(L - 1)]);
    // Goes from coarse to fine, since each level needs the finished sum of the one below it.
    for (int l = L - 2; l >= 0; --l) {
        if (blender)
            blend(blender, m_output[size_t(l)], m_collapse[size_t(l + 1)], 1.f, m_collapse[size_t(l)]);
        else
            qDebug() << "Final Blender failed";
    }
    copy(dst, m_collapse[0]);
    dealloc();
}

// Draws a named pass with its inputs into dst. A missing pass leaves dst undrawn, and a null
// failure text makes that silent. At least one input is required.
void GLLocalAdjustFilter::onePass(const char* name, const char* failure,
                                  std::initializer_list<std::pair<const char*, TSFbo*>> inputs, TSFbo& dst)
{
    GLFilterPass* p = pass(QLatin1String(name));
    dst.bind();
    if (!p) {
        if (failure)
            qDebug() << failure;
        dst.release();
        return;
    }
    p->setVBO(dst.size());
    // The last input sits on unit 0, the first on the highest unit.
    int unit = int(inputs.size()) - 1;
    for (const auto& input : inputs) {
        p->setResource(QLatin1String(input.first), QStringLiteral("2D"), int(input.second->texture()), unit,
                       GL_LINEAR, GL_CLAMP_TO_EDGE);
        --unit;
    }
    // The viewport takes the size of the first input, so dst has to match it to be filled exactly.
    p->render(inputs.begin()->second->size());
    dst.release();
}

void GLLocalAdjustFilter::convertRGBtoLAB(const TSFbo& src, TSFbo& dst)
{
    // onePass takes non-const pointers, hence the local object in place of the const source.
    TSFbo in = src;
    onePass("RGB2Lab", "RGB2Lab failed", {{"src1", &in}}, dst);
}

void GLLocalAdjustFilter::convertLABtoRGB(const TSFbo& src, TSFbo& dst)
{
    TSFbo in = src;
    onePass("Lab2RGB", "Lab2RGB failed", {{"src1", &in}}, dst);
}

void GLLocalAdjustFilter::selectFirstChannel(TSFbo& src, TSFbo& dst)
{
    onePass("SelectFirstChannel", nullptr, {{"src1", &src}}, dst);
}

void GLLocalAdjustFilter::mergeChannels(TSFbo& first, TSFbo& second, TSFbo& dst)
{
    onePass("MergeChannels", nullptr, {{"src1", &first}, {"src2", &second}}, dst);
}
