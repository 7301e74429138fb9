// Applying the painterly effect to an 8000 x 6000 photo on the node-editor
// edition: while the output renders on the image server the window stays the
// person's; after one more Apply, Undo back to the photo brings its pixels
// back from the run's cache, an Undo to a step whose file a cache cleaner
// removed is told and shows nothing else for it, and a Redo over a file cut
// short loses only that step. BigApplyDriver.qml and
// LostStepDriver.qml play the person; this side makes the photo, types into
// the open dialog, plays the pointer and checks the run. Saving a large photo
// six times in a row on each save path (MosarcoSavingMemoryDriver.qml) keeps
// no copy of it, whether the saves are written or refused.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"
#include "XDoTool.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace e2e;

using BigApplyPath = NodeEditorPath;

class LostStepPath : public NodeEditorPath
{
protected:
    // A run of LostStepDriver.qml that opens "big.jpg"; the grabs are kept
    // under the name.
    zvtest::ProcessResult walk(const QString& artefacts)
    {
        FileDialogTyper dialogs({{"Open an Image", "big.jpg"}}, pictures() + "/filedialog-");
        const zvtest::ProcessResult result =
            run("LostStepDriver.qml", [this](const std::string& command) { cacheCleanerThenClick(command); });
        dialogs.stop();
        keepArtefacts(pictures(), artefacts);
        return result;
    }

    // Written by the pointer's thread, read after the run.
    QStringList removed;
    QStringList cut;

private:
    static constexpr qint64 photoBytes = qint64(8000) * 6000 * 6; // 16-bit RGB
    static constexpr qint64 headerBytes = 24;                     // of a history cache file

    // The driver's commands, each ending in a click at x y:
    // "lose-steps then click <x> <y>": the history's files in the run's cache
    // removed, as a cache cleaner would, once the photo's is written;
    // "cut-steps <id> <id> then click <x> <y>": the files of the history's
    // entries with those ids cut to half, once each is written whole.
    void cacheCleanerThenClick(const std::string& command)
    {
        const QStringList words = QString::fromStdString(command).split(' ');
        const int click = words.indexOf("click");
        if (click < 2 || words[click - 1] != "then" || words.size() != click + 3)
            return;
        if (words[0] == "lose-steps" && click == 2)
            loseSteps();
        else if (words[0] == "cut-steps")
            cutSteps(words.mid(1, click - 2));
        else
            return;
        xdotool({"mousemove", words[click + 1].toStdString(), words[click + 2].toStdString()});
        xdotool({"click", "1"});
    }

    QStringList cacheFiles(const QString& pattern) const
    {
        QStringList files;
        QDirIterator found(env.root() + "/.cache", {pattern}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            files.append(found.next());
        return files;
    }

    void loseSteps()
    {
        QElapsedTimer waited;
        waited.start();
        while (removed.isEmpty() && waited.elapsed() < 60000) {
            for (const QString& file : cacheFiles("*.pix")) {
                if (QFileInfo(file).size() >= photoBytes && QFile::remove(file))
                    removed.append(file);
            }
            QThread::msleep(100);
        }
    }

    void cutSteps(const QStringList& ids)
    {
        for (const QString& id : ids) {
            QElapsedTimer waited;
            waited.start();
            bool done = false;
            while (!done && waited.elapsed() < 60000) {
                const QStringList files = cacheFiles("*-" + id + ".pix");
                QFile file(files.value(0));
                done = files.size() == 1 && file.size() == headerBytes + photoBytes && file.resize(file.size() / 2);
                if (done)
                    cut.append(file.fileName());
                else
                    QThread::msleep(100);
            }
        }
    }
};

} // namespace

