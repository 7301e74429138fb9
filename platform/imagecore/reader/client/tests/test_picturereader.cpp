// The picture reader: what it hands back is what BoundedImageReader gives in
// the program; a refusal says why; a reader that aborts, swells or holds
// ends that request with a sentence naming the file, and the next request
// is served by a new reader.
#include "BoundedImageReader.h"
#include "GreyPngBomb.h"
#include "ImageFileTestSupport.h"
#include "ImageIOManager.h"
#include "ImageReaderProcess.h"
#include "ReaderMessage.h"
#include "PictureReaderProcess.h"
#include "ReaderProcesses.h"
#include "ReaderText.h"
#include "TextureFile.h"
#include "TexturePicture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThread>
#include <OpenImageIO/imageio.h>
#include <future>
#include <unistd.h>
#include <vector>

namespace {

using Outcome = PictureReaderProcess::Outcome;

// Gives each test its own temporary folder and its own reader with the thumbnail pixel budget, so
// no test meets a reader that another one left stopped or busy.
class PictureReader : public ::testing::Test
{
public:
    QString path(const char* name) const { return QDir(m_dir.path()).filePath(name); }

protected:
    // The seam is an environment variable and so belongs to the whole process. A failed ASSERT
    // leaves a test before its own qunsetenv, and without this the next test would run with the
    // seam still set.
    void TearDown() override { qunsetenv("ZV_READER_SEAM"); }

    // Read apart, expected to be read.
    QImage readApart(PictureReaderProcess& reader, const QString& file, const QSize& box = QSize())
    {
        QImage image;
        QSize declared;
        QString failure;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. After a failure the caller goes on with whatever `image`
        // holds, possibly a null picture.
        EXPECT_EQ(reader.read(file, box, image, declared, failure), Outcome::Read) << failure.toStdString();
        return image;
    }

