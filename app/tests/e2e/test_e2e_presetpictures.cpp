// Preset pictures from outside the program in the light-flare editor of
// "Filter Mosarco": a 2 MB grey PNG that declares 46000 x 46000 pixels put
// where a factory preset's picture lies (as a preset from another user
// brings its picture along), or a picture whose reader aborts. The person
// opens a photo and the editor by real input (LightFlarePicturesDriver.qml);
// the cell of that preset shows no picture, the other cells show theirs,
// and the program neither ends nor stalls nor grows by the claim.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "GreyPngBomb.h"
#include "NodeEditorPath.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <iostream>
#include <iterator>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

using namespace e2e;
using zvtest::ProcessResult;

// The number after "e2e: <tag> " in the log, -1 when there is none.
double loggedNumber(const std::string& log, const char* tag)
{
    const QRegularExpression line(QStringLiteral("e2e: %1 (\\d+)\\n").arg(QRegularExpression::escape(tag)));
    const QRegularExpressionMatch match = line.match(QString::fromStdString(log));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// The "factory cell <name> <guid> <w> <h> <x> <y> <width> <height>" line's
// place on the screen of a picture guid.
QRect cellPlace(const std::string& log, const QString& guid)
{
    const QRegularExpression line("e2e: factory cell .+ " + guid + " \\d+ \\d+ (-?\\d+) (-?\\d+) (\\d+) (\\d+)\\n");
    const QRegularExpressionMatch m = line.match(QString::fromStdString(log));
    if (!m.hasMatch())
        return QRect();
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

double meanGrey(const cv::Mat& image)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    return cv::mean(grey)[0];
}

const char* const kClaimed = "23d9f599-1daf-450e-b6aa-ef7a87d68a3f";
const char* const kOrdinary[] = {"4748c8a7-8f56-4f73-9161-7dd6397de7fe", "bfcbbeca-a8a8-4cf5-be23-c2e18fbbe021",
                                 "14e91ec1-fac7-4ddd-92c8-00c1011292bf", "bbb0504c-50d7-4b10-b9ce-03ddbfb98dae",
                                 "793c5b7d-9608-4ede-acfe-b15864695ce2"};

class PresetPictures : public NodeEditorPath, public ::testing::WithParamInterface<QSize>
{
protected:
    PresetPictures() { windowSize = GetParam(); }

    // Above its name bar the cell shows the panel, as in the gutter left of
    // it: no picture, not even a black one; its Image is in Image.Error.
    void expectBareCell(const std::string& log, const char* guid) const
    {
        SCOPED_TRACE(guid);
        EXPECT_TRUE(contains(log, std::string("e2e: cell ") + guid + " 3\n")) << "Image.Error";
        const QRect place = cellPlace(log, guid);
        const cv::Mat bare = shown("factory cells", place.adjusted(0, 0, 0, -30));
        const cv::Mat gutter = shown("factory cells", QRect(place.left() - 4, place.top(), 3, place.height() - 30));
        ASSERT_FALSE(bare.empty() || gutter.empty()) << log;
        EXPECT_LT(greyDeviation(bare), 3.0);
        EXPECT_NEAR(meanGrey(bare), meanGrey(gutter), 3.0);
    }

    // The cells of these presets show their pictures, where they are above
    // the panel's fold.
    template <typename Guids>
    void expectPictures(const std::string& log, const Guids& guids) const
    {
        for (const char* guid : guids) {
            SCOPED_TRACE(guid);
            EXPECT_TRUE(contains(log, std::string("e2e: cell ") + guid + " 1\n")) << "Image.Ready";
            const QRect place = cellPlace(log, guid);
            if (place.bottom() > windowSize.height())
                continue;
            const cv::Mat cell = shown("factory cells", place);
            ASSERT_FALSE(cell.empty());
            EXPECT_GT(greyDeviation(cell), 12.0) << "its picture";
        }
    }

    QString artefactName(const char* what) const
    {
        return QStringLiteral("%1-%2x%3").arg(QLatin1String(what)).arg(windowSize.width()).arg(windowSize.height());
    }
};

} // namespace

TEST_P(PresetPictures, APictureThatClaimsGigabytesShowsAsAMissingPictureBesideTheOthers)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg"), pictures() + "/rocket.jpg"));
    const QString zmrc = env.root() + "/data/Zanther/Filter Mosarco/zmrc";
    ASSERT_TRUE(QDir().mkpath(zmrc));
    const QString claimed = zmrc + "/" + kClaimed + "_thumb.jpg";
    ASSERT_TRUE(zvtest::writeGreyPngBomb(claimed, 46000, 46000));
    ASSERT_LT(QFileInfo(claimed).size(), 3 * 1024 * 1024);

    FileDialogTyper dialogs({{"Open an Image", "rocket.jpg"}}, pictures() + "/filedialog-");
    const ProcessResult result = run("LightFlarePicturesDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), artefactName("presetpictures"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "opened", "light-flare screen", "factory cells", "exit"});
    EXPECT_NE(result.err.find(QString("not read: %1").arg(claimed).toStdString()), std::string::npos)
        << "the refusal names the file";

    const double cellsMs = loggedNumber(result.err, "cells ms");
    ASSERT_GE(cellsMs, 0) << result.err;
    EXPECT_LT(cellsMs, 10000) << "from the card's click until every cell has its picture or none";
    const double grownMB = (loggedNumber(result.err, "peak kB") - loggedNumber(result.err, "resident kB")) / 1024;
    EXPECT_LT(grownMB, 300) << "peak resident growth from the card's click";
    std::cout << "cells shown " << cellsMs << " ms after the click, peak resident growth " << grownMB << " MB\n";

    expectBareCell(result.err, kClaimed);
    expectPictures(result.err, kOrdinary);
}

// The reader aborts on one preset's picture, as a decoder that crashes on
// that file would: its cell is bare, the pictures read after it show, the
// program goes on with its photo to the end.
TEST_P(PresetPictures, APictureWhoseReaderAbortsShowsAsABareCellAndTheProgramGoesOn)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg"), pictures() + "/rocket.jpg"));

    FileDialogTyper dialogs({{"Open an Image", "rocket.jpg"}}, pictures() + "/filedialog-");
    const ProcessResult result = run("LightFlareReaderAbortDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), artefactName("presetpictures-abort"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "opened", "light-flare screen", "factory cells", "exit"});
    const char* const aborted = kOrdinary[0];
    EXPECT_TRUE(contains(result.err, std::string("its reader stopped while reading \"") + aborted + "_thumb.jpg\""))
        << "the log names the file\n" << result.err;
    expectBareCell(result.err, aborted);
    expectPictures(result.err, std::vector<const char*>(std::begin(kOrdinary) + 1, std::end(kOrdinary)));
    expectPictures(result.err, std::vector<const char*>{kClaimed});
}

// The program's first window size, and a larger one.
INSTANTIATE_TEST_SUITE_P(WindowSizes, PresetPictures, ::testing::Values(QSize(1024, 572), QSize(1400, 1100)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });
