/*
 * Denoises from coarse to fine. The source is halved and its luminance detail set aside, the half
 * image gets a luminance and a colour pass, then the detail is put back on top and a last
 * luminance pass runs at full size. procYorUV() is the pass they share: prepareSearch() binds what
 * stays fixed, compareShifts() runs for each pair of shift groups, and an output program turns the
 * sums into the result. The passes share texture units, so a texture put on units 1 to 5 during a
 * search would replace an input that later rounds still read.
 */
#include "GLNonLocalMean.h"

#include "GLMultiTarget.h"
#include "GLPyramidBase.h"
#include "GlColorSpace.h"
#include "NlmSearch.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <cmath>

namespace {

const QString kDefaultVert = ":/imagecore/glshaders/default.vert";
const QString kScaledVert = ":/imagecore/glshaders/uvscale.vert";

QString shader(const char* name)
{
    return QString(":/implibs/denoise/") + name;
}

// Image sizes of one search: the block image holds one block mean per f
// pixels of the input.
QSize blockImageSize(const QSize& size, int f)
{
    // Rounds to the nearest size and adds one. A side of 2 pixels with f = 3 gives floor(0.67 +
    // 0.5) + 1 = 2, so a side that can be searched has at least two block pixels and procYorUV()
    // can divide by the block size minus one.
    return QSize(int(std::floor(size.width() / float(f) + 0.5f)) + 1,
                 int(std::floor(size.height() / float(f) + 0.5f)) + 1);
}

void clearTo(TSFbo& image, float value)
{
    QOpenGLFunctions_3_3_Core* gl = GLProg::funcs();
    image.bind();
    gl->glClearColor(value, value, value, value);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    image.release();
}

void bindInput(GLProg& program, const char* sampler, const TSFbo& image, int unit)
{
    // Mirrored repeat lets a shifted lookup past the border read reflected pixels, and linear
    // filtering interpolates where the input and the block image do not line up.
    program.setTexture2D(sampler, image.texture(), unit, GL_MIRRORED_REPEAT, GL_LINEAR);
}

} // namespace

// The images of one procYorUV() call and the scale factors between the
// input and the block image.
struct GLNonLocalMean::Images
{
    TSFbo sums;     // accumulated weighted values and weights (two alternate)
    TSFbo nextSums;
    TSFbo maximum;  // running maximum of the block distances (two alternate)
    TSFbo nextMaximum;
    std::unique_ptr<GLMultiTarget> distances; // two shift groups
    std::unique_ptr<GLMultiTarget> blocks;    // their block means
    // Points into m_blockMean and owns nothing; stays null when there is no search.
    GLProg* blockMean = nullptr;
    QVector2D toBlock;   // input coordinate -> block image coordinate
    QVector2D fromBlock; // block image coordinate -> input coordinate
    QVector2D inputPixel;
    float sigma2Inverse = 0.f;
};

// The block programs stand in BLOCKSIZE order because procYorUV() uses the enum value as index.
// Programs built with kScaledVert need vUVScale set before they draw; those with kDefaultVert are
// not given one.
GLNonLocalMean::GLNonLocalMean()
    : m_shiftDistance(shader("shiftdistance.frag"), kDefaultVert)
    , m_blockMean{GLProg(shader("blockmean6x6.frag"), kScaledVert), GLProg(shader("blockmean8x8.frag"), kScaledVert),
                   GLProg(shader("blockmean10x10.frag"), kScaledVert)}
    , m_accumulateY(shader("accumulateyw.frag"), kScaledVert)
    , m_outputY(shader("computeyout.frag"), kScaledVert)
    , m_accumulateUV(shader("accumulateuvw.frag"), kScaledVert)
    , m_outputUV(shader("computeuvout.frag"), kScaledVert)
    , m_yuvToRGB(shader("yuv2rgb.frag"), kScaledVert)
    , m_maximum(shader("maxweight.frag"), kDefaultVert)
    , m_restoreDetail(shader("restoredetail.frag"), kDefaultVert)
{
    m_gl = GLProg::funcs();
    m_gl->initializeOpenGLFunctions();
    m_pyramid = std::make_unique<GLPyramidBase>();
}

// Defaulted here, where GLPyramidBase is a complete type; the header only declares it, which is
// not enough for unique_ptr to delete it.
GLNonLocalMean::~GLNonLocalMean() = default;

