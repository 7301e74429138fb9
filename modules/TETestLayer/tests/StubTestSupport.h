#pragma once

// Shared checks of the stub modules' tests: a worker run hands the input on,
// and the debug lines a worker writes on the server thread.

#include "EffectTestSupport.h"
#include "GLTestContext.h"
#include "LogRecorder.h"
#include "TEffect.h"
#include "TLosslessFormat.h"
#include "TSFbo.h"
#include "TestPhotos.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace stubtest {

inline cv::Mat photoRgb()
{
    return zvtest::rgbPhoto("coffee.png");
}

// The image as a worker hands it on: uploaded in its working format and read
// back as cvType (the same driver conversion the core's read-back does).
inline cv::Mat workingImage(const cv::Mat& rgb, int cvType, GLenum format)
{
    zvtest::GLTestContext gl;
    EXPECT_TRUE(gl.isValid());
    return TSFbo(rgb, format).dataToMat(cvType);
}

inline cv::Mat r11g11b10Image(const cv::Mat& rgb, int cvType)
{
    return workingImage(rgb, cvType, GL_R11F_G11F_B10F);
}

inline bool samePixels(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

// Full-resolution output and a preset thumbnail (decimation 2 for the
// 600 x 400 photo) both equal the input's pixels at that decimation, as held
// in the worker's format.
inline void expectPassesInputThrough(TEffect& effect, GLenum format = GL_R11F_G11F_B10F)
{
    const cv::Mat rgb = photoRgb();
    effect.setInput(TSMat(rgb, 41));

    QSignalSpy done(&effect, &TEffect::procDone);
    effect.procOutput("out");
    ASSERT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
    EXPECT_TRUE(done.first().at(1).toBool());
    const cv::Mat out = effect.output().mat();
    ASSERT_EQ(out.type(), CV_16UC3);
    EXPECT_TRUE(samePixels(out, workingImage(rgb, CV_16UC3, format))) << "full-resolution output";

    QSignalSpy thumbnails(&effect, &TEffect::presetImage);
    ASSERT_EQ(effect.procPreset("p", effect.params()), "");
    ASSERT_TRUE(effecttest::waitFor([&] { return thumbnails.count() > 0; }));
    const cv::Mat thumb = thumbnails.first().at(1).value<TSMat>().mat();
    cv::Mat half;
    cv::resize(rgb, half, cv::Size(300, 200), 0, 0, cv::INTER_AREA);
    EXPECT_TRUE(samePixels(thumb, workingImage(half, CV_8UC4, format))) << "decimation-2 thumbnail";
}

// Ten Apply rounds at the effect's neutral settings, each output the next
// round's input, on the photo as 8 and as 16 bits: the last output, saved at
// the photo's depth, holds the photo's values exactly.
inline void expectApplyRoundsKeepThePhoto(TEffect& effect)
{
    cv::Mat photo16;
    photoRgb().convertTo(photo16, CV_16UC3, 257.0);
    // Values no 8-bit photo has, so a 16-bit path that drops bits shows.
    photo16 += cv::Scalar(3, 1, 2);
    const struct
    {
        const char* what;
        cv::Mat photo;
    } cases[] = {{"8-bit", photoRgb()}, {"16-bit", photo16}};
    for (const auto& c : cases) {
        TSMat image(c.photo, 51);
        for (int round = 0; round < 10; ++round) {
            effect.setInput(image);
            QSignalSpy done(&effect, &TEffect::procDone);
            effect.procOutput("apply");
            ASSERT_TRUE(effecttest::waitFor([&] { return done.count() > 0; })) << c.what << " round " << round;
            image = effect.output();
        }
        cv::Mat saved;
        image.mat().convertTo(saved, c.photo.type(), c.photo.depth() == CV_8U ? 1.0 / 257.0 : 1.0);
        EXPECT_TRUE(samePixels(saved, c.photo)) << c.what << ": " << cv::norm(saved, c.photo, cv::NORM_INF);
    }
}

// Collects the debug lines that start with prefix, from any thread.
class DebugLines
{
public:
    explicit DebugLines(const QString& prefix) : m_prefix(prefix) {}

    QStringList take()
    {
        QStringList lines;
        for (const QString& line : zvtest::LogRecorder::take(QtDebugMsg))
            if (line.startsWith(m_prefix))
                lines << line;
        return lines;
    }

private:
    const zvtest::LogRecorder::Scope m_recording;
    const QString m_prefix;
};

} // namespace stubtest
