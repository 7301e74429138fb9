// The remapping curve pass: its tables against their defining numbers, the
// full-precision upload and the four-channel drawing.
#include "CpuReference.h"
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "local_laplacian_filter/passes/LocalLaplacianPassFactory.h"
#include "local_laplacian_filter/passes/Remap.h"

#include <QOpenGLFunctions_3_3_Core>
#include <gtest/gtest.h>

using namespace zanther::image_processing::algorithms::opengl;

namespace {

// Holds a real pass made through the factory, so the tests can look at its tables and at the
// texture it uploads.
class RemapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.isValid());
        // The factory is a temporary that is gone after this statement, while the pass lives on in
        // the fixture. The cast is unchecked and relies on the key "Remap" giving a Remap; a null
        // result stays null and stops the test on the next line.
        remap.reset(static_cast<Remap*>(LocalLaplacianPassFactory().create("Remap")));
        ASSERT_TRUE(remap);
    }

    void setup(float micro, float low, float medium, float high)
    {
        const float p[4] = {micro, low, medium, high};
        remap->setup(p);
    }

    // Reads the table texture back as it is stored.
    std::vector<float> storedTable()
    {
        // The buffer below is sized by the width alone, so this read relies on the texture having
        // a single row. Reading GL_RED as GL_FLOAT from a GL_R32F texture returns the stored
        // numbers without conversion.
        QOpenGLFunctions_3_3_Core* f = remap->gl;
        f->glBindTexture(GL_TEXTURE_2D, remap->m_lutTexture);
        GLint format = 0, width = 0;
        f->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        f->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        EXPECT_EQ(format, GL_R32F);
        std::vector<float> values(static_cast<size_t>(width));
        f->glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_FLOAT, values.data());
        return values;
    }

    // Must stay ahead of the pass: members are destroyed in reverse order, so the pass can release
    // its GL objects while the context still exists.
    zvtest::GLTestContext m_gl;
    std::unique_ptr<Remap> remap;
};

TEST(RemapCurve, KnotsAndReferenceCount)
{
    struct Case
    {
        float p[4];
        int y[5];
        int K;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {1024, 1024, 1024, 1024, 1024}, 33},   {{1, 1, 1, 1}, {1126, 1254, 1280, 1433, 1739}, 63},
        {{-1, -1, -1, -1}, {988, 952, 901, 819, 1382}, 63},   {{1, 0, 0, 0}, {1126, 1024, 1024, 1024, 1202}, 63},
        {{0.5f, 0, 0, 0}, {1075, 1024, 1024, 1024, 1113}, 48}, {{0, 0, -1, 0}, {1024, 1024, 901, 1024, 1239}, 33},
    };
    // The distances from 1024 are 0, 51, 102, 204, 409 and 1024, that is 0, 0.05, 0.1, 0.2, 0.4
    // and 1 times 1024 cut to integers.
    const int xs[6] = {1024, 1075, 1126, 1228, 1433, 2048};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p[0] << " " << c.p[1] << " " << c.p[2] << " " << c.p[3]);
        const Remap::Knots k = Remap::curveKnots(c.p, 1024);
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(k.x[j], xs[j]) << j;
        EXPECT_EQ(k.y[0], 1024);
        // The rows list only the last five heights, hence the shift by one; the first is 1024 in
        // every case.
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(k.y[j + 1], c.y[j]) << j + 1;
        EXPECT_EQ(Remap::referenceCount(c.p[0]), c.K);
    }
    // K is held in 32 ... 96.
    EXPECT_EQ(Remap::referenceCount(-0.3f), 42);
    // The smaller results fit 33 + 30 * |micro|: 0.5 gives 48 and -0.3 gives 42. For 5 that would
    // be 183, so the upper bound applies.
    EXPECT_EQ(Remap::referenceCount(5.f), 96);
}

TEST_F(RemapTest, MicroTableEntries)
{
    setup(1, 0, 0, 0);
    EXPECT_EQ(remap->m_K, 63);
    // Up to the knot at 1075 the curve climbs by 2 per index, so 1050 gives 1024 + 26 * 2 = 1076.
    // It then falls back to 1024 at 1126. The lower half mirrors this: 998 gives 1024 - 52 = 972.
    const std::pair<int, int> entries[] = {{1024, 1024}, {1025, 1026}, {1050, 1076}, {1075, 1126}, {1100, 1076},
                                           {1126, 1024}, {1433, 1024}, {1700, 1101}, {2046, 1201}, {2047, 1201},
                                           {1023, 1020}, {1022, 1020}, {998, 972},   {1, 847},     {0, 847}};
    for (auto [index, value] : entries)
        EXPECT_EQ(remap->m_table[size_t(index)], value) << "index " << index;
}

