/*
 * Turns a line image into a sorted list of strokes per density level and draws the list as blended
 * quads. Data moves in three steps: placeLevel fills a slot on the CPU, useLevel copies that slot
 * into the stroke info texture and sets strokeCount, and render issues the instanced draws. The
 * slots are cached, so switching between placed levels costs an upload at most and no sampling.
 * setVBO and render do nothing until a placed level is in use, so useLevel has to come before
 * both.
 */
#include "PainterPass.h"

#include "AIS.h"
#include "Imagecore.h"
#include "ScopedBlend.h"
#include "TEffectWorker.h"
#include "TGLDriverLock.h"
#include "TSFbo.h"
#include "VelarteQuadPass.h"

#include <QColor>
#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace {

// With 512 strokes per batch this means a wait after every batch, with 64 a wait after every
// eighth; render raises a quotient of 0 to 1.
const int kStrokesPerFinish = 512;

} // namespace

PainterPass::PainterPass() = default;

// Deleting the texture needs a current GL context; a pass that never created the texture makes no
// GL call here.
PainterPass::~PainterPass()
{
    if (gl && strokeInfoTexture != 0)
        gl->glDeleteTextures(1, &strokeInfoTexture);
}

bool PainterPass::initialize()
{
    if (!RenderPass::initialize())
        return false;
    const bool built = loadShader(VelarteQuadPass::shaderPath("painter", ".vert"),
                                  VelarteQuadPass::shaderPath("painter", ".frag"));
    // The log is printed whether or not the build succeeded, so this line alone is no sign of
    // failure.
    qWarning().noquote() << "PainterPass::initialize() - link log:" << program.log();
    return built;
}

// The records, strokeCount and the quad stay as they are; clearing the flags is enough, because
// levelInUse then answers false until a level is placed and used again.
bool PainterPass::resetBrushInfo()
{
    std::fill(std::begin(levelReady), std::end(levelReady), false);
    uploadedLevel = -1;
    return true;
}

int PainterPass::strokeTarget(int densityLevel)
{
    switch (densityLevel) {
    case 0:
        return 1536;
    case 2:
        return 170;
    default:
        return 512;
    }
}

// Levels 3 and -1 both give slot 1. strokeTarget gives them the 512 of level 1 too, so sharing the
// slot never mixes different targets.
int PainterPass::slotOf(int densityLevel)
{
    return densityLevel >= 0 && densityLevel <= 2 ? densityLevel : 1;
}

bool PainterPass::preprocess(const cv::Mat& image, int densityLevel, float /*scale*/)
{
    placeLevel(image, densityLevel);
    useLevel(densityLevel);
    return true;
}

