#include "TBoundedImageProvider.h"

#include "GreyPngBomb.h"
#include "LogRecorder.h"
#include "ResidentMemory.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString kPhoto = QStringLiteral(ZV_TESTDATA_DIR "/coffee.png"); // 600 x 400
const QString kJpeg = QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg");  // 640 x 427

class TBoundedImageProviderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // What an Image with that sourceSize gets for the file.
    QImage requested(const QString& path, const QSize& sourceSize, QSize* size = nullptr)
    {
        const QString url = TBoundedImageProvider::url(QUrl::fromLocalFile(path)).toString();
        const QString id = url.mid(QStringLiteral("image://bounded/").size());
        QSize told;
        const QImage image = provider.requestImage(id, &told, sourceSize);
        if (size)
            *size = told;
        return image;
    }

    bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir folder;
    TBoundedImageProvider provider;
};

// A picture is read whole where it fits the box the Image's sourceSize asks
// for (1024 x 1024 when it asks none), else scaled down into it with its
// aspect ratio; the size told is the file's own.
TEST_F(TBoundedImageProviderTest, ReadsAPictureScaledIntoTheBoxAsked)
{
    const QString wide = folder.filePath("wide.png");
    QImage drawn(2000, 500, QImage::Format_RGB32);
    drawn.fill(Qt::darkCyan);
    ASSERT_TRUE(drawn.save(wide));
    struct Case
    {
        const char* what;
        QString path;
        QSize sourceSize;
        QSize read;
        QSize told;
    };
    const Case cases[] = {
        {"no size asked", kPhoto, QSize(), QSize(600, 400), QSize(600, 400)},
        {"a JPEG", kJpeg, QSize(), QSize(640, 427), QSize(640, 427)},
        {"a larger box", kPhoto, QSize(2000, 2000), QSize(600, 400), QSize(600, 400)},
        {"a square box", kPhoto, QSize(300, 300), QSize(300, 200), QSize(600, 400)},
        {"a width only", kPhoto, QSize(150, 0), QSize(150, 100), QSize(600, 400)},
        {"a height only", kJpeg, QSize(-1, 100), QSize(149, 100), QSize(640, 427)},
        {"wider than the cell box", wide, QSize(), QSize(1024, 256), QSize(2000, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSize told;
        const QImage image = requested(c.path, c.sourceSize, &told);
        EXPECT_EQ(image.size(), c.read);
        EXPECT_EQ(told, c.told);
    }
}

// Pictures whose pixels are not decoded, each named in the log with why:
// sizes beyond the picture bound (within the pixel budget or not, in any
// format), and files that are not pictures. The claims cost no memory.
TEST_F(TBoundedImageProviderTest, APictureBeyondItsBoundsIsNoneAndCostsNothing)
{
    const QString huge = folder.filePath("huge #1.png");
    const QString large = folder.filePath("large.png");
    const QString xpm = folder.filePath("claims.xpm");
    const QString text = folder.filePath("text.png");
    ASSERT_TRUE(zvtest::writeGreyPngBomb(huge, 46000, 46000));
    ASSERT_TRUE(zvtest::writeGreyPngBomb(large, 5000, 5000));
    ASSERT_TRUE(writeFile(xpm, "/* XPM */\nstatic char * claims[] = {\n\"20000 20000 1 1\",\n\"  c #000000\",\n};\n"));
    ASSERT_TRUE(writeFile(text, "not a picture"));
    struct Case
    {
        const char* what;
        QString path;
        QString why;
    };
    const Case cases[] = {
        {"gigabytes", huge, QStringLiteral("the image is too large (46000 \u00d7 46000 pixels)")},
        {"beyond a thumbnail", large, QStringLiteral("the image is too large (5000 \u00d7 5000 pixels)")},
        {"a small XPM", xpm, QStringLiteral("the image is too large (20000 \u00d7 20000 pixels)")},
        {"not a picture", text, QString()},
        {"missing", folder.filePath("missing.png"), QStringLiteral("the file cannot be opened")},
    };
    ASSERT_TRUE(zvtest::resetPeakResident());
    const double before = zvtest::statusMB("VmRSS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zvtest::LogRecorder::Scope log;
        EXPECT_TRUE(requested(c.path, QSize()).isNull());
        EXPECT_TRUE(requested(c.path, QSize(100, 100)).isNull());
        const QStringList said = zvtest::LogRecorder::matching("TBoundedImageProvider::requestImage() - not read: " + c.path);
        ASSERT_EQ(said.size(), 2) << zvtest::LogRecorder::lines().join('\n').toStdString();
        EXPECT_TRUE(said.front().endsWith(" - " + c.why) || c.why.isEmpty()) << said.front().toStdString();
    }
    EXPECT_LT(zvtest::statusMB("VmHWM") - before, 64.0) << "peak resident growth in MB";
}

// A picture inside the program's resources or away from this machine has
// no bounded source (QML tests show the local file names that go through).
TEST(TBoundedImageProviderUrl, OnlyALocalFileHasOne)
{
    EXPECT_FALSE(TBoundedImageProvider::url(QUrl::fromLocalFile("/a b/#1 %41?.png")).isEmpty());
    for (const char* other : {"", "qrc:/TBase/icons/arrow-up-down-s.png", "http://127.0.0.1/a.png", "relative.png"}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(TBoundedImageProvider::url(QUrl(other)).isEmpty());
    }
}

} // namespace
