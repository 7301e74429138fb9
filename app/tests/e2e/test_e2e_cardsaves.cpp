// A camera photo saved as JPEG, TIFF and PNG on every save path of the
// node-editor edition "Filter Mosarco", with real keys
// (MosarcoCameraSavingDriver.qml): the top-level Save Image, a frame
// module's Save As (the Adjust screen), the light-flare editor's Ctrl+S and
// the node editor's. Onto a FAT card, as a camera's, each file the program
// says it wrote is whole there: every pixel and the camera's make read back
// (a TIFF's metadata was written by rewriting the saved file through its
// name, which the card's driver refused unseen, leaving a broken file behind
// "written"). Into a folder whose file system gives out part-way (a
// preloaded library puts half of the first write and refuses every later
// one), each save ends with the box that says so, closed by Return, and the
// photos there before stay as they were. A photo without metadata (the
// cut-out) saved as a TIFF onto the card with "Save Alpha Channel" on and
// off, on those paths and on the painterly program's Save As and save back
// (libtiff's streaming of a bare TIFF seeks past the file's end, which the
// card's driver refuses): each is whole, and exiftool's validation finds
// nothing.
#include "CameraPhoto.h"
#include "CutOutPhoto.h"
#include "E2eChecks.h"
#include "ExiftoolFiles.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"
#include "PrivateMounts.h"
#include "TestPhotos.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace e2e;

const char* const kFormats[] = {"jpg", "tif", "png"};
const char* const kOptionBoxes[] = {"JPEG Options", "TIFF Options", "PNG Options"};
const QByteArray kOld = "the photo saved before";
// The TIFF options box answered with "Save Alpha Channel" on (as it comes)
// and off: its box is the third the focus comes to.
const std::vector<std::string> kAlphaOn = {"Return"};
const std::vector<std::string> kAlphaOff = {"Tab", "Tab", "Tab", "space", "Return"};

// A TIFF saved from the cut-out, which carries no metadata: every pixel read
// back, the alpha kept or the corners over white, and nothing exiftool's
// validation warns of.
void expectBareTiff(const QString& path, bool withAlpha)
{
    SCOPED_TRACE(path.toStdString());
    auto in = OIIO::ImageInput::open(path.toStdString());
    ASSERT_TRUE(in) << OIIO::geterror();
    const OIIO::ImageSpec spec = in->spec();
    std::vector<uint16_t> pixels(size_t(spec.image_pixels()) * size_t(spec.nchannels));
    EXPECT_TRUE(in->read_image(0, 0, 0, -1, OIIO::TypeDesc::UINT16, pixels.data())) << in->geterror();
    if (withAlpha)
        expectAlphaKept(path, 0);
    else
        expectOverWhite(path);
    ASSERT_FALSE(zvtest::exiftoolRead(path.toStdString()).isEmpty()) << "exiftool (libimage-exiftool-perl) does not run";
    EXPECT_EQ(zvtest::validationWarnings(path.toStdString()).values().join('\n').toStdString(), "");
}

struct SavePath
{
    const char* name;   // as MosarcoSavingMemoryDriver.qml knows it
    const char* dialog; // the title of the save dialog
};

class CardSaves : public NodeEditorPath, public ::testing::WithParamInterface<SavePath>
{
protected:
    void SetUp() override
    {
        NodeEditorPath::SetUp();
        std::string reason;
        if (!PrivateMounts::enter(reason))
            GTEST_SKIP() << "no file systems of its own for the test: " << reason;
        ASSERT_TRUE(zvtest::writeCameraPhoto((pictures() + "/camera.jpg").toStdString(), photo()));
        QFile named(pictures() + "/path.txt");
        ASSERT_TRUE(named.open(QIODevice::WriteOnly) && named.write(GetParam().name) > 0);
    }

    static cv::Mat photo() { return zvtest::rgbPhoto("chelsea.png"); }
    static QString saved(const QString& folder, int i)
    {
        return folder + QString("/camera-%1.%2").arg(i).arg(kFormats[i - 1]);
    }

