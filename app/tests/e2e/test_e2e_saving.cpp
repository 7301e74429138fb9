// Saving on the real program, with real keys. SavingDriver.qml opens a photo
// and presses Ctrl+Shift+S; this side answers the save dialog as a person
// would: it keeps the proposed name and picks the JPEG, TIFF and PNG filter
// in turn, then saves onto a full disk (a small tmpfs, filled) and into a
// read-only folder (a read-only bind mount), both made for this run in a
// private mount namespace. The JPEG is 4:4:4 at "Maximum", the 16-bit PNG
// and TIFF (the photo's own sRGB profile under "DEFAULT") hold the painting's
// 8-bit levels exactly. The program starts over a damaged preset store,
// whose box it closes with Return. It confirms each options box with Return and
// closes each error box with Escape (the read-only folder's, refused before
// the painting is rendered, with Return), and checks the files written, the
// reasons shown and the old files kept. Before the saves it types a name
// into "Save Effect", closes an error box and cancels an exit question;
// after them it answers the exit question No. Every box, save dialog and
// question whether to replace a file must open centred on the main window,
// and the exit question after the failed saves must be the box it was
// before them (no details of the failures). A second run saves a large photo
// six times in a row (SavingMemoryDriver.qml): no save keeps a copy of it. A
// third and a fourth press Escape while the Save As of a large photo renders
// (LeaveWhileSavingDriver.qml): the program says it is saving and waits for
// the save, then ends, or shows the failure of a save into a folder that
// fills up and stays; the screen names the file it saves. A fifth makes two Save As in a row while the photo is still
// painted (TwoSavesDriver.qml): both files are written.
#include "ProgramEnvironment.h"
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "PrivateMounts.h"
#include "WrittenFiles.h"
#include "XDoTool.h"

#include <OpenImageIO/imageio.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <iterator>
#include <string>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

using namespace e2e;

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray iccProfileOf(const QString& path)
{
    const auto input = OIIO::ImageInput::open(path.toStdString());
    const OIIO::ParamValue* icc = input ? input->spec().find_attribute("ICCProfile") : nullptr;
    return icc ? QByteArray(static_cast<const char*>(icc->data()), int(icc->datasize())) : QByteArray();
}

class Saving : public ::testing::Test
{
protected:
    QString pictures() const { return env.root() + "/Pictures"; }

    ProcessResult run(const QString& driver = QStringLiteral("SavingDriver.qml"))
    {
        const std::vector<std::string> args{ZV_PROGRAM};
        ZvProcess process(ZV_PROGRAM, args);
        env.apply(process, driver);
        PointerPlayer pointer([this](const std::string& command) { nameWindow(command); });
        if (!process.start())
            return {};
        return process.wait(600000);
    }

    // A 6000 x 6000 photo, Pictures/big.jpg.
    cv::Mat writeBigPhoto() { return writePhoto(QStringLiteral("big.jpg"), cv::Size(6000, 6000)); }

    // A JPEG of that size in Pictures, made from a test photo.
    cv::Mat writePhoto(const QString& name, const cv::Size& size)
    {
        if (!QDir(env.root()).mkpath("Pictures"))
            return {};
        const cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"));
        if (photo.empty())
            return {};
        cv::Mat resized;
        cv::resize(photo, resized, size, 0, 0, cv::INTER_CUBIC);
        if (!cv::imwrite((pictures() + "/" + name).toStdString(), resized, {cv::IMWRITE_JPEG_QUALITY, 90}))
            return {};
        return resized;
    }

