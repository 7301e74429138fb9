// A camera photo (stored on its side, with make, model, date taken and a
// profile of its own) saved as JPEG, TIFF and PNG on every save path, with
// real keys: the standalone program's Save As (CameraSavingDriver.qml); on
// the node-editor edition a frame module's Save As (the Adjust screen) and the
// light-flare editor's Save Image (MosarcoCameraSavingDriver.qml); and the
// external editor's save back
// (E2eDriver.qml). The options boxes are confirmed as they open: "Default"
// in the JPEG and TIFF boxes, the first of the PNG box's spaces (it offers no
// "Default"). Each file, read with OpenImageIO, keeps the make and the date
// taken, stands upright at orientation 1 and holds the profile chosen,
// "Default" being the photo's own; the save back keeps the photo's own. A
// camera JPEG with blank owner texts saves on the Save As; a TIFF handed
// over with GPS, IPTC and XMP comes back with each of them, read by exiftool.
// No saved file has a warning of exiftool's validation that its photo lacks.
#include "CameraPhoto.h"
#include "E2eChecks.h"
#include "ExiftoolFiles.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"
#include "ProgramEnvironment.h"
#include "TestPhotos.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace e2e;

const char* const kFormats[] = {"jpg", "tif", "png"};
const char* const kOptionBoxes[] = {"JPEG Options", "TIFF Options", "PNG Options"};
// The profile each box chooses as it opens: the built-in sRGB for the PNG box's "sRGB IEC61966-2.1".
const char* const kChosenProfiles[] = {zvtest::kCameraProfile, zvtest::kCameraProfile, "sRGB built-in"};

cv::Mat uprightPhoto()
{
    return zvtest::rgbPhoto("chelsea.png");
}

// What every saved file must hold.
void expectPhotoRecord(const QString& path, const cv::Mat& upright, const char* profile = zvtest::kCameraProfile)
{
    zvtest::expectCameraRecord(path.toStdString(), upright, profile);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString savedName(const QString& folder, int i)
{
    return folder + QString("/camera-%1.%2").arg(i).arg(kFormats[i - 1]);
}

// The answers to the save dialog (its title given) and the options boxes.
std::vector<FileDialogTyper::Entry> threeSaves(const QString& folder, const char* dialog)
{
    std::vector<FileDialogTyper::Entry> entries;
    for (int i = 1; i <= 3; ++i) {
        entries.push_back({dialog, savedName(folder, i).toStdString()});
        entries.push_back({kOptionBoxes[i - 1], "", {"Return"}});
    }
    return entries;
}

void expectThreeSaves(const zvtest::ProcessResult& result, const QString& folder)
{
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"saved camera-1.jpg", "saved camera-2.tif", "saved camera-3.png", "exit"});
    const cv::Mat upright = uprightPhoto();
    const QSet<QString> ofPhoto = zvtest::validationWarnings((folder + "/camera.jpg").toStdString());
    for (int i = 1; i <= 3; ++i) {
        expectPhotoRecord(savedName(folder, i), upright, kChosenProfiles[i - 1]);
        EXPECT_EQ(zvtest::warningsBeyond(savedName(folder, i).toStdString(), ofPhoto), "") << i;
    }
}

class PhotoRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
        ASSERT_TRUE(zvtest::writeCameraPhoto((pictures() + "/camera.jpg").toStdString(), uprightPhoto()));
    }
    QString pictures() const { return env.root() + "/Pictures"; }

    zvtest::ProcessResult run(const QString& driver, std::vector<std::string> args = {})
    {
        args.insert(args.begin(), ZV_VELARTE_PROGRAM);
        zvtest::ZvProcess process(ZV_VELARTE_PROGRAM, args);
        env.apply(process, driver);
        PointerPlayer pointer;
        if (!process.start())
            return {};
        return process.wait(600000);
    }

    // camera.jpg opened and saved as JPEG, TIFF and PNG by the Save As, every
    // dialog and box answered.
    zvtest::ProcessResult saveAsThreeTimes(const QString& artefacts)
    {
        std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "camera.jpg"}};
        for (const FileDialogTyper::Entry& e : threeSaves(pictures(), "Save File"))
            entries.push_back(e);
        FileDialogTyper dialogs(entries, pictures() + "/dialog-");
        const zvtest::ProcessResult result = run(QStringLiteral("CameraSavingDriver.qml"));
        dialogs.stop();
        keepArtefacts(pictures(), artefacts);
        EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
        return result;
    }

    ProgramEnvironment env; // of "Zanther Velarte 2"
};

struct EditorPath
{
    const char* name;   // as MosarcoSavingMemoryDriver.qml knows it
    const char* dialog; // the title of the save dialog
};

class PhotoRecordOnTheNodeEdition : public NodeEditorPath, public ::testing::WithParamInterface<EditorPath>
{
};

} // namespace

