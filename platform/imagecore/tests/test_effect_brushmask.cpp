// Painted brush masks through the image server: strokes, erasing, invert and
// reset, undo and redo of the mask pixels, colour-aware dabs, the dab falloff
// against a CPU reference, the mask thumbnail, and mask work surviving
// clearProcQueue.
#include "DrawLog.h"
#include "EffectTestSupport.h"
#include "TEFactory.h"
#include "TEffectMask.h"
#include "TEffectMaskWorker.h"
#include "TImpServerThread.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <cmath>

using effecttest::waitFor;

namespace {

const QString kMask = QStringLiteral("__GlobalBlendMask__");
// A gated request signals g_entered once it runs, then waits for g_gate.
QSemaphore g_entered;
QSemaphore g_gate;

// An effect whose processed image is white, so that over a black input with
// maskType 4 the output is the painted mask itself.
class TBrushEffect : public TEffectMask
{
    Q_OBJECT

public:
    TBrushEffect()
    {
        defineParam<bool>("gated", false, true);
        finalizeConstructor("TBrushEffect", ver(1, 0));
    }
};

class TBrushEffectWorker : public TEffectMaskWorker
{
public:
    using TEffectMaskWorker::TEffectMaskWorker;

    QString doProc(TSFbo& out) override
    {
        if (paramValue<bool>("gated")) {
            g_entered.release();
            g_gate.tryAcquire(1, 20000);
        }
        const QSize size = inputFbo(decimation()).size();
        out = TSFbo(cv::Mat(size.height(), size.width(), CV_32FC3, cv::Scalar::all(1)), GL_RGB16F);
        return QString();
    }
};

TEBase* createTBrushEffect(TEBase*)
{
    return new TBrushEffect;
}

TEBaseWorker* createTBrushEffectWorker(const QString& name, unsigned a, unsigned b)
{
    return new TBrushEffectWorker(name, a, b);
}

// A stroke as the brush tab sends it: press, moves, release, then the
// snapshot sequence with the mask as undo target.
void stroke(TEffectMask& effect, const QList<QPointF>& points)
{
    for (int i = 0; i < points.size(); ++i)
        effect.drawPoint(kMask, points[i], i == 0, i == points.size() - 1);
}

void command(TEffectMask& effect, const QString& type)
{
    effect.drawPoint(kMask, QPointF(0, 0), false, false, {{"type", type}});
}

void commit(TEffectMask& effect)
{
    command(effect, "snapshot");
    effect.setMaskUndoTarget(kMask);
    effect.setUndoPoint();
}

// Distance from p to the segment a-b.
double segmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

// 1 inside, 0 outside, -1 on the edge band (not compared).
using Shape = std::function<int(QPointF pixelCentre)>;

Shape capsule(QPointF a, QPointF b, double radius)
{
    return [=](QPointF p) {
        const double d = segmentDistance(p, a, b);
        return d < radius - 0.75 ? 1 : d > radius + 0.75 ? 0 : -1;
    };
}

// Pixels of the mask that disagree with the expected shape.
int mismatches(const cv::Mat& mask, const Shape& expected)
{
    int wrong = 0;
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x) {
            const int want = expected(QPointF(x + 0.5, y + 0.5));
            const float value = mask.at<float>(y, x);
            if (want >= 0 && std::abs(value - float(want)) > 0.01f)
                ++wrong;
        }
    return wrong;
}

class BrushMaskTest : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        TEFactory::registerClass("TBrushEffect", createTBrushEffect, createTBrushEffectWorker, {}, false);
    }

    // The effect's output (0..1, first channel) after a full render.
    static cv::Mat renderMask(TEffect& effect)
    {
        QSignalSpy done(&effect, &TEffect::procDone);
        effect.procOutput("mask");
        if (!waitFor([&] { return done.count() > 0; }) || !done[0][1].toBool())
            return cv::Mat();
        cv::Mat channels[3];
        cv::split(effect.output().mat(), channels);
        cv::Mat mask;
        channels[0].convertTo(mask, CV_32F, 1.0 / 65535);
        return mask;
    }
};

} // namespace

