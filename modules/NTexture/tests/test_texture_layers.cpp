// The five texture layers on small asymmetric fixture textures in a
// temporary resource folder: the loader's choice of file, the placement
// against a CPU reference, the colour pass, the stage orders, the detail
// stage, a missing texture in a tree, and the border's scaleTexture; and the
// basic adjustment layer's stages and converter.
#include "EffectTestSupport.h"
#include "GLGuidedChSeparated.h"
#include "GLTestContext.h"
#include "ImageIOManager.h"
#include "Imagecore.h"
#include "NTXHelperClass.h"
#include "NTXPresetConverters.h"
#include "NTXTextureLayerRender.h"
#include "NTextureTestSupport.h"
#include "TResource.h"
#include "TXClarity.h"
#include "TXTempTintSatVib.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QOpenGLFunctions_3_3_Core>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// The three names cover the combinations of files on disk: kGuid has both the .tx and the
// thumbnail, kNoThumb has the .tx alone and kNoTx the thumbnail alone. SetUpTestSuite writes them
// accordingly.
const QString kGuid = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0";
const QString kNoThumb = "11111111-2222-4333-8444-555555555555";
const QString kNoTx = "66666666-7777-4888-9999-aaaaaaaaaaaa";

// 40 x 20: red top rows, blue bottom rows, a green block at the left end
// and a horizontal ramp, so every flip and turn is visible.
QImage fixture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The ramp runs from 40 in the first column to 240 in the last, in integers, and needs
            // a width above 1. At 40 x 20 the red band is rows 0 to 4, the blue band rows 15 to
            // 19, and the green block covers columns 0 to 4 between them.
            const int ramp = 40 + 200 * x / (w - 1);
            QColor c = y < h / 4 ? QColor(230, ramp / 4, 30) : y >= 3 * h / 4 ? QColor(20, ramp / 3, 220)
                                                                               : QColor(ramp, ramp, ramp);
            if (x < w / 8 && y >= h / 4 && y < 3 * h / 4)
                c = QColor(30, 200, 40);
            image.setPixelColor(x, y, c);
        }
    return image;
}

// The folder is shared by the whole suite and stays unchanged, while the GL context is a member
// and is made anew for each test. Textures and framebuffers therefore must not be kept from one
// test to the next.
class TextureLayersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The directory lives on the heap because it has to outlast the single tests. Deleting it
        // in TearDownTestSuite also removes the files, since QTemporaryDir cleans up in its
        // destructor.
        s_folder = new QTemporaryDir;
        const QString zmrc = s_folder->filePath("zmrc");
        QDir().mkpath(zmrc);
        // The third argument is the folder in which the loader will look for textures. It is
        // process-wide state, so a test that points it elsewhere has to set it back.
        Imagecore::init(s_folder->filePath("shared"), QUrl(), zmrc);
        ntxtest::registerLayers();
        ntxtest::registerPassEffect();
        const QString png = s_folder->filePath("fixture.png");
        fixture(40, 20).save(png);
        for (const QString& guid : {kGuid, kNoThumb})
            ASSERT_TRUE(ImageIOManager::generateMipImageTIFFFile(png, QDir(zmrc).filePath(guid + ".tx")));
        // The thumbnail has another size than the .tx, 16 x 8 against 40 x 20, so the size of a
        // loaded texture tells which file was taken. JPEG changes the colours a little, which is
        // why checks on the thumbnail use looser limits.
        for (const QString& guid : {kGuid, kNoTx})
            ASSERT_TRUE(fixture(16, 8).save(QDir(zmrc).filePath(guid + "_thumb.jpg"), "JPG", 95));
    }
    static void TearDownTestSuite() { delete s_folder; }

    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    static QVariant resource(const QString& name, const QString& type = "TextureEffectV1")
    {
        return QVariant::fromValue(TResource(name, type));
    }

    // Texels of level 0 of a texture, RGBA float.
    cv::Mat texels(GLuint texture, QSize size)
    {
        // The matrix must have exactly the size of level 0: glGetTexImage writes the whole level
        // without knowing the buffer's length. A freshly allocated float RGBA matrix has no row
        // padding, which suits the tight default packing.
        cv::Mat m(size.height(), size.width(), CV_32FC4);
        auto* gl = m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        gl->glBindTexture(GL_TEXTURE_2D, texture);
        gl->glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, m.data);
        return m;
    }

    // The layer's picture on a grey canvas of that size.
    cv::Mat render(const QString& className, QSize canvas, const QVariantMap& changes, QString* error = nullptr)
    {
        TSFbo io(cv::Mat(canvas.height(), canvas.width(), CV_32FC4, cv::Scalar(0.5, 0.5, 0.5, 1)), GL_RGBA32F);
        QVariantMap c = changes;
        // The fixture texture is filled in just for cases that bring none of their own. The
        // worker's message is passed on if the caller asks for it; otherwise a failed load shows
        // up as the untouched grey canvas.
        if (!c.contains("textureGuid"))
            c.insert("textureGuid", resource(kGuid));
        const QString text = ntxtest::runWorker(className, ntxtest::layerParams(className, c), io);
        if (error)
            *error = text;
        return io.dataToMat(CV_32FC4);
    }

    static QTemporaryDir* s_folder;
    zvtest::GLTestContext m_gl;
};

