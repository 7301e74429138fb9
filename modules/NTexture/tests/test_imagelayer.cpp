// The image layer's worker on a bare context: output sizes of both branches,
// one load per worker and path, "zmrc" and "file" URLs, and the failures
// that leave an empty layer image.
#include "GpuTestSupport.h"
#include "Imagecore.h"
#include "LogRecorder.h"
#include "NTextureLayerWorker.h"
#include "NTextureTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

namespace {

// Calls the worker's doProc directly, without an effect or a tree. The folder with the pictures is
// shared by the whole suite, while the worker is new for each test because it remembers the
// picture it loaded.
class ImageLayer : public gputest::GpuTest
{
protected:
    static void SetUpTestSuite()
    {
        ntxtest::registerLayers();
        s_dir = new QTemporaryDir;
        Imagecore::init(s_dir->path() + "/shared/", QUrl(), s_dir->path() + "/zmrc");
        QDir(s_dir->path()).mkpath("zmrc/pictures");
        // Left half red, right half blue.
        cv::Mat square(100, 100, CV_8UC3, cv::Scalar(255, 0, 0));
        // OpenCV writes channels as blue, green, red, so (0, 0, 255) is red. colRange is a view,
        // and setTo changes the square itself.
        square.colRange(0, 50).setTo(cv::Scalar(0, 0, 255));
        cv::imwrite(zmrc("pictures/square.png").toStdString(), square);
        cv::imwrite(zmrc("pictures/wide.png").toStdString(), cv::Mat(50, 200, CV_8UC3, cv::Scalar(0, 255, 0)));
        // Lies beside the zmrc folder, not in it, for the tests of file URLs and of paths that
        // climb out.
        cv::imwrite((s_dir->path() + "/outside.png").toStdString(), square);
    }
    static void TearDownTestSuite() { delete s_dir; }

    static QString zmrc(const QString& name) { return s_dir->path() + "/zmrc/" + name; }

    void SetUp() override
    {
        // The base set-up comes first, so that the worker is created after it.
        GpuTest::SetUp();
        worker.reset(static_cast<NTextureLayerWorker*>(TEFactory::createWorker("NTextureLayer", 0, 0)));
    }

    // One render of 400 x 300 through the test's worker.
    TSFbo render(const QVariant& file, float size = 1.f, float aspect = 1.f)
    {
        worker->setStateData(
            {{"params", ntxtest::layerParams("NTextureLayer", {{"file", file}, {"size", size}, {"aspect", aspect}})}});
        // Half-float input with its own scale and name, so a test can tell what the output takes
        // over from the image below and what it doesn't.
        TSFbo io(cv::Mat(300, 400, CV_32FC4, cv::Scalar::all(0.5)), GL_RGBA16F);
        io.setScale(0.5f);
        io.setName("below");
        // Kept before doProc, which works on io in place; tests compare the result with this copy.
        input = io;
        // The error text stays empty even when a picture is missing or the size is zero. An empty
        // image is the only sign of failure in the result.
        EXPECT_EQ(worker->doProc(io), "");
        return io;
    }

    static QTemporaryDir* s_dir;
    std::unique_ptr<NTextureLayerWorker> worker;
    TSFbo input;
};

QTemporaryDir* ImageLayer::s_dir = nullptr;

} // namespace

TEST_F(ImageLayer, OutputFollowsTheIncomingImageSizeAndAspect)
{
    // The picture's proportions only choose the branch; with size 1 and aspect 1 either one fills
    // the 400 x 300 frame. Square at size 1, aspect 1.5: height 300, width 400 * 1.5 = 600. Wide
    // at size 0.25, aspect 0.5: width 100, height 75 / 0.5 = 150. In the second branch an aspect
    // of 0 would be a division by zero, and it has to give no image as well.
    const struct
    {
        const char* picture;
        float size;
        float aspect;
        QSize expected;
    } cases[] = {
        // 400 / 100 > 300 / 100: height from size, width from aspect.
        {"square.png", 0.5f, 1.f, QSize(200, 150)},
        {"square.png", 1.f, 1.5f, QSize(600, 300)},
        // 400 / 200 <= 300 / 50: width from size, height divided by aspect.
        {"wide.png", 1.f, 2.f, QSize(400, 150)},
        {"wide.png", 0.25f, 0.5f, QSize(100, 150)},
        // Below one pixel: no layer image.
        {"square.png", 0.f, 1.f, QSize()},
        {"square.png", 1.f, 0.f, QSize()},
        {"wide.png", 1.f, 0.f, QSize()},
        {"wide.png", 0.001f, 1.f, QSize()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " " + std::to_string(c.size) + " " + std::to_string(c.aspect));
        // A new worker per case, so that no case draws a picture cached by the one before.
        worker.reset(static_cast<NTextureLayerWorker*>(TEFactory::createWorker("NTextureLayer", 0, 0)));
        const TSFbo out = render(QUrl("zmrc:/pictures/" + QString(c.picture)), c.size, c.aspect);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(out.isEmpty());
            continue;
        }
        ASSERT_FALSE(out.isEmpty());
        EXPECT_EQ(out.size(), c.expected);
        EXPECT_EQ(out.internalFormat(), GLenum(GL_RGBA8));
        EXPECT_FLOAT_EQ(out.scale(), 0.5f);
        EXPECT_EQ(out.name(), "below");
        EXPECT_NE(out.uid(), 0u);
    }
    // The square picture is stretched over the whole output, rows as stored.
    const cv::Mat out = render(QUrl("zmrc:/pictures/square.png"), 0.5f).dataToMat(CV_32FC4);
    // The output is 200 x 150, so the colours meet at column 100. Columns 2 and 197 lie far from
    // that blend, and channel 0 is red here, unlike in the stored picture.
    EXPECT_NEAR(out.at<cv::Vec4f>(75, 2)[0], 1.f, 1e-3) << "red on the left";
    EXPECT_NEAR(out.at<cv::Vec4f>(75, 197)[2], 1.f, 1e-3) << "blue on the right";
}

