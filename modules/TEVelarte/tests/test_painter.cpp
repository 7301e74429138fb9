// The stroke painter pass on a GL context: stroke placement per density
// level, strokes drawn along the flow map, the brush atlas's y orientation,
// a set without brushes, and the blend state around a painting.
#include "ESTexture.h"
#include "GLTestContext.h"
#include "PainterPass.h"
#include "TSFbo.h"
#include "VelartePassFactory.h"

#include <QImage>
#include <QOpenGLFunctions_3_3_Core>
#include <QVector2D>
#include <gtest/gtest.h>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

constexpr int kSide = 256;

// A 64 x 64 atlas: the top half (rows 0..31) an opaque flat brush, the
// bottom half empty. Frames with y 0 or y 0.5 tell which edge the
// description's y counts from.
ESTexture halfAtlas(int red = 128, int green = 128)
{
    QImage image(64, 64, QImage::Format_RGBA8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgba(red, green, 255, y < 32 ? 255 : 0));
    return ESTexture(image, false, QOpenGLTexture::ClampToEdge, true);
}

class PainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.isValid());
        m_pass.reset(static_cast<PainterPass*>(VelartePassFactory().create("Painter")));
        ASSERT_TRUE(m_pass);
        m_atlas = halfAtlas();
    }

    // Places the strokes of a nearly white line image (few, separate strokes).
    void placeSparse(int level)
    {
        const cv::Mat lines(kSide, kSide, CV_8UC4, cv::Scalar(250, 250, 250, 255));
        m_pass->preprocess(lines, level);
    }

    static TSFbo flowOf(const QVector2D& tangent)
    {
        const cv::Mat flow(64, 64, CV_32FC4, cv::Scalar(tangent.x(), tangent.y(), 0.f, 0.f));
        return TSFbo(flow, GL_RGBA16F);
    }

    // Paints grey strokes of one brush frame on white; returns the canvas (RGBA 0..1).
    cv::Mat paint(const TSFbo& flow, const QVector4D& frame, int brushes = 1, GLenum format = GL_RGBA8)
    {
        const TSFbo image(cv::Mat(kSide, kSide, CV_32FC4, cv::Scalar(0.2f, 0.3f, 0.4f, 1.f)), GL_RGBA32F);
        TSFbo canvas(QSize(kSide, kSide), format);
        PainterPass& p = *m_pass;
        p.program.bind();
        p.program.setUniformValue("imageScale", QVector2D(1.f, 1.f));
        p.program.setUniformValue("brushScale", QVector2D(0.f, 0.f));
        p.program.setUniformValue("strokeSize", 0.02f);
        p.program.setUniformValue("strokeAbstract", 1.f);
        p.program.setUniformValue("strokeTransparent", 0.f);
        p.program.setUniformValue("revealSize", 4.f);
        p.program.setUniformValue("revealSpread", 0.5f);
        p.program.setUniformValue("revealCenter", QVector2D(0.f, 0.f));
        p.program.setUniformValue("brushsetNum", brushes);
        const QVector4D frames[1] = {frame};
        const GLint upright[1] = {1};
        p.program.setUniformValueArray("texPos", frames, 1);
        p.program.setUniformValueArray("texRotated", upright, 1);
        p.program.release();
        p.paramMap.insert("bg.type", 0);
        p.paramMap.insert("bg.canvas.texture.color", QColor(Qt::white));
        p.setResource("tex_dir", "2D", int(flow.texture()), 1, GL_LINEAR, GL_MIRRORED_REPEAT);
        p.setResource("tex_image", "2D", int(image.texture()), 2, GL_LINEAR, GL_MIRRORED_REPEAT);
        p.setResource("tex_normal", "2D", int(m_atlas.textureId()), 3, GL_LINEAR, GL_MIRRORED_REPEAT);
        p.setResource("tex_stroke_info", "2D", int(p.strokeInfoTexture), 15, GL_NEAREST, GL_MIRRORED_REPEAT);
        p.setVBO(canvas.size());
        p.render(canvas.size(), canvas);
        return canvas.dataToMat(CV_32FC4);
    }

    // Painted pixels (darker than the white canvas).
    static cv::Mat paintedMask(const cv::Mat& canvas)
    {
        std::vector<cv::Mat> channels;
        cv::split(canvas, channels);
        return channels[0] < 0.9f;
    }

    // How often a painted pixel has a painted neighbour d pixels away along (dx, dy).
    static double continuation(const cv::Mat& mask, int dx, int dy)
    {
        int painted = 0, continued = 0;
        for (int y = 8; y < mask.rows - 8; ++y)
            for (int x = 8; x < mask.cols - 8; ++x)
                if (mask.at<uchar>(y, x)) {
                    ++painted;
                    continued += mask.at<uchar>(y + dy, x + dx) ? 1 : 0;
                }
        return painted ? double(continued) / painted : 0.0;
    }

    zvtest::GLTestContext m_gl;
    std::unique_ptr<PainterPass> m_pass;
    ESTexture m_atlas;
};

} // namespace

