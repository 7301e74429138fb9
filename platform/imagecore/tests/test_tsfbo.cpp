// TSFbo: uploads, read-backs, sharing, clearing, binding and resampling on a
// real 3.3 core context.
#include "GpuTestSupport.h"
#include "../ImagecoreInternal.h"
#include "TSFbo.h"

#include <thread>

using gputest::GpuTest;
using gputest::maxDiff;
using gputest::pattern;

namespace {

// Runs TSFbo against a real GL context and compares the pixels read back with matrices computed by
// OpenCV. Most tests follow one path: build a matrix, upload it or draw into an image, read it
// back with dataToMat and measure the largest difference. Others watch GL itself, asking for
// bindings, viewport, masks or texture names before and after a call. GL state outlives a single
// call, so tests that change scissor or colour mask set them back before they end.
struct RoundTripCase
{
    const char* name;
    int cvType;
    GLenum format;
    double tolerance; // in the matrix's own units
};

// The image as the given type, integers scaled to their full range.
cv::Mat patternAs(int width, int height, int cvType)
{
    cv::Mat m = pattern(width, height, CV_MAT_CN(cvType));
    const int depth = CV_MAT_DEPTH(cvType);
    // A pattern value of 1.0 becomes 255 in 8 bits and 65535 in 16 bits, and stays 1.0 in float.
    const double scale = depth == CV_8U ? 255.0 : depth == CV_16U ? 65535.0 : 1.0;
    cv::Mat out;
    m.convertTo(out, cvType, scale);
    return out;
}

GLint currentDrawFbo(QOpenGLFunctions_3_3_Core* f)
{
    GLint fbo = 0;
    f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fbo);
    return fbo;
}

// glClear obeys scissor and colour mask, so both must be at their defaults for the whole image to
// take the colour.
void fill(QOpenGLFunctions_3_3_Core* f, TSFbo& image, float r, float g, float b, float a)
{
    image.bind();
    f->glClearColor(r, g, b, a);
    f->glClear(GL_COLOR_BUFFER_BIT);
    image.release();
}

} // namespace

TEST_F(GpuTest, MatUploadReadsBackSamePixelsInRowOrder)
{
    // The tolerance follows the texture format's precision. Half floats have 10 fraction bits, so
    // 16-bit values may be off by 65535 / 1024, about 64. The blue channel of R11F_G11F_B10F has
    // only 5, and 255 / 32 is about 8. 8-bit values survive a half float exactly once rounded
    // back.
    const RoundTripCase cases[] = {
        {"8UC4 RGBA8", CV_8UC4, GL_RGBA8, 0},
        {"8UC3 R11G11B10F", CV_8UC3, GL_R11F_G11F_B10F, 8},
        {"8UC1 R16F", CV_8UC1, GL_R16F, 0},
        {"16UC4 RGBA32F", CV_16UC4, GL_RGBA32F, 1},
        {"16UC3 RGB16F", CV_16UC3, GL_RGB16F, 65535.0 / 1024},
        {"32FC1 R32F", CV_32FC1, GL_R32F, 0},
        {"32FC2 RG32F", CV_32FC2, GL_RG32F, 0},
        {"32FC3 RGB32F", CV_32FC3, GL_RGB32F, 0},
        {"32FC4 RGBA16F", CV_32FC4, GL_RGBA16F, 1.0 / 1024},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With three 8-bit channels a row takes 37 * 3 = 111 bytes, which is no multiple of GL's
        // default row alignment of 4. Ignoring that would skew the rows.
        const cv::Mat in = patternAs(37, 23, c.cvType);
        TSFbo image(in, c.format);
        ASSERT_FALSE(image.isEmpty());
        EXPECT_EQ(image.size(), QSize(37, 23));
        EXPECT_EQ(image.internalFormat(), c.format);
        EXPECT_LE(maxDiff(image.dataToMat(c.cvType, true, false), in), c.tolerance);
    }
}

