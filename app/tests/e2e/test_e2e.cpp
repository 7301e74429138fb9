// A person's path on the real program. Standalone: splash, window, welcome
// box, a photo opened through the open dialog, the painting growing, brush
// size, undo, before/after, Apply saving a JPEG, Save As a 16-bit TIFF, exit.
// As the external editor of a photo, also of one small enough to paint at
// once: the painting, Apply writing it back.
// E2eDriver.qml plays the person inside the program; this side watches the
// screen, types into the file dialogs and checks what the run left behind.
#include "ProgramEnvironment.h"
#include "E2eChecks.h"
#include "EmbeddedProfiles.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "ScreenWatcher.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <string>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

using namespace e2e;

bool isGreen(QRgb p)
{
    return std::abs(qRed(p) - 0x1d) < 5 && std::abs(qGreen(p) - 0x77) < 5 && std::abs(qBlue(p) - 0x6b) < 5;
}

// The splash and the welcome box share their green title bar; the splash
// shows its animation below it where the welcome box is white.
bool isSplashFrame(const QImage& frame)
{
    constexpr int barWidth = 600;
    for (int y = 0; y < frame.height(); y += 2) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        int run = 0;
        for (int x = 0; x < frame.width(); ++x) {
            run = isGreen(row[x]) ? run + 1 : 0;
            if (run < barWidth)
                continue;
            const int x0 = x - run + 1;
            int bottom = y;
            while (bottom + 1 < frame.height() && isGreen(frame.pixel(x0 + 10, bottom + 1)))
                ++bottom;
            const int sampleY = bottom + 100;
            if (sampleY >= frame.height())
                return false;
            int white = 0;
            for (int sx = x0 + 20; sx < x0 + barWidth - 20; ++sx) {
                const QRgb p = frame.pixel(sx, sampleY);
                white += qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
            }
            return white < (barWidth - 40) / 3;
        }
    }
    return false;
}

// The program in a private home, its photo in the user's picture folder.
class PersonsPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    }

    QString pictures() const { return env.root() + "/Pictures"; }

    cv::Mat copyPhoto(const QString& name, const QString& as = QString())
    {
        const QString photo = pictures() + "/" + (as.isEmpty() ? name : as);
        EXPECT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/") + name, photo));
        return readColour(photo);
    }

    // The photo with an XMP packet whose description nests 100 000 levels
    // deep, as an outside file may carry; the photo's pixels as they were.
    void nestDeepXmp(const QString& name)
    {
        QFile file(pictures() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        file.close();
        const int depth = 100000;
        const QByteArray packet = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                                  "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                                  "rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
                                  + QByteArray("<xmp:Nest rdf:parseType=\"Resource\">").repeated(depth)
                                  + QByteArray("</xmp:Nest>").repeated(depth) + "</rdf:Description></rdf:RDF></x:xmpmeta>";
        const QByteArray text = QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22) + packet;
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_GT(file.write(zvtest::pngWithChunks(png, zvtest::pngChunk("iTXt", text))), 0);
    }

    // Files the program cannot read: a JPEG cut off after its first third,
    // an arithmetic-coded progressive one declaring 10 000 x 10 000 pixels
    // cut 600 bytes into its first scan, and a text file named .jpg.
    void placeUnreadableFiles()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(OUTSIDE_FILES "/jpeg-arithmetic-progressive-10000-square-cut-in-a-scan.jpg"),
                                pictures() + "/cut-progressive.jpg"));
        QFile photo(QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg"));
        ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
        QFile cut(pictures() + "/cut.jpg");
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(photo.read(photo.size() / 3));
        QFile notes(pictures() + "/notes.jpg");
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("These are notes, not a photo.\n");
    }

    // The program's run, with the pointer input its test root asks for.
    ProcessResult run(std::vector<std::string> args)
    {
        args.insert(args.begin(), ZV_PROGRAM);
        ZvProcess process(ZV_PROGRAM, args);
        env.apply(process, "E2eDriver.qml");
        PointerPlayer pointer;
        if (!process.start())
            return {};
        return process.wait(600000);
    }

    // The preview part of each step's grab.
    cv::Mat shown(const QString& step) const { return partOf(pictures() + "/" + step + ".png", view); }

    // The frames grabbed while the photo was being painted.
    std::vector<cv::Mat> growing() const
    {
        std::vector<cv::Mat> frames;
        for (int i = 1; QFileInfo::exists(pictures() + QString("/painting-%1.png").arg(i)); ++i)
            frames.push_back(shown(QString("painting-%1").arg(i)));
        return frames;
    }

    // Growing: a frame shows a painting on the way, neither the empty view
    // nor the finished one.
    void expectGrowing(const cv::Mat& original, const cv::Mat& painted) const
    {
        const std::vector<cv::Mat> frames = growing();
        const auto underWay = [&](const cv::Mat& frame) {
            return !frame.empty() && meanDifference(frame, painted) > 2.0
                   && meanDifference(blurred(frame), blurred(original)) < 20.0;
        };
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), underWay))
            << frames.size() << " frames of the painting, none under way";
    }

    ProgramEnvironment env;
    QRect view;
};

} // namespace