    // LeaveWhileSavingDriver.qml saving big.jpg as `file` (the replace
    // question answered by `confirm`, when given); afterwards the boxes
    // answered.
    ProcessResult leaveWhileSaving(const QString& file, const std::string& confirm,
                                   std::vector<FileDialogTyper::Entry> afterwards, int& typed)
    {
        std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "big.jpg"},
                                                    {"Save File", file.toStdString(), {}, confirm},
                                                    {"JPEG Options", "", {"Return"}}};
        entries.insert(entries.end(), afterwards.begin(), afterwards.end());
        FileDialogTyper dialogs(entries, pictures() + "/dialog-");
        const ProcessResult result = run(QStringLiteral("LeaveWhileSavingDriver.qml"));
        dialogs.stop();
        typed = dialogs.typed();
        return result;
    }

    // "name <title>": where the window of that title is, once the driver has
    // seen it drawn at its size; then a name typed into it.
    void nameWindow(const std::string& command)
    {
        if (command.rfind("name ", 0) != 0)
            return;
        const std::string window = firstLine(xdotool({"search", "--onlyvisible", "--name", "^" + command.substr(5) + "$"}));
        named = windowGeometry(window);
        xdotool({"type", "--delay", "80", "Boxes"});
    }

    ProgramEnvironment env;
    QRect named; // written by the pointer's thread, read after the run
};

} // namespace

