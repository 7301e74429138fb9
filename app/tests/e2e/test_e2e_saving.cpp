// Saving on the real program, with real keys. SavingDriver.qml opens a photo
// and presses Ctrl+Shift+S; this side answers the save dialog as a person
// would: it keeps the proposed name and picks the JPEG, TIFF and PNG filter
// in turn, then saves onto a full disk (a small tmpfs, filled) and into a
// read-only folder (a read-only bind mount), both made for this run in a
// private mount namespace. It confirms each options box with Return and
// closes each error box with Escape, and checks the files written, the
// reasons shown and the old files kept. Before the saves it types a name
// into "Save Effect", closes an error box and cancels an exit question;
// after them it answers the exit question No. Every box must open centred on
// the main window, and the exit question after the failed saves must be the
// box it was before them (no details of the failures).
#include "ProgramEnvironment.h"
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "PrivateMounts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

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

// The main window as the driver logged it with the box it opened.
QRect loggedWindow(const std::string& log, const char* box)
{
    const QRegularExpression line(QString("e2e: box %1 window (-?\\d+) (-?\\d+) (\\d+) (\\d+)").arg(box));
    const QRegularExpressionMatch m = line.match(QString::fromStdString(log));
    return m.hasMatch() ? QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                m.captured(4).toInt())
                        : QRect();
}

class Saving : public ::testing::Test
{
protected:
    QString pictures() const { return env.root() + "/Pictures"; }

    ProcessResult run()
    {
        const std::vector<std::string> args{ZV_PROGRAM};
        ZvProcess process(ZV_PROGRAM, args);
        env.apply(process, "SavingDriver.qml");
        PointerPlayer pointer;
        if (!process.start())
            return {};
        return process.wait(600000);
    }

    ProgramEnvironment env;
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

    // The file type box runs along the dialog's bottom edge: the wheel over
    // it steps through the filters (no list pops up), Return saves.
    const std::vector<std::string> tiffFilter{"wheel:0.5,22,1", "Return"};
    const std::vector<std::string> pngFilter{"wheel:0.5,22,2", "Return"};
    const FileDialogTyper::Entry confirmOptions[] = {
        {"JPEG Options", "", {"Return"}}, {"TIFF Options", "", {"Return"}}, {"PNG Options", "", {"Return"}}};
    const FileDialogTyper::Entry closeError{"Warning", "", {"Escape"}};
    FileDialogTyper dialogs({{"Open an Image", "chelsea.png"},
                             {"Save Effect", "", {"B", "o", "x", "e", "s"}},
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
                             closeError,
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

    // The refusals: the box with the reason, the old file kept.
    const std::string corrupted =
        "This is usually due to corrupted image or the image format is not supported by this program";
    EXPECT_TRUE(contains(result.err, "e2e: save failed full/chelsea-Edit.jpg: " + corrupted + " | The disk is full."))
        << result.err;
    EXPECT_TRUE(contains(result.err,
                         "e2e: save failed locked/chelsea-Edit.jpg: " + corrupted + " | The folder cannot be written."))
        << result.err;
    EXPECT_EQ(fullAfter, old);
    EXPECT_EQ(lockedAfter, old);

    // Each box opened centred on the main window, within a few pixels.
    const std::vector<QRect> placed = dialogs.placements();
    ASSERT_EQ(placed.size(), 17u);
    const struct
    {
        const char* box;
        std::size_t entry;
    } boxes[] = {{"Save Effect", 1},     {"ERROR", 2},           {"Warning", 3},  {"tSaveJPegDialog", 5},
                 {"tSaveTiffDialog", 7}, {"tSavePngDialog", 9}, {"Warning", 12}, {"Warning", 15},
                 {"Warning", 16}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(std::string(b.box) + " of entry " + std::to_string(b.entry));
        const QRect window = loggedWindow(result.err, b.box);
        ASSERT_TRUE(window.isValid()) << result.err;
        const QPoint offset = placed[b.entry].center() - window.center();
        EXPECT_LE(offset.manhattanLength(), 4) << "box at " << placed[b.entry].x() << "," << placed[b.entry].y()
                                               << " window at " << window.x() << "," << window.y();
    }

    // The exit question after the failed saves is the one asked before them:
    // no "Show Details..." button widens it.
    EXPECT_EQ(placed[16].size(), placed[3].size()) << placed[16].width() << " wide, before " << placed[3].width();
}