TSFbo GLNonLocalMean::denoise(const TSFbo& source, float s1, float s2, float s3, float s4)
{
    if (source.isEmpty())
        return TSFbo();
    if (source.width() < 2 || source.height() < 2)
        return source.clone();

    TSFbo half(GLPyramidBase::reducedSize(source.size()), GL_RGB16F);
    m_pyramid->reduce(source, half);
    TSFbo detail(source.size(), GL_R16F);
    // The detail is taken against the half image before denoising, so this must come before
    // yuvToRGB() overwrites half.
    m_pyramid->laplacianYOnly(source, half, detail);

    // s2 picks the block size for the colour pass too. The fine pass has lower limits: s2 = 0.07
    // gives 8x8 blocks here but 10x10 blocks there.
    const auto coarseBlocks = BLOCKSIZE(nlm::choice(s2, 0.05f, 0.08f));
    const TSFbo halfY = procYorUV(half, s2, coarseBlocks, nlm::searchRadius(s2, 6.f), 1.f, 0.f, true);
    const TSFbo halfUV = procYorUV(half, s3, coarseBlocks, nlm::searchRadius(s3, 10.f), 0.5f, 0.f, false);
    // Writes over half, which both passes above read as their input, so it can only come after
    // them.
    yuvToRGB(halfY, halfUV, half);

    TSFbo full(source.size(), GL_RGB16F);
    m_pyramid->reconstructYOnly(detail, half, full);
    const auto fineBlocks = BLOCKSIZE(nlm::choice(s2, 0.04f, 0.06f));
    const TSFbo fineY = procYorUV(full, s1, fineBlocks, nlm::searchRadius(s1, 8.f), 1.f, s4, true);
    // The luminance now lives in fineY, so full is free to be the target of the final colour
    // image.
    m_pyramid->expandYGuided(fineY, half, full);
    return full;
}

void GLNonLocalMean::denoiseYRGB2(const TSFbo& source, float s1, float s2, float s3, float s4, float deblur,
                                  TSFbo& fullY, TSFbo& halfRGB)
{
    if (source.isEmpty()) {
        fullY = TSFbo();
        halfRGB = TSFbo();
        return;
    }
    if (source.width() < 2 || source.height() < 2) {
        // Too small to halve: halfRGB keeps the source's own size here.
        halfRGB = source.clone();
        fullY = TSFbo(source.size(), GL_R16F);
        GlColorSpace::RGB2Y(source, fullY);
        return;
    }

    halfRGB = TSFbo(GLPyramidBase::reducedSize(source.size()), GL_RGB16F);
    TSFbo detail(source.size(), GL_R16F);
    m_pyramid->reduce(source, halfRGB);
    m_pyramid->laplacianYOnly(source, halfRGB, detail);

    TSFbo halfY;
    // The coarse search is skipped only when both strengths are negligible; if just one is, both
    // passes still run, because yuvToRGB() needs Y and UV together.
    if (s2 < 0.001f && s3 < 0.001f) {
        halfY = TSFbo(halfRGB.size(), GL_R16F);
        GlColorSpace::RGB2Y(halfRGB, halfY);
    } else {
        const auto coarseBlocks = BLOCKSIZE(nlm::choice(s2, 0.05f, 0.08f));
        halfY = procYorUV(halfRGB, s2, coarseBlocks, nlm::searchRadius(s2, 6.f), 0.5f, 0.f, true);
        const TSFbo halfUV = procYorUV(halfRGB, s3, coarseBlocks, nlm::searchRadius(s3, 10.f), 0.5f, 0.f, false);
        yuvToRGB(halfY, halfUV, halfRGB);
    }

    // Without a fine pass the luminance is rebuilt directly from detail and halfY. deblur is not
    // used on this path, as no fine pass has taken detail away.
    if (s1 < 0.001f) {
        fullY = TSFbo(source.size(), GL_R16F);
        m_pyramid->reconstruct(detail, halfY, fullY);
    } else {
        // A packed 32-bit format is enough for an image that is only read for its luminance. It
        // has no sign bits, so negative values become 0.
        TSFbo full(source.size(), GL_R11F_G11F_B10F);
        m_pyramid->reconstructYOnly(detail, halfRGB, full);
        const auto fineBlocks = BLOCKSIZE(nlm::choice(s2, 0.04f, 0.06f));
        fullY = procYorUV(full, s1, fineBlocks, nlm::searchRadius(s1, 5.f), 1.f, s4, true);
        if (deblur > 0.f)
            restoreDetail(detail, deblur, fullY);
    }
}