TEST_F(BigApplyPath, StripShowsWhileTheOutputRendersAndUndoBringsThePhotoBack)
{
    ASSERT_TRUE(writeBigPhoto());

    FileDialogTyper dialogs({{"Open an Image", "big.jpg"}}, pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("BigApplyDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "big-apply");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "opened 8000", "painted 8000", "strip shown after",
                             "File menu open while rendering", "image text applied 8000", "entries 3",
                             "undone to big.jpg", "exit"});
    EXPECT_EQ(dialogs.typed(), 1) << "the open dialog is answered";
    EXPECT_EQ(result.err.find("e2e: asked"), std::string::npos) << "back at the opened photo nothing is unsaved";

    const QRect view = loggedRect(result.err, "top view");
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const cv::Mat opened = shown("opened", view);
    const cv::Mat applied = shown("applied", view);
    const cv::Mat undone = shown("undone", view);
    ASSERT_FALSE(opened.empty() || applied.empty() || undone.empty());
    EXPECT_GT(meanDifference(applied, opened), 2.0) << "the painterly result differs from the photo";
    EXPECT_EQ(cv::norm(undone, opened, cv::NORM_INF), 0.0) << "Undo shows the opened photo's pixels";
}

TEST_F(LostStepPath, AnUndoToAStepWhoseFileWentIsToldAndShowsNoOtherPicture)
{
    ASSERT_TRUE(writeBigPhoto());

    const zvtest::ProcessResult result = walk("lost-step");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(removed.size(), 1) << "the opened photo's file";
    expectSteps(result.err, {"opened 8000", "entries 2 applied", "entries 3 applied", "undone once",
                             "at 0 of 2: applied", "after loss",
                             "asked The image of the Undo step \"big.jpg\" was removed or damaged on the disk while "
                             "the program ran: that step is lost. / The other steps are kept.",
                             "message closed", "exit", "no"});

    const QRect view = loggedRect(result.err, "top view");
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const cv::Mat before = shown("undone once", view);
    const cv::Mat after = shown("after loss", view);
    ASSERT_FALSE(before.empty() || after.empty());
    EXPECT_EQ(cv::norm(after, before, cv::NORM_INF), 0.0) << "the step Undo stayed at shows as it did";
}

// The steps all titled "applied": after an Undo to a step read back from the
// cache, its file and the next step's are cut short and Redo clicked. Only
// the next step is lost and named by its place; the step on screen stays,
// with Undo and Redo, and comes back again after an Undo.
TEST_F(LostStepPath, ARedoOverACutStepKeepsTheStepInMemory)
{
    ASSERT_TRUE(writeBigPhoto());
    QFile path(pictures() + "/path.txt");
    ASSERT_TRUE(path.open(QIODevice::WriteOnly) && path.write("redo") > 0);
    path.close();

    const zvtest::ProcessResult result = walk("lost-step-redo");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(cut.size(), 2) << "the files of the step read back and of the next";
    expectSteps(result.err, {"opened 8000", "entries 4 applied", "read back", "at 1 of 3: applied",
                             "buttons undo true redo true", "after loss",
                             "asked The image of one Undo step (the 3rd step) was removed or damaged on the disk "
                             "while the program ran: that step is lost. / The other steps are kept.",
                             "message closed", "kept step again", "exit", "no"});

    const QRect view = loggedRect(result.err, "top view");
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const cv::Mat readBack = shown("read back", view);
    const cv::Mat after = shown("after loss", view);
    const cv::Mat again = shown("kept step again", view);
    ASSERT_FALSE(readBack.empty() || after.empty() || again.empty());
    EXPECT_EQ(cv::norm(after, readBack, cv::NORM_INF), 0.0) << "the step Redo stayed at shows as it did";
    EXPECT_EQ(cv::norm(again, readBack, cv::NORM_INF), 0.0) << "and again after an Undo and a Redo";
}

