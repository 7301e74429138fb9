// Ways out taken while a 6000 x 6000 photo saves on the node-editor edition
// "Filter Mosarco". Ctrl+Q 150 ms into a TIFF save into a full folder (a
// 5 MB tmpfs, filled, in a private mount namespace), on the top-level screen,
// the Adjust screen, in the light-flare editor and in the node editor: the
// way out is taken during the save and waits with the screen saying the
// program is saving, the failure's box shows, and the program stays. A
// change on the Adjust screen while the top-level Save Image writes: Ctrl+Q
// afterwards asks about it. In the node editor, the File menu opened and a
// recent file clicked while its save writes: the open waits and follows. In
// the light-flare editor a preset's preview and the File menu asked for while
// its own save writes: the window goes on meanwhile. On each of the four
// screens the notice names the file from the moment its options box goes,
// and a save into a folder that does not exist is refused before anything is
// rendered, its box closed by Return. Each save that runs waits on the image
// server, held until the steps meant for its time are done, so they come
// during it however fast the machine is.
// SavingWayOutDriver.qml plays the person inside the program; this side
// answers the open, save and options dialogs and the boxes with real keys.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"
#include "PrivateMounts.h"
#include "XDoTool.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSize>
#include <QtEndian>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace e2e;
using zvtest::ProcessResult;

constexpr int side = 6000;

struct WayOutCase
{
    const char* name;
    const char* path;       // as SavingWayOutDriver.qml knows it
    const char* saveDialog; // its title
    QSize window;
    bool editorOpensThePhoto; // the node editor's own open dialog, answered with the photo
};

// The four screens' saves.
const WayOutCase kScreens[] = {{"TopLevelSaveImage", "top", "Save Image", QSize(1024, 572), false},
                               {"AdjustScreenSaveAs", "module", "Save File", QSize(1024, 572), false},
                               {"LightFlareEditorCtrlS", "flare", "Save Image", QSize(1400, 1100), false},
                               {"NodeEditorCtrlS", "nodes", "Save Image", QSize(1024, 572), true}};

std::string screenName(const ::testing::TestParamInfo<WayOutCase>& info)
{
    return info.param.name;
}

class SavingWayOut : public NodeEditorPath
{
protected:
    // A run of the driver on "big.jpg" along the path, with the dialogs' answers after the open dialog's.
    ProcessResult walk(const char* path, std::vector<FileDialogTyper::Entry> entries, int& typed)
    {
        QFile named(pictures() + "/path.txt");
        if (!named.open(QIODevice::WriteOnly) || named.write(path) <= 0)
            return {};
        named.close();
        entries.insert(entries.begin(), {"Open an Image", "big.jpg"});
        FileDialogTyper dialogs(entries, pictures() + "/dialog-");
        const ProcessResult result =
            run("SavingWayOutDriver.qml", [this](const std::string& command) { keysIntoTheSave(command); });
        dialogs.stop();
        typed = dialogs.typed();
        return result;
    }

    // Ctrl+Q as a person presses it into a save: written by the pointer's
    // thread, read after the run.
    struct
    {
        bool pressed = false;
        bool failureShown = false; // the failure's box was on the screen already
        qint64 afterOptionsMs = 0;
    } ctrlQ;

    // The run's grabs and screenshots, without the photo.
    void keep(const QString& artefacts) const
    {
        QFile::remove(pictures() + "/big.jpg");
        keepArtefacts(pictures(), artefacts);
    }

private:
    static bool shown(const std::string& title)
    {
        return !xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).empty();
    }

    // "ctrl+q <ms> after <title>": once the window of that title has shown
    // and gone, that many ms later Ctrl+Q into the main window.
    void keysIntoTheSave(const std::string& command)
    {
        const QStringList words = QString::fromStdString(command).split(' ');
        if (words.size() < 4 || words[0] != "ctrl+q" || words[2] != "after")
            return;
        const std::string title = words.mid(3).join(' ').toStdString();
        for (int tries = 0; tries < 2000 && !shown(title); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (shown(title))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QElapsedTimer since;
        since.start();
        std::this_thread::sleep_for(std::chrono::milliseconds(words[1].toInt()));
        const std::string main = firstLine(xdotool({"search", "--onlyvisible", "--name", "^Filter Mosarco V"}));
        ctrlQ.failureShown = shown("Warning");
        xdotool({"windowfocus", "--sync", main});
        xdotool({"key", "ctrl+q"});
        ctrlQ.afterOptionsMs = since.elapsed();
        ctrlQ.pressed = true;
    }
};