QTemporaryDir* TextureLayersTest::s_folder = nullptr;

// A small photo, RGBA float.
cv::Mat photoRgba()
{
    // imread gives 8-bit BGR, so the resize works on bytes and the channels are swapped
    // afterwards. The added alpha is 255 and becomes 1 together with the scaling to 0..1.
    cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/chelsea.png", cv::IMREAD_COLOR);
    cv::resize(bgr, bgr, cv::Size(96, 64), 0, 0, cv::INTER_AREA);
    cv::Mat rgba;
    cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
    rgba.convertTo(rgba, CV_32F, 1.0 / 255.0);
    return rgba;
}

// Bilinear sampling with mirrored repeat at texture coordinate (u, v).
cv::Vec4f sampleMirrored(const cv::Mat& t, float u, float v)
{
    const auto mirror = [](int i, int n) {
        const int p = 2 * n;
        // The remainder of a negative number is negative in C++, hence the second addition and
        // modulo. With n = 4, index -1 maps to 7 and then to 0, and index 4 maps to 3, so the
        // border texel appears twice in a row as in GL's mirrored repeat.
        i = ((i % p) + p) % p;
        return i < n ? i : p - 1 - i;
    };
    // Texel centres lie at half-integers, so u = 0.5 / 40 gives s = 0 and hits the first texel
    // exactly. At u = 0, s is -0.5 and mixes texel 0 with its own mirror image.
    const float s = u * float(t.cols) - 0.5f, r = v * float(t.rows) - 0.5f;
    const int x0 = int(std::floor(s)), y0 = int(std::floor(r));
    const float fx = s - float(x0), fy = r - float(y0);
    const auto at = [&](int x, int y) { return t.at<cv::Vec4f>(mirror(y, t.rows), mirror(x, t.cols)); };
    return (1 - fx) * (1 - fy) * at(x0, y0) + fx * (1 - fy) * at(x0 + 1, y0) + (1 - fx) * fy * at(x0, y0 + 1)
         + fx * fy * at(x0 + 1, y0 + 1);
}

// The cases fill this by position, so the order of the members matters. The defaults describe an
// untouched layer: stretched over the canvas, neither turned nor flipped.
struct Placement
{
    float scale = 1.f;
    bool keepAspect = false;
    QPointF offset;
    float rotation = 0.f;
    float flipmode = 0.f;
};

// The placement as the layer defines it, per pixel centre.
cv::Mat placeOnCpu(const cv::Mat& texture, QSize canvas, const Placement& p)
{
    const float W = float(canvas.width()), H = float(canvas.height());
    const float w = float(texture.cols), h = float(texture.rows);
    // Keeping the aspect uses the larger ratio, so the texture covers the canvas and is cropped.
    // For 40 x 20 on 600 x 600 the ratios are 15 and 30: the width then shows 20 of the 40 texels
    // and the height all 20. Stretching treats each axis by itself.
    const float m = std::max(W / w, H / h);
    const float sx = p.keepAspect ? 1.f / p.scale / m : w / W / p.scale;
    const float sy = p.keepAspect ? 1.f / p.scale / m : h / H / p.scale;
    // Rotation is counted in half turns, so 0.5 is a right angle and 1 turns the picture upside
    // down.
    const double a = double(p.rotation * 3.1415925f);
    const float c = float(std::cos(a)), s = float(std::sin(a));
    cv::Mat out(canvas.height(), canvas.width(), CV_32FC4);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            // The distance from the shifted centre is in canvas pixels, because turning in
            // normalised coordinates would shear the picture on a canvas that is not square. An
            // offset of 0.25 on 600 pixels moves the texture 150 pixels to the right.
            const float dx = ((x + 0.5f) / W - 0.5f - float(p.offset.x())) * W;
            const float dy = ((y + 0.5f) / H - 0.5f - float(p.offset.y())) * H;
            // The canvas point is turned into the texture's axes first and scaled second, so each
            // scale acts along the texture's own width or height even when the picture is rotated.
            float u = (dx * c + dy * s) * sx / w + 0.5f, v = (-dx * s + dy * c) * sy / h + 0.5f;
            // The mode is compared exactly. A value in between, such as the 1.5 of the case list,
            // matches neither test and leaves the picture unflipped.
            if (p.flipmode == 1.f || p.flipmode == 3.f)
                u = 1.f - u;
            if (p.flipmode == 2.f || p.flipmode == 3.f)
                v = 1.f - v;
            out.at<cv::Vec4f>(y, x) = sampleMirrored(texture, u, v);
        }
    return out;
}

} // namespace

