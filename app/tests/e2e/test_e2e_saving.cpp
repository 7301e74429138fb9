// Saving on the real program, with real keys. SavingDriver.qml opens a photo
// and presses Ctrl+Shift+S; this side answers the save dialog as a person
// would: it keeps the proposed name and picks the JPEG, TIFF and PNG filter
// in turn, then saves onto a full disk (a small tmpfs, filled) and into a
// read-only folder (a read-only bind mount), both made for this run in a
// private mount namespace. It confirms each options box with Return and
// closes each error box with Escape, and checks where the options boxes
// opened, the files written, the reasons shown and the old files kept.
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

// The main window as the driver logged it with the options box it opened.
QRect loggedWindow(const std::string& log, const char* dialog)
{
    const QRegularExpression line(QString("e2e: options %1 window (-?\\d+) (-?\\d+) (\\d+) (\\d+)").arg(dialog));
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
                             closeError},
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
    expectSteps(result.err, {"window", "module", "welcome closed", "painted", "saved chelsea-Edit.jpg",
                             "saved chelsea-Edit.tif", "saved chelsea-Edit.png", "exit"});
    EXPECT_EQ(dialogs.typed(), 13) << "every dialog and box is answered";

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

    // Each options box opened centred on the main window.
    const std::vector<QRect> placed = dialogs.placements();
    ASSERT_EQ(placed.size(), 13u);
    const struct
    {
        const char* dialog;
        std::size_t entry;
    } boxes[] = {{"tSaveJPegDialog", 2}, {"tSaveTiffDialog", 4}, {"tSavePngDialog", 6}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.dialog);
        const QRect window = loggedWindow(result.err, b.dialog);
        ASSERT_TRUE(window.isValid()) << result.err;
        const QPoint offset = placed[b.entry].center() - window.center();
        EXPECT_LE(offset.manhattanLength(), 4) << "box at " << placed[b.entry].x() << "," << placed[b.entry].y()
                                               << " window at " << window.x() << "," << window.y();
    }
}
