#pragma once

// The fixture of the runs on the node-editor edition "Filter Mosarco": a
// profile with a Pictures folder and the window as a person left it last
// time (large enough for the tour's tallest call-outs, unless a fixture
// asks for another size), a run of the program
// with a driver, and the grabs of the run's steps.

#include "DrivenRun.h"
#include "E2eChecks.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QSize>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <utility>

namespace e2e {

class NodeEditorPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
        QFile settings(env.root() + "/config/Zanther/Filter Mosarco.conf");
        ASSERT_TRUE(settings.open(QIODevice::Append));
        QString window = QStringLiteral("[appMain]\nznMain_width=%1\nznMain_height=%2\n")
                             .arg(windowSize.width()).arg(windowSize.height());
        if (!windowPlace.isNull())
            window += QStringLiteral("znMain_x=%1\nznMain_y=%2\n").arg(windowPlace.x()).arg(windowPlace.y());
        settings.write(window.toUtf8());
    }

    QString pictures() const { return env.root() + "/Pictures"; }
    // One run of the program with the driver, the pointer player beside it
    // (with the test's handler of its own commands, when given).
    zvtest::ProcessResult run(const QString& driver, PointerPlayer::Handler other = {}) const
    {
        return drivenRun(env, ZV_PROGRAM, driver, {}, std::move(other));
    }
    // "big.jpg" in the Pictures folder: a test photo at that size.
    bool writeBigPhoto(const cv::Size& size = cv::Size(8000, 6000)) const
    {
        const cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"));
        if (photo.empty())
            return false;
        cv::Mat big;
        cv::resize(photo, big, size, 0, 0, cv::INTER_CUBIC);
        return cv::imwrite((pictures() + "/big.jpg").toStdString(), big, {cv::IMWRITE_JPEG_QUALITY, 90});
    }
    // The part of a step's grab.
    cv::Mat shown(const QString& step, const QRect& part) const
    {
        return partOf(pictures() + "/" + step + ".png", part);
    }

    ProgramEnvironment env{QStringLiteral("Filter Mosarco")};
    // The window as a person left it last time; a fixture may set another
    // size, and a place (where the program puts it unless given).
    QSize windowSize{1400, 1100};
    QPoint windowPlace{0, 0};
};

} // namespace e2e
