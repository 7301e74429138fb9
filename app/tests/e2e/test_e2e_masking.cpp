// A person's path through the masks of the painterly screen, on the real
// program as the external editor of a test photo. MaskingDriver.qml opens the
// Masking panel with a click, edits the spot on the preview with real pointer
// drags (move, grow, stretch, turn), paints on the Brush tab
// (stroke, undo, redo, erase, invert, reset) and applies. This side checks,
// on each step's grab of the preview at 100 %, that the painting lies where
// the mask says: painted well inside, the photo itself well outside.
#include "E2eChecks.h"
#include "ProgramEnvironment.h"
#include "PointerPlayer.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QSize>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

constexpr int kPatch = 16;
// Within the painterly run's 100 % tolerance: the photo, pixel for pixel; a
// single small patch may differ a little more (display rounding on texture).
constexpr double kPhotoTolerance = 2.0;
constexpr double kPatchNoise = 4.0;
// Painted patches differ from the photo at least this much on average.
constexpr double kPaintedMinimum = 5.0;

cv::Mat readColour(const QString& path)
{
    return cv::imread(path.toStdString(), cv::IMREAD_COLOR);
}

// Mean absolute difference per channel (0..255) of two patches.
double difference(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    const cv::Scalar m = cv::mean(diff);
    return (m[0] + m[1] + m[2]) / 3.0;
}

cv::Rect patchAt(double x, double y)
{
    return {int(std::lround(x)) - kPatch / 2, int(std::lround(y)) - kPatch / 2, kPatch, kPatch};
}

// The spot as the driver logged it after a step, in image pixels.
struct Spot
{
    double x = 0, y = 0, radius = 0, xScale = 1, yScale = 1, angle = 0;
    int undos = 0;

    // The mask's own radius coordinate: 1 on the outline.
    double reach(double px, double py) const
    {
        const double dx = px - x;
        const double dy = -(py - y);
        const double c = std::cos(angle), s = std::sin(angle);
        return std::hypot((c * dx + s * dy) / (radius * xScale), (-s * dx + c * dy) / (radius * yScale));
    }
};

std::map<std::string, Spot> spots(const std::string& log, QSize image)
{
    std::map<std::string, Spot> out;
    const QRegularExpression line(
        "e2e: spot (\\S+) (\\S+) (\\S+) (\\S+) (\\S+) (\\S+) (\\S+) \\S+ undos (\\d+)");
    const double diagonal = std::hypot(image.width(), image.height());
    for (auto it = line.globalMatch(QString::fromStdString(log)); it.hasNext();) {
        const auto m = it.next();
        Spot s;
        s.x = m.captured(2).toDouble() * image.width();
        s.y = m.captured(3).toDouble() * image.height();
        s.radius = m.captured(4).toDouble() * diagonal / 2;
        s.xScale = m.captured(5).toDouble();
        s.yScale = m.captured(6).toDouble();
        s.angle = M_PI / 2 * m.captured(7).toDouble();
        s.undos = m.captured(8).toInt();
        out[m.captured(1).toStdString()] = s;
    }
    return out;
}