TEST_F(Saving, ProposedNameUnderEachFilterAndRefusalsWithTheirReason)
{
    std::string reason;
    if (!PrivateMounts::enter(reason))
        GTEST_SKIP() << "no file systems of its own for the test: " << reason;
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures/locked"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures() + "/chelsea.png"));
    const cv::Mat original = readColour(pictures() + "/chelsea.png");
    ASSERT_FALSE(original.empty());
    const QByteArray old = bytesOf(QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg"));
    ASSERT_TRUE(PrivateMounts::fullFileSystem(pictures() + "/full", 512, "chelsea-Edit.jpg", old, reason)) << reason;
    QFile locked(pictures() + "/locked/chelsea-Edit.jpg");
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly) && locked.write(old) == old.size());
    locked.close();
    ASSERT_TRUE(PrivateMounts::readOnlyFolder(pictures() + "/locked", reason)) << reason;
    // A preset store that cannot be read: the program makes a new one and says so.
    const QString stores = env.root() + "/data/Zanther/Zanther Velarte 2/QML/OfflineStorage/Databases";
    ASSERT_TRUE(QDir().mkpath(stores));
    QFile store(stores + "/" + QCryptographicHash::hash("Zanther", QCryptographicHash::Md5).toHex() + ".sqlite");
    ASSERT_TRUE(store.open(QIODevice::WriteOnly) && store.write(QByteArray(8192, '\x5a')) == 8192);
    store.close();

    // The file type box runs along the dialog's bottom edge: the wheel over
    // it steps through the filters (no list pops up), Return saves.
    const std::vector<std::string> tiffFilter{"wheel:0.5,22,1", "Return"};
    const std::vector<std::string> pngFilter{"wheel:0.5,22,2", "Return"};
    const FileDialogTyper::Entry confirmOptions[] = {
        {"JPEG Options", "", {"Return"}}, {"TIFF Options", "", {"Return"}}, {"PNG Options", "", {"Return"}}};
    const FileDialogTyper::Entry closeError{"Warning", "", {"Escape"}};
    FileDialogTyper dialogs({{"Warning", "", {"Return"}},
                             {"Open an Image", "chelsea.png"},
                             {"ERROR", "", {"Escape"}},
                             closeError,
                             {"Save File", "", {"Return"}},
                             confirmOptions[0],
                             {"Save File", "", tiffFilter},
                             confirmOptions[1],
                             {"Save File", "", pngFilter},
                             confirmOptions[2],
                             {"Save File", (pictures() + "/full/chelsea-Edit").toStdString(), {}, "alt+y"},
                             confirmOptions[0],
                             closeError,
                             {"Save File", (pictures() + "/locked/chelsea-Edit.jpg").toStdString(), {}, "alt+y"},
                             confirmOptions[0],
                             {"Warning", "", {"Return"}},
                             {"Warning", "", {"alt+n"}}},
                            pictures() + "/dialog-");
    const ProcessResult result = run();
    dialogs.stop();
    keepArtefacts(pictures(), "saving");
    const QByteArray fullAfter = bytesOf(pictures() + "/full/chelsea-Edit.jpg");
    const QByteArray lockedAfter = bytesOf(pictures() + "/locked/chelsea-Edit.jpg");
    PrivateMounts::release(pictures() + "/full");
    PrivateMounts::release(pictures() + "/locked");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "painted", "changed", "kept on",
                             "saved chelsea-Edit.jpg", "saved chelsea-Edit.tif", "saved chelsea-Edit.png", "exit"});
    EXPECT_EQ(dialogs.typed(), 17) << "every dialog and box is answered";

    // The proposed name with the selected filter's extension, a file of that kind.
    const struct
    {
        const char* name;
        QByteArray signature;
    } written[] = {{"chelsea-Edit.jpg", QByteArray("\xFF\xD8\xFF", 3)},
                   {"chelsea-Edit.tif", QByteArray("II*\0", 4)},
                   {"chelsea-Edit.png", QByteArray("\x89PNG", 4)}};
    for (const auto& w : written) {
        SCOPED_TRACE(w.name);
        EXPECT_TRUE(bytesOf(pictures() + "/" + w.name).startsWith(w.signature));
        const cv::Mat saved = readColour(pictures() + "/" + w.name);
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved.size(), original.size());
    }
    EXPECT_FALSE(QFileInfo::exists(pictures() + "/chelsea-Edit")) << "never a file without extension";
    // "Maximum" keeps the chroma at full resolution; the painting's 8-bit
    // levels k stand as k x 257 in the 16-bit sRGB PNG, and in the 16-bit
    // TIFF, whose "DEFAULT" is the photo's own profile, an sRGB one.
    EXPECT_EQ(zvtest::samplingFactors(zvtest::jpegHeader(bytesOf(pictures() + "/chelsea-Edit.jpg"))),
              (std::vector<int>{0x11, 0x11, 0x11}));
    for (const char* name : {"chelsea-Edit.png", "chelsea-Edit.tif"}) {
        SCOPED_TRACE(name);
        const cv::Mat saved = cv::imread((pictures() + "/" + name).toStdString(), cv::IMREAD_UNCHANGED);
        ASSERT_EQ(saved.depth(), CV_16U);
        EXPECT_EQ(zvtest::inexactSamples(saved), 0);
    }
    EXPECT_EQ(iccProfileOf(pictures() + "/chelsea-Edit.tif"), iccProfileOf(pictures() + "/chelsea.png"));

    // The refusals: the box with the reason, the old file kept.
    const std::string corrupted =
        "This is usually due to corrupted image or the image format is not supported by this program";
    const std::string cannot = "Cannot save the image you selected: ";
    EXPECT_TRUE(contains(result.err, "e2e: save failed full/chelsea-Edit.jpg: " + cannot + "The disk is full. | " + corrupted))
        << result.err;
    // The read-only folder is refused before the painting is rendered, and
    // Return closes its box.
    EXPECT_TRUE(contains(result.err, "e2e: save refused: " + cannot + "The folder cannot be written. | " + corrupted))
        << result.err;
    EXPECT_EQ(fullAfter, old);
    EXPECT_EQ(lockedAfter, old);

    // Each box and save dialog opened centred on the main window, within a
    // few pixels; so did both questions whether to replace a file: the one
    // about the name completed with the filter's extension, then the save
    // dialog's own about the name typed with it.
    const std::vector<QRect> placed = dialogs.placements();
    ASSERT_EQ(placed.size(), 17u);
    const std::vector<QRect> replace = dialogs.questionPlacements();
    ASSERT_EQ(replace.size(), 2u);
    const struct
    {
        const char* box;
        QRect shown;
    } boxes[] = {{"Warning", placed[0]},          {"Save Effect", named},          {"ERROR", placed[2]},
                 {"Warning", placed[3]},          {"Save File", placed[4]},        {"tSaveJPegDialog", placed[5]},
                 {"Save File", placed[6]},        {"tSaveTiffDialog", placed[7]},  {"Save File", placed[8]},
                 {"tSavePngDialog", placed[9]},   {"Save File", placed[10]},       {"Save File", replace[0]},
                 {"Warning", placed[12]},         {"Save File", placed[13]},       {"Save File", replace[1]},
                 {"Warning", placed[15]},         {"Warning", placed[16]}};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const auto& b = boxes[i];
        SCOPED_TRACE(std::to_string(i) + " " + b.box);
        const QRect window = loggedRect(result.err, QString("box %1 window").arg(b.box));
        ASSERT_TRUE(window.isValid()) << result.err;
        EXPECT_LE(offCentre(b.shown, window), 4) << "box at " << b.shown.x() << "," << b.shown.y() << " window at "
                                                  << window.x() << "," << window.y();
    }

    // The exit question after the failed saves looks as the one asked before
    // them: no "Show Details..." button in its row (screenshots of the
    // answered boxes, "dialog-<entry + 1>.png").
    ASSERT_EQ(placed[16], placed[3]);
    const cv::Mat before = partOf(pictures() + "/dialog-4.png", placed[3]);
    const cv::Mat after = partOf(pictures() + "/dialog-17.png", placed[16]);
    ASSERT_FALSE(before.empty() || after.empty());
    EXPECT_LT(meanDifference(before, after), 1.0);
}

