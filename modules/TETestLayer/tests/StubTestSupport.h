#pragma once

// Shared checks of the stub modules' tests: a worker run hands the input on,
// and the debug lines a worker writes on the server thread.

#include "EffectTestSupport.h"
#include "GLTestContext.h"
#include "TEffect.h"
#include "TSFbo.h"

#include <QMutex>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace stubtest {

inline cv::Mat photoRgb()
{
    cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/coffee.png", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    return rgb;
}

// The image as the workers hand it on: uploaded as GL_R11F_G11F_B10F and read
// back as cvType (the same driver conversion the core's read-back does).
inline cv::Mat r11g11b10Image(const cv::Mat& rgb, int cvType)
{
    zvtest::GLTestContext gl;
    EXPECT_TRUE(gl.isValid());
    return TSFbo(rgb, GL_R11F_G11F_B10F).dataToMat(cvType);
}

inline bool samePixels(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

// Full-resolution output and a preset thumbnail (decimation 2 for the
// 600 x 400 photo) both equal the input's pixels at that decimation.
inline void expectPassesInputThrough(TEffect& effect)
{
    const cv::Mat rgb = photoRgb();
    effect.setInput(TSMat(rgb, 41));

    QSignalSpy done(&effect, &TEffect::procDone);
    effect.procOutput("out");
    ASSERT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
    EXPECT_TRUE(done.first().at(1).toBool());
    const cv::Mat out = effect.output().mat();
    ASSERT_EQ(out.type(), CV_16UC3);
    EXPECT_TRUE(samePixels(out, r11g11b10Image(rgb, CV_16UC3))) << "full-resolution output";

    QSignalSpy thumbnails(&effect, &TEffect::presetImage);
    ASSERT_EQ(effect.procPreset("p", effect.params()), "");
    ASSERT_TRUE(effecttest::waitFor([&] { return thumbnails.count() > 0; }));
    const cv::Mat thumb = thumbnails.first().at(1).value<TSMat>().mat();
    cv::Mat half;
    cv::resize(rgb, half, cv::Size(300, 200), 0, 0, cv::INTER_AREA);
    EXPECT_TRUE(samePixels(thumb, r11g11b10Image(half, CV_8UC4))) << "decimation-2 thumbnail";
}

// Collects the debug lines that start with prefix, from any thread.
class DebugLines
{
public:
    explicit DebugLines(const QString& prefix)
    {
        s_prefix = prefix;
        s_lines.clear();
        m_previous = qInstallMessageHandler(collect);
    }
    ~DebugLines() { qInstallMessageHandler(m_previous); }

    QStringList take()
    {
        QMutexLocker lock(&s_mutex);
        QStringList lines = s_lines;
        s_lines.clear();
        return lines;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker lock(&s_mutex);
        if (type == QtDebugMsg && message.startsWith(s_prefix))
            s_lines << message;
    }

    QtMessageHandler m_previous;
    static inline QMutex s_mutex;
    static inline QString s_prefix;
    static inline QStringList s_lines;
};

} // namespace stubtest