TEST_F(GpuTest, UploadHonoursRowStrideOfSubMatrices)
{
    const cv::Mat whole = patternAs(40, 30, CV_8UC4);
    // A row of this part uses 17 * 4 = 68 bytes, but the next one starts 40 * 4 = 160 bytes
    // further on. An upload that assumes packed rows would pick up neighbouring pixels.
    const cv::Mat part = whole(cv::Rect(3, 5, 17, 11));
    ASSERT_FALSE(part.isContinuous());
    TSFbo image(part, GL_RGBA8);
    EXPECT_EQ(maxDiff(image.dataToMat(CV_8UC4), part.clone()), 0);

    // Reading into a sub-matrix writes only its own pixels.
    cv::Mat target(30, 40, CV_8UC4, cv::Scalar::all(7));
    cv::Mat window = target(cv::Rect(3, 5, 17, 11));
    TSFbo::fboToMat(image, window);
    EXPECT_EQ(maxDiff(window, part.clone()), 0);
    EXPECT_EQ(target.at<cv::Vec4b>(0, 0), cv::Vec4b(7, 7, 7, 7));
}

TEST_F(GpuTest, UnsupportedMatricesGiveEmptyImages)
{
    EXPECT_TRUE(TSFbo(cv::Mat(), GL_RGBA8).isEmpty());
    EXPECT_TRUE(TSFbo(cv::Mat(4, 4, CV_64FC3, cv::Scalar::all(0.5)), GL_RGBA32F).isEmpty());
    EXPECT_TRUE(TSFbo(0, 10, GL_RGBA8).isEmpty());
    // 1 << 20 is 1048576 pixels, a width meant to exceed the context's texture size limit.
    EXPECT_TRUE(TSFbo(1 << 20, 4, GL_RGBA8).isEmpty());
}

TEST_F(GpuTest, ReadBackOrderAndFlipOptions)
{
    const cv::Mat in = patternAs(9, 6, CV_8UC4);
    TSFbo image(in, GL_RGBA8);
    cv::Mat bgra;
    cv::cvtColor(in, bgra, cv::COLOR_RGBA2BGRA);
    // The second argument selects the channel order, true for RGBA and false for BGRA. The third
    // turns the rows upside down.
    EXPECT_EQ(maxDiff(image.dataToMat(CV_8UC4, false, false), bgra), 0);
    cv::Mat flipped;
    cv::flip(in, flipped, 0);
    EXPECT_EQ(maxDiff(image.dataToMat(CV_8UC4, true, true), flipped), 0);

    struct { GLenum format; int channels; } layouts[] = {{GL_R16F, 1}, {GL_RG16F, 2}, {GL_R11F_G11F_B10F, 3}, {GL_RGBA8, 4}};
    for (const auto& l : layouts) {
        TSFbo empty(5, 4, l.format);
        cv::Mat out;
        // out starts without a type or size, so both have to come from the image: always float,
        // with as many channels as the format has.
        TSFbo::fboToMat(empty, out);
        EXPECT_EQ(out.type(), CV_32FC(l.channels)) << std::hex << l.format;
        EXPECT_EQ(out.size(), cv::Size(5, 4));
    }
}

TEST_F(GpuTest, NewBuffersStartCleared)
{
    // Leaves coloured buffers of the same size and format behind, so that reused memory would show
    // up as old pixels in the new image.
    for (int round = 0; round < 3; ++round) {
        TSFbo dirty(64, 48, GL_RGBA16F);
        fill(f(), dirty, 0.3f, 0.6f, 0.9f, 1.f);
    }
    // Enabled scissor and masks must not keep the clear from covering everything.
    f()->glEnable(GL_SCISSOR_TEST);
    f()->glScissor(0, 0, 1, 1);
    f()->glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
    TSFbo fresh(64, 48, GL_RGBA16F, QOpenGLFramebufferObject::Depth);
    f()->glDisable(GL_SCISSOR_TEST);
    f()->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // countNonZero accepts one channel only, so the four channels are laid out as one wide matrix
    // first.
    EXPECT_EQ(cv::countNonZero(fresh.dataToMat(CV_32FC4).reshape(1)), 0);

    ASSERT_TRUE(fresh.hasDepthAttachment());
    cv::Mat depth(48, 64, CV_32FC1);
    f()->glBindFramebuffer(GL_READ_FRAMEBUFFER, fresh.fbo());
    f()->glReadPixels(0, 0, 64, 48, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data);
    f()->glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    double lo = 0, hi = 0;
    cv::minMaxLoc(depth, &lo, &hi);
    // Depth is cleared to 1.0, the largest value it can hold, so a minimum of 1.0 proves it for
    // every pixel.
    EXPECT_EQ(lo, 1.0);
}