// Save As six times in a row of a 6000 x 6000 photo, nothing changed between:
// each save renders a full-size image, and none of them stays behind once it
// is written. Resident memory after the sixth save lies within one such
// image (16-bit RGB) of the memory after the first.
TEST_F(Saving, SixSaveAsOfALargePhotoKeepNoCopyOfIt)
{
    const cv::Mat big = writeBigPhoto();
    ASSERT_FALSE(big.empty());
    const int side = big.cols;

    std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "big.jpg"}};
    for (int i = 1; i <= 6; ++i) {
        entries.push_back({"Save File", (pictures() + QString("/big-%1.jpg").arg(i)).toStdString()});
        entries.push_back({"JPEG Options", "", {"Return"}});
    }
    FileDialogTyper dialogs(entries, pictures() + "/dialog-");
    const ProcessResult result = run(QStringLiteral("SavingMemoryDriver.qml"));
    dialogs.stop();
    keepArtefacts(pictures(), "saving-memory");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "resident painted", "saved big-1.jpg",
                             "saved big-6.jpg", "exit"});
    EXPECT_EQ(dialogs.typed(), 13) << "every dialog and box is answered";
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(readColour(pictures() + QString("/big-%1.jpg").arg(i)).size(), big.size());
    }

    const double first = loggedResidentMB(result.err, "save 1");
    const double sixth = loggedResidentMB(result.err, "save 6");
    ASSERT_GT(first, 0) << result.err;
    ASSERT_GT(sixth, 0) << result.err;
    RecordProperty("residentAfterFirstSaveMB", int(first));
    RecordProperty("residentAfterSixthSaveMB", int(sixth));
    const double imageMB = side * double(side) * 3 * 2 / (1024 * 1024);
    std::string each;
    for (int i = 1; i <= 6; ++i)
        each += " " + std::to_string(int(loggedResidentMB(result.err, "save " + std::to_string(i))));
    EXPECT_LT(sixth - first, imageMB) << "resident MB after each save:" << each;
}