class FailingSaveWayOut : public SavingWayOut, public ::testing::WithParamInterface<WayOutCase>
{
protected:
    FailingSaveWayOut() { windowSize = GetParam().window; }
};

// A PNG's width and height, from its header.
QSize pngSize(const QString& file)
{
    QFile png(file);
    const QByteArray header = png.open(QIODevice::ReadOnly) ? png.read(24) : QByteArray();
    if (header.size() < 24 || !header.startsWith("\x89PNG"))
        return {};
    return QSize(qFromBigEndian<quint32>(header.constData() + 16), qFromBigEndian<quint32>(header.constData() + 20));
}

} // namespace

// Ctrl+Q 150 ms into the save: taken during it, the way out waits with the
// notice shown; the failure's box shows, the program stays once it is closed,
// and Ctrl+Q again leaves.
TEST_P(FailingSaveWayOut, CtrlQDuringAFailingSaveShowsTheFailureAndStays)
{
    std::string reason;
    if (!PrivateMounts::enter(reason))
        GTEST_SKIP() << "no file systems of its own for the test: " << reason;
    ASSERT_TRUE(writeBigPhoto(cv::Size(side, side)));
    const QString full = pictures() + "/full";
    ASSERT_TRUE(PrivateMounts::fullFileSystem(full, 5 * 1024, "kept.txt", "kept", reason)) << reason;

    std::vector<FileDialogTyper::Entry> answers{{GetParam().saveDialog, (full + "/big.tif").toStdString()},
                                                {"TIFF Options", "", {"Return"}},
                                                {"Warning", "", {"Escape"}}};
    if (GetParam().editorOpensThePhoto)
        answers.insert(answers.begin(), {"Open an Image", (pictures() + "/big.jpg").toStdString()});
    int typed = 0;
    const ProcessResult result = walk(GetParam().path, answers, typed);
    keep(QStringLiteral("saving-way-out-") + GetParam().name);
    const bool written = QFileInfo::exists(full + "/big.tif");
    PrivateMounts::release(full);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"window", "module", "welcome closed", "opened 6000", "saving",
                                    "save started big.tif", "notice at the start Saving the image... big.tif",
                                    "ctrl+q during the save", "save let run", "saving notice Saving the image...",
                                    "save failed full/big.tif: Cannot save the image you selected: The disk is full. | ",
                                    "kept on", "exit"});
    EXPECT_EQ(typed, int(answers.size()) + 1) << "the open, save and options dialogs and the failure's box are answered";
    EXPECT_FALSE(written) << "no part of the image is left in the full folder";
    ASSERT_TRUE(ctrlQ.pressed);
    EXPECT_FALSE(ctrlQ.failureShown) << "Ctrl+Q came " << ctrlQ.afterOptionsMs
                                     << " ms after the options box, once the save had failed";
    RecordProperty("ctrlQAfterOptionsMs", int(ctrlQ.afterOptionsMs));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FailingSaveWayOut,
                         ::testing::ValuesIn(kScreens), screenName);

namespace {

class RefusedDestination : public FailingSaveWayOut
{
};

} // namespace

// A save into a folder that does not exist: the failure's box says so with
// no save begun (nothing rendered, no notice), and Return closes it.
TEST_P(RefusedDestination, AMissingFolderIsRefusedBeforeTheRenderAndReturnClosesTheBox)
{
    ASSERT_TRUE(writeBigPhoto(cv::Size(side, side)));
    std::vector<FileDialogTyper::Entry> answers{
        {GetParam().saveDialog, (pictures() + "/absent/big.tif").toStdString()},
        {"TIFF Options", "", {"Return"}},
        {"Warning", "", {"Return"}}};
    if (GetParam().editorOpensThePhoto)
        answers.insert(answers.begin(), {"Open an Image", (pictures() + "/big.jpg").toStdString()});
    int typed = 0;
    const ProcessResult result = walk((GetParam().path + std::string("-refused")).c_str(), answers, typed);
    keep(QStringLiteral("refused-destination-") + GetParam().name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"window", "module", "welcome closed", "opened 6000", "saving",
                                    "no notice at the start",
                                    "save failed absent/big.tif: Cannot save the image you selected: The folder does "
                                    "not exist. | ", "kept on", "exit"});
    EXPECT_FALSE(contains(result.err, "e2e: save started")) << result.err;
    EXPECT_EQ(typed, int(answers.size()) + 1) << "the open, save and options dialogs and the failure's box are answered";
    EXPECT_FALSE(QFileInfo::exists(pictures() + "/absent")) << "no folder is made";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RefusedDestination,
                         ::testing::ValuesIn(kScreens), screenName);