// The shown part of the preview, each time the driver logged it.
std::vector<QRect> viewRects(const std::string& log)
{
    std::vector<QRect> out;
    const QRegularExpression line("e2e: view (\\d+) (\\d+) (\\d+) (\\d+)");
    for (auto it = line.globalMatch(QString::fromStdString(log)); it.hasNext();) {
        const auto m = it.next();
        out.emplace_back(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    }
    return out;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class MaskingPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
        photo = pictures() + "/coffee.png";
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/coffee.png"), photo));
        original = readColour(photo);
        ASSERT_FALSE(original.empty());
    }

    QString pictures() const { return env.root() + "/Pictures"; }

    ProcessResult run()
    {
        const std::vector<std::string> args{ZV_PROGRAM, "-edit", photo.toStdString()};
        ZvProcess process(ZV_PROGRAM, args);
        env.apply(process, "MaskingDriver.qml");
        PointerPlayer pointer;
        if (!process.start())
            return {};
        return process.wait(1500000);
    }

    // The preview of a step's grab, as large as the photo.
    cv::Mat shown(const std::string& step) const
    {
        const cv::Mat grab = readColour(pictures() + "/" + QString::fromStdString(step) + ".png");
        const cv::Rect r(view.x(), view.y(), view.width(), view.height());
        if (grab.empty() || (r & cv::Rect(0, 0, grab.cols, grab.rows)) != r)
            return {};
        return grab(r).clone();
    }

    double patchDifference(const cv::Mat& frame, double x, double y) const
    {
        const cv::Rect p = patchAt(x, y) & cv::Rect(0, 0, original.cols, original.rows);
        return difference(frame(p), original(p));
    }

    // Patches on a 16-pixel grid (one row on y = 200, the strokes' line):
    // every one that lies well outside the mask is the photo, those well
    // inside are painted.
    void expectPaintedWhere(const std::string& step, const std::function<bool(double, double)>& painted,
                            const std::function<bool(double, double)>& untouched) const
    {
        const cv::Mat frame = shown(step);
        ASSERT_FALSE(frame.empty()) << step << ": no grab";
        double paintedSum = 0, photoSum = 0;
        int paintedCount = 0, photoCount = 0;
        for (int y = kPatch / 2; y + kPatch / 2 <= original.rows; y += kPatch) {
            for (int x = kPatch / 2; x + kPatch / 2 <= original.cols; x += kPatch) {
                if (untouched(x, y)) {
                    ++photoCount;
                    const double d = patchDifference(frame, x, y);
                    photoSum += d;
                    EXPECT_LT(d, kPatchNoise) << step << ": the photo at " << x << ", " << y;
                } else if (painted(x, y)) {
                    ++paintedCount;
                    paintedSum += patchDifference(frame, x, y);
                }
            }
        }
        ASSERT_GT(paintedCount, 3) << step;
        ASSERT_GT(photoCount, 3) << step;
        EXPECT_LT(photoSum / photoCount, kPhotoTolerance) << step << ": the outside is the photo";
        EXPECT_GT(paintedSum / paintedCount, kPaintedMinimum) << step << ": the inside is painted";
    }

    void expectSpot(const std::string& step, const Spot& s) const
    {
        // Patch corners lie within half a patch diagonal of its centre.
        const double half = kPatch / std::sqrt(2.0);
        const double shortest = s.radius * std::min(s.xScale, s.yScale);
        const double margin = half / shortest;
        expectPaintedWhere(
            step, [&](double x, double y) { return s.reach(x, y) + margin < 0.45; },
            [&](double x, double y) { return s.reach(x, y) - margin > 1.12; });
    }

    void expectPhoto(const std::string& step) const
    {
        const cv::Mat frame = shown(step);
        ASSERT_FALSE(frame.empty()) << step;
        EXPECT_LT(difference(frame, original), kPhotoTolerance) << step << ": the photo everywhere";
    }

    ProgramEnvironment env;
    QString photo;
    cv::Mat original;
    QRect view;
};

} // namespace