TEST_F(BrushMaskTest, PaintedMaskIsUndoneInvertedAndReset)
{
    TBrushEffect effect;
    effect.setInput(TSMat(cv::Mat(100, 200, CV_8UC3, cv::Scalar::all(0)), 5));
    effect.setMaskType(4);
    effect.clearUndoHistory();
    effect.setUndoPoint();
    EXPECT_DOUBLE_EQ(effect.maxBrushRadius(), 25.0) << "a quarter of the shorter preview side";
    // Radius 0.2 of 25 px, hard, full flow.
    effect.setBrush(kMask, 0.2f, 1.f, 1.f, 1.f, 0.f);

    const Shape blank = [](QPointF) { return 0; };
    const Shape line = capsule({50, 50}, {150, 50}, 5);
    const Shape erased = [&](QPointF p) {
        const int cut = capsule({100, 20}, {100, 80}, 5)(p);
        return cut == 1 ? 0 : cut == 0 ? line(p) : -1;
    };
    const Shape inverted = [&](QPointF p) {
        const int v = erased(p);
        return v < 0 ? -1 : 1 - v;
    };

    struct Step
    {
        const char* what;
        std::function<void()> run;
        Shape expected;
    };
    const Step steps[] = {
        {"nothing painted: the effect applies nowhere", [] {}, blank},
        {"a horizontal stroke",
         [&] {
             stroke(effect, {{0.25, 0.5}, {0.5, 0.5}, {0.75, 0.5}});
             commit(effect);
         },
         line},
        {"erasing across it",
         [&] {
             effect.setBrush(kMask, 0.2f, 0.f, 1.f, 1.f, 0.f);
             stroke(effect, {{0.5, 0.2}, {0.5, 0.8}});
             commit(effect);
         },
         erased},
        {"invert",
         [&] {
             command(effect, "invert");
             commit(effect);
         },
         inverted},
        {"undo the invert", [&] { effect.undo(); }, erased},
        {"undo the erasing", [&] { effect.undo(); }, line},
        {"undo the stroke", [&] { effect.undo(); }, blank},
        {"redo the stroke", [&] { effect.redo(); }, line},
        {"redo twice", [&] {
             effect.redo();
             effect.redo();
         },
         inverted},
        {"reset", [&] {
             command(effect, "reset");
             commit(effect);
         },
         blank},
        {"undo the reset", [&] { effect.undo(); }, inverted},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_TRUE(effect.maskUndoTarget().isEmpty()) << step.what << ": an undo point clears the target";
        const cv::Mat mask = renderMask(effect);
        ASSERT_EQ(mask.size(), cv::Size(200, 100)) << step.what;
        EXPECT_EQ(mismatches(mask, step.expected), 0) << step.what;
    }
    EXPECT_EQ(effect.getNumUndos(), 5);
}

TEST_F(BrushMaskTest, DabFalloffFollowsHardnessAndFlow)
{
    TBrushEffect effect;
    effect.setInput(TSMat(cv::Mat(100, 200, CV_8UC3, cv::Scalar::all(0)), 6));
    effect.setMaskType(4);
    // Radius 0.8 of 25 = 20 px, hardness 0.3, flow 0.5: one dab gives 0.5 * falloff.
    effect.setBrush(kMask, 0.8f, 1.f, 0.3f, 0.5f, 0.f);
    effect.drawPoint(kMask, QPointF(0.5, 0.5), true, true);
    const cv::Mat mask = renderMask(effect);
    ASSERT_FALSE(mask.empty());
    const auto falloff = [](double r) {
        if (r >= 1)
            return 0.0;
        const double t = (r - 0.3) / 0.7;
        return r <= 0.3 ? 1.0 : std::exp(-4.6 * t * t);
    };
    double worst = 0;
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x) {
            const double r = std::hypot(x + 0.5 - 100, y + 0.5 - 50) / 20;
            if (std::abs(r - 1) < 0.05)
                continue; // the cut at the rim
            worst = std::max(worst, std::abs(mask.at<float>(y, x) - 0.5 * falloff(r)));
        }
    EXPECT_LT(worst, 2e-3);
}

