#pragma once

// Runs TLumora effects on a real image server: the core's TImpServer with its
// own thread and context, the effect registered as the plug-in does. The
// pipeline's debug lines are collected (not printed), so tests count the
// stage runs by their exact texts.

#include "EffectTestSupport.h"
#include "Imagecore.h"
#include "LogRecorder.h"
#include "TEFactory.h"
#include "TLumora.h"
#include "TLumoraWorker.h"
#include "TUid.h"
#include "TestPhotos.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace lumoratest {

using zvtest::LogRecorder;

// A test photo as 8-bit RGB, resized to the given size (or as it is).
inline cv::Mat photo(const char* name, cv::Size size = cv::Size())
{
    return zvtest::rgbPhoto(name, size, cv::INTER_AREA);
}

class LumoraServerTest : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        LogRecorder::install(LogRecorder::Output::Quiet);
        const QString shared = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/lumora-test-shared";
        Imagecore::init(shared, QUrl(), QString());
        useWorkerFactory(createTLumoraWorker);
    }

    void SetUp() override
    {
        ServerTest::SetUp();
        LogRecorder::clear();
    }

    // The core creates the effect's workers with this factory from now on.
    static void useWorkerFactory(TEBaseWorker* (*factory)(const QString&, unsigned, unsigned))
    {
        TEFactory::registerClass("TLumora", createTLumora, factory, {}, false);
    }

    // Runs one request and waits for its end; the message of procDone, or
    // "timed out".
    static QString run(TLumora& effect, const std::function<void()>& start, int msec = 300000)
    {
        QSignalSpy done(&effect, &TEffect::procDone);
        start();
        if (!effecttest::waitFor([&] { return done.count() > 0; }, msec))
            return QStringLiteral("timed out");
        const QList<QVariant> result = done.takeFirst();
        return result.value(1).toBool() ? QString() : "failed: " + result.value(2).toString();
    }
    static QString preview(TLumora& effect) { return run(effect, [&] { effect.procPreview(true); }); }
    static QString output(TLumora& effect) { return run(effect, [&] { effect.procOutput("out"); }); }

    static void setInput(TLumora& effect, const cv::Mat& rgb, uint uid = TUid().uid())
    {
        effect.setInput(TSMat(rgb, uid));
    }

    // The output read back as 8-bit RGB.
    static cv::Mat output8(const TLumora& effect)
    {
        cv::Mat out;
        effect.output().mat().convertTo(out, CV_8UC3, 1.0 / 257.0);
        return out;
    }
};

} // namespace lumoratest