// Which file the loader takes: the ".tx" is 40 x 20, the thumbnail 16 x 8.
TEST_F(TextureLayersTest, LoaderChoosesTheFileByModeSizeAndPresence)
{
    struct Case
    {
        const char* what;
        QVariant resource;
        QString mode;
        QSize size;
        QSize expected; // empty: no texture
    };
    const QSize tx(40, 20), thumb(16, 8), none;
    // One side of 550 is enough for the .tx, and an invalid size counts as small. The fallback
    // goes one way: a missing .tx yields the thumbnail, but a small render without a thumbnail
    // yields nothing although the .tx exists. Mode and GUID are matched with regard to case.
    const Case cases[] = {
        {"549 x 400", resource(kGuid), "PREVIEW", QSize(549, 400), thumb},
        {"550 x 10", resource(kGuid), "PREVIEW", QSize(550, 10), tx},
        {"10 x 550", resource(kGuid), "OUTPUT", QSize(10, 550), tx},
        {"PRESET", resource(kGuid), "PRESET", QSize(4000, 3000), thumb},
        {"preset", resource(kGuid), "preset", QSize(4000, 3000), tx},
        {"invalid size", resource(kGuid), "OUTPUT", QSize(-1, -1), thumb},
        {"missing .tx", resource(kNoTx), "OUTPUT", QSize(4000, 3000), thumb},
        {"missing thumbnail, large", resource(kNoThumb), "OUTPUT", QSize(4000, 3000), tx},
        {"missing thumbnail, small", resource(kNoThumb), "OUTPUT", QSize(400, 300), none},
        {"DSSMipmaps", resource(kGuid, "DSSMipmaps"), "OUTPUT", QSize(4000, 3000), none},
        {"another type", resource(kGuid, "Brush"), "OUTPUT", QSize(4000, 3000), none},
        {"no type", resource(kGuid, ""), "OUTPUT", QSize(4000, 3000), none},
        {"upper-case GUID", resource(kGuid.toUpper()), "OUTPUT", QSize(4000, 3000), none},
        {"a path", resource("../zmrc/" + kGuid), "OUTPUT", QSize(4000, 3000), none},
        {"empty name", resource(""), "OUTPUT", QSize(4000, 3000), none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ESTexture t =
            NTXHelperClass().loadedTextureFromData(c.resource.value<TResource>(), c.mode, c.size);
        // A default QSize is -1 x -1 and counts as empty, so the cases marked none expect an empty
        // texture and skip the size check.
        EXPECT_EQ(t.isEmpty(), c.expected.isEmpty());
        if (!c.expected.isEmpty())
            EXPECT_EQ(t.size(), c.expected);
    }
}

// A resource folder reached through a symbolic link loads the same files.
TEST_F(TextureLayersTest, LoaderFollowsALinkedFolder)
{
    QTemporaryDir other;
    const QString link = other.filePath("linked");
    ASSERT_TRUE(QFile::link(s_folder->filePath("zmrc"), link));
    Imagecore::init(other.filePath("shared"), QUrl(), link);
    const ESTexture t = NTXHelperClass().loadedTextureFromData(TResource(kGuid, "TextureEffectV1"), "OUTPUT",
                                                              QSize(800, 600));
    // The original folder is restored before the expectation, so a failure here does not leave the
    // later tests looking in a temporary folder that is about to vanish.
    Imagecore::init(s_folder->filePath("shared"), QUrl(), s_folder->filePath("zmrc"));
    EXPECT_EQ(t.size(), QSize(40, 20));
}

TEST_F(TextureLayersTest, PlacementMatchesTheCpuReference)
{
    // The reference samples the texture as the loader delivers it, so errors of file conversion
    // cancel out and the placement alone is compared. The size asked for is at least 550, as are
    // all canvases in the list, so the worker picks the same .tx.
    const ESTexture full =
        NTXHelperClass().loadedTextureFromData(TResource(kGuid, "TextureEffectV1"), "OUTPUT", QSize(600, 400));
    ASSERT_EQ(full.size(), QSize(40, 20));
    const cv::Mat texture = texels(full.texture(), full.size());
    struct Case
    {
        const char* what;
        QSize canvas;
        Placement p;
    };
    // The texture is symmetric in neither direction, so a wrong sign of the rotation or a swapped
    // flip gives a clearly different picture. An even scale of 0.5 leaves a margin around the
    // texture, which tests the mirrored repeat.
    const Case cases[] = {
        {"stretch", QSize(600, 400), {}},
        {"keep aspect on a square", QSize(600, 600), {1.f, true}},
        {"scale 0.5, mirrored around", QSize(600, 400), {0.5f}},
        {"rotation 0.5", QSize(600, 400), {1.f, false, {}, 0.5f}},
        {"rotation 1", QSize(600, 400), {1.f, false, {}, 1.f}},
        {"flip 1", QSize(600, 400), {1.f, false, {}, 0.f, 1.f}},
        {"flip 2", QSize(600, 400), {1.f, false, {}, 0.f, 2.f}},
        {"flip 3", QSize(600, 400), {1.f, false, {}, 0.f, 3.f}},
        {"flip 1.5", QSize(600, 400), {1.f, false, {}, 0.f, 1.5f}},
        {"offset", QSize(600, 400), {1.f, false, {0.25, -0.1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cv::Mat gpu = render("NTXLayerTexture", c.canvas,
                                   {{"scale", c.p.scale}, {"keepAspectRatio", c.p.keepAspect ? 1.f : 0.f},
                                    {"offset", c.p.offset}, {"rotation", double(c.p.rotation)},
                                    {"flipmode", c.p.flipmode}});
        const cv::Mat cpu = placeOnCpu(texture, c.canvas, c.p);
        ASSERT_EQ(gpu.size(), cpu.size());
        cv::Mat diff;
        cv::absdiff(gpu, cpu, diff);
        // The mean over the three colour channels catches a small shift of the whole picture. The
        // maximum further down catches local errors and leaves out a frame of 4 pixels, where
        // filtering at the mirrored edges may differ.
        EXPECT_LT(cv::mean(diff)[0] + cv::mean(diff)[1] + cv::mean(diff)[2], 3 * 1.5 / 255.0);
        // Texture coordinates of corners land on texel edges; allow a texel there.
        cv::Mat inner = diff(cv::Rect(4, 4, diff.cols - 8, diff.rows - 8));
        double worst = 0;
        cv::minMaxLoc(inner.reshape(1), nullptr, &worst);
        EXPECT_LT(worst, 0.06);
    }
    // Without any change the picture's top (red) stays at the top and its
    // green block at the left.
    const cv::Mat plain = render("NTXLayerTexture", QSize(600, 400), {});
    // The limits sit a little below the fixture's colours: red 230 / 255 = 0.90, blue 220 / 255 =
    // 0.86 and green 200 / 255 = 0.78. Row 5 of 400 still falls into the first of the 20 texel
    // rows.
    EXPECT_GT(plain.at<cv::Vec4f>(5, 300)[0], 0.8f);
    EXPECT_GT(plain.at<cv::Vec4f>(395, 300)[2], 0.8f);
    EXPECT_GT(plain.at<cv::Vec4f>(200, 10)[1], 0.7f);
    // The thumbnail path too (a render below 550 pixels).
    const cv::Mat small = render("NTXLayerTexture", QSize(320, 160), {});
    EXPECT_GT(small.at<cv::Vec4f>(3, 160)[0], 0.7f);
    EXPECT_GT(small.at<cv::Vec4f>(156, 160)[2], 0.7f);
    EXPECT_GT(small.at<cv::Vec4f>(80, 5)[1], 0.6f);
    // A scale at or below 0 renders as 1.
    EXPECT_EQ(cv::norm(render("NTXLayerTexture", QSize(600, 400), {{"scale", 0.f}}), plain, cv::NORM_INF), 0.0);
    EXPECT_EQ(cv::norm(render("NTXLayerTexture", QSize(600, 400), {{"scale", -2.f}}), plain, cv::NORM_INF), 0.0);
}

TEST_F(TextureLayersTest, ColourPassOnGreysAndColours)
{
    struct Case
    {
        cv::Vec4f in;
        float sat, castHue, castStrength;
        cv::Vec3f expected;
        float tolerance;
    };
    // Saturation 1 multiplies the distance from luma by 4: for (0.6, 0.5, 0.5) luma is 0.53,
    // giving 0.81 and 0.41. Where that leaves 0..1, the chroma is shrunk towards luma: (0.8, 0.4,
    // 0.2) has luma 0.497, red would reach 1.71, and scaling by 0.415 gives about (1, 0.335,
    // 0.003). Greys have no chroma to raise.
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 1, {1.f, 0.286f, 0.286f}, 3e-3f},
        {{0.8f, 0.4f, 0.2f, 1}, -1, 0, 0, {0.498f, 0.498f, 0.498f}, 2e-3f},
        {{0.8f, 0.4f, 0.2f, 1}, 1, 0, 0, {1.f, 0.335f, 0.003f}, 3e-3f},
        {{0.8f, 0.4f, 0.2f, 0.5f}, 0, 0, 0, {0.8f, 0.4f, 0.2f}, 1e-5f},
        {{0.6f, 0.5f, 0.5f, 1}, 1, 0, 0, {0.81f, 0.41f, 0.41f}, 5e-3f},
        {{0.5f, 0.5f, 0.5f, 1}, 1, 0, 0, {0.5f, 0.5f, 0.5f}, 1e-5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << " sat " << c.sat << " cast " << c.castStrength);
        TSFbo in(cv::Mat(1, 1, CV_32FC4, cv::Scalar(c.in[0], c.in[1], c.in[2], c.in[3])), GL_RGBA32F);
        const cv::Vec4f out =
            NTXTextureLayerRender::colour(in, c.sat, c.castHue, c.castStrength).dataToMat(CV_32FC4).at<cv::Vec4f>(0, 0);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out[ch], c.expected[ch], c.tolerance) << ch;
        EXPECT_FLOAT_EQ(out[3], c.in[3]);
    }
    // Saturation counts by magnitude, the cast strength just when positive, and either is enough
    // to run the pass. The detail stage differs at the boundary: 0.01f already runs it, while it
    // does not yet run the colour pass.
    EXPECT_FALSE(NTXTextureLayerRender::colourRuns(0.005f, 0.009f));
    EXPECT_FALSE(NTXTextureLayerRender::colourRuns(0.01f, 0.f)) << "0.01f is below the double 0.01";
    EXPECT_FALSE(NTXTextureLayerRender::colourRuns(0.f, -0.5f));
    EXPECT_TRUE(NTXTextureLayerRender::colourRuns(-0.5f, 0.f));
    EXPECT_TRUE(NTXTextureLayerRender::detailRuns(0.01f));
    EXPECT_FALSE(NTXTextureLayerRender::detailRuns(0.009f));
}

// Recolouring and inversion do not commute: the light leak inverts first,
// the texture and border layers recolour first; each is the composition of
// its two passes, and no pass reads the image it draws into.
TEST_F(TextureLayersTest, StageOrdersGiveDifferentResults)
{
    // Both stages have to be active, since with one alone the order makes no difference. The equal
    // pairs show which layers share an order, and the two compositions further down show which
    // order it is.
    const QVariantMap both{{"CastStrength", 0.6f}, {"CastHue", 0.1f}, {"texture_inverse", 1.f}};
    const QSize canvas(600, 400);
    const cv::Mat leak = render("NTXLayerLightLeak", canvas, both);
    const cv::Mat texture = render("NTXLayerTexture", canvas, both);
    const cv::Mat border = render("NTXLayerBorder", canvas, both);
    const cv::Mat twice = render("NTXLayerDoubleExposure", canvas, both);
    EXPECT_GT(cv::norm(leak, texture, cv::NORM_INF), 0.1);
    EXPECT_EQ(cv::norm(texture, border, cv::NORM_INF), 0.0);
    EXPECT_EQ(cv::norm(leak, twice, cv::NORM_INF), 0.0);

    // This is the plain placement without any colour stage, the common starting point for the
    // compositions below. Both of them use the same object, so the passes must leave their input
    // unchanged.
    TSFbo placed(render("NTXLayerTexture", canvas, {}), GL_RGBA32F);
    const cv::Mat colourThenInvert =
        NTXTextureLayerRender::invert(NTXTextureLayerRender::colour(placed, 0, 0.1f, 0.6f)).dataToMat(CV_32FC4);
    const cv::Mat invertThenColour =
        NTXTextureLayerRender::colour(NTXTextureLayerRender::invert(placed), 0, 0.1f, 0.6f).dataToMat(CV_32FC4);
    EXPECT_LT(cv::norm(texture, colourThenInvert, cv::NORM_INF), 1e-5);
    EXPECT_LT(cv::norm(leak, invertThenColour, cv::NORM_INF), 1e-5);

    // Inversion alone: 1 - rgb, alpha kept.
    const cv::Mat inverted = render("NTXLayerTexture", canvas, {{"texture_inverse", 0.1f}});
    const cv::Mat plain = placed.dataToMat(CV_32FC4);
    const cv::Vec4f a = inverted.at<cv::Vec4f>(100, 100), b = plain.at<cv::Vec4f>(100, 100);
    EXPECT_NEAR(a[0], 1.f - b[0], 1e-6);
    EXPECT_NEAR(a[3], b[3], 1e-6);
    EXPECT_EQ(cv::norm(render("NTXLayerTexture", canvas, {{"texture_inverse", -1.f}}), plain, cv::NORM_INF), 0.0);

    // The dust layer raises the chroma fourfold on every render and never inverts.
    const cv::Mat dust = render("NTXLayerDirtyDust", canvas, {{"texture_inverse", 1.f}});
    // Saturation 1 is the fourfold chroma of the colour pass, and it applies although the case
    // sets no such parameter. The inversion requested above leaves no trace in the comparison.
    const cv::Mat dustRef = NTXTextureLayerRender::colour(placed, 1.f, 0, 0).dataToMat(CV_32FC4);
    EXPECT_LT(cv::norm(dust, dustRef, cv::NORM_INF), 1e-5);
}

// grungy -1 gives the guided-filter base of the placed texture; 1 pushes
// the detail away from it fourfold.
TEST_F(TextureLayersTest, DetailStageAroundTheGuidedBase)
{
    const QSize canvas(600, 400);
    TSFbo placed(render("NTXLayerBorder", canvas, {}), GL_RGBA32F);
    GLGuidedChSeparated guided;
    guided.setup(placed, TSFbo());
    // The radius follows the canvas: (600 + 400) * 0.5 * 0.05 + 2 = 27. The guided filter gets the
    // placed texture through setup before proc runs, and the same radius and 0.1 are needed to
    // reproduce the layer's base.
    const cv::Mat base = guided.proc(int((600 + 400) * 0.5f * 0.05f + 2.f), 0.1f).dataToMat(CV_32FC4);
    for (const char* layer : {"NTXLayerBorder", "NTXLayerTexture"}) {
        SCOPED_TRACE(layer);
        const cv::Mat smooth = render(layer, canvas, {{"grungy", -1.f}});
        EXPECT_LT(cv::norm(smooth, base, cv::NORM_INF), 1e-4);
        const cv::Mat strong = render(layer, canvas, {{"grungy", 1.f}});
        // The texture is split into the base and the detail, which is placed minus base. At full
        // strength the detail is multiplied by 4 and added back, so flat areas stay put while
        // edges and grain grow.
        const cv::Mat expected = base + 4.0 * (placed.dataToMat(CV_32FC4) - base);
        cv::Mat diff;
        cv::absdiff(strong, expected, diff);
        EXPECT_LT(cv::mean(diff)[0], 1e-3);
    }
}

// A texture that cannot be loaded: the worker returns its warning and the
// tree shows the image below unchanged.
class MissingTextureInATree : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        // The suite set-up runs before any fixture object exists, so the layers and the pass
        // effect are registered by the time the effect member is constructed.
        ntxtest::registerLayers();
        ntxtest::registerPassEffect();
    }
    ntxtest::PassEffect effect;
};