TEST_F(ImageLayer, LoadsOncePerWorkerAndPath)
{
    const QString copy = zmrc("pictures/copy.png");
    QFile::copy(zmrc("pictures/square.png"), copy);
    const QUrl url("zmrc:/pictures/copy.png");
    const TSFbo first = render(url, 1.f);
    ASSERT_FALSE(first.isEmpty());
    // With the file gone, the next render can only succeed from the worker's cache. At size 0.5
    // and aspect 2 it measures 200 * 2 by 150.
    QFile::remove(copy);
    const TSFbo second = render(url, 0.5f, 2.f);
    ASSERT_FALSE(second.isEmpty()) << "a change of size redraws the cached picture";
    EXPECT_EQ(second.size(), QSize(400, 150));
    EXPECT_NE(second.uid(), first.uid());

    EXPECT_EQ(render(QUrl("zmrc:/pictures/wide.png")).size(), QSize(400, 300)) << "another path loads";
    // The worker holds one picture at a time: loading the wide one dropped the copy, so going back
    // means reading a file that no longer exists.
    EXPECT_TRUE(render(url).isEmpty()) << "the first path is read again, now missing";

    // A fresh worker with the same file reads it itself.
    std::unique_ptr<TEBaseWorker> other(TEFactory::createWorker("NTextureLayer", 0, 0));
    // Ownership passes from one pointer to the other, and the test's previous worker is destroyed.
    worker.reset(static_cast<NTextureLayerWorker*>(other.release()));
    EXPECT_FALSE(render(QUrl("zmrc:/pictures/wide.png")).isEmpty());
}

TEST_F(ImageLayer, ResolvesZmrcUnderTheResourceFolderAndFileUrlsAsTheyAre)
{
    EXPECT_EQ(Imagecore::userDataFolder() + "zmrc/", s_dir->path() + "/zmrc/");
    // The double slash comes from joining a folder that ends in a slash to a URL path that begins
    // with one; it names the same file.
    EXPECT_EQ(NTextureLayerWorker::resolvedPath(QUrl("zmrc:/pictures/square.png")),
              Imagecore::userDataFolder() + "zmrc//pictures/square.png")
        << "the decoded path is appended unchanged";
    EXPECT_EQ(NTextureLayerWorker::resolvedPath(QUrl("zmrc:/pictures/a%20b.png")),
              Imagecore::userDataFolder() + "zmrc//pictures/a b.png");
    const QUrl outside = QUrl::fromLocalFile(s_dir->path() + "/outside.png");
    EXPECT_EQ(NTextureLayerWorker::resolvedPath(outside), s_dir->path() + "/outside.png");
    EXPECT_EQ(render(outside).size(), QSize(400, 300)) << "the user's own pictures load from anywhere";

    // Presets come from other users: no way out of the resource folder.
    for (const char* escape : {"zmrc:/../outside.png", "zmrc:/pictures/%2E%2E/%2E%2E/outside.png",
                               "zmrc:/pictures/../../outside.png"}) {
        // Each of these leads to outside.png, which does exist beside the zmrc folder. An empty
        // render therefore shows that the path was refused, not that nothing was found. The second
        // one spells its dots as %2E, so the rule has to hold for the decoded path.
        SCOPED_TRACE(escape);
        EXPECT_EQ(NTextureLayerWorker::resolvedPath(QUrl(escape)), "");
        worker.reset(static_cast<NTextureLayerWorker*>(TEFactory::createWorker("NTextureLayer", 0, 0)));
        EXPECT_TRUE(render(QUrl(escape)).isEmpty()) << "counts as a missing file";
    }
    EXPECT_FALSE(render(QUrl("zmrc:/pictures/../pictures/square.png")).isEmpty()) << "dots that stay inside are fine";
}

TEST_F(ImageLayer, UnusableUrlsPassThroughAndMissingPicturesGiveNoImage)
{
    // A URL that names no usable source leaves the image below as it is, whereas a usable URL
    // without a readable picture, as further down, gives an empty image.
    for (const QVariant& file : {QVariant(QUrl()), QVariant(QUrl("http://example.invalid/a.png")), QVariant()}) {
        const TSFbo out = render(file);
        EXPECT_EQ(out, input) << "the image below, untouched";
    }
    zvtest::LogRecorder::clear();
    zvtest::LogRecorder::install();
    const QUrl missing("zmrc:/pictures/none.png");
    EXPECT_TRUE(render(missing).isEmpty());
    EXPECT_TRUE(render(missing, 0.5f).isEmpty());
    // The warning is counted across workers: three renders by two workers must log one line, so
    // the memory of paths already reported has to outlive a single worker. The path must not be
    // requested earlier in the same process, or no line would appear here.
    worker.reset(static_cast<NTextureLayerWorker*>(TEFactory::createWorker("NTextureLayer", 0, 0)));
    EXPECT_TRUE(render(missing).isEmpty());
    zvtest::LogRecorder::uninstall();
    EXPECT_EQ(zvtest::LogRecorder::lines(QtWarningMsg).filter("cannot load image").size(), 1) << "one warning per path";
}
