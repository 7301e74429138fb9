// Saves that fail on the painterly screen of "Zanther Velarte 2", with real
// keys: the example photo saved into a read-only folder and onto a full disk,
// each on a file system of its own in a private mount namespace, and as a
// TIFF over an older file in a folder whose writes a preloaded library
// refuses part-way (half the first write put, every later one refused),
// which keeps the older file as it was. Each box
// says the cause in its text, the guess about the image only behind "Show
// Details..."; Return closes the box also once the details are shown; the
// TIFF's failed write ends the save at once with its own cause, not the
// folder's. SaveFailuresDriver.qml plays the person inside the program.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "PrivateMounts.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <string>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

const std::string kGuess =
    "This is usually due to corrupted image or the image format is not supported by this program";

} // namespace

TEST(SaveFailures, EachBoxSaysItsCauseAndReturnClosesIt)
{
    std::string reason;
    if (!PrivateMounts::enter(reason))
        GTEST_SKIP() << "no file systems of its own for the test: " << reason;
    ProgramEnvironment env;
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures/locked"));
    ASSERT_TRUE(PrivateMounts::readOnlyFolder(pictures + "/locked", reason)) << reason;
    ASSERT_TRUE(PrivateMounts::fullFileSystem(pictures + "/full", 512, "kept.txt", "kept", reason)) << reason;
    const QByteArray older = "the example saved before";
    ASSERT_TRUE(QDir(pictures).mkpath("failing"));
    QFile saved(pictures + "/failing/example.tif");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly) && saved.write(older) == older.size());
    saved.close();

    // The first box: its details shown by the keyboard (Tab to "Show
    // Details...", Space), then Return.
    FileDialogTyper dialogs({{"Save File", (pictures + "/locked/example.jpg").toStdString()},
                             {"JPEG Options", "", {"Return"}},
                             {"Warning", "", {"Tab", "space", "Return"}},
                             {"Save File", (pictures + "/full/example.png").toStdString()},
                             {"PNG Options", "", {"Return"}},
                             {"Warning", "", {"Escape"}},
                             {"Save File", (pictures + "/failing/example.tif").toStdString(), {}, "alt+y"},
                             {"TIFF Options", "", {"Return"}},
                             {"Warning", "", {"Return"}}},
                            pictures + "/dialog-");
    ProcessResult result;
    {
        ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
        env.apply(process, "SaveFailuresDriver.qml");
        process.setEnv("LD_PRELOAD", ZV_REFUSED_WRITES);
        process.setEnv("ZV_REFUSE_WRITES_IN", (pictures + "/failing").toStdString());
        process.setEnv("ZV_REFUSE_WRITES_FROM", "1");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    dialogs.stop();
    keepArtefacts(pictures, QStringLiteral("save-failures"));
    for (const char* mount : {"/locked", "/full"})
        PrivateMounts::release(pictures + mount);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), 9) << "every dialog and box is answered";
    expectStepsInOrder(
        result.err,
        {"welcome closed", "example",
         ("save refused: Cannot save the image you selected: The folder cannot be written. | " + kGuess).c_str(),
         ("save failed full/example.png: Cannot save the image you selected: The disk is full. | " + kGuess).c_str(),
         ("save failed failing/example.tif: Cannot save the image you selected: The file cannot be written "
          "(Input/output error). | " + kGuess).c_str(),
         "exit"});
    EXPECT_EQ(QDir(pictures + "/failing").entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "example.tif");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), older) << "the older file as it was";
}

// The catalogue host's save back of a TIFF handed over at the start, in a
// folder whose writes are refused part-way (SaveBackDriver.qml): after the
// full-size render the box says the file cannot be written, and the handed
// file stays as it was, with nothing beside it.
TEST(SaveFailures, ASaveBackWhoseWriteIsRefusedKeepsTheHandedFile)
{
    ProgramEnvironment env;
    const QString failing = env.root() + "/Pictures/failing";
    ASSERT_TRUE(QDir().mkpath(failing));
    const QString handed = failing + "/handed.tif";
    const cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"));
    ASSERT_TRUE(cv::imwrite(handed.toStdString(), photo));
    QFile file(handed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    FileDialogTyper dialogs({{"Warning", "", {"Escape"}}}, env.root() + "/Pictures/dialog-");
    ProcessResult result;
    {
        ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM, "-edit", handed.toStdString()});
        env.apply(process, "SaveBackDriver.qml");
        process.setEnv("LD_PRELOAD", ZV_REFUSED_WRITES);
        process.setEnv("ZV_REFUSE_WRITES_IN", failing.toStdString());
        process.setEnv("ZV_REFUSE_WRITES_FROM", "1");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    dialogs.stop();
    keepArtefacts(env.root() + "/Pictures", QStringLiteral("save-back-refused"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), 1) << "the box is answered";
    const std::string refusal = "save back refused: Cannot save the image you selected: The file cannot be written "
                                "(Input/output error). | " + kGuess;
    expectStepsInOrder(result.err, {"welcome closed", "held", "applied", refusal.c_str(), "kept on"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the handed file as it was";
    EXPECT_EQ(QDir(failing).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(), "handed.tif");
}