TEST_F(RemapTest, ZeroCurveIsFlatAndUploadedAtFullPrecision)
{
    setup(0, 0, 0, 0);
    EXPECT_EQ(remap->m_K, 33);
    EXPECT_EQ(remap->m_lutWidth, 2047);
    for (size_t i = 0; i < 2048; ++i)
        ASSERT_EQ(remap->m_table[i], 1024) << i;
    // 1024 / 2047 is about 0.50024. A texture of 8 bits would return 128 / 255, about 0.50196, so
    // exact equality shows that nothing was quantised.
    const std::vector<float> stored = storedTable();
    ASSERT_EQ(stored.size(), 2047u);
    for (float v : stored)
        ASSERT_EQ(v, 1024.f / 2047.f);
}

TEST_F(RemapTest, PowerLawTable)
{
    // This overload takes K directly as its first argument instead of deriving it from the curve.
    remap->setup(40, 0.2f, 2.f, 0.5f, 0.f);
    EXPECT_EQ(remap->m_K, 40);
    // Built after setup() because the last pair reads the table itself: entry 0 must equal entry
    // 2. Entries 1034 and 1014 show the mirroring about 1024.
    const std::pair<int, int> entries[] = {{1024, 1024}, {1034, 1014}, {1100, 976}, {1228, 1023},
                                           {1500, 888},  {2047, 615},  {1014, 1034}, {0, remap->m_table[2]}};
    for (auto [index, value] : entries)
        EXPECT_EQ(remap->m_table[size_t(index)], value) << "index " << index;
    const std::vector<float> stored = storedTable();
    EXPECT_EQ(stored[1034], 1014.f / 2047.f);
    EXPECT_EQ(stored[2046], remap->m_table[2046] / 2047.f);
}

TEST_F(RemapTest, HugeParametersSaturate)
{
    // Extreme input must end at the limits 0 and 65535 rather than wrap around, and the centre
    // stays at 1024.
    setup(1e6f, -1e9f, 3e4f, 1e30f);
    EXPECT_EQ(remap->m_K, 96);
    EXPECT_EQ(remap->m_table[1024], 1024);
    EXPECT_EQ(remap->m_table[2047], 65535);
    EXPECT_EQ(remap->m_table[1], 0);
}

TEST_F(RemapTest, SingleRowReupload)
{
    EXPECT_FALSE(remap->setLutTexture(0)); // no table yet
    setup(1, 0, 0, 0);
    EXPECT_TRUE(remap->setLutTexture(0));
    // Row 0 is the only one accepted, and the refused call must leave the stored row intact.
    EXPECT_FALSE(remap->setLutTexture(1));
    EXPECT_EQ(storedTable()[1050], 1076.f / 2047.f);
}

// Channel j = I + 2 v_j - 1 with v_j the table at (I - r_j / K) / 2 + 0.5,
// r_j = 3 k1 + 1 + j; channels whose reference exceeds K are 0.
TEST_F(RemapTest, DrawsFourRemappedCopies)
{
    setup(1, 0.5f, 0, 0);
    const int K = remap->m_K;
    // All four rows are equal, so checking one row of the result is enough.
    cv::Mat ramp(4, 64, CV_32F);
    for (int x = 0; x < ramp.cols; ++x)
        ramp.col(x).setTo(float(x) / float(ramp.cols - 1));
    TSFbo in = gputest::upload(ramp, GL_R32F);
    TSFbo out(in.size(), GL_RGBA32F);
    // Each draw covers four references and k1 advances them by three: k1 = 0 gives 1 to 4 and k1 =
    // 7 gives 22 to 25.
    for (int k1 : {0, 7, 20}) {
        SCOPED_TRACE(k1);
        remap->setVBO(in.size());
        remap->setResource("inputImage", "2D", int(in.texture()), 1, GL_NEAREST, GL_CLAMP_TO_EDGE);
        remap->setLutTexture();
        // Uniform values go to the bound program, so bind() has to come before them.
        remap->bind();
        remap->program.setUniformValue("k1", float(k1));
        remap->program.setUniformValue("m_K", float(K));
        remap->release();
        remap->render(out.size(), out);
        const cv::Mat got = gputest::download(out, 4);
        for (int x = 0; x < ramp.cols; ++x) {
            const float I = ramp.at<float>(0, x);
            for (int j = 0; j < 4; ++j) {
                const float r = float(3 * k1 + 1 + j);
                float want = 0.f;
                if (3 * k1 + j <= K - 1) {
                    // For I = 0, K = 63 and r = 1 this is (-1 / 63) / 2 + 0.5 = 0.49206, times
                    // 2047 and cut to index 1007.
                    const int index = std::clamp(int(((I - r / float(K)) / 2.f + 0.5f) * 2047.f), 0, 2046);
                    // The table value lies in 0 ... 1 and is stretched to -1 ... 1 before being
                    // added, so an entry of 1024 adds only 1 / 2047.
                    want = I + 2.f * remap->m_lut[size_t(index)] - 1.f;
                }
                EXPECT_NEAR(got.at<cv::Vec4f>(1, x)[j], want, 1e-5) << "x " << x << " channel " << j;
            }
        }
    }
    // K = 63, k1 = 20: references 61, 62, 63 and 64; channel 3 is 0.
    const cv::Mat last = gputest::download(out, 4);
    EXPECT_EQ(cv::countNonZero(cpuref::channel(last, 3)), 0);
}

} // namespace