TEST_F(MissingTextureInATree, LeavesTheImageBelow)
{
    cv::Mat photo = cv::imread(ZV_TESTDATA_DIR "/coffee.png", cv::IMREAD_COLOR);
    cv::resize(photo, photo, cv::Size(160, 120), 0, 0, cv::INTER_AREA);
    cv::cvtColor(photo, photo, cv::COLOR_BGR2RGB);
    // 8-bit values are multiplied by 257 so that 255 lands exactly on 65535, the full 16-bit
    // range.
    photo.convertTo(photo, CV_16UC3, 257);
    effect.setInput(TSMat(photo, 12));
    const auto renderTree = [&] {
        // The spy must exist before the output is requested, or a signal sent early would be
        // missed and the wait would run out. The clone gives each comparison pixels of its own.
        QSignalSpy done(&effect, &TEffect::procDone);
        effect.procOutput();
        EXPECT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
        return effect.output().mat().clone();
    };
    const cv::Mat below = renderTree();
    for (const char* layer : {"NTXLayerLightLeak", "NTXLayerTexture", "NTXLayerBorder", "NTXLayerDirtyDust",
                              "NTXLayerDoubleExposure"}) {
        SCOPED_TRACE(layer);
        TTreeNode* root = effect.rootNode();
        // Each pass of the loop clears the tree first, so one layer at a time lies above the
        // image. Full opacity makes sure that anything the layer did draw would show in the exact
        // comparison.
        root->clearChildren();
        TTreeNode* node = root->insertChild(0, layer);
        ASSERT_NE(node, nullptr);
        node->setProperty("textureGuid", QVariant::fromValue(TResource("12345678-1234-4234-8234-123456789abc",
                                                                        "TextureEffectV1")));
        node->setProperty("opacity", 1.0);
        EXPECT_EQ(cv::norm(renderTree(), below, cv::NORM_INF), 0.0);
    }

    TSFbo io(cv::Mat(8, 8, CV_32FC4, cv::Scalar(0.2, 0.3, 0.4, 1)), GL_RGBA32F);
    const TSFbo before = io;
    const QString text = ntxtest::runWorker(
        "NTXLayerLightLeak",
        ntxtest::layerParams("NTXLayerLightLeak",
                             {{"textureGuid", QVariant::fromValue(TResource("9b3ec27e-a049-482e-a97c-64082c5b0c7d",
                                                                            "TextureEffectV1"))}}),
        io);
    // The message carries the resource's name and type in this order. Besides the text, the worker
    // has to leave io's handle alone, because that handle is what the tree goes on with.
    EXPECT_EQ(text, "Warning - cannot load texture: 9b3ec27e-a049-482e-a97c-64082c5b0c7d TextureEffectV1");
    EXPECT_TRUE(io == before);
}