TEST_F(MaskingPath, SpotAndBrushMasksEditedOnThePreview)
{
    const ProcessResult result = run();
    e2e::keepArtefacts(pictures(), QStringLiteral("masking"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string& log = result.err;
    EXPECT_FALSE(contains(log, "e2e: FAIL")) << log;
    for (const char* step : {"welcome closed", "painted", "spot", "moved", "grown", "stretched", "turned", "brush-fresh", "brush-rows", "stroke", "stroke-undone", "stroke-redone", "erased",
                             "inverted", "reset", "apply"})
        EXPECT_TRUE(contains(log, std::string("e2e: ") + step + "\n")) << step << "\n" << log;
    for (const char* fault : {"TypeError", "ReferenceError", "Cannot open: qrc:", "Unable to create component"})
        EXPECT_FALSE(contains(log, fault)) << fault << "\n" << log;

    const std::vector<QRect> views = viewRects(log);
    ASSERT_EQ(views.size(), 1u) << log;
    view = views[0];
    ASSERT_EQ(view.size(), QSize(original.cols, original.rows)) << "the photo at 100 %\n" << log;

    // The spot, after each drag: painted where the outline says, one undo step a drag.
    const auto spot = spots(log, QSize(original.cols, original.rows));
    ASSERT_EQ(spot.size(), 5u) << log;
    const Spot& first = spot.at("spot");
    const Spot& moved = spot.at("moved");
    const Spot& grown = spot.at("grown");
    const Spot& stretched = spot.at("stretched");
    const Spot& turned = spot.at("turned");
    EXPECT_NEAR(moved.x, first.x - 60, 1.5) << "moved by the pointer's travel";
    EXPECT_NEAR(moved.y, first.y - 40, 1.5);
    EXPECT_GT(grown.radius, moved.radius + 20) << "grown by the outline";
    EXPECT_GT(stretched.xScale, 1.2) << "stretched by the handle";
    EXPECT_NEAR(turned.angle, M_PI / 4, 0.05) << "turned to the pointer's direction";
    EXPECT_EQ(moved.undos, first.undos + 1);
    EXPECT_EQ(grown.undos, moved.undos + 1);
    EXPECT_EQ(stretched.undos, grown.undos + 1);
    EXPECT_EQ(turned.undos, stretched.undos + 1);
    for (const auto& [step, s] : spot)
        expectSpot(step, s);
    // Upper left stays upper left: the old centre's mirror is the photo.
    EXPECT_LT(patchDifference(shown("moved"), 2 * first.x - moved.x, 2 * first.y - moved.y), kPatchNoise);

    // The brush rows: captions at the panel's inset, values whole left of the scroll bar.
    const QRect tabs = e2e::loggedRect(log, "brush tabs");
    const QRect viewport = e2e::loggedRect(log, "brush viewport");
    ASSERT_FALSE(tabs.isEmpty() || viewport.isEmpty()) << log;
    for (const char* row : {"brushRadiusSlider", "brushFlowSlider", "brushHardnessSlider"}) {
        SCOPED_TRACE(row);
        const QRect label = e2e::loggedRect(log, QStringLiteral("brush label ") + row);
        const QRect field = e2e::loggedRect(log, QStringLiteral("brush field ") + row);
        ASSERT_FALSE(label.isEmpty() || field.isEmpty()) << log;
        EXPECT_NEAR(label.left() - tabs.left(), 22, 1) << "the caption at the inset";
        EXPECT_LE(field.left() + field.width(), viewport.left() + viewport.width()) << "the value left of the scroll bar";
    }
    EXPECT_TRUE(contains(log, "e2e: brush values 0.30 1.00 0.30\n")) << log;

    // The brush: a fresh mask paints nothing, the stroke only along its path.
    expectPhoto("brush-fresh");
    const auto onStroke = [](double x0, double x1) {
        return [=](double x, double y) { return x >= x0 && x <= x1 && std::abs(y - 200) <= 4; };
    };
    const auto besideStroke = [](double x, double y) { return std::abs(y - 200) >= 70; };
    expectPaintedWhere("stroke", onStroke(130, 470), besideStroke);
    expectPhoto("stroke-undone");
    EXPECT_LT(difference(shown("stroke-redone"), shown("stroke")), 1.0) << "Redo brings the stroke back";
    // White erased from x = 350 on.
    expectPaintedWhere("erased", onStroke(130, 300), [&](double x, double y) {
        return besideStroke(x, y) || (x >= 400 && x <= 560);
    });
    // Inverted: the rest of the stroke is the photo, everything beside it painted.
    expectPaintedWhere("inverted", besideStroke, onStroke(130, 300));
    expectPhoto("reset");

    EXPECT_EQ(readColour(photo).size(), original.size()) << "applied over the photo";
}