TEST_F(PainterTest, HigherDensityPlacesMoreAndSmallerStrokes)
{
    cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
    cv::Mat lines;
    cv::cvtColor(bgr, lines, cv::COLOR_BGR2RGBA);

    const auto meanSize = [&](int level) {
        double sum = 0;
        for (const QVector4D& r : m_pass->levelStrokes[level])
            sum += r.z();
        return sum / std::max(1, m_pass->levelStrokes[level].size());
    };
    m_pass->preprocess(lines, 0);
    const int coarse = m_pass->strokeCount;
    m_pass->preprocess(lines, 2);
    const int fine = m_pass->strokeCount;
    EXPECT_GT(fine, coarse);
    EXPECT_LT(meanSize(2), meanSize(0));
    EXPECT_EQ(m_pass->uploadedLevel, 2);

    // Largest first, positions relative to the image.
    const QVector<QVector4D>& records = m_pass->levelStrokes[2];
    for (int i = 1; i < records.size(); ++i)
        ASSERT_GE(records[i - 1].z(), records[i].z());
    for (const QVector4D& r : records) {
        ASSERT_GE(r.x(), 0.f);
        ASSERT_LE(r.x(), 1.005f);
        ASSERT_GE(r.y(), 0.f);
        ASSERT_LE(r.y(), 1.005f); // centres may lie within the last row
    }

    // Back to a placed level: switched and uploaded, not sampled anew.
    const QVector<QVector4D> levelZero = m_pass->levelStrokes[0];
    m_pass->preprocess(cv::Mat(lines.size(), CV_8UC4, cv::Scalar::all(255)), 0);
    EXPECT_EQ(m_pass->levelStrokes[0], levelZero);
    EXPECT_EQ(m_pass->strokeCount, coarse);
    EXPECT_EQ(m_pass->uploadedLevel, 0);

    // After a reset the same call samples the (now white, empty) image.
    m_pass->resetBrushInfo();
    m_pass->preprocess(cv::Mat(lines.size(), CV_8UC4, cv::Scalar::all(255)), 0);
    EXPECT_EQ(m_pass->strokeCount, 0);
}

// A cut-out's alpha as coverage: no stroke starts in its transparent part,
// and the opaque part is painted as densely as without it.
TEST_F(PainterTest, StrokesStartOnlyInsideTheCutOut)
{
    cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
    cv::Mat lines;
    cv::cvtColor(bgr, lines, cv::COLOR_BGR2RGBA);
    cv::Mat coverage(lines.size(), CV_8UC1, cv::Scalar(255));
    coverage.colRange(0, lines.cols / 2).setTo(127); // below half: transparent

    m_pass->placeLevel(lines, 1);
    const QVector<QVector4D> whole = m_pass->levelStrokes[1];
    m_pass->resetBrushInfo();
    m_pass->placeLevel(lines, 1, coverage);
    const QVector<QVector4D>& inside = m_pass->levelStrokes[1];
    ASSERT_GT(inside.size(), 50);
    const float edge = float(lines.cols / 2) / float(lines.cols - 1);
    int wholeRight = 0;
    for (const QVector4D& r : whole)
        wholeRight += r.x() >= edge ? 1 : 0;
    for (const QVector4D& r : inside)
        ASSERT_GE(r.x(), edge) << "a stroke starts outside the cut-out";
    EXPECT_EQ(inside.size(), wholeRight);
}