// Escape, the painterly screen's Exit, while the Save As of a 6000 x 6000
// photo still waits for its render: the screen says the program is saving,
// the program ends only once the save has ended and told its end, and the
// file it wrote is whole.
TEST_F(Saving, EscapeWhileALargePhotoSavesWaitsForTheSave)
{
    const cv::Mat big = writeBigPhoto();
    ASSERT_FALSE(big.empty());
    const QString saved = pictures() + "/big-Edit.jpg";
    int typed = 0;
    const ProcessResult result = leaveWhileSaving(saved, {}, {}, typed);
    keepArtefacts(pictures(), "leave-while-saving");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "held", "escape during the render",
                             "saving notice Saving the image... big-Edit.jpg", "saved big-Edit.jpg"});
    EXPECT_EQ(typed, 3) << "every dialog and box is answered";
    const cv::Mat written = readColour(saved);
    ASSERT_FALSE(written.empty()) << "no whole file\n" << result.err;
    EXPECT_EQ(written.size(), big.size());
}

// The same Escape while the save goes into a folder that fills up: the box
// tells the failure and the program stays, the old file kept, until Ctrl+Q.
TEST_F(Saving, EscapeWhileALargePhotoSavesIntoAFullFolderShowsTheFailure)
{
    std::string reason;
    if (!PrivateMounts::enter(reason))
        GTEST_SKIP() << "no file systems of its own for the test: " << reason;
    const cv::Mat big = writeBigPhoto();
    ASSERT_FALSE(big.empty());
    const QByteArray old = bytesOf(QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg"));
    const QString full = pictures() + "/full";
    ASSERT_TRUE(PrivateMounts::fullFileSystem(full, 512, "big-Edit.jpg", old, reason)) << reason;

    int typed = 0;
    const ProcessResult result =
        leaveWhileSaving(full + "/big-Edit.jpg", "alt+y", {{"Warning", "", {"Escape"}}}, typed);
    keepArtefacts(pictures(), "leave-while-saving-full");
    const QByteArray after = bytesOf(full + "/big-Edit.jpg");
    PrivateMounts::release(full);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"held", "escape during the render", "saving notice Saving the image... big-Edit.jpg",
                             "save failed full/big-Edit.jpg: Cannot save the image you selected: The disk is full. | "
                             "This is usually due to corrupted image or the image format is not supported by this program",
                             "kept on"});
    EXPECT_FALSE(contains(result.err, "e2e: saved")) << result.err;
    EXPECT_EQ(typed, 4) << "every dialog and box is answered";
    EXPECT_EQ(after, old);
}

// Save As TIFF of a 3000 x 2000 photo while it is still painted, then Save As
// JPEG, its options confirmed some seconds after the first's, while the
// first save's full-size render still waits behind the painting: each save
// renders and writes its own file, whole, and each ends told under its own
// token.
TEST_F(Saving, TwoSaveAsInARowWriteBothFiles)
{
    const cv::Mat photo = writePhoto(QStringLiteral("wide.jpg"), cv::Size(3000, 2000));
    ASSERT_FALSE(photo.empty());
    const QString files[] = {pictures() + "/wide-first.tif", pictures() + "/wide-second.jpg"};
    FileDialogTyper dialogs({{"Open an Image", "wide.jpg"},
                             {"Save File", files[0].toStdString()},
                             {"TIFF Options", "", {"Return"}},
                             {"Save File", files[1].toStdString()},
                             {"JPEG Options", "", {"Return"}}},
                            pictures() + "/dialog-");
    const ProcessResult result = run(QStringLiteral("TwoSavesDriver.qml"));
    dialogs.stop();
    keepArtefacts(pictures(), "two-saves");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "painting", "save as first", "save as second",
                             "both ended", "exit"});
    EXPECT_TRUE(contains(result.err, "e2e: second confirmed, first still waits for its render")) << result.err;
    EXPECT_EQ(dialogs.typed(), 5) << "every dialog and box is answered";
    EXPECT_TRUE(contains(result.err, "e2e: save ended save 1 ok")) << result.err;
    EXPECT_TRUE(contains(result.err, "e2e: save ended save 2 ok")) << result.err;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const cv::Mat written = readColour(file);
        ASSERT_FALSE(written.empty()) << "no whole file";
        EXPECT_EQ(written.size(), photo.size());
    }
}
