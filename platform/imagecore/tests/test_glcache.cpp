// GLCache and ESTexture: uid-guarded entries, replacement, release, texture
// entries, concurrent use; texture uploads and sharing.
#include "ESTexture.h"
#include "GLCache.h"
#include "GLProg.h"
#include "GpuTestSupport.h"
#include "TSFbo.h"

#include <thread>
#include <vector>

using gputest::GpuTest;

namespace {

// The pixels are never filled in, as the cache tests look only at the uid and at which image comes
// back.
TSFbo imageWithUid(uint uid)
{
    TSFbo image(4, 4, GL_RGBA8);
    image.setUid(uid);
    return image;
}

// Draws the texture into an RGBA8 image of its size and reads it back.
cv::Mat textureToMat(const ESTexture& texture)
{
    GLProg copy(":/imagecore/glshaders/copy.frag", ":/imagecore/glshaders/default.vert");
    // Nearest sampling into a target of equal size gives one texel per pixel, so the values can be
    // compared exactly.
    copy.setTexture2D("inputTexture0", texture.textureId(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
    TSFbo target(texture.width(), texture.height(), GL_RGBA8);
    copy.drawFullFbo(target);
    return target.dataToMat(CV_8UC4);
}

} // namespace

TEST_F(GpuTest, CacheHitsOnlyForTheStoredUid)
{
    const TSFbo first = imageWithUid(11);
    GLCache::set("Test::Step", first);
    EXPECT_EQ(GLCache::get("Test::Step", 11), first);
    // Both key and uid must match; a wrong one of either gives an empty image.
    EXPECT_TRUE(GLCache::get("Test::Step", 12).isEmpty());
    EXPECT_TRUE(GLCache::get("Other::Step", 11).isEmpty());

    // A later set replaces the entry, whatever its uid.
    const TSFbo second = imageWithUid(12);
    // The cache kind is spelled out here, yet the plain get() below must find the entry.
    GLCache::set("Test::Step", second, GLCache::FBOCache);
    EXPECT_TRUE(GLCache::get("Test::Step", 11).isEmpty());
    EXPECT_EQ(GLCache::get("Test::Step", 12), second);

    GLCache::release("Test::Step");
    EXPECT_TRUE(GLCache::get("Test::Step", 12).isEmpty());

    GLCache::set("Test::Step", second);
    // Storing an empty image removes the old entry; it must not leave the previous image in place.
    GLCache::set("Test::Step", TSFbo());
    EXPECT_TRUE(GLCache::get("Test::Step", 12).isEmpty());
}

TEST_F(GpuTest, CacheKeepsTexturesApartFromImages)
{
    ESTexture texture(QImage(2, 2, QImage::Format_RGBA8888), false, QOpenGLTexture::Repeat, true);
    texture.setUid(5);
    GLCache::set("Test::Texture", texture);
    // Same key and same uid as the texture, so only separate storage by kind lets both lookups
    // succeed.
    GLCache::set("Test::Texture", imageWithUid(5));
    EXPECT_EQ(GLCache::getTexture("Test::Texture"), texture);
    EXPECT_EQ(GLCache::getTexture("Test::Texture").uid(), 5u);
    EXPECT_FALSE(GLCache::get("Test::Texture", 5).isEmpty());
    EXPECT_TRUE(GLCache::getTexture("Test::Missing").isEmpty());

    GLCache::set("Test::Texture", ESTexture());
    EXPECT_TRUE(GLCache::getTexture("Test::Texture").isEmpty());
    // Stored again so that release() has both a texture and an image to drop under this key.
    GLCache::set("Test::Texture", texture);
    GLCache::release("Test::Texture");
    EXPECT_TRUE(GLCache::getTexture("Test::Texture").isEmpty());
    EXPECT_TRUE(GLCache::get("Test::Texture", 5).isEmpty());
}

TEST_F(GpuTest, CacheServesSeveralThreads)
{
    // Made before the threads start; the threads only store and fetch them.
    const TSFbo a = imageWithUid(1), b = imageWithUid(2);
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t]() {
            // Four threads share two keys, so two of them keep overwriting each entry. t is
            // captured by value because the loop goes on changing it.
            const QString key = QString("Test::Thread%1").arg(t % 2);
            for (int i = 0; i < 500; ++i) {
                GLCache::set(key, i % 2 ? a : b);
                const TSFbo hit = GLCache::get(key, 1);
                // An empty result is fine, since the other thread may have just stored b. Getting
                // b for uid 1 would be the error.
                if (!hit.isEmpty() && hit != a)
                    ++wrong;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    GLCache::clear();
    // Each thread's last store (i = 499, odd) is a, so without clear() this lookup would hit.
    EXPECT_TRUE(GLCache::get("Test::Thread0", 1).isEmpty());
}

TEST_F(GpuTest, TextureFromImageKeepsRowsAndShares)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(2, 0, qRgb(0, 0, 255));
    image.setPixel(0, 1, qRgb(10, 20, 30));
    image.setPixel(1, 1, qRgb(40, 50, 60));
    image.setPixel(2, 1, qRgb(70, 80, 90));
    ESTexture texture(image, true, QOpenGLTexture::ClampToEdge, true);
    ASSERT_FALSE(texture.isEmpty());
    EXPECT_EQ(texture.size(), QSize(3, 2));
    EXPECT_EQ(texture.texture(), texture.textureId());

    const cv::Mat out = textureToMat(texture);
    // at() takes row, then column, whereas setPixel() takes x, then y. The alpha of 255 is
    // expected although RGB32 carries none.
    EXPECT_EQ(out.at<cv::Vec4b>(0, 0), cv::Vec4b(255, 0, 0, 255));
    EXPECT_EQ(out.at<cv::Vec4b>(0, 2), cv::Vec4b(0, 0, 255, 255));
    EXPECT_EQ(out.at<cv::Vec4b>(1, 1), cv::Vec4b(40, 50, 60, 255));

    // The bare GL name outlives the objects, so the texture can still be queried once they have
    // let go of it.
    const GLuint name = texture.textureId();
    ESTexture copy = texture;
    texture = ESTexture();
    EXPECT_TRUE(texture.isEmpty());
    // The copy still holds the texture, so resetting the original must not delete it.
    EXPECT_TRUE(f()->glIsTexture(name));
    // Drops the last holder, after which the GL texture must be gone. The cast selects the pointer
    // constructor.
    copy = ESTexture(static_cast<QOpenGLTexture*>(nullptr));
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.size(), QSize(0, 0));
    EXPECT_FALSE(f()->glIsTexture(name));
}

TEST_F(GpuTest, TextureFromFile)
{
    ESTexture photo(QString(ZV_TESTDATA_DIR) + "/coffee.png", true, GL_REPEAT);
    ASSERT_FALSE(photo.isEmpty());
    EXPECT_EQ(photo.size(), QSize(600, 400));
    const cv::Mat expected = cv::imread(std::string(ZV_TESTDATA_DIR) + "/coffee.png", cv::IMREAD_COLOR);
    const cv::Mat out = textureToMat(photo);
    // OpenCV loads colours as BGR while the readback is RGBA, hence the reversed indices below.
    // Unequal row and column help to expose a flipped or transposed upload.
    const cv::Vec3b bgr = expected.at<cv::Vec3b>(7, 13);
    EXPECT_EQ(out.at<cv::Vec4b>(7, 13), cv::Vec4b(bgr[2], bgr[1], bgr[0], 255));

    EXPECT_TRUE(ESTexture(QString(ZV_TESTDATA_DIR) + "/missing.png", true, GL_REPEAT).isEmpty());
}
