#include "TUtils.h"

#include "GreyPngBomb.h"
#include "ImageIOManager.h"
#include "LogRecorder.h"
#include "PngCutShort.h"
#include "ResidentMemory.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kPhoto = QStringLiteral(ZV_TESTDATA_DIR "/coffee.png"); // 600 x 400

TEST(TUtilsMacToSysId, AddressesWithoutAValueGiveANullText)
{
    for (const char* address : {"", "00:00:00:00:00:00", "00:00:00:00:00:ff", "not an address"}) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(TUtils::macToSysId(address).isNull());
    }
}

TEST(TUtilsMacToSysId, IsAFixedLowercaseHexScrambleOfTheAddress)
{
    const QString id = TUtils::macToSysId("00:00:00:00:01:00");
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]+$").match(id).hasMatch()) << id.toStdString();
    EXPECT_FALSE(id.startsWith('0'));
    EXPECT_EQ(TUtils::macToSysId("52:54:00:12:34:56"), TUtils::macToSysId("52:54:00:12:34:56"));
    EXPECT_NE(TUtils::macToSysId("52:54:00:12:34:56"), TUtils::macToSysId("52:54:00:12:34:57"));
    EXPECT_NE(TUtils::macToSysId("52:54:00:12:34:56"), "525400123456");
}

TEST(TUtilsTsmatShow, AnImageOpenCVCannotShowIsOnlyLogged)
{
    TUtils utils;
    EXPECT_NO_THROW(utils.tsmatShow(QVariant::fromValue(TSMat()), "empty"));
}

class TUtilsResizeImageFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QTemporaryDir folder;
    TUtils utils;
};

TEST_F(TUtilsResizeImageFile, WritesACopyThatFitsTheBoxKeepingTheAspect)
{
    const QString out = folder.filePath("small copy.jpg");
    ASSERT_TRUE(utils.resizeImageFile(kPhoto, out, QSize(300, 300)));
    const QImage written(out);
    EXPECT_EQ(written.size(), QSize(300, 200));
}

TEST_F(TUtilsResizeImageFile, AnExistingOutputIsLeftAsItIs)
{
    const QString out = folder.filePath("existing.png");
    {
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    EXPECT_FALSE(utils.resizeImageFile(kPhoto, out, QSize(30, 30)));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep");
}

// A read or write that fails is reported and leaves no output behind.
TEST_F(TUtilsResizeImageFile, FailedReadsAndWritesReturnFalseAndLeaveNothing)
{
    struct Case
    {
        const char* what;
        QString input;
        QString output;
    };
    const Case cases[] = {
        {"missing input", folder.filePath("missing.png"), folder.filePath("a.png")},
        {"input not an image", QStringLiteral(__FILE__), folder.filePath("b.png")},
        {"missing output folder", kPhoto, folder.filePath("no/folder/c.png")},
        {"unknown output format", kPhoto, folder.filePath("d.unknownformat")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(utils.resizeImageFile(c.input, c.output, QSize(60, 40)));
        EXPECT_FALSE(QFile::exists(c.output));
    }
}

// A grey PNG whose complete image data holds 60000 x 60000 pixels, more than
// the pixel budget lets a file declare: its header is read, its pixels are
// not, and no copy of any size is written.
TEST_F(TUtilsResizeImageFile, AFileBeyondThePixelBudgetIsRefusedBeforeItsPixelsAreDecoded)
{
    const QString bomb = folder.filePath("bomb.png");
    ASSERT_TRUE(zvtest::writeGreyPngBomb(bomb, 60000, 60000));
    const QString tooLarge = QStringLiteral("the image is too large (60000 \u00d7 60000 pixels)");
    EXPECT_EQ(utils.imageSizeRefusal(bomb), tooLarge);
    EXPECT_EQ(utils.imageSizeRefusal(kPhoto), QString());
    EXPECT_EQ(utils.imageSizeRefusal(folder.filePath("missing.png")), QString()) << "left to the reader";

    zvtest::LogRecorder::Scope log;
    ASSERT_TRUE(zvtest::resetPeakResident());
    const double before = zvtest::statusMB("VmRSS");
    for (const QSize box : {QSize(500, 500), QSize(60000, 60000)}) {
        const QString out = folder.filePath(QString("copy %1.png").arg(box.width()));
        EXPECT_FALSE(utils.resizeImageFile(bomb, out, box));
        EXPECT_FALSE(QFile::exists(out));
    }
    EXPECT_LT(zvtest::statusMB("VmHWM") - before, 256.0) << "peak resident growth in MB";
    const QStringList said = zvtest::LogRecorder::matching(tooLarge);
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said.front().contains(bomb)) << said.front().toStdString();
}

// A texture whose text chunk claims 2 GB where the file ends 100 bytes later:
// asked about and read as the texture import does, it is refused as a file
// that cannot be read, and the address space never grows by the claim (in a
// process of its own, whose peak tells).
TEST_F(TUtilsResizeImageFile, AChunkClaimingMoreThanTheFileCostsNoMoreThanTheFile)
{
    QFile photo(kPhoto);
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    const QString cut = folder.filePath("cut.png");
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(zvtest::pngWithChunkCutShort(photo.readAll(), "tEXt"));
    file.close();
    const QString out = folder.filePath("copy.png");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The reader's libraries loaded first.
            if (!utils.resizeImageFile(kPhoto, folder.filePath("whole.png"), QSize(60, 40)))
                std::exit(3);
            const double before = zvtest::statusMB("VmPeak");
            const bool refused = utils.imageSizeRefusal(cut).isEmpty() && !utils.resizeImageFile(cut, out, QSize(60, 40))
                                 && !QFile::exists(out);
            std::exit(!refused ? 2 : zvtest::statusMB("VmPeak") - before < 512 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "1: the address space grew by the claimed length; 2: the file was taken or a copy written; "
           "3: the whole photo was not copied";
}

// The ".tx" texture of an outside file is decoded in the photo reader: a
// reader that aborts writes nothing and the program goes on to the next.
TEST_F(TUtilsResizeImageFile, ATextureIsMadeFromWhatTheReaderDecodedAndNothingWhenItStops)
{
    const QString stopped = folder.filePath("stopped.tx"), made = folder.filePath("made.tx");
    qputenv("ZV_READER_SEAM", "abort");
    const bool stoppedWritten = utils.generateMipImageTIFFFile(kPhoto, stopped);
    qunsetenv("ZV_READER_SEAM");
    EXPECT_FALSE(stoppedWritten);
    EXPECT_FALSE(QFile::exists(stopped));
    ASSERT_TRUE(utils.generateMipImageTIFFFile(kPhoto, made));
    EXPECT_EQ(ImageIOManager::getImageSize(made), QSize(600, 400));
}

} // namespace
