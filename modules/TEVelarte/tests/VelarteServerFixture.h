#pragma once

// Runs TVelarte effects on a real image server: the core's TImpServer with
// its own thread and context, the effect registered as the plug-in does, the
// resource folder pointed at the build's generated brushes and canvases.
// The pipeline's debug lines are collected (not printed), so tests count the
// stage runs by their exact texts.

#include "EffectTestSupport.h"
#include "Imagecore.h"
#include "LogRecorder.h"
#include "TEFactory.h"
#include "TImpServer.h"
#include "TImpServerThread.h"
#include "TUid.h"
#include "TVelarte.h"
#include "TVelarteWorker.h"
#include "TestPhotos.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace velartetest {

using zvtest::LogRecorder;
using effecttest::waitFor;

// A test photo as 8-bit RGB, resized to the given size (or as it is).
inline cv::Mat photo(const char* name, cv::Size size = cv::Size())
{
    return zvtest::rgbPhoto(name, size, cv::INTER_LINEAR);
}

class VelarteServerTest : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        LogRecorder::install(LogRecorder::Output::Quiet);
        const QString shared = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/velarte-test-shared";
        Imagecore::init(shared, QUrl(), QStringLiteral(VELARTE_RESOURCE_DIR));
        TEFactory::registerClass("TVelarte", createTVelarte, createTVelarteWorker, {}, false);
    }

    void SetUp() override
    {
        ServerTest::SetUp();
        LogRecorder::clear();
    }

    // Runs one request and waits for its end; false when it failed or timed out.
    static bool run(TVelarte& effect, const std::function<void()>& start, int msec = 300000)
    {
        QSignalSpy done(&effect, &TEffect::procDone);
        start();
        if (!waitFor([&] { return done.count() > 0; }, msec))
            return false;
        return done.takeFirst().value(1).toBool();
    }
    static bool preview(TVelarte& effect) { return run(effect, [&] { effect.procPreview(); }); }
    static bool output(TVelarte& effect, int msec = 300000)
    {
        return run(effect, [&] { effect.procOutput("out"); }, msec);
    }

    static void setInput(TVelarte& effect, const cv::Mat& rgb) { effect.setInput(TSMat(rgb, TUid().uid())); }

    // The output read back as 8-bit RGB.
    static cv::Mat output8(const TVelarte& effect)
    {
        cv::Mat out;
        effect.output().mat().convertTo(out, CV_8UC3, 1.0 / 257.0);
        return out;
    }
};

// Debug texts of the pipeline's stages.
inline const QString kPreprocessing = QStringLiteral("preprocResult computation is triggered");
inline const QString kPlacement = QStringLiteral("load brush");
inline const QString kAdjustment = QStringLiteral("basicAdjustOutput computation start");
inline const QString kPainting = QStringLiteral("painting start.");
inline const QString kSmudge = QStringLiteral("smudge proc start.");
inline const QString kInputChanged = QStringLiteral("Input image changed - brushes reseted");

// How often each stage ran since the last clear.
struct StageRuns
{
    int preprocessing, placement, adjustment, painting, smudge;
    static StageRuns counted()
    {
        return {LogRecorder::countStartingWith(kPreprocessing), LogRecorder::countStartingWith(kPlacement), LogRecorder::countStartingWith(kAdjustment),
                LogRecorder::countStartingWith(kPainting), LogRecorder::countStartingWith(kSmudge)};
    }
    bool operator==(const StageRuns& o) const
    {
        return preprocessing == o.preprocessing && placement == o.placement && adjustment == o.adjustment
               && painting == o.painting && smudge == o.smudge;
    }
};

inline std::ostream& operator<<(std::ostream& os, const StageRuns& r)
{
    return os << "{prep " << r.preprocessing << ", placement " << r.placement << ", adjustment " << r.adjustment
              << ", painting " << r.painting << ", smudge " << r.smudge << "}";
}

} // namespace velartetest