void GLNonLocalMean::restoreDetail(const TSFbo& sourceDetail, float amount, TSFbo& fullY)
{
    TSFbo half;
    TSFbo denoisedDetail;
    m_pyramid->reduce(fullY, half);
    m_pyramid->laplacian(fullY, half, denoisedDetail);
    // fullY is sampled by this draw, and GL leaves reading and writing one texture in the same
    // draw undefined, so the result goes to a new image first.
    TSFbo restored(fullY.size(), GL_R16F);
    bindInput(m_restoreDetail, "fullY", fullY, 0);
    bindInput(m_restoreDetail, "sourceDetail", sourceDetail, 1);
    bindInput(m_restoreDetail, "denoisedDetail", denoisedDetail, 2);
    m_restoreDetail.program()->setUniformValue("amount", amount);
    m_restoreDetail.drawFullFbo(restored);
    fullY = restored;
}

TSFbo GLNonLocalMean::procYorUV(const TSFbo& rgb, float strength, BLOCKSIZE blockSize, int radius,
                                float centreFactor, float mixOriginal, bool luminance)
{
    const QSize size = rgb.size();
    // The largest blocks use a coarser block image, one mean per 3 pixels instead of 2.
    const int f = blockSize == BLOCK10x10 ? 3 : 2;
    const QSize blockSize2 = blockImageSize(size, f);

    // Each draw has to replace its target. The running sums are carried from image to image by the
    // programs, so blending would mix in stale contents.
    m_gl->glDisable(GL_BLEND);
    Images images;
    // Luminance needs one weighted value and its weight; U and V with a weight need more than two
    // channels.
    const GLenum sumsFormat = luminance ? GL_RG32F : GL_RGBA32F;
    images.sums = TSFbo(size, sumsFormat);
    images.maximum = TSFbo(blockSize2, GL_R16F);
    // Never zero: the output divides by the accumulated weights.
    clearTo(images.sums, 1e-10f);
    clearTo(images.maximum, 1e-10f);

    // An input of one pixel per row or column has no shift to compare; only
    // the output pass runs, which then gives back the plain Y or UV.
    const bool searchable = size.width() >= 2 && size.height() >= 2;
    const float wm1 = float(size.width() - 1);
    const float hm1 = float(size.height() - 1);
    const float bwm1 = float(blockSize2.width() - 1);
    const float bhm1 = float(blockSize2.height() - 1);
    // The added block pixel makes the two grids differ slightly. Width 100 with f = 2 gives 51
    // block pixels, so toBlock is 50 / 49.5 = 1.0101 and fromBlock is its inverse, 99 / 100 =
    // 0.99.
    images.toBlock = searchable ? QVector2D(bwm1 / (wm1 / f), bhm1 / (hm1 / f)) : QVector2D(1.f, 1.f);
    images.fromBlock = searchable ? QVector2D(wm1 / (bwm1 * f), hm1 / (bhm1 * f)) : QVector2D(1.f, 1.f);
    images.inputPixel = searchable ? images.toBlock * QVector2D(1.f / wm1, 1.f / hm1) : QVector2D();
    // The small term keeps the quotient finite at strength 0, where it is 5,000,000; strength 0.04
    // gives about 312.
    images.sigma2Inverse = 0.5f / (strength * strength + 1e-7f);

    if (searchable) {
        // Each of the four channels holds one shift of a group, so the two images cover eight
        // shifts per round.
        images.distances = std::make_unique<GLMultiTarget>(
            std::vector<TSFbo>{TSFbo(size, GL_RGBA16F), TSFbo(size, GL_RGBA16F)});
        images.blocks = std::make_unique<GLMultiTarget>(
            std::vector<TSFbo>{TSFbo(blockSize2, GL_RGBA16F), TSFbo(blockSize2, GL_RGBA16F)});
        images.nextMaximum = TSFbo(blockSize2, GL_R16F);
        images.nextSums = TSFbo(size, sumsFormat);
        images.blockMean = &m_blockMean[blockSize];
        prepareSearch(rgb, images);
        const int reach = nlm::verticalReach(radius);
        // Radius 6 gives 13 rows with one pair of groups each, so 13 rounds compare 104 shifts.
        for (int dy = -reach; dy <= reach; ++dy) {
            const std::vector<int> shifts = nlm::firstShifts(dy, radius);
            for (size_t i = 0; i + 1 < shifts.size(); i += 2)
                compareShifts(images, size, shifts[i], shifts[i + 1], dy, luminance);
            GLProg::yield();
        }
        // The output pass reads only sums and maximum, so the other images are released before the
        // result is allocated.
        images.distances.reset();
        images.blocks.reset();
        images.nextSums = TSFbo();
        images.nextMaximum = TSFbo();
    }

    GLProg& output = luminance ? m_outputY : m_outputUV;
    TSFbo result(size, luminance ? GL_R16F : GL_RG16F);
    // The search leaves out the zero shift, so a pixel's own value is not yet in the sums and can
    // only enter here, through inRGB and centerW.
    bindInput(output, "inRGB", rgb, 3);
    bindInput(output, "accYorUVW", images.sums, 0);
    bindInput(output, "maxW", images.maximum, 1);
    output.program()->setUniformValue("vUVScale", images.fromBlock);
    output.program()->setUniformValue("centerW", centreFactor);
    output.program()->setUniformValue("mixOriginal", mixOriginal);
    output.drawFullFbo(result);
    // Blending stays off; the callers draw with these after it.
    m_gl->glBlendEquation(GL_FUNC_ADD);
    m_gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return result;
}

