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
// photos there before stay as they were.
#include "CameraPhoto.h"
#include "E2eChecks.h"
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

INSTANTIATE_TEST_SUITE_P(EveryPath, CardSaves,
                         ::testing::Values(SavePath{"top", "Save Image"}, SavePath{"module", "Save File"},
                                           SavePath{"flare", "Save Image"}, SavePath{"nodes", "Save Image"}),
                         [](const ::testing::TestParamInfo<SavePath>& info) { return std::string(info.param.name); });