    // The three saves into `folder`; each refused one's box closed by Return.
    zvtest::ProcessResult saveThreeTimes(const QString& folder, const QString& artefacts, bool refused)
    {
        std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "camera.jpg"}};
        if (GetParam().name == std::string("nodes"))
            entries.push_back({"Open an Image", (pictures() + "/camera.jpg").toStdString()});
        for (int i = 1; i <= 3; ++i) {
            // Over an older file the replace question is answered Yes.
            entries.push_back({GetParam().dialog, saved(folder, i).toStdString(), {}, refused ? "alt+y" : ""});
            entries.push_back({kOptionBoxes[i - 1], "", {"Return"}});
            if (refused)
                entries.push_back({"Warning", "", {"Return"}});
        }
        FileDialogTyper dialogs(entries, pictures() + "/dialog-");
        zvtest::ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
        env.apply(process, "MosarcoCameraSavingDriver.qml");
        if (refused) {
            process.setEnv("LD_PRELOAD", ZV_REFUSED_WRITES);
            process.setEnv("ZV_REFUSE_WRITES_IN", folder.toStdString());
            process.setEnv("ZV_REFUSE_WRITES_FROM", "1");
        }
        zvtest::ProcessResult result;
        {
            PointerPlayer pointer;
            if (process.start())
                result = process.wait(600000);
        }
        dialogs.stop();
        keepArtefacts(pictures(), artefacts + GetParam().name);
        EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
        return result;
    }
};

} // namespace

TEST_P(CardSaves, EachSaveSaidWrittenIsWholeOnTheCard)
{
    std::string reason;
    const QString card = pictures() + "/card";
    ASSERT_TRUE(PrivateMounts::fatFileSystem(card, 0, reason)) << reason;
    const zvtest::ProcessResult result = saveThreeTimes(card, "card-saves-", false);
    const cv::Mat upright = photo();
    std::vector<zvtest::SavedPhoto> read;
    for (int i = 1; i <= 3; ++i)
        read.push_back(zvtest::readSavedPhoto(saved(card, i).toStdString()));
    const QStringList onCard = QDir(card).entryList(QDir::Files | QDir::Hidden);
    PrivateMounts::release(card);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"saved camera-1.jpg", "saved camera-2.tif", "saved camera-3.png", "exit"});
    EXPECT_EQ(onCard.join(' ').toStdString(), "camera-1.jpg camera-2.tif camera-3.png");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(kFormats[i - 1]);
        EXPECT_TRUE(read[i - 1].ok) << "every pixel read back";
        EXPECT_EQ(read[i - 1].make, zvtest::kCameraMake);
        EXPECT_TRUE(zvtest::showsUpright(read[i - 1].pixels, upright));
    }
}

TEST_P(CardSaves, ASaveWhoseWriteIsRefusedPartWaySaysSoAndKeepsTheOldFile)
{
    const QString failing = pictures() + "/failing";
    ASSERT_TRUE(QDir().mkpath(failing));
    for (int i = 1; i <= 3; ++i) {
        QFile old(saved(failing, i));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(kOld) == kOld.size());
    }
    const zvtest::ProcessResult result = saveThreeTimes(failing, "refused-saves-", true);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"save 1 refused", "save 2 refused", "save 3 refused", "exit"});
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(kFormats[i - 1]);
        EXPECT_TRUE(contains(result.err, "e2e: save " + std::to_string(i)
                                             + " refused: Cannot save the image you selected: The file cannot be "
                                               "written (Input/output error)."))
            << result.err;
        QFile old(saved(failing, i));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), kOld);
    }
    EXPECT_EQ(QDir(failing).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "camera-1.jpg camera-2.tif camera-3.png")
        << "nothing left behind";
}

