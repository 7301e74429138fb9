#pragma once

// The fixture of the runs on the node-editor edition "Filter Mosarco": a
// profile with a Pictures folder and the window as a person left it last
// time (large enough for the tour's tallest call-outs, unless a fixture
// asks for another size), a run of the program
// with a driver, and the grabs of the run's steps.

#include "E2eChecks.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"
#include "ZvProcess.h"

#include <QDir>
#include <QFile>
#include <QSize>
#include <gtest/gtest.h>

namespace e2e {

class NodeEditorPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
        QFile settings(env.root() + "/config/Zanther/Filter Mosarco.conf");
        ASSERT_TRUE(settings.open(QIODevice::Append));
        settings.write(QStringLiteral("[appMain]\nznMain_width=%1\nznMain_height=%2\n")
                           .arg(windowSize.width()).arg(windowSize.height()).toUtf8());
    }

    QString pictures() const { return env.root() + "/Pictures"; }
    // One run of the program with the driver, the pointer player beside it.
    zvtest::ProcessResult run(const QString& driver) const
    {
        zvtest::ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
        env.apply(process, driver);
        PointerPlayer pointer;
        if (!process.start())
            return {};
        return process.wait(600000);
    }
    // The part of a step's grab.
    cv::Mat shown(const QString& step, const QRect& part) const
    {
        return partOf(pictures() + "/" + step + ".png", part);
    }

    ProgramEnvironment env{QStringLiteral("Filter Mosarco")};
    // The window as a person left it last time; a fixture may set another size.
    QSize windowSize{1400, 1100};
};

} // namespace e2e