    // Declared before the reader, so it is destroyed after it: the folder is still there while the
    // reader is being ended.
    QTemporaryDir m_dir;
    PictureReaderProcess m_reader{BoundedImageReader::thumbnailPixels, ImageReaderProcess::timeLimit};
};

QString photo(const char* name)
{
    return QString::fromStdString(filetest::photoPath(name));
}

// QImage's == is false for pictures of different formats even when they look the same; bringing
// both sides to one format leaves only the pixels to differ.
QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Reads each file twice, by BoundedImageReader in this process and by the reader process, under
// the same pixel budget, and compares the two. The expected values come from the first read, so
// nothing here depends on what a decoder makes of a file.
TEST_F(PictureReader, HandsBackWhatAnInProcessReadGives)
{
    const QString palette = path("palette.png");
    // Saved as Indexed8 so that the file carries a colour table instead of direct colours.
    ASSERT_TRUE(QImage(photo("coffee.png")).convertToFormat(QImage::Format_Indexed8).save(palette));
    const QString translucent = path("translucent.png");
    {
        QImage image(300, 200, QImage::Format_ARGB32);
        // Alpha 90 of 255 is neither opaque nor clear, so a lost or wrongly multiplied alpha
        // changes the pixels compared below.
        image.fill(QColor(20, 120, 220, 90));
        ASSERT_TRUE(image.save(translucent));
    }
    struct Case
    {
        const char* what;
        QString file;
        QSize box;
    };
    const QImage coffee(photo("coffee.png"));
    const QString progressive = path("progressive.jpg");
    {
        QImageWriter writer(progressive, "JPEG");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(coffee));
    }
    // QSize() is an invalid size and asks for the whole picture; the others are boxes the picture
    // is scaled into.
    const Case cases[] = {
        {"PNG whole", photo("coffee.png"), QSize()},
        {"JPEG scaled into a box", photo("rocket.jpg"), QSize(200, 200)},
        {"palette PNG", palette, QSize(1024, 1024)},
        {"translucent PNG", translucent, QSize(100, 100)},
        {"progressive JPEG", progressive, QSize(160, 160)},
        {"CMYK JPEG", photo("chelsea-cmyk.jpg"), QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoundedImageReader here(c.file, BoundedImageReader::thumbnailPixels);
        const QImage expected = here.read(c.box);
        // Stops here when the in-process read fails, since a null picture would give the
        // comparisons below nothing to hold the reader to.
        ASSERT_FALSE(expected.isNull());

        QImage image;
        QSize declared;
        QString failure;
        ASSERT_EQ(m_reader.read(c.file, c.box, image, declared, failure), Outcome::Read) << failure.toStdString();
        // The declared size is that of the file, not of the scaled picture, so it is compared with
        // here.size() and the picture with expected.size().
        EXPECT_EQ(declared, here.size());
        EXPECT_EQ(image.size(), expected.size());
        EXPECT_EQ(image.hasAlphaChannel(), expected.hasAlphaChannel());
        EXPECT_TRUE(argb(image) == argb(expected)) << "same pixels";

        QSize stored;
        QString refusal;
        ASSERT_EQ(m_reader.header(c.file, stored, refusal, failure), Outcome::Read);
        EXPECT_EQ(stored, ImageIOManager::getImageSize(c.file));
        EXPECT_EQ(refusal, QString());
    }
}

// A texture file: what Qt reads, else (a grey TIFF here) what OpenImageIO
// reads as RGBA; beyond the pixel budget it is refused.
TEST_F(PictureReader, TexturePictureIsWhatAnInProcessReadGives)
{
    const QString grey = path("grey.tif");
    {
        // 1200 grey values that repeat every 251. As 251 is no multiple of the width 40,
        // neighbouring rows start differently (0, 40, 80 and so on), and a shifted or swapped row
        // shows in the comparison.
        std::vector<unsigned char> ramp(40 * 30);
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = static_cast<unsigned char>(i % 251);
        // create() gives null when no plugin writes the format, hence the test of `out` first.
        // close() belongs to the chain because the file must be complete before either side reads
        // it.
        auto out = OIIO::ImageOutput::create(grey.toStdString());
        ASSERT_TRUE(out && out->open(grey.toStdString(), OIIO::ImageSpec(40, 30, 1, OIIO::TypeDesc::UINT8))
                    && out->write_image(OIIO::TypeDesc::UINT8, ramp.data()) && out->close());
    }
    // A first argument of 0 does not mean that no pixel is allowed: the same object reads both
    // files below and still refuses the huge one.
    PictureReaderProcess imports(0, ImageReaderProcess::timeLimit);
    for (const QString& file : {photo("chelsea.png"), grey}) {
        SCOPED_TRACE(file.toStdString());
        std::string why;
        const QImage expected = Imagecore::detail::TexturePicture::read(file, why);
        ASSERT_FALSE(expected.isNull()) << why;
        QImage image;
        QString failure;
        ASSERT_EQ(imports.readTexture(file, image, failure), Outcome::Read) << failure.toStdString();
        // Compared as they are, without argb(): here the format is part of what must agree.
        EXPECT_EQ(image.format(), expected.format());
        EXPECT_TRUE(image == expected) << "same pixels";
    }

    const QString huge = path("huge.png");
    ASSERT_TRUE(zvtest::writeGreyPngBomb(huge, 60000, 60000));
    QImage image;
    QString failure;
    // 60000 × 60000 is 3,600,000,000 pixels, more than a signed 32-bit count can hold
    // (2,147,483,647), so the refusal also depends on the product being taken in a wider type.
    EXPECT_EQ(imports.readTexture(huge, image, failure), Outcome::Refused);
    EXPECT_EQ(failure, "the image is too large (60000 \u00d7 60000 pixels)");
    EXPECT_TRUE(image.isNull());
}

// A ".tx" texture: the level for each size is the one an in-process read
// gives, with the full size and the level count; a reader that aborts on it
// leaves all three as they were and the next read is served.
TEST_F(PictureReader, TextureLevelIsWhatAnInProcessReadGives)
{
    const QString tx = path("chelsea.tx");
    ASSERT_TRUE(ImageIOManager::generateMipImageTIFFFile(photo("chelsea.png"), tx));
    PictureReaderProcess imports(0, ImageReaderProcess::timeLimit);
    // QSize() asks for the full level, as the last check of this test shows; its trace label reads
    // -1.
    for (const QSize& size : {QSize(), QSize(100, 80), QSize(300, 200)}) {
        SCOPED_TRACE(size.width());
        QSize expectedFull, full;
        int expectedLevels = 0, levels = 0;
        const QImage expected = Imagecore::detail::TextureFile::read(tx, size, expectedFull, expectedLevels);
        ASSERT_FALSE(expected.isNull());
        QImage image;
        QString failure;
        ASSERT_EQ(imports.readTextureLevel(tx, size, image, full, levels, failure), Outcome::Read)
            << failure.toStdString();
        EXPECT_TRUE(image == expected) << "same level, same pixels";
        EXPECT_EQ(full, expectedFull);
        EXPECT_EQ(levels, expectedLevels);
    }

    // Set after `imports` has already served three reads: the seam has to reach a request of an
    // object in use, not just its first one. The name after "abort" ties it to that file.
    qputenv("ZV_READER_SEAM", "abort chelsea.tx");
    QImage image;
    // Values that no read of this texture gives, so that a write to them by the stopped request is
    // noticed.
    QSize full(3, 3);
    int levels = 7;
    QString failure;
    EXPECT_EQ(imports.readTextureLevel(tx, QSize(), image, full, levels, failure), Outcome::Stopped);
    EXPECT_EQ(failure, "its reader stopped while reading \"chelsea.tx\"");
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(full, QSize(3, 3));
    EXPECT_EQ(levels, 7);
    qunsetenv("ZV_READER_SEAM");
    // The same object, with nothing reset in between: a stopped reader must not need any help from
    // the caller.
    EXPECT_EQ(imports.readTextureLevel(tx, QSize(), image, full, levels, failure), Outcome::Read);
    EXPECT_EQ(full, image.size());
}

// The pixels stay where the reader left them after it has gone, and the
// program may write to them.
TEST_F(PictureReader, PictureOutlivesItsReaderAndCopiesOnWrite)
{
    QImage image = readApart(m_reader, photo("coffee.png"));
    const QImage expected = argb(image);
    // Aborts the next request, so that the pixels of the picture already handed over are looked at
    // after a reader has died.
    qputenv("ZV_READER_SEAM", "abort");
    QImage none;
    QSize declared;
    QString failure;
    ASSERT_EQ(m_reader.read(photo("coffee.png"), QSize(), none, declared, failure), Outcome::Stopped);
    EXPECT_TRUE(argb(image) == expected);
    // Shares its pixels with `image` until one of them is written to. The fill below must
    // therefore detach `image` first; were it to write in place, `copy` would turn red as well.
    QImage copy = image;
    image.fill(Qt::red);
    EXPECT_EQ(image.pixel(5, 5), QColor(Qt::red).rgb());
    EXPECT_TRUE(argb(copy) == expected) << "a copy is not written through";
}

TEST_F(PictureReader, RefusalSaysWhyAndChangesNothing)
{
    // 46000 × 46000 is 2,116,000,000 pixels, still within a signed 32-bit count, so this refusal
    // comes from the budget and not from a count that overflowed.
    const QString claimed = path("claimed.png");
    ASSERT_TRUE(zvtest::writeGreyPngBomb(claimed, 46000, 46000));
    const QString damaged = path("damaged.png");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The eight bytes of the PNG signature followed by 40 bytes that form no chunk: the file
        // is recognised as a PNG and then fails to decode.
        file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x'));
    }
    struct Case
    {
        const char* what;
        QString file;
        QString failure; // empty: any reason
        QString refusal;
    };
    // `failure` is what read() says and `refusal` what header() says. Only the size beyond the
    // budget is a refusal to header(); for the missing and the damaged file it stays empty.
    const Case cases[] = {
        {"beyond the cell's budget", claimed, "the image is too large (46000 \u00d7 46000 pixels)",
         "the image is too large (46000 \u00d7 46000 pixels)"},
        {"missing", path("missing.png"), "the file cannot be opened", ""},
        {"damaged", damaged, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A 2 × 2 picture and a declared size of 7 × 7 go in, and the same must come out: a
        // refused read leaves both arguments alone.
        QImage image(2, 2, QImage::Format_RGB32);
        QSize declared(7, 7);
        QString failure;
        ASSERT_EQ(m_reader.read(c.file, QSize(), image, declared, failure), Outcome::Refused);
        EXPECT_FALSE(failure.isEmpty());
        if (!c.failure.isEmpty())
            EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(image.size(), QSize(2, 2));
        EXPECT_EQ(declared, QSize(7, 7));

        QSize stored;
        QString refusal;
        // Outcome::Read even for a file that read() refuses: the header request itself was
        // answered, and a size beyond the budget is told through `refusal`.
        ASSERT_EQ(m_reader.header(c.file, stored, refusal, failure), Outcome::Read);
        EXPECT_EQ(refusal, c.refusal);
    }
}

// Each stop names the file; the request after it is served by a new reader.
// The time limit is short where the reader is held only.
TEST_F(PictureReader, StoppedReaderIsToldWithTheFileNameAndTheNextRequestIsServed)
{
    struct Case
    {
        const char* seam;
        std::chrono::milliseconds limit;
        QString failure;
    };
    const std::chrono::milliseconds usual = ImageReaderProcess::timeLimit;
    // Formed from the reader's own limit, so the sentence expected follows when the limit changes.
    // A limit of 4294967296 bytes, for example, divided by 1 << 30 gives "4.0".
    const QString gigabytes = QString::number(double(m_reader.memoryLimit()) / double(1 << 30), 'f', 1);
    // Two requests are stopped per case, so the held case waits out its limit twice, about 8
    // seconds in all. Its sentence names the limit, so the 4 stands in both places and must be
    // changed in both.
    const Case cases[] = {
        {"abort", usual, "its reader stopped while reading \"coffee.png\""},
        {"abort coffee.png", usual, "its reader stopped while reading \"coffee.png\""},
        {"swell", usual, "reading \"coffee.png\" needed more than the reader's " + gigabytes + " GB of memory"},
        {"hold", std::chrono::seconds(4), "reading \"coffee.png\" made no progress for 4 seconds"},
        // Each tried once the filter is on.
        {"open", usual, "its reader stopped while reading \"coffee.png\""},
        {"connect", usual, "its reader stopped while reading \"coffee.png\""},
        {"spawn", usual, "its reader stopped while reading \"coffee.png\""},
        {"stat", usual, "its reader stopped while reading \"coffee.png\""},
        {"exec-map", usual, "its reader stopped while reading \"coffee.png\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seam);
        // A reader of its own for each case, because the time limit is set when it is made.
        PictureReaderProcess reader(BoundedImageReader::thumbnailPixels, c.limit);
        qputenv("ZV_READER_SEAM", c.seam);
        QImage image;
        QSize declared;
        QString failure;
        EXPECT_EQ(reader.read(photo("coffee.png"), QSize(), image, declared, failure), Outcome::Stopped);
        EXPECT_EQ(failure, c.failure);
        EXPECT_TRUE(image.isNull());
        QSize stored(3, 3);
        QString refusal;
        // Emptied so that the check after header() sees the sentence of that request and not the
        // one left by read().
        failure.clear();
        // The seam is still set, so the reader started after the first stop is stopped as well:
        // two stops in a row must be told alike, and `stored` must stay as it was.
        EXPECT_EQ(reader.header(photo("coffee.png"), stored, refusal, failure), Outcome::Stopped);
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(stored, QSize(3, 3));

        qunsetenv("ZV_READER_SEAM");
        // The same `reader`, now without a seam, has to recover from both stops; 600 × 400 is the
        // full size of coffee.png.
        EXPECT_EQ(readApart(reader, photo("coffee.png")).size(), QSize(600, 400));
    }
}

// A picture whose decoder takes its bytes slowly, each read progress, is
// read past the time limit and answered as a quick read is.
TEST_F(PictureReader, SlowlyDecodedPictureIsReadPastTheTimeLimit)
{
    qputenv("ZV_READER_SEAM", "slow reads");
    const auto started = std::chrono::steady_clock::now();
    const QImage image = readApart(m_reader, photo("chelsea.png"), QSize(64, 64));
    // Proves that the read really outlasted the limit. A limit on the total time would have
    // stopped it; one that starts anew with each report does not. Without this check the test
    // would also pass on a quick read.
    EXPECT_GT(std::chrono::steady_clock::now() - started, ImageReaderProcess::timeLimit) << "the seam slowed nothing";
    qunsetenv("ZV_READER_SEAM");
    EXPECT_EQ(argb(image), argb(BoundedImageReader(photo("chelsea.png")).read(QSize(64, 64))));
}

// This process's picture readers that have not ended.
int runningPictureReaders()
{
    // Cast to int so that comparing with plain literals does not mix signed and unsigned.
    return int(zvtest::runningPictureReaders(int(getpid())).size());
}

// A reader idle for its limit ends; the next request starts another, and
// requests closer together keep it.
TEST_F(PictureReader, IdleReaderEndsAndTheNextRequestIsServed)
{
    // An idle limit of 1500 ms against the pause of 500 ms below: the second read of a round comes
    // well before the reader would end.
    PictureReaderProcess reader(BoundedImageReader::thumbnailPixels, ImageReaderProcess::timeLimit,
                                std::chrono::milliseconds(1500));
    EXPECT_EQ(runningPictureReaders(), 0);
    // The second round begins with no reader running, so its first read has to start one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(readApart(reader, photo("coffee.png"), QSize(64, 64)).width(), 64);
        QThread::msleep(500);
        EXPECT_EQ(readApart(reader, photo("rocket.jpg"), QSize(64, 64)).width(), 64);
        EXPECT_EQ(runningPictureReaders(), 1);
        // Looks every 50 ms for up to 10 seconds instead of sleeping a fixed time, so a slow
        // machine does not fail the test. When the time runs out the check after the loop reports
        // it.
        QDeadlineTimer limit(10000);
        while (runningPictureReaders() > 0 && !limit.hasExpired())
            QThread::msleep(50);
        EXPECT_EQ(runningPictureReaders(), 0);
    }
}

// A cancel while the reader works on its request ends that reader at once
// and changes nothing; a request cancelled before its turn is not sent; the
// next one is served by a new reader.
TEST_F(PictureReader, ACancelEndsTheReaderOfItsRequest)
{
    qputenv("ZV_READER_SEAM", "hold");
    const ImageReaderProcess::CancelToken cancel;
    QImage image;
    QSize declared(3, 3);
    QString failure;
    // The future of std::async waits for its thread when destroyed. It is declared after the
    // locals that the lambda refers to and so goes before them: an ASSERT that leaves the test
    // early leaves no thread writing to variables that are gone.
    auto outcome = std::async(std::launch::async, [&] {
        return m_reader.read(photo("coffee.png"), QSize(), image, declared, failure, cancel);
    });
    // A timeout is the wanted result: the read is still held after half a second, so the cancel
    // below meets a reader at work and not a finished one.
    ASSERT_EQ(outcome.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    ASSERT_EQ(runningPictureReaders(), 1);
    cancel.cancel();
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_EQ(outcome.get(), Outcome::Cancelled);
    // Looked at once, without waiting: the reader must have ended by the time the cancelled read
    // returns.
    EXPECT_EQ(runningPictureReaders(), 0);
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(declared, QSize(3, 3));
    EXPECT_TRUE(failure.isEmpty());

    QSize stored(3, 3);
    QString refusal;
    // The same token, which stays cancelled once cancel() was called. The count of 0 below shows
    // that no reader was started for this request.
    EXPECT_EQ(m_reader.header(photo("coffee.png"), stored, refusal, failure, cancel), Outcome::Cancelled);
    EXPECT_EQ(stored, QSize(3, 3));
    EXPECT_EQ(runningPictureReaders(), 0);

    qunsetenv("ZV_READER_SEAM");
    EXPECT_EQ(readApart(m_reader, photo("coffee.png")).size(), QSize(600, 400));
}

// A request cancelled while it waits behind another's long read ends at
// once, unsent, while that read goes on to its picture; the request that
// came after the cancelled one is served in its turn.
TEST_F(PictureReader, RequestCancelledWhileWaitingItsTurnEndsAtOnce)
{
    // Begins with no reader, so that the one awaited below can only be that of the held read.
    ASSERT_TRUE(zvtest::pictureReadersRun(int(getpid()), 0, 5000));
    qputenv("ZV_READER_SEAM", "hold");
    auto held = std::async(std::launch::async, [this] { return readApart(m_reader, photo("coffee.png")); });
    ASSERT_TRUE(zvtest::pictureReadersRun(int(getpid()), 1, 10000)) << "the held read has the reader";
    // Must come before the two requests below are made: the variable is seen by the whole process,
    // and they would be held as well.
    qunsetenv("ZV_READER_SEAM"); // taken by the held request only

    const ImageReaderProcess::CancelToken cancel;
    QImage image;
    QSize declared(3, 3);
    QString failure;
    auto cancelled = std::async(std::launch::async, [&] {
        return m_reader.read(photo("rocket.jpg"), QSize(64, 64), image, declared, failure, cancel);
    });
    ASSERT_EQ(cancelled.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "waits its turn";
    // Started only after the cancelled request has waited 300 ms, so that it stands behind it in
    // the queue. Its turn must then come although the one ahead of it left without being served.
    auto next = std::async(std::launch::async, [this] { return readApart(m_reader, photo("chelsea.png"), QSize(64, 64)); });
    ASSERT_EQ(next.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "waits its turn";

    cancel.cancel();
    // get() blocks until the cancelled request ends, and the wait of 0 seconds after it only
    // looks. A timeout there means the held read is still running, so the cancelled one did not
    // wait for it.
    EXPECT_EQ(cancelled.get(), Outcome::Cancelled);
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the cancelled request ended only after the read it waited for";
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(declared, QSize(3, 3));
    EXPECT_TRUE(failure.isEmpty());
    EXPECT_EQ(runningPictureReaders(), 1) << "the held read goes on";

    // The held read ends with its picture: under the usual time limit the hold is over before the
    // reader counts as stalled, unlike under the 4 seconds used further up.
    EXPECT_EQ(argb(held.get()), argb(QImage(photo("coffee.png"))));
    EXPECT_EQ(next.get().width(), 64);
}

// A seam on one file's name leaves the reads of the others to the reader.
TEST_F(PictureReader, ReaderAbortingOnOnePictureServesTheOthersBetween)
{
    // Stays set for the whole test, so the second round sends the aborting file to a reader that
    // has just served another one.
    qputenv("ZV_READER_SEAM", "abort coffee.png");
    for (int round = 0; round < 2; ++round) {
        QImage image;
        QSize declared;
        QString failure;
        EXPECT_EQ(m_reader.read(photo("coffee.png"), QSize(64, 64), image, declared, failure), Outcome::Stopped);
        EXPECT_EQ(readApart(m_reader, photo("rocket.jpg"), QSize(64, 64)).width(), 64);
    }
}

// Requests from several threads at once are served in turn, each its own.
TEST_F(PictureReader, RequestsFromManyThreadsAreServedInTurn)
{
    // Twelve requests over four files, three for each, with different files next to each other, so
    // that an answer handed to the wrong caller can show as a wrong size.
    const char* const names[] = {"coffee.png", "rocket.jpg", "chelsea.png", "astronaut.png"};
    std::vector<std::future<QSize>> reads;
    for (int i = 0; i < 12; ++i) {
        const QString file = photo(names[i % 4]);
        // `file` is captured by value because it ends with its round of the loop while the thread
        // may still need it. std::launch::async makes each request run in a thread of its own
        // instead of when get() is called.
        reads.push_back(std::async(std::launch::async, [this, file] {
            QImage image;
            QSize declared;
            QString failure;
            // A read that fails becomes an invalid size, which matches no picture, so the
            // comparison below reports it.
            return m_reader.read(file, QSize(1024, 1024), image, declared, failure) == Outcome::Read ? image.size()
                                                                                                     : QSize();
        }));
    }
    // Collected in the order they were started; the order in which they finish does not matter.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(reads[size_t(i)].get(), BoundedImageReader(photo(names[i % 4])).read(QSize(1024, 1024)).size())
            << names[i % 4];
}

// An answer is held to what was asked: a picture to its box, a texture
// level to its level 0 and to a count of levels a texture may have.
TEST(PictureAnswer, AnswerIsHeldToWhatWasAsked)
{
    using Message = Imagecore::detail::ReaderMessage;
    // The budget is the same for each request, so the cases differ only in kind, box and answer.
    const auto asked = [](Message::Kind kind, QSize box) {
        Message::Request request;
        request.kind = kind;
        request.box = box;
        request.maxPixels = BoundedImageReader::thumbnailPixels;
        return request;
    };
    const auto declared = [](QSize size) {
        Message::Answer answer;
        answer.declared = size;
        return answer;
    };
    const auto level = [](QSize stored, qint32 levels) {
        Message::Answer answer;
        answer.stored = stored;
        answer.levels = levels;
        return answer;
    };
    struct Case
    {
        const char* what;
        Message::Request request;
        Message::Answer answer;
        QSize picture;
        bool holds;
    };
    // Most limits are tried one step over: 65 for a box of 64, 601 for a level 0 of 600. 4096 ×
    // 2048 is 8,388,608 pixels and holds, while 4097 × 2048 is 8,390,656 and does not. A texture
    // level may exceed the box, as 150 × 100 does for 100 × 80, but not level 0. Ten levels suit
    // 600 × 400, halved as 600, 300, 150, 75, 37, 18, 9, 4, 2, 1.
    const Case cases[] = {
        {"a picture within its box", asked(Message::Kind::Picture, QSize(64, 64)), declared(QSize(600, 400)),
         QSize(64, 40), true},
        {"a picture wider than its box", asked(Message::Kind::Picture, QSize(64, 64)), declared(QSize(600, 400)),
         QSize(65, 40), false},
        {"a picture taller than its box", asked(Message::Kind::Picture, QSize(64, 64)), declared(QSize(600, 400)),
         QSize(10, 9000), false},
        {"a whole picture", asked(Message::Kind::Picture, QSize()), declared(QSize(4096, 2048)), QSize(4096, 2048),
         true},
        {"a file declaring more than asked for", asked(Message::Kind::Picture, QSize(64, 64)),
         declared(QSize(4097, 2048)), QSize(64, 32), false},
        {"a file declaring a size beyond any", asked(Message::Kind::Picture, QSize(64, 64)),
         declared(QSize(0x7fffffff, 0x7fffffff)), QSize(64, 64), false},
        {"a file declaring no size", asked(Message::Kind::Picture, QSize(64, 64)), declared(QSize(-1, -1)),
         QSize(64, 64), false},
        {"a level within level 0", asked(Message::Kind::TextureLevel, QSize(100, 80)), level(QSize(600, 400), 10),
         QSize(150, 100), true},
        {"a level beyond level 0", asked(Message::Kind::TextureLevel, QSize()), level(QSize(600, 400), 10),
         QSize(601, 400), false},
        {"no levels", asked(Message::Kind::TextureLevel, QSize()), level(QSize(600, 400), 0), QSize(600, 400), false},
        {"more levels than any texture", asked(Message::Kind::TextureLevel, QSize()), level(QSize(600, 400), 33),
         QSize(600, 400), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called directly on made-up messages, with no reader and no file, so that answers a
        // working reader would not send can be tried too.
        EXPECT_EQ(Message::holds(c.request, c.answer, c.picture), c.holds);
    }

    Message::Answer refused;
    // Text from a reader ends up in front of a person, so control characters must not pass
    // through. The escape is dropped but its "[31m" stays as plain text, and the line break
    // becomes a space: "bad[31m file". The 5000 marks then push it beyond the longest text
    // allowed.
    refused.text = QStringLiteral("bad\x1b[31m\nfile") + QString(5000, QLatin1Char('!'));
    refused.refusal = QStringLiteral("\x07too large");
    Message::Answer decoded;
    // Goes through encode and decode together, so the checks below hold for the round trip and do
    // not tell which of the two does the work.
    ASSERT_TRUE(Message::decode(Message::encode(refused), decoded));
    EXPECT_TRUE(decoded.text.startsWith(QStringLiteral("bad[31m file!!!"))) << decoded.text.toStdString();
    EXPECT_LE(decoded.text.size(), Imagecore::detail::ReaderText::kLongest);
    EXPECT_EQ(decoded.refusal, QStringLiteral("too large"));
}

} // namespace