// A slot that is ready returns at once and the new image is not looked at. After a change of image
// or coverage, resetBrushInfo has to run first, or the old strokes stay.
void PainterPass::placeLevel(const cv::Mat& image, int densityLevel, const cv::Mat& coverage)
{
    const int slot = slotOf(densityLevel);
    if (levelReady[slot])
        return;
    // An image that could not be read back places no stroke.
    cv::Mat grey;
    // cvtColor throws on an empty image, so grey then stays 0 x 0 and the code below works with
    // that size.
    if (!image.empty())
        cv::cvtColor(image, grey, cv::COLOR_RGBA2GRAY);
    // The sampler leaves its result in the static GenStroke::points, which the next call reuses;
    // this is why placements may not overlap and why the disks are copied out before filtering.
    Sampling::GenStroke::drawStroke(grey, strokeTarget(densityLevel), cv::Size(grey.cols, grey.rows));
    std::vector<Sampling::Disk> disks = Sampling::GenStroke::points;
    // A coverage of another size or type is ignored and filters nothing.
    if (coverage.size() == grey.size() && coverage.type() == CV_8UC1) {
        // The clamp keeps a centre on the far border inside the mask: in a mask 100 wide, x =
        // 100.0 reads column 99. A value of 127 drops the stroke, 128 keeps it.
        const auto outside = [&](const Sampling::Disk& disk) {
            const int x = std::clamp(int(disk.center.x), 0, coverage.cols - 1);
            const int y = std::clamp(int(disk.center.y), 0, coverage.rows - 1);
            return coverage.at<uchar>(y, x) < kStartCoverage;
        };
        disks.erase(std::remove_if(disks.begin(), disks.end(), outside), disks.end());
    }

    // The cap applies before the sort, so what it cuts off is the end of the sampler's order, not
    // the smallest strokes.
    const int count = int(std::min<size_t>(disks.size(), size_t(maxStrokes)));
    QVector<QVector4D>& records = levelStrokes[slot];
    records.resize(count);
    // Despite its name this is the square root of the area, a length. For 400 rows and 900 columns
    // it is 600, and a radius of 6 is recorded as 6 / 600 x 256 = 2.56.
    const double area = std::sqrt(double(grey.rows) * double(grey.cols));
    // A one-pixel-wide image has its centres at 0, not at 0 / 0.
    const float lastColumn = float(std::max(1, grey.cols - 1));
    const float lastRow = float(std::max(1, grey.rows - 1));
    for (int i = 0; i < count; ++i) {
        const Sampling::Disk& disk = disks[size_t(i)];
        records[i] = QVector4D(disk.center.x / lastColumn, disk.center.y / lastRow,
                               float(double(disk.radius) / area * 256.0), disk.radius);
    }
    // Blending puts later strokes over earlier ones, so large strokes first leaves the small ones
    // visible on top. Strokes of equal size come in no defined order.
    std::sort(records.begin(), records.end(), [](const QVector4D& a, const QVector4D& b) { return a.z() > b.z(); });
    levelStrokeCount[slot] = count;
    // Set last, once records and count are complete, and also for a count of 0, so an image
    // without strokes is not sampled again.
    levelReady[slot] = true;
}

// The level must have been placed before. The slot is marked as uploaded with whatever it holds,
// and a second call for the same slot only refreshes strokeCount.
void PainterPass::useLevel(int densityLevel)
{
    const int slot = slotOf(densityLevel);
    strokeCount = levelStrokeCount[slot];
    if (uploadedLevel != slot) {
        uploadedLevel = slot;
        createStrokeTextureLUT(levelStrokes[slot]);
    }
}

// The staging buffer is kept between uploads and only the first count texels are rewritten; later
// texels still hold records of an earlier level. It is strokeCount, not the texture, that limits
// what render draws.
void PainterPass::createStrokeTextureLUT(const QVector<QVector4D>& records)
{
    if (strokeInfoTexture == 0)
        gl->glGenTextures(1, &strokeInfoTexture);
    if (!lutStaging) {
        lutStaging.reset(new float[size_t(maxStrokes) * 4]);
        std::fill_n(lutStaging.get(), size_t(maxStrokes) * 4, 0.f);
    }
    const int count = std::min(records.size(), maxStrokes);
    for (int n = 0; n < count; ++n) {
        float* texel = lutStaging.get() + size_t(n) * 4;
        texel[0] = records[n].x();
        texel[1] = records[n].y();
        texel[2] = records[n].z();
        texel[3] = records[n].w();
    }
    gl->glActiveTexture(GL_TEXTURE15);
    gl->glBindTexture(GL_TEXTURE_2D, strokeInfoTexture);
    // Nearest filtering keeps neighbouring records from being mixed, and it makes the texture
    // complete without mipmaps.
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The half-float format rounds the records: positions between 0.5 and 1 are kept in steps of
    // 1/2048.
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, infoSide, infoSide, 0, GL_RGBA, GL_FLOAT, lutStaging.get());
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    gl->glFinish();
}

bool PainterPass::levelInUse() const
{
    return uploadedLevel >= 0 && levelReady[uploadedLevel];
}