namespace {

struct SavePath
{
    const char* name;     // as the driver knows it
    const char* dialog;   // the title of the save dialog
    bool refused = false; // every save refused: odd ones into a folder that does not exist, even ones as .gif
};

class SavingMemory : public NodeEditorPath, public ::testing::WithParamInterface<SavePath>
{
protected:
    QString savedName(int i) const
    {
        if (!GetParam().refused)
            return pictures() + QString("/big-%1.jpg").arg(i);
        return i % 2 ? pictures() + QString("/gone/big-%1.jpg").arg(i) : pictures() + QString("/big-%1.gif").arg(i);
    }
    static std::string refusal(int i)
    {
        return "save " + std::to_string(i) + " refused: Cannot save the image you selected: "
               + (i % 2 ? "The folder does not exist." : "The file name does not end in .jpg, .tif or .png.")
               + " | This is usually due to corrupted image or the image format is not supported by this program";
    }
};

} // namespace

// Six saves in a row of a 6000 x 6000 photo, nothing changed between, on
// one save path: each written save renders a full-size image, and none stays
// behind once it is written or refused. The refused ones alternate a missing
// folder, refused before any render, and a name the writer refuses after its
// render. Resident memory after the sixth save lies within one such image
// (16-bit RGB) of the memory after the second, the first that rendered on
// every path (the light-flare editor's preview shows each full-size result,
// refused or written, and from the second save on its two buffers both hold
// one). Each refusal's box says why and is closed before the next try.
TEST_P(SavingMemory, SixSavesOfALargePhotoKeepNoCopyOfIt)
{
    const SavePath path = GetParam();
    const int side = 6000;
    ASSERT_TRUE(writeBigPhoto(cv::Size(side, side)));
    QFile named(pictures() + "/path.txt");
    ASSERT_TRUE(named.open(QIODevice::WriteOnly) && named.write(path.name) > 0);
    named.close();

    std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "big.jpg"}};
    for (int i = 1; i <= 6; ++i) {
        entries.push_back({path.dialog, savedName(i).toStdString()});
        entries.push_back({"JPEG Options", "", {"Return"}});
        if (path.refused)
            entries.push_back({"Warning", "", {"Escape"}});
    }
    FileDialogTyper dialogs(entries, pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("MosarcoSavingMemoryDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("saving-memory-") + path.name + (path.refused ? "-refused" : ""));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
    if (path.refused) {
        expectSteps(result.err, {"window", "module", "welcome closed", "opened 6000", "save 1 refused",
                                 "save 6 refused", "exit"});
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(contains(result.err, "e2e: " + refusal(i))) << i;
        for (int i = 1; i <= 6; ++i)
            EXPECT_FALSE(QFileInfo::exists(savedName(i))) << i;
    } else {
        expectSteps(result.err, {"window", "module", "welcome closed", "opened 6000", "saved big-1.jpg",
                                 "saved big-6.jpg", "exit"});
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(readColour(savedName(i)).size(), cv::Size(side, side));
        }
    }

    std::vector<double> resident;
    std::string each;
    for (int i = 1; i <= 6; ++i) {
        resident.push_back(loggedResidentMB(result.err, "save " + std::to_string(i)));
        ASSERT_GT(resident.back(), 0) << result.err;
        each += " " + std::to_string(int(resident.back()));
    }
    RecordProperty("residentAfterFirstSaveMB", int(resident[0]));
    RecordProperty("residentAfterSixthSaveMB", int(resident[5]));
    const double imageMB = side * double(side) * 3 * 2 / (1024 * 1024);
    EXPECT_LT(resident[5] - resident[1], imageMB) << "resident MB after each save:" << each;
}

INSTANTIATE_TEST_SUITE_P(EveryPath, SavingMemory,
                         ::testing::Values(SavePath{"top", "Save Image"}, SavePath{"module", "Save File"},
                                           SavePath{"flare", "Save Image"}, SavePath{"top", "Save Image", true},
                                           SavePath{"module", "Save File", true},
                                           SavePath{"flare", "Save Image", true}),
                         [](const ::testing::TestParamInfo<SavePath>& info) {
                             return std::string(info.param.name) + (info.param.refused ? "Refused" : "");
                         });