TEST_F(GpuTest, CopiesShareOneBufferUntilTheLastIsDropped)
{
    TSFbo a(16, 16, GL_RGBA8);
    a.setUid(42);
    TSFbo b = a;
    EXPECT_EQ(b.texture(), a.texture());
    EXPECT_EQ(b.uid(), 42u);
    fill(f(), b, 1.f, 0.f, 0.f, 1.f);
    EXPECT_EQ(a.dataToMat(CV_8UC4).at<cv::Vec4b>(3, 3), cv::Vec4b(255, 0, 0, 255));

    // The name is kept because the handles lose it when they are reset. glIsTexture then tells
    // whether the texture itself still exists.
    const GLuint name = a.texture();
    a = TSFbo();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_TRUE(f()->glIsTexture(name));
    b = TSFbo();
    EXPECT_FALSE(f()->glIsTexture(name));
}

TEST_F(GpuTest, LastCopyDroppedOffThreadIsDeletedAtTheNextDrain)
{
    auto image = std::make_unique<TSFbo>(8, 8, GL_RGBA8);
    const GLuint name = image->texture();
    // Moving the pointer leaves no handle on this thread, so the last one is dropped where no GL
    // context is current. join makes sure that has happened before the check.
    std::thread([copy = std::move(image)]() mutable { copy.reset(); }).join();
    EXPECT_TRUE(f()->glIsTexture(name));
    Imagecore::detail::drainGLQueue();
    EXPECT_FALSE(f()->glIsTexture(name));
}

TEST_F(GpuTest, ReleaseRestoresPreviousTargetAndViewport)
{
    TSFbo outer(32, 16, GL_RGBA8);
    TSFbo inner(8, 4, GL_RGBA8);
    // Unusual numbers, so that the final comparison cannot match a default viewport by chance.
    f()->glViewport(1, 2, 3, 4);
    const GLint before = currentDrawFbo(f());

    // The bindings nest and are released in reverse order: inner gives back outer with its 32
    // pixel wide viewport, then outer gives back the state from before both.
    outer.bindViewport();
    inner.bindViewport();
    GLint vp[4];
    f()->glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 8);
    EXPECT_EQ(GLuint(currentDrawFbo(f())), inner.fbo());
    inner.release();
    EXPECT_EQ(GLuint(currentDrawFbo(f())), outer.fbo());
    f()->glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 32);
    outer.release();
    EXPECT_EQ(currentDrawFbo(f()), before);
    f()->glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ((std::vector<GLint>{vp[0], vp[1], vp[2], vp[3]}), (std::vector<GLint>{1, 2, 3, 4}));
}

TEST_F(GpuTest, FlushingReleasedImagesKeepsTheCallersTargetStateAndPixels)
{
    TSFbo target(8, 8, GL_RGBA8);
    fill(f(), target, 0.f, 1.f, 0.f, 1.f);
    { TSFbo released(64, 64, GL_RGBA16F); }
    // GL_FRAMEBUFFER sets the draw and the read binding together, which is why both are checked
    // after the flush.
    f()->glBindFramebuffer(GL_FRAMEBUFFER, target.fbo());
    f()->glEnable(GL_SCISSOR_TEST);
    f()->glScissor(0, 0, 1, 1);
    f()->glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);

    TSFbo::flushReleased();

    EXPECT_EQ(currentDrawFbo(f()), GLint(target.fbo()));
    GLint read = 0;
    f()->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    EXPECT_EQ(read, GLint(target.fbo()));
    EXPECT_TRUE(f()->glIsEnabled(GL_SCISSOR_TEST));
    // Starts as all true, so a false red entry can only have come from GL.
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    f()->glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_FALSE(mask[0]);
    f()->glDisable(GL_SCISSOR_TEST);
    f()->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    f()->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const cv::Mat pixels = target.dataToMat(CV_8UC4);
    EXPECT_EQ(pixels.at<cv::Vec4b>(0, 0), cv::Vec4b(0, 255, 0, 255));
    EXPECT_EQ(pixels.at<cv::Vec4b>(7, 7), cv::Vec4b(0, 255, 0, 255));
}