TEST_F(PersonsPath, StandaloneOpensPaintsComparesAndSaves)
{
    // Blanks, "#" and "%" in the name reach the reader as they are.
    const cv::Mat original = copyPhoto("chelsea.png", "my cat #1 100%.png");
    ASSERT_FALSE(original.empty());
    nestDeepXmp("my cat #1 100%.png");
    placeUnreadableFiles();

    // The program holds its start at the splash until the watcher has seen it.
    const auto markSplash = [this](const char* state) {
        QFile mark(pictures() + "/splash.txt");
        return mark.open(QIODevice::WriteOnly) && mark.write(state) > 0;
    };
    ASSERT_TRUE(markSplash("hold"));
    ScreenWatcher splashWatch(isSplashFrame, [&] { markSplash("seen"); });
    // Only the names: the dialogs open in the user's picture folder.
    FileDialogTyper dialogs({{"Open an Image", "my cat #1 100%.png"},
                             {"Open an Image", "cut.jpg"},
                             {"Open an Image", "cut-progressive.jpg"},
                             {"Open an Image", "notes.jpg"},
                             {"Save File", "e2e.jpg"},
                             {"Save File", "e2e.tif"}},
                            pictures() + "/filedialog-");
    const ProcessResult result = run({});
    splashWatch.stop();
    dialogs.stop();
    if (!splashWatch.found().isNull())
        splashWatch.found().save(pictures() + "/splash-screen.png");
    keepArtefacts(pictures(), "standalone");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "splash seen", "module", "welcome closed", "example", "open dialog", "painted",
                             "brushsize",
                             "error cut.jpg: Cannot open \"cut.jpg\": the file is damaged or incomplete.",
                             "error closed cut.jpg", "kept cut.jpg",
                             "error cut-progressive.jpg: Cannot open \"cut-progressive.jpg\": the file is damaged or "
                             "incomplete.",
                             "error closed cut-progressive.jpg", "kept cut-progressive.jpg",
                             "error notes.jpg: Cannot open \"notes.jpg\": it is not an image file the program can read.",
                             "error closed notes.jpg", "kept notes.jpg", "undone", "before", "after",
                             "options tSaveJPegDialog", "exported e2e.jpg", "options tSaveTiffDialog",
                             "exported e2e.tif", "exit"});
    EXPECT_EQ(dialogs.typed(), 6) << "the four open dialogs and both save dialogs are answered";
    EXPECT_TRUE(splashWatch.watching()) << "no X display to watch";
    EXPECT_FALSE(splashWatch.found().isNull()) << "the splash never showed on the screen";

    // The screen: what the preview showed at each step.
    view = loggedRect(result.err);
    ASSERT_EQ(view.size(), QSize(original.cols, original.rows)) << "the opened photo at 100 %\n" << result.err;
    const cv::Mat painted = shown("painted");
    const cv::Mat brushSize = shown("brushsize");
    const cv::Mat undone = shown("undone");
    const cv::Mat before = shown("before");
    const cv::Mat after = shown("after");
    for (const cv::Mat* m : {&painted, &brushSize, &undone, &before, &after})
        ASSERT_FALSE(m->empty()) << "a step's grab is missing";
    // At 100 % every photo pixel is one screen pixel: before is the photo.
    EXPECT_LT(meanDifference(before, original), 2.0) << "before must show the original, crisp";
    EXPECT_GT(meanDifference(blurred(painted), blurred(original)), 5.0) << "the preview must be painted";
    EXPECT_GT(meanDifference(brushSize, painted), 5.0) << "the brush size must change the painting";
    // A file that cannot be read changes nothing on the screen.
    for (const char* kept : {"kept cut.jpg", "kept notes.jpg"}) {
        const cv::Mat after = shown(kept);
        ASSERT_EQ(after.size(), brushSize.size()) << kept;
        EXPECT_EQ(cv::norm(after, brushSize, cv::NORM_INF), 0.0) << kept << " must still show the painting";
    }
    EXPECT_LT(meanDifference(undone, painted), 1.0) << "undo must restore the painting";
    EXPECT_LT(meanDifference(after, painted), 1.0) << "after must show the painting again";
    expectGrowing(original, painted);

    // The saved files.
    const cv::Mat jpeg = readColour(pictures() + "/e2e.jpg");
    const cv::Mat tiff = readColour(pictures() + "/e2e.tif");
    ASSERT_FALSE(jpeg.empty());
    ASSERT_FALSE(tiff.empty());
    EXPECT_EQ(tiff.depth(), CV_16U);
    EXPECT_EQ(jpeg.size(), original.size());
    EXPECT_EQ(tiff.size(), original.size());
    EXPECT_GT(meanDifference(original, jpeg), 5.0) << "the JPEG must be painted";
    EXPECT_GT(meanDifference(original, tiff), 5.0) << "the TIFF must be painted";
    EXPECT_LT(meanDifference(jpeg, tiff), 3.0) << "both files hold the same painting";
    EXPECT_LT(meanDifference(blurred(jpeg), blurred(painted)), 3.0) << "the files hold the painting shown";
}