TEST_P(CardSaves, ABareTiffWithAndWithoutAlphaIsWholeOnTheCard)
{
    std::string reason;
    const QString card = pictures() + "/card";
    ASSERT_TRUE(PrivateMounts::fatFileSystem(card, 0, reason)) << reason;
    ASSERT_TRUE(writeCutOut(pictures() + "/cutout.png"));
    std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "cutout.png"}};
    if (GetParam().name == std::string("nodes"))
        entries.push_back({"Open an Image", (pictures() + "/cutout.png").toStdString()});
    entries.push_back({GetParam().dialog, (card + "/bare-1.tif").toStdString()});
    entries.push_back({"TIFF Options", "", kAlphaOn});
    entries.push_back({GetParam().dialog, (card + "/bare-2.tif").toStdString()});
    entries.push_back({"TIFF Options", "", kAlphaOff});
    FileDialogTyper dialogs(entries, pictures() + "/dialog-");
    const zvtest::ProcessResult result = run("MosarcoBareTiffDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("bare-tiffs-") + GetParam().name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
    expectSteps(result.err, {"saved bare-1.tif", "saved bare-2.tif", "exit"});
    EXPECT_EQ(QDir(card).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(), "bare-1.tif bare-2.tif");
    expectBareTiff(card + "/bare-1.tif", true);
    expectBareTiff(card + "/bare-2.tif", false);
    PrivateMounts::release(card);
}

INSTANTIATE_TEST_SUITE_P(EveryPath, CardSaves,
                         ::testing::Values(SavePath{"top", "Save Image"}, SavePath{"module", "Save File"},
                                           SavePath{"flare", "Save Image"}, SavePath{"nodes", "Save Image"}),
                         [](const ::testing::TestParamInfo<SavePath>& info) { return std::string(info.param.name); });

namespace {

// The painterly program "Zanther Velarte 2" onto a FAT card in a private
// mount namespace.
class PainterlyCardSaves : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string reason;
        if (!PrivateMounts::enter(reason))
            GTEST_SKIP() << "no file systems of its own for the test: " << reason;
        ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
        ASSERT_TRUE(PrivateMounts::fatFileSystem(card(), 0, reason)) << reason;
    }
    void TearDown() override { PrivateMounts::release(card()); }

    QString pictures() const { return env.root() + "/Pictures"; }
    QString card() const { return pictures() + "/card"; }
    QString onCard() const { return QDir(card()).entryList(QDir::Files | QDir::Hidden).join(' '); }

    zvtest::ProcessResult run(const QString& driver, const std::vector<std::string>& arguments = {}) const
    {
        return drivenRun(env, ZV_VELARTE_PROGRAM, driver, arguments);
    }

    ProgramEnvironment env;
};

} // namespace

// Save As (Ctrl+Shift+S) twice, the alpha kept and left out.
TEST_F(PainterlyCardSaves, SaveAsOfABareTiffIsWholeOnTheCard)
{
    ASSERT_TRUE(writeCutOut(pictures() + "/cutout.png"));
    const std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "cutout.png"},
                                                      {"Save File", (card() + "/bare-1.tif").toStdString()},
                                                      {"TIFF Options", "", kAlphaOn},
                                                      {"Save File", (card() + "/bare-2.tif").toStdString()},
                                                      {"TIFF Options", "", kAlphaOff}};
    FileDialogTyper dialogs(entries, pictures() + "/dialog-");
    const zvtest::ProcessResult result = run("BareTiffSavingDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("bare-tiffs-painterly"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
    expectSteps(result.err, {"saved bare-1.tif", "saved bare-2.tif", "exit"});
    EXPECT_EQ(onCard().toStdString(), "bare-1.tif bare-2.tif");
    expectBareTiff(card() + "/bare-1.tif", true);
    expectBareTiff(card() + "/bare-2.tif", false);
}

// The catalogue host's save back of a bare TIFF cut-out handed over on the
// card (SaveBackDriver.qml): written anew over it, whole, with its alpha.
TEST_F(PainterlyCardSaves, SaveBackOfABareTiffIsWholeOnTheCard)
{
    const QString handed = card() + "/handed.tif";
    ASSERT_TRUE(writeCutOut(handed));
    QFile file(handed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const zvtest::ProcessResult result = run("SaveBackDriver.qml", {"-edit", handed.toStdString()});
    keepArtefacts(pictures(), QStringLiteral("bare-tiff-save-back"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "held", "saving notice Saving the image... handed.tif", "applied"});
    EXPECT_FALSE(contains(result.err, "e2e: save back refused")) << result.err;
    EXPECT_EQ(onCard().toStdString(), "handed.tif");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NE(file.readAll(), before) << "the painting written over the handed file";
    expectBareTiff(handed, true);
}