TEST_F(PhotoRecord, SaveAsKeepsIt)
{
    expectThreeSaves(saveAsThreeTimes("photo-record-save-as"), pictures());
}

// The photo handed over in each format, written back in it.
TEST_F(PhotoRecord, TheExternalEditorsSaveBackKeepsIt)
{
    const cv::Mat upright = uprightPhoto();
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        const QString path = pictures() + "/handed." + format;
        ASSERT_TRUE(zvtest::writeCameraPhoto(path.toStdString(), upright));
        const QSet<QString> ofPhoto = zvtest::validationWarnings(path.toStdString());
        const zvtest::ProcessResult result = run(QStringLiteral("E2eDriver.qml"), {"-edit", path.toStdString()});
        keepArtefacts(pictures(), QString("photo-record-external-") + format);
        ASSERT_FALSE(result.timedOut) << result.err;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        expectSteps(result.err, {"painted", "apply"});
        expectPhotoRecord(path, upright);
        EXPECT_EQ(zvtest::warningsBeyond(path.toStdString(), ofPhoto), "");
    }
}

// Artist and copyright of 64 NUL bytes, an empty description, IPTC caption,
// by-line and city and a zero-length comment, as a camera with no owner set
// writes them: the three saves are written and the program stays to its Ctrl+Q.
TEST_F(PhotoRecord, SaveAsWritesTheBlankOwnerCameraJpeg)
{
    const QString camera = pictures() + "/camera.jpg";
    QFile::remove(camera);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/blank-owner.jpg"), camera));
    const zvtest::ProcessResult result = saveAsThreeTimes("photo-record-blank-owner");
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"saved camera-1.jpg", "saved camera-2.tif", "saved camera-3.png", "exit"});
    const QSet<QString> ofPhoto = zvtest::validationWarnings(camera.toStdString());
    for (int i = 1; i <= 3; ++i) {
        const QJsonObject read = zvtest::exiftoolRead(savedName(pictures(), i).toStdString(), {"Make", "Orientation"});
        EXPECT_EQ(read["Make"], "Zanther Test Optics") << i;
        EXPECT_EQ(read["Orientation"], 1) << i;
        EXPECT_EQ(zvtest::warningsBeyond(savedName(pictures(), i).toStdString(), ofPhoto), "") << i;
    }
}

// The catalogue host's own path: every field of the handed TIFF is in the
// file written back.
TEST_F(PhotoRecord, TheExternalEditorsSaveBackKeepsEveryField)
{
    const QString path = pictures() + "/fields.tif";
    ASSERT_TRUE(zvtest::writeCameraPhoto(path.toStdString(), uprightPhoto()));
    QStringList tags;
    for (const zvtest::Field& f : zvtest::cameraFields())
        tags << f.written;
    ASSERT_TRUE(zvtest::exiftoolWrite(path.toStdString(), tags));
    const QByteArray before = fileBytes(path);
    const QSet<QString> ofPhoto = zvtest::validationWarnings(path.toStdString());
    const zvtest::ProcessResult result = run(QStringLiteral("E2eDriver.qml"), {"-edit", path.toStdString()});
    keepArtefacts(pictures(), "photo-record-external-fields");
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"painted", "apply"});
    EXPECT_NE(fileBytes(path), before) << "the file is written back";
    const QJsonObject read = zvtest::exiftoolRead(path.toStdString(), zvtest::names(zvtest::cameraFields()));
    for (const zvtest::Field& f : zvtest::cameraFields())
        EXPECT_EQ(read[f.tag], f.value) << f.tag;
    EXPECT_EQ(zvtest::warningsBeyond(path.toStdString(), ofPhoto), "");
}

TEST_P(PhotoRecordOnTheNodeEdition, SaveImageKeepsIt)
{
    const EditorPath path = GetParam();
    ASSERT_TRUE(zvtest::writeCameraPhoto((pictures() + "/camera.jpg").toStdString(), uprightPhoto()));
    QFile named(pictures() + "/path.txt");
    ASSERT_TRUE(named.open(QIODevice::WriteOnly) && named.write(path.name) > 0);
    named.close();

    std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "camera.jpg"}};
    for (const FileDialogTyper::Entry& e : threeSaves(pictures(), path.dialog))
        entries.push_back(e);
    FileDialogTyper dialogs(entries, pictures() + "/dialog-");
    const zvtest::ProcessResult result = run("MosarcoCameraSavingDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("photo-record-") + path.name);
    EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
    expectThreeSaves(result, pictures());
}

INSTANTIATE_TEST_SUITE_P(EveryPath, PhotoRecordOnTheNodeEdition,
                         ::testing::Values(EditorPath{"module", "Save File"}, EditorPath{"flare", "Save Image"}),
                         [](const ::testing::TestParamInfo<EditorPath>& info) { return std::string(info.param.name); });
