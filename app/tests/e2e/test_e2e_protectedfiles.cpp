// Saving over files that are not the person's to replace, with real keys, as
// a person who is not root: the standalone program, run as such a user,
// opens a photo and saves it with Ctrl+Shift+S three times
// (CameraSavingDriver.qml), over their own read-only JPEG and TIFF and over a
// PNG of another user in their own folder. Each time the replace question is
// answered Yes and the options box confirmed; the box that tells the refusal
// names its cause, and every file stays as it was, with nothing beside it.
// The catalogue host's save back (SaveBackDriver.qml) of a JPEG handed over
// at the start: the person's own read-only one and another user's are
// refused at once, before any full-size render, and kept; the program stays
// until Cancel. A writable one is saved under the saving notice, Escape
// meanwhile waits for the save, and the program ends by itself.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace e2e;

// The person saving, and another user of the machine.
const uid_t kUser = 4242;
const uid_t kOther = 65534; // nobody

const QByteArray kOld = "the photo saved before";
const std::string kCannotSave = "Cannot save the image you selected: ";
const std::string kCorrupted =
    "This is usually due to corrupted image or the image format is not supported by this program";

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool own(const QString& path, uid_t owner)
{
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

class ProtectedFiles : public ::testing::Test
{
protected:
    QString pictures() const { return env.root() + "/Pictures"; }

    // The program as the person saving (with `args`): everything of its
    // environment is theirs but `others`, another user's.
    zvtest::ProcessResult runAsUser(const QString& driver, const QStringList& others,
                                    const std::vector<std::string>& args = {})
    {
        QDirIterator all(env.root(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
        bool owned = own(env.root(), kUser);
        while (all.hasNext())
            owned = own(all.next(), kUser) && owned;
        for (const QString& path : others)
            owned = own(path, kOther) && owned;
        EXPECT_TRUE(owned);
        const std::string uid = std::to_string(kUser);
        std::vector<std::string> command{"setpriv", "--reuid=" + uid, "--regid=" + uid, "--clear-groups", ZV_PROGRAM};
        command.insert(command.end(), args.begin(), args.end());
        zvtest::ZvProcess process("/usr/bin/setpriv", command);
        env.apply(process, driver);
        PointerPlayer pointer;
        if (!process.start())
            return {};
        return process.wait(600000);
    }

    ProgramEnvironment env;
};

} // namespace

TEST_F(ProtectedFiles, TheRefusalNamesItsCauseAndKeepsTheFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as a person who is not root and as another user needs root";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures() + "/camera.png"));
    const struct
    {
        const char* name;
        mode_t mode;
        const char* optionsBox;
        const char* refusal;
    } saves[] = {{"camera-1.jpg", 0444, "JPEG Options", "The file is read-only."},
                 {"camera-2.tif", 0444, "TIFF Options", "The file is read-only."},
                 {"camera-3.png", 0644, "PNG Options", "The file belongs to another user."}};
    std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "camera.png"}};
    for (const auto& s : saves) {
        const QString path = pictures() + "/" + s.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kOld) == kOld.size());
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), s.mode), 0);
        entries.push_back({"Save File", path.toStdString(), {}, "alt+y"});
        entries.push_back({s.optionsBox, "", {"Return"}});
        entries.push_back({"Warning", "", {"Escape"}});
    }
    FileDialogTyper dialogs(entries, env.root() + "/dialog-");
    const zvtest::ProcessResult result =
        runAsUser(QStringLiteral("CameraSavingDriver.qml"), {pictures() + "/camera-3.png"});
    dialogs.stop();
    keepArtefacts(env.root(), "protected-files");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(saves[i].name);
        const std::string refused = "e2e: save " + std::to_string(i + 1) + " refused: " + kCannotSave;
        EXPECT_TRUE(contains(result.err, refused + saves[i].refusal + " | " + kCorrupted))
            << result.err;
        EXPECT_EQ(bytesOf(pictures() + "/" + saves[i].name), kOld);
    }
    EXPECT_EQ(QDir(pictures()).entryList({"camera*", ".*"}, QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"camera-1.jpg", "camera-2.tif", "camera-3.png", "camera.png"}))
        << "nothing beside them";
}

TEST_F(ProtectedFiles, TheSaveBackIsRefusedBeforeTheRenderOrSavedUnderTheNotice)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as a person who is not root and as another user needs root";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    const cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"));
    ASSERT_FALSE(photo.empty());
    const struct
    {
        const char* name;
        mode_t mode;
        bool another; // another user's file
        const char* refusal; // nullptr: written
    } handed[] = {{"handed-read-only.jpg", 0444, false, "The file is read-only."},
                  {"handed-other.jpg", 0644, true, "The file belongs to another user."},
                  {"handed.jpg", 0644, false, nullptr}};
    for (const auto& h : handed) {
        SCOPED_TRACE(h.name);
        const QString path = pictures() + "/" + h.name;
        ASSERT_TRUE(cv::imwrite(path.toStdString(), photo));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), h.mode), 0);
        const QByteArray before = bytesOf(path);
        std::vector<FileDialogTyper::Entry> boxes;
        if (h.refusal)
            boxes.push_back({"Warning", "", {"Escape"}});
        FileDialogTyper dialogs(boxes, pictures() + "/dialog-");
        const zvtest::ProcessResult result = runAsUser(QStringLiteral("SaveBackDriver.qml"),
                                                       h.another ? QStringList{path} : QStringList{},
                                                       {"-edit", path.toStdString()});
        dialogs.stop();
        keepArtefacts(pictures(), QStringLiteral("save-back-") + h.name);

        ASSERT_FALSE(result.timedOut) << result.err;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(dialogs.typed(), int(boxes.size())) << "every box is answered";
        if (h.refusal) {
            expectSteps(result.err, {"welcome closed", "held", "applied", "kept on"});
            EXPECT_TRUE(contains(result.err, "e2e: save back refused: " + kCannotSave + h.refusal + " | "
                                                 + kCorrupted + ", 0 outputs rendered"))
                << result.err;
            EXPECT_EQ(bytesOf(path), before);
        } else {
            expectSteps(result.err, {"welcome closed", "held", "saving notice Saving the image... handed.jpg",
                                     "escape waits for the save", "applied"});
            EXPECT_FALSE(contains(result.err, "e2e: save back refused")) << result.err;
            const cv::Mat written = readColour(path);
            ASSERT_FALSE(written.empty());
            EXPECT_EQ(written.size(), photo.size());
            EXPECT_GT(meanDifference(photo, written), 5.0) << "the photo must now hold the painting";
        }
        EXPECT_EQ(QDir(pictures()).entryList({"handed*", ".*"}, QDir::Files | QDir::Hidden, QDir::Name).size(),
                  &h - handed + 1)
            << "nothing beside them";
    }
}