TEST_F(BrushMaskTest, ColourAwareDabsStayOnThePressedColour)
{
    // Red left half, blue right half; a wide dab pressed just left of the border.
    cv::Mat input(100, 200, CV_8UC3, cv::Scalar(255, 0, 0));
    input(cv::Rect(100, 0, 100, 100)).setTo(cv::Scalar(0, 0, 255));
    TBrushEffect effect;
    effect.setInput(TSMat(input, 7));
    effect.setMaskType(4);
    effect.setBrush(kMask, 1.f, 1.f, 1.f, 1.f, 1.f);
    effect.drawPoint(kMask, QPointF(0.45, 0.5), true, true);
    QSignalSpy done(&effect, &TEffect::procDone);
    effect.procOutput("aware");
    ASSERT_TRUE(waitFor([&] { return done.count() > 0; }));
    // The output is white where the mask is 1 and the input elsewhere.
    const cv::Mat out = effect.output().mat();
    const auto at = [&](int x, int y) { return out.at<cv::Vec3w>(y, x); };
    EXPECT_GT(at(95, 50)[2], 60000) << "red side under the dab turns white";
    EXPECT_LT(at(105, 50)[0], 1000) << "blue side under the dab keeps its colour";
    EXPECT_GT(at(105, 50)[2], 60000);
    EXPECT_LT(at(40, 50)[2], 1000) << "red side outside the dab stays red";
}

TEST_F(BrushMaskTest, MaskThumbnailIsDrawnWhileAMaskIsChosen)
{
    const zvtest::DrawLog draws;
    TBrushEffect effect;
    effect.setInput(TSMat(cv::Mat(100, 200, CV_8UC3, cv::Scalar::all(0)), 8));
    effect.setMaskPreviewerUid(4321);
    effect.setMaskThumbnailSize(QSize(50, 50));
    QSignalSpy done(&effect, &TEffect::procDone);
    const auto preview = [&] {
        done.clear();
        effect.procPreview(true);
        return waitFor([&] { return done.count() > 0; });
    };
    ASSERT_TRUE(preview());
    EXPECT_EQ(draws.record(4321).count, 0) << "no mask chosen";
    effect.setMaskType(-2); // switched off, type remembered: the thumbnail still shows it
    ASSERT_TRUE(preview());
    const zvtest::DrawLog::Record first = draws.record(4321);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(first.size, QSize(50, 25)) << "fitted into the thumbnail size, aspect kept";
    effect.setMaskType(4);
    ASSERT_TRUE(preview());
    EXPECT_EQ(draws.record(4321).count, 2);
    EXPECT_NE(draws.record(4321).imageUid, first.imageUid);
}

TEST_F(BrushMaskTest, MaskWorkSurvivesClearProcQueue)
{
    TBrushEffect effect;
    effect.setInput(TSMat(cv::Mat(100, 200, CV_8UC3, cv::Scalar::all(0)), 9));
    effect.setMaskType(4);
    effect.setParamValue<bool>("gated", true);
    QSignalSpy done(&effect, &TEffect::procDone);
    effect.procOutput("running");
    // Running, not only queued: clearProcQueue drops what has not started.
    ASSERT_TRUE(g_entered.tryAcquire(1, 20000));
    effect.setBrush(kMask, 0.2f, 1.f, 1.f, 1.f, 0.f);
    stroke(effect, {{0.25, 0.5}, {0.75, 0.5}});
    effect.procOutput("dropped");
    effect.clearProcQueue();
    g_gate.release();
    // Both end: the dropped output failed, the running one done.
    ASSERT_TRUE(waitFor([&] { return done.count() == 2 && !effect.isBusy(); }));
    for (const QList<QVariant>& end : done)
        EXPECT_EQ(end.at(1).toBool(), end.at(0).toString() == "running") << end.at(0).toString().toStdString();
    effect.setParamValue<bool>("gated", false);
    EXPECT_EQ(mismatches(renderMask(effect), capsule({50, 50}, {150, 50}, 5)), 0);
}

#include "test_effect_brushmask.moc"