namespace {

class ChangeDuringASave : public SavingWayOut
{
protected:
    ChangeDuringASave() { windowSize = {1024, 572}; }
};

} // namespace

// The Adjust screen opened and its Brightness turned while the top-level Save
// Image writes a 16-bit PNG: the change is not what was written, so Ctrl+Q
// after the save asks about it (answered No).
TEST_F(ChangeDuringASave, CtrlQAfterTheSaveAsksAboutTheChange)
{
    ASSERT_TRUE(writeBigPhoto(cv::Size(side, side)));
    const QString saved = pictures() + "/big-Edit.png";

    int typed = 0;
    const ProcessResult result = walk("change",
                                      {{"Save Image", saved.toStdString()},
                                       {"PNG Options", "", {"Return"}},
                                       {"Warning", "", {"alt+n"}}},
                                      typed);
    const QSize written = pngSize(saved);
    QFile::remove(saved);
    keep(QStringLiteral("saving-way-out-change"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"window", "module", "welcome closed", "opened 6000", "saving",
                                    "changed during the save", "save let run", "saved big-Edit.png", "exit",
                                    "asked Image changed. Do you want to save the change before exit?", "no"});
    EXPECT_EQ(typed, 4) << "the open, save and options dialogs and the exit question are answered\n" << result.err;
    EXPECT_EQ(written, QSize(side, side));
}

namespace {

class NodeEditorSave : public SavingWayOut
{
protected:
    NodeEditorSave() { windowSize = {1024, 572}; }
};

} // namespace

// The node editor's Ctrl+S writing the photo as a JPEG: the File menu opens
// while it writes, and its recent file clicked meanwhile waits for the save,
// the screen saying the program is saving, then opens.
TEST_F(NodeEditorSave, ARecentFileClickedDuringTheSaveOpensAfterIt)
{
    ASSERT_TRUE(writeBigPhoto(cv::Size(side, side)));
    ASSERT_TRUE(QFile::copy(ZV_TESTDATA_DIR "/rocket.jpg", pictures() + "/small.jpg"));
    const QString saved = pictures() + "/big-Edit.jpg";

    int typed = 0;
    const ProcessResult result = walk("nodes-recent",
                                      {{"Open an Image", (pictures() + "/big.jpg").toStdString()},
                                       {"Save Image", saved.toStdString()},
                                       {"JPEG Options", "", {"Return"}}},
                                      typed);
    const QSize written = QImageReader(saved).size();
    QFile::remove(saved);
    keep(QStringLiteral("saving-way-out-nodes-recent"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"opened 6000", "node-editor", "saving", "file menu open during the save small.jpg",
                                    "recent file held for the save", "saving notice Saving the image...",
                                    "save let run", "saved big-Edit.jpg", "opened small.jpg after the save", "exit"});
    EXPECT_EQ(typed, 4) << "the two open dialogs, the save dialog and the options are answered\n" << result.err;
    EXPECT_EQ(written, QSize(side, side));
}

namespace {

class FlareEditorSave : public SavingWayOut
{
};

} // namespace

// The light-flare editor's Ctrl+S writing a 6000 x 4000 photo as a PNG: a
// preset cell hovered and the File menu clicked while it writes; the preview
// is asked for without waiting on the save, so the menu opens during it.
TEST_F(FlareEditorSave, PreviewsAndMenusGoOnWhileTheSaveWrites)
{
    ASSERT_TRUE(writeBigPhoto(cv::Size(side, 4000)));
    const QString saved = pictures() + "/big-Edit.png";

    int typed = 0;
    const ProcessResult result =
        walk("flare-draws", {{"Save Image", saved.toStdString()}, {"PNG Options", "", {"Return"}}}, typed);
    const QSize written = pngSize(saved);
    QFile::remove(saved);
    keep(QStringLiteral("saving-way-out-flare-draws"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"opened 6000", "saving", "hovered during the save",
                                    "file menu open during the save", "longest stall", "save let run",
                                    "saved big-Edit.png",
                                    "exit"});
    const QRegularExpressionMatch stall =
        QRegularExpression("e2e: longest stall (\\d+)").match(QString::fromStdString(result.err));
    ASSERT_TRUE(stall.hasMatch()) << result.err;
    RecordProperty("longestStallMs", stall.captured(1).toInt());
    // The save's passes wait on the held server meanwhile: a stall this long
    // is the window waiting on the server, as a preview that blocks until its
    // render (giving up after 10 s) would.
    EXPECT_LT(stall.captured(1).toInt(), 5000) << "the window waited on the image server";
    EXPECT_EQ(typed, 3) << "the open, save and options dialogs are answered\n" << result.err;
    EXPECT_EQ(written, QSize(side, 4000));
}