// The border's scaleTexture is the parameter "scale" that its renderer reads.
TEST_F(TextureLayersTest, BorderScaleTextureIsTheRenderedScale)
{
    std::unique_ptr<TEBase> border(TEFactory::create("NTXLayerBorder"));
    EXPECT_FLOAT_EQ(border->property("scaleTexture").toFloat(), 1.f);
    // The log is attached after the first read, so it records just the signals of the one
    // assignment below. A single change is expected to report paramsChanged first and the
    // property's own signal second.
    effecttest::SignalLog log(border.get());
    border->setProperty("scaleTexture", 2.f);
    EXPECT_EQ(log.take(), (QStringList{"paramsChanged", "scaleTexture=2"}));
    EXPECT_FLOAT_EQ(border->paramValue<float>("scale"), 2.f);
    // The property is an alias and must not add a second key to the parameters: the value is
    // stored under "scale", where the renderer looks for it.
    EXPECT_FALSE(border->params().contains("scaleTexture"));
    EXPECT_FALSE(border->params().contains("opacity") && border->defaultParams().value("opacity") == 0.5f);
    EXPECT_EQ(cv::norm(render("NTXLayerBorder", QSize(600, 400), {{"scale", 2.f}}),
                       render("NTXLayerTexture", QSize(600, 400), {{"scale", 2.f}}), cv::NORM_INF),
              0.0);
}

