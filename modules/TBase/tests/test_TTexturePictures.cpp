// A texture's picture files written off the GUI thread: each output from one
// read, a cancel that ends the job at once and leaves nothing, and failures
// that name their cause.
#include "TTexturePictures.h"

#include "GreyPngBomb.h"
#include "PictureReaderProcess.h"
#include "ReaderProcesses.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <future>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QString kPhoto = QStringLiteral(ZV_TESTDATA_DIR "/coffee.png"); // 600 x 400

class TexturePictures : public ::testing::Test
{
protected:
    void TearDown() override { qunsetenv("ZV_READER_SEAM"); }

    QString file(const QString& name) const { return folder.filePath(name); }

    // The job's end: written, cancelled, failure.
    struct End
    {
        bool written = false;
        bool cancelled = false;
        QString failure;
    };
    static End ended(QSignalSpy& finished, int waitMs = 30000)
    {
        if (finished.isEmpty() && !finished.wait(waitMs))
            return {false, false, QStringLiteral("no end within %1 ms").arg(waitMs)};
        const QList<QVariant> told = finished.takeFirst();
        return {told.at(0).toBool(), told.at(1).toBool(), told.at(2).toString()};
    }

    QTemporaryDir folder;
};

TEST_F(TexturePictures, WritesEachOutputScaledToItsSizeOrTheStoredOne)
{
    TTexturePictures pictures;
    QSignalSpy finished(&pictures, &TTexturePictures::finished);
    const QVariantList outputs = {QVariantMap{{"path", file("x_thumb.png")}, {"size", QSize(300, 300)}},
                                  QVariantMap{{"path", file("x.png")}}};
    ASSERT_TRUE(pictures.start(kPhoto, outputs));
    EXPECT_TRUE(pictures.running());
    EXPECT_FALSE(pictures.start(kPhoto, outputs)) << "one job at a time";
    const End end = ended(finished);
    EXPECT_TRUE(end.written) << end.failure.toStdString();
    EXPECT_FALSE(pictures.running());
    EXPECT_EQ(QImage(file("x_thumb.png")).size(), QSize(300, 200));
    EXPECT_EQ(QImage(file("x.png")).size(), QSize(600, 400));
    EXPECT_EQ(finished.count(), 0) << "one end per job";
}

// Cancel under a reader held 10 s: the end comes at once, the reader is
// ended with it (none stays busy), the next job runs, and nothing of the
// cancelled one is left once the object has gone.
TEST_F(TexturePictures, ACancelEndsTheJobAtOnceAndLeavesNothing)
{
    const QString held = file("held.png"), next = file("next.png");
    {
        TTexturePictures pictures;
        QSignalSpy finished(&pictures, &TTexturePictures::finished);
        qputenv("ZV_READER_SEAM", "hold");
        ASSERT_TRUE(pictures.start(kPhoto, {QVariantMap{{"path", held}}}));
        QThread::msleep(300);
        qunsetenv("ZV_READER_SEAM");
        pictures.cancel();
        EXPECT_FALSE(pictures.running());
        const End cancelled = ended(finished, 3000);
        EXPECT_TRUE(cancelled.cancelled) << cancelled.failure.toStdString();
        EXPECT_FALSE(cancelled.written);
        QDeadlineTimer ends(2000);
        while (!zvtest::runningPictureReaders(getpid()).empty() && !ends.hasExpired())
            QThread::msleep(20);
        EXPECT_TRUE(zvtest::runningPictureReaders(getpid()).empty()) << "the cancelled read goes on";

        ASSERT_TRUE(pictures.start(kPhoto, {QVariantMap{{"path", next}}}));
        const End after = ended(finished);
        EXPECT_TRUE(after.written) << after.failure.toStdString();
        EXPECT_FALSE(after.cancelled);
    }
    EXPECT_FALSE(QFile::exists(held));
    EXPECT_TRUE(QFile::exists(next));
}

// Cancel while the reader serves another thread's texture for 10 s (a
// render thread's): the job gives up without waiting for that read, so the
// object is gone while the read goes on, and nothing of the job is left.
TEST_F(TexturePictures, ACancelWaitsForNoOtherRead)
{
    // The reader of the jobs before ends once idle.
    ASSERT_TRUE(zvtest::pictureReadersRun(getpid(), 0, 20000));
    qputenv("ZV_READER_SEAM", "hold");
    auto texture = std::async(std::launch::async, [] {
        QImage image;
        QString failure;
        return PictureReaderProcess::wholePictures().readTexture(kPhoto, image, failure);
    });
    ASSERT_TRUE(zvtest::pictureReadersRun(getpid(), 1, 10000)) << "the texture read has the reader";
    qunsetenv("ZV_READER_SEAM");

    const QString output = file("waited.png");
    {
        TTexturePictures pictures;
        QSignalSpy finished(&pictures, &TTexturePictures::finished);
        ASSERT_TRUE(pictures.start(kPhoto, {QVariantMap{{"path", output}}}));
        QThread::msleep(300);
        pictures.cancel();
        EXPECT_TRUE(ended(finished, 3000).cancelled);
    }
    EXPECT_EQ(texture.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the cancelled job waited for the texture read";
    EXPECT_EQ(texture.get(), PictureReaderProcess::Outcome::Read) << "the texture read goes on undisturbed";
    EXPECT_FALSE(QFile::exists(output));
}

// Each failure says why in words for the person; what the job wrote is removed.
TEST_F(TexturePictures, AFailureNamesItsCause)
{
    const QString bomb = file("bomb.png");
    ASSERT_TRUE(zvtest::writeGreyPngBomb(bomb, 60000, 60000));
    const QString crash = file("crash.png");
    ASSERT_TRUE(QFile::copy(kPhoto, crash));
    const QString existing = file("existing.png");
    {
        QFile kept(existing);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("keep");
    }
    struct Case
    {
        const char* what;
        QString picture;
        QString seam;
        QString second; // the second output's path; the first is always new
        QString failure;
    };
    const Case cases[] = {
        {"beyond the pixel budget", bomb, "", file("b2.png"), "the image is too large (60000 \u00d7 60000 pixels)"},
        {"its reader aborts", crash, "abort crash.png", file("c2.png"),
         "its reader stopped while reading \"crash.png\""},
        {"an output that exists", kPhoto, "", existing,
         "the texture file \"existing.png\" could not be written: a file of that name exists"},
        {"an output folder that is not there", kPhoto, "", file("no/folder/d2.png"),
         "the texture file \"d2.png\" could not be written: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("ZV_READER_SEAM", c.seam.toUtf8());
        const QString first = file(QStringLiteral("first %1.png").arg(c.what));
        TTexturePictures pictures;
        QSignalSpy finished(&pictures, &TTexturePictures::finished);
        ASSERT_TRUE(pictures.start(c.picture, {QVariantMap{{"path", first}}, QVariantMap{{"path", c.second}}}));
        const End end = ended(finished);
        EXPECT_FALSE(end.written);
        EXPECT_FALSE(end.cancelled);
        EXPECT_TRUE(end.failure.startsWith(c.failure)) << end.failure.toStdString();
        EXPECT_FALSE(QFile::exists(first)) << "what the job wrote is removed";
    }
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep");
}

} // namespace