// Binds what stays for the whole search: the input on unit 3, the block
// means on units 1 and 2, the distances on units 4 and 5 (unit 0 takes the
// current sums or maximum), and the uniforms of the block and accumulate
// programs.
void GLNonLocalMean::prepareSearch(const TSFbo& rgb, const Images& images)
{
    GLProg& blockMean = *images.blockMean;
    bindInput(blockMean, "firstDistances", images.distances->image(0), 4);
    bindInput(blockMean, "secondDistances", images.distances->image(1), 5);
    blockMean.program()->setUniformValue("vUVScale", images.toBlock);
    blockMean.program()->setUniformValue("inputPixelDxDy", images.inputPixel);

    // Both programs are set up, although one search runs only the one that fits its luminance
    // flag.
    for (GLProg* accumulate : {&m_accumulateY, &m_accumulateUV}) {
        bindInput(*accumulate, "firstBlock", images.blocks->image(0), 1);
        bindInput(*accumulate, "secondBlock", images.blocks->image(1), 2);
        // Only the unit number is fixed here; compareShifts() puts the current sums texture on it
        // each round.
        accumulate->program()->setUniformValue("sums", 0);
        bindInput(*accumulate, "inRGB", rgb, 3);
        accumulate->program()->setUniformValue("vUVScale", images.fromBlock);
        accumulate->program()->setUniformValue("sigma2Inverse", images.sigma2Inverse);
    }
    bindInput(m_shiftDistance, "inRGB", rgb, 3);
    // compareShifts() binds the sums with a bare glBindTexture(), which acts on the active unit,
    // so that has to be unit 0.
    m_gl->glActiveTexture(GL_TEXTURE0);
}

void GLNonLocalMean::compareShifts(Images& images, const QSize& size, int firstX, int secondX, int dy,
                                   bool luminance)
{
    const float wm1 = float(size.width() - 1);
    const float hm1 = float(size.height() - 1);
    // Pixel distances become texture coordinates: the step of one pixel, the first shift of both
    // groups and the row. For 101 x 51 pixels, shifts -4 and 0 on row 3 give (0.01, -0.04, 0,
    // 0.06). Both sides must be at least 2 pixels, or this divides by zero.
    const QVector4D shifts(1.f / wm1, firstX / wm1, secondX / wm1, dy / hm1);

    // setUniformValue() writes to the current program, and no bindInput() comes before it here, so
    // the program is bound explicitly.
    m_shiftDistance.program()->bind();
    m_shiftDistance.program()->setUniformValue("shifts", shifts);
    images.distances->draw(m_shiftDistance);

    // Averages the distances just drawn, which it reads from units 4 and 5, so the order of these
    // two draws matters.
    images.blocks->draw(*images.blockMean);

    // One maximum draw per group: each samples the running maximum again.
    for (int group = 0; group < 2; ++group) {
        bindInput(m_maximum, "maxInW", images.maximum, 0);
        // The value is a texture unit: 1 and 2 hold the block means of the first and second group.
        m_maximum.program()->setUniformValue("newW", 1 + group);
        m_maximum.drawFullFbo(images.nextMaximum);
        std::swap(images.maximum, images.nextMaximum);
    }

    GLProg& accumulate = luminance ? m_accumulateY : m_accumulateUV;
    m_gl->glBindTexture(GL_TEXTURE_2D, images.sums.texture());
    accumulate.program()->bind();
    accumulate.program()->setUniformValue("shifts", shifts);
    accumulate.drawFullFbo(images.nextSums);
    // The new total becomes the input of the next round; one image cannot be both read and drawn
    // to.
    std::swap(images.sums, images.nextSums);
}

void GLNonLocalMean::yuvToRGB(const TSFbo& y, const TSFbo& uv, TSFbo& target)
{
    bindInput(m_yuvToRGB, "inY", y, 0);
    bindInput(m_yuvToRGB, "inUV2", uv, 1);
    // y and uv have the target's size, so the coordinates stay unscaled.
    m_yuvToRGB.program()->setUniformValue("vUVScale", QVector2D(1.f, 1.f));
    m_yuvToRGB.drawFullFbo(target);
}
