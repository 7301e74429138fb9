// Five large photos opened in turn in the painterly program, each painted
// with its preset thumbnails and a preset cell clicked, by real keys and
// clicks: OpenPaintDriver.qml presses Ctrl+O and clicks the cells; this side
// answers the question about the change with No and types each photo's name
// into the open dialog, as a person would. The program must paint every
// photo and end by itself after Escape and No.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

constexpr int kSide = 6000;

// photo-1.jpg ... photo-5.jpg, kSide x kSide, each of another picture.
std::vector<std::string> writePhotos(const QString& folder)
{
    const char* sources[] = {"astronaut.png", "chelsea.png", "coffee.png", "rocket.jpg", "astronaut.png"};
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) {
        cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/") + sources[i]);
        if (photo.empty())
            return {};
        if (i == 4)
            cv::flip(photo, photo, 1);
        cv::Mat big;
        cv::resize(photo, big, cv::Size(kSide, kSide), 0, 0, cv::INTER_LINEAR);
        const std::string name = "photo-" + std::to_string(i + 1) + ".jpg";
        if (!cv::imwrite((folder + "/").toStdString() + name, big, {cv::IMWRITE_JPEG_QUALITY, 90}))
            return {};
        names.push_back(name);
    }
    return names;
}

TEST(OpenPaint, FiveLargePhotosOpenedInTurnByKeys)
{
    ProgramEnvironment env;
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    const std::vector<std::string> photos = writePhotos(pictures);
    ASSERT_EQ(photos.size(), 5u);

    // The first photo replaces the untouched example; each later one follows
    // a clicked preset, and so does the Exit.
    std::vector<FileDialogTyper::Entry> typed;
    for (const std::string& name : photos) {
        if (!typed.empty())
            typed.push_back({"Warning", "", {"alt+n"}});
        typed.push_back({"Open an Image", name});
    }
    typed.push_back({"Warning", "", {"alt+n"}});
    FileDialogTyper dialogs(typed, pictures + "/dialog-");
    ProcessResult result;
    {
        ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
        env.apply(process, "OpenPaintDriver.qml");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(840000);
    }
    dialogs.stop();
    for (const std::string& name : photos)
        QFile::remove(pictures + "/" + QString::fromStdString(name));
    keepArtefacts(pictures, QStringLiteral("openpaint"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), int(typed.size())) << "every question and dialog is answered\n" << result.err;
    expectSteps(result.err, {"welcome closed", "photos 5", "painted photo-1.jpg", "preset photo-1.jpg",
                             "painted photo-5.jpg", "preset photo-5.jpg", "exit"});
}

} // namespace