TEST_F(PainterTest, StrokesLieAlongTheFlowMap)
{
    placeSparse(0);
    ASSERT_GT(m_pass->strokeCount, 20);
    // An upright frame four times longer than wide: its length follows the flow.
    const QVector4D frame(0.f, 0.f, 0.125f, 0.5f);
    const cv::Mat along = paintedMask(paint(flowOf({1.f, 0.f}), frame));
    const cv::Mat across = paintedMask(paint(flowOf({0.f, 1.f}), frame));
    ASSERT_GT(cv::countNonZero(along), 500);
    EXPECT_GT(continuation(along, 4, 0), continuation(along, 0, 4) + 0.2);
    EXPECT_GT(continuation(across, 0, 4), continuation(across, 4, 0) + 0.2);
}

TEST_F(PainterTest, AtlasFramesCountFromTheTopRow)
{
    placeSparse(0);
    const TSFbo flow = flowOf({1.f, 0.f});
    // y 0 is the first image row: the opaque half.
    const cv::Mat top = paintedMask(paint(flow, QVector4D(0.f, 0.f, 1.f, 0.45f)));
    const cv::Mat bottom = paintedMask(paint(flow, QVector4D(0.f, 0.55f, 1.f, 0.45f)));
    EXPECT_GT(cv::countNonZero(top), 1000);
    EXPECT_EQ(cv::countNonZero(bottom), 0);
}

TEST_F(PainterTest, SetWithoutBrushesPaintsNothing)
{
    placeSparse(0);
    const cv::Mat canvas = paint(flowOf({1.f, 0.f}), QVector4D(0.f, 0.f, 1.f, 0.45f), 0);
    EXPECT_EQ(cv::countNonZero(paintedMask(canvas)), 0);
    double minAlpha = 0;
    std::vector<cv::Mat> channels;
    cv::split(canvas, channels);
    cv::minMaxLoc(channels[3], &minAlpha);
    EXPECT_FLOAT_EQ(float(minAlpha), 1.f) << "cleared to the canvas colour";
}

TEST_F(PainterTest, BlendStateIsRestoredAfterPainting)
{
    placeSparse(0);
    auto* f = m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    f->glDisable(GL_BLEND);
    f->glBlendFunc(GL_ONE, GL_ZERO);
    paint(flowOf({1.f, 0.f}), QVector4D(0.f, 0.f, 1.f, 0.45f));
    GLint src = 0, dst = 0;
    f->glGetIntegerv(GL_BLEND_SRC_ALPHA, &src);
    f->glGetIntegerv(GL_BLEND_DST_ALPHA, &dst);
    EXPECT_FALSE(f->glIsEnabled(GL_BLEND));
    EXPECT_EQ(src, GL_ONE);
    EXPECT_EQ(dst, GL_ZERO);
}

TEST_F(PainterTest, NothingPlacedDrawsNothing)
{
    TSFbo canvas(QSize(8, 8), GL_RGBA8);
    EXPECT_TRUE(m_pass->setVBO(canvas.size()));
    EXPECT_FALSE(m_pass->vboReady);
    EXPECT_TRUE(m_pass->render(canvas.size(), canvas));
    EXPECT_EQ(cv::countNonZero(canvas.dataToMat(CV_8UC4).reshape(1)), 0) << "untouched: still cleared to 0";
}

TEST_F(PainterTest, StrongReliefStaysFinite)
{
    placeSparse(0);
    m_atlas = halfAtlas(255, 255); // steep brush slopes
    m_pass->program.bind();
    m_pass->program.setUniformValue("normalScale", 50.f);
    // The light vector (0.5, 0.5, 1) faces the brush slopes.
    m_pass->program.setUniformValue("lightdir", QVector2D(-0.5f, 0.5f));
    m_pass->program.release();
    const cv::Mat canvas = paint(flowOf({1.f, 0.f}), QVector4D(0.f, 0.f, 1.f, 0.45f), 1, GL_RGBA32F);
    EXPECT_TRUE(cv::checkRange(canvas)) << "no NaN from the relief's square root";
    // Slopes past the horizon lie flat and are lit, not lost.
    EXPECT_GT(cv::countNonZero(paintedMask(canvas)), 1000);
}