TEST_F(TextureLayersTest, BasicAdjustmentRunsOnlyItsActiveStages)
{
    const cv::Mat photo = photoRgba();
    struct Case
    {
        const char* what;
        QVariantMap params;
        bool tone, colour;
    };
    // The basic threshold for a stage is a magnitude of 0.01 with 0.01f included, as the two tint
    // cases show. Details and the tonal values switch on the tone stage; tint, temperature,
    // saturation and vibrance switch on the colour stage.
    const Case cases[] = {
        {"all zero", {}, false, false},
        {"details 0.5", {{"details", 0.5f}}, true, false},
        {"details -0.5", {{"details", -0.5f}}, true, false},
        {"shadow only", {{"shadow", 0.3f}}, true, false},
        {"tint 0.01", {{"tint", 0.01f}}, false, true},
        {"tint 0.0099", {{"tint", 0.0099f}}, false, false},
        {"vibrance 0.3", {{"vibrance", 0.3f}}, false, true},
        {"both", {{"midtone", 0.4f}, {"saturation", -0.5f}}, true, true},
        {"temperature -3", {{"temperature", -3.f}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSFbo io(photo, GL_RGBA16F);
        const TSFbo input = io;
        EXPECT_EQ(ntxtest::runWorker("NTXLayerBasicAdjust", ntxtest::layerParams("NTXLayerBasicAdjust", c.params), io),
                  QString());
        EXPECT_EQ(io == input, !c.tone && !c.colour) << "no pass when neither stage runs";

        // The same stages through the tools directly.
        const auto f = [&](const char* key) { return c.params.value(key).toFloat(); };
        TSFbo expected = input;
        if (c.tone) {
            TXClarity clarity;
            const float d = f("details");
            // Positive details raise the two finest bands and lower the coarse ones: 0.5 gives
            // micro and small 0.5, medium -0.125 and large -0.375. Negative details soften the
            // fine bands and leave the coarse ones at 0.
            clarity.m_params = {{"micro", d}, {"small", d}, {"medium", d > 0 ? -0.25f * d : 0.f},
                                {"large", d > 0 ? -0.75f * d : 0.f}, {"midtone", f("midtone")},
                                {"black", f("shadow")}, {"white", f("highlight")}};
            expected = clarity.proc(expected);
        }
        // The colour tool works on the output of the tone tool, so the order of these two blocks
        // is part of what is tested. Its key for vibrance is "vibrant", unlike the layer's.
        if (c.colour) {
            TXTempTintSatVib tool;
            tool.m_params = {{"temperature", f("temperature")}, {"tint", f("tint")},
                             {"saturation", f("saturation")}, {"vibrant", f("vibrance")}};
            expected = tool.proc(expected);
        }
        const cv::Mat out = io.dataToMat(CV_32FC4);
        // Exact equality is possible because both sides run the same tools on the same half-float
        // input. Any extra pass or different parameter in the layer would break it.
        EXPECT_EQ(cv::norm(out, expected.dataToMat(CV_32FC4), cv::NORM_INF), 0.0);
        EXPECT_TRUE(cv::checkRange(out));
    }
}

TEST(BasicAdjustmentConversion, CopiesTheSameKeysOnce)
{
    ntxtest::registerLayers();
    std::unique_ptr<TEBase> node(TEFactory::create("NTXLayerBasicAdjust"));
    const QVariantMap result = NTXLayerBasicAdjust_presetToV20({{"shadow", -0.2}, {"blend.mode", 3}});
    EXPECT_EQ(result.value("shadow"), QVariant(-0.2));
    // Keys that the preset lacks are still present in the result, with an invalid value. A reader
    // therefore has to check the value itself, as contains() does not tell whether the preset had
    // it.
    for (const char* key : {"midtone", "highlight", "details", "saturation", "vibrance", "temperature", "tint"}) {
        EXPECT_TRUE(result.contains(key)) << key;
        EXPECT_FALSE(result.value(key).isValid()) << key;
    }
    EXPECT_EQ(result.value("blendMode").toInt(), 3);
    // The second conversion is there for its effect on the shared key list: if every call appended
    // its keys, the list would now hold them twice and the comparison would fail.
    NTXLayerBasicAdjust_presetToV20({});
    EXPECT_EQ(NTXLayerBasicAdjust_sameKeys,
              (QStringList{"shadow", "midtone", "highlight", "details", "saturation", "vibrance", "temperature",
                           "tint"}));
}

// First-generation presets of the texture layers: the shared keys, the
// texture keys and each class's own colour keys (an empty value when the
// preset lacks one); a preset without "scale" keeps 1.0.
TEST(TextureLayerConversion, ColourKeysPerClass)
{
    ntxtest::registerLayers();
    // The texture's name has to come out as "leak": folder and extension are dropped, and the dot
    // in the folder name "b.c" must not end the name early. The dotted keys are the old spellings
    // of blendMode, opacity and texture_inverse.
    const QVariantMap old{{"blend.mode", 8}, {"blend.strength", 0.6}, {"fileName", "/a/b.c/leak.png"},
                          {"Sat", 0.3}, {"grungy", 0.4}, {"texture.inverse", 1.0}};
    struct Case
    {
        const char* className;
        QVariantMap (*convert)(const QVariantMap&);
        QStringList copied;
        QStringList absent;
    };
    // The classes differ in which keys they take over. Sat is in the old preset, yet the dust
    // layer must not carry it, and grungy belongs to the texture and border layers alone.
    const Case cases[] = {
        {"NTXLayerTexture", NTXLayerTexture_presetToV20, {"grungy", "Sat", "CastHue", "CastStrength"}, {}},
        {"NTXLayerBorder", NTXLayerBorder_presetToV20, {"grungy", "Sat", "CastHue", "CastStrength"}, {}},
        {"NTXLayerLightLeak", NTXLayerLightLeak_presetToV20, {"Sat", "CastHue", "CastStrength"}, {"grungy"}},
        {"NTXLayerDoubleExposure", NTXLayerDoubleExposure_presetToV20, {"Sat", "CastHue", "CastStrength"},
         {"grungy"}},
        {"NTXLayerDirtyDust", NTXLayerDirtyDust_presetToV20, {"CastHue", "CastStrength"}, {"grungy", "Sat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<TEBase> node(TEFactory::create(c.className)); // fills the class defaults
        const QVariantMap result = c.convert(old);
        EXPECT_EQ(result.value("blendMode").toInt(), 8);
        EXPECT_FLOAT_EQ(result.value("opacity").toFloat(), 0.6f);
        EXPECT_EQ(result.value("textureGuid").value<TResource>().name(), "leak");
        EXPECT_EQ(result.value("textureGuid").value<TResource>().type(), "TextureEffectV1");
        EXPECT_EQ(result.value("texture_inverse"), QVariant(1.0));
        EXPECT_FLOAT_EQ(result.value("scale").toFloat(), 1.f) << "no old scale: the shared 1.0";
        // CastHue and CastStrength are not in the old preset, so for them both sides are invalid
        // variants. For Sat and grungy the comparison checks that the old value is carried over
        // unchanged.
        for (const QString& key : c.copied)
            EXPECT_EQ(result.value(key), old.value(key)) << key.toStdString();
        for (const QString& key : c.absent)
            EXPECT_FALSE(result.contains(key)) << key.toStdString();
    }
    // A scale given by the preset takes precedence over the shared 1.0 that the loop above expects
    // when the key is missing.
    EXPECT_EQ(NTXLayerTexture_presetToV20({{"scale", 0.5}}).value("scale"), QVariant(0.5));
}