TEST_F(GpuTest, BlitScalesTheWholeImageToTheDestination)
{
    const cv::Mat in = pattern(8, 6);
    TSFbo src(in, GL_RGBA32F);

    TSFbo up(16, 12, GL_RGBA32F);
    TSFbo::blitFramebuffer(&up, &src, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    cv::Mat nearest;
    cv::resize(in, nearest, cv::Size(16, 12), 0, 0, cv::INTER_NEAREST);
    EXPECT_LE(maxDiff(up.dataToMat(CV_32FC4), nearest), 1e-6);

    TSFbo down(4, 3, GL_RGBA32F);
    TSFbo::blitFramebuffer(down, src, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    cv::Mat area;
    // At exactly half size each linear sample falls on the corner shared by four pixels and
    // averages them, which is what INTER_AREA computes.
    cv::resize(in, area, cv::Size(4, 3), 0, 0, cv::INTER_AREA);
    EXPECT_LE(maxDiff(down.dataToMat(CV_32FC4), area), 1e-4);

    // Empty or missing images are refused without touching the destination.
    TSFbo::blitFramebuffer(&down, nullptr, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    TSFbo::blitFramebuffer(down, TSFbo(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    EXPECT_LE(maxDiff(down.dataToMat(CV_32FC4), area), 1e-4);
}

TEST_F(GpuTest, CloneIsADeepCopyAndScaleToKeepsTargetFormat)
{
    TSFbo src(pattern(10, 7), GL_RGBA16F);
    src.setUid(7);
    src.setScale(0.25f);
    src.setName("layer");
    TSFbo copy = src.clone();
    EXPECT_NE(copy.texture(), src.texture());
    EXPECT_EQ(copy.uid(), 7u);
    EXPECT_EQ(copy.scale(), 0.25f);
    EXPECT_EQ(copy.name(), QString("layer"));
    EXPECT_EQ(copy.internalFormat(), GLenum(GL_RGBA16F));
    // The reference is read from the half float texture rather than taken from the pattern, so the
    // copy can be held to a difference of exactly 0.
    const cv::Mat original = src.dataToMat(CV_32FC4);
    EXPECT_EQ(maxDiff(copy.dataToMat(CV_32FC4), original), 0);
    // Clearing the copy must leave src alone, unlike a plain assignment, where both handles share
    // one buffer.
    fill(f(), copy, 0.f, 0.f, 0.f, 0.f);
    EXPECT_EQ(maxDiff(src.dataToMat(CV_32FC4), original), 0);

    TSFbo target(20, 14, GL_RGBA8);
    src.scaleTo(target);
    EXPECT_EQ(target.internalFormat(), GLenum(GL_RGBA8));
    cv::Mat linear;
    cv::resize(original, linear, cv::Size(20, 14), 0, 0, cv::INTER_LINEAR);
    cv::Mat got;
    target.dataToMat(CV_8UC4).convertTo(got, CV_32F, 1.0 / 255);
    // Allows half an 8-bit step for rounding into RGBA8, and one more for differences between GL's
    // and OpenCV's filtering.
    EXPECT_LE(maxDiff(got, linear), 1.5 / 255);
}

// A plain TEST, so GpuTest's setup does not run for it. The image stays empty, and binding,
// releasing and reading it must all be tolerated.
TEST(TSFboWithoutContext, OperationsAreHarmless)
{
    TSFbo image(16, 16, GL_RGBA8);
    EXPECT_TRUE(image.isEmpty());
    image.bind();
    image.release();
    EXPECT_TRUE(image.dataToMat(CV_8UC4).empty());
}