// A handed-over photo, as it is or made small enough to paint at once.
struct HandedOver
{
    const char* name;
    QSize size; // empty: the photo's own
};

class ExternalEditorPath : public PersonsPath, public ::testing::WithParamInterface<HandedOver>
{
};

TEST_P(ExternalEditorPath, AppliesThePaintingToThePhoto)
{
    const HandedOver photo = GetParam();
    const QString path = pictures() + "/" + photo.name;
    cv::Mat original = copyPhoto("coffee.png", photo.name);
    ASSERT_FALSE(original.empty());
    if (!photo.size.isEmpty()) {
        cv::resize(original, original, cv::Size(photo.size.width(), photo.size.height()), 0, 0, cv::INTER_AREA);
        ASSERT_TRUE(cv::imwrite(path.toStdString(), original));
    }

    const ProcessResult result = run({"-edit", path.toStdString()});
    keepArtefacts(pictures(), QString("external-editor-") + photo.name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "painted", "apply"});

    view = loggedRect(result.err);
    ASSERT_EQ(view.size(), QSize(original.cols, original.rows)) << result.err;
    const cv::Mat painted = shown("painted");
    ASSERT_FALSE(painted.empty());
    expectGrowing(original, painted);

    const cv::Mat applied = readColour(path);
    ASSERT_FALSE(applied.empty());
    EXPECT_EQ(applied.size(), original.size());
    EXPECT_GT(meanDifference(original, applied), 5.0) << "the photo must now hold the painting";
    EXPECT_LT(meanDifference(blurred(applied), blurred(painted)), 3.0) << "the painting shown";
}

INSTANTIATE_TEST_SUITE_P(Photos, ExternalEditorPath,
                         ::testing::Values(HandedOver{"coffee.png", QSize()},
                                           HandedOver{"small-coffee.png", QSize(120, 80)}),
                         [](const ::testing::TestParamInfo<HandedOver>& info) {
                             return info.param.size.isEmpty() ? "AsItIs" : "PaintedAtOnce";
                         });

TEST_F(PersonsPath, ExternalEditorEndsWithAnErrorWhenThePhotoCannotBeRead)
{
    placeUnreadableFiles();
    QFile cut(pictures() + "/cut.jpg");
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    const QByteArray before = cut.readAll();
    cut.close();

    const ProcessResult result = run({"-edit", (pictures() + "/cut.jpg").toStdString()});

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 255) << result.err;
    // Closing the box ends the run at once.
    expectSteps(result.err, {"window", "module", "error cut.jpg: Cannot open \"cut.jpg\": the file is damaged or incomplete."});
    EXPECT_TRUE(contains(result.err, "app.exec() execReturn= -1")) << result.err;
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    EXPECT_EQ(cut.readAll(), before) << "the handed-over file is left as it was";
}