// The quad covers -1..1 and does not depend on the size, so it is built once. Without a level in
// use the call succeeds but builds nothing, leaving the work to a later call.
bool PainterPass::setVBO(const QSize&)
{
    if (vboReady || !levelInUse())
        return true;
    if (vao == 0)
        gl->glGenVertexArrays(1, &vao);
    gl->glBindVertexArray(vao);
    if (vbo[0] != 0)
        gl->glDeleteBuffers(1, &vbo[0]);
    vertexCount = 4;
    // The corner order suits a triangle strip: bottom left, bottom right, top left, top right give
    // two triangles that fill the square.
    static const GLfloat corners[8] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
    gl->glGenBuffers(1, &vbo[0]);
    gl->glBindBuffer(GL_ARRAY_BUFFER, vbo[0]);
    gl->glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_DYNAMIC_DRAW);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindVertexArray(0);
    vboReady = true;
    return true;
}

bool PainterPass::render(const QSize& size, TSFbo& canvas)
{
    if (!levelInUse())
        return true;

    canvas.bind();
    gl->glViewport(0, 0, size.width(), size.height());
    // A missing bg.type reads as 0 and clears to the colour; any other type paints over what the
    // canvas already holds.
    if (paramMap.value(QStringLiteral("bg.type")).toInt() == 0) {
        const QColor background = paramMap.value(QStringLiteral("bg.canvas.texture.color")).value<QColor>();
        const GLfloat rgba[4] = {GLfloat(background.redF()), GLfloat(background.greenF()), GLfloat(background.blueF()),
                                 GLfloat(background.alphaF())};
        const GLfloat depth = 1.f;
        gl->glClearBufferfv(GL_COLOR, 0, rgba);
        gl->glClearBufferfv(GL_DEPTH, 0, &depth);
    }

    program.bind();
    gl->glBindVertexArray(vao);
    // glVertexAttribPointer takes its data from the buffer bound at that moment, so the binding
    // must come first.
    gl->glBindBuffer(GL_ARRAY_BUFFER, vbo[0]);
    gl->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl->glEnableVertexAttribArray(0);

    const ScopedBlend over(gl, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const int perBatch = std::max(1, brushnumPerBatch);
    // Counted in batches and rounded down: 30720 strokes in batches of 512 make 60 batches and a
    // preview every 10. Fewer than six batches give 0, which previews after each one.
    const int previewEvery = strokeCount / perBatch / 6;
    // Small batches of large images wait for the GPU once per this many
    // strokes, not after each batch: each wait idles the renderer's threads.
    const int finishEvery = std::max(1, kStrokesPerFinish / perBatch);
    int remaining = strokeCount;
    int counter = 0;
    int unfinished = 0;
    for (int batch = 0; remaining > 0 && !Imagecore::isShutDown(); ++batch) {
        // The instance number restarts at 0 with each draw call, so the shader needs the batch
        // number and the batch size to tell the strokes of different batches apart.
        program.setUniformValue("batch", batch);
        program.setUniformValue("brushnum_per_batch", perBatch);
        // The last batch may be short: 1000 strokes in batches of 512 draw 512, then 488, and
        // remaining ends at -24, which stops the loop.
        gl->glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, std::min(perBatch, remaining));
        remaining -= perBatch;
        bool previewed = false;
        if (++counter >= previewEvery) {
            counter = 0;
            if (previewTarget) {
                // The next batch goes on with the program, vertex array and canvas bound above, so
                // drawPreview has to leave these bindings as it found them.
                previewTarget->drawPreview(canvas);
                previewed = true;
            }
        }
        if (++unfinished >= finishEvery || previewed) {
            unfinished = 0;
            gl->glFinish();
        }
        TGLDriverLock::giveWay();
    }

    TGLDriverLock::giveWay();
    gl->glFlush();
    program.release();
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    // The enabled attribute is state of the vertex array, so it is switched off while that array
    // is still bound.
    gl->glDisableVertexAttribArray(0);
    gl->glBindVertexArray(0);
    canvas.release();
    return true;
}

// The strokes come from the texture and are drawn by render, so the given points are ignored.
bool PainterPass::draw(const QVector<QVector2D>&)
{
    return true;
}
