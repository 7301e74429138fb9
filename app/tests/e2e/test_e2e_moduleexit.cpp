// Leaving a changed effect module of the node-editor edition with Ctrl+Q and
// No to "save the change before exit?": the program ends, with status 0, in
// every module built on the module frame. ModuleExitDriver.qml plays the
// person inside the program; the settings group "e2eModuleExit" tells it the
// card, the slider and the number typed.
#include "E2eChecks.h"
#include "NodeEditorPath.h"

#include <QFile>
#include <QSettings>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace e2e;

struct ExitCase
{
    const char* card;
    const char* panel;
    const char* slider;
    const char* typed;
};

class ModuleExitPath : public NodeEditorPath, public ::testing::WithParamInterface<ExitCase>
{
};

TEST_P(ModuleExitPath, NoToTheExitQuestionQuits)
{
    const ExitCase row = GetParam();
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures() + "/chelsea.png"));
    {
        QSettings settings(env.root() + "/config/Zanther/Filter Mosarco.conf", QSettings::IniFormat);
        settings.beginGroup("e2eModuleExit");
        settings.setValue("card", row.card);
        settings.setValue("panel", row.panel);
        settings.setValue("slider", row.slider);
        settings.setValue("typed", row.typed);
    }
    const zvtest::ProcessResult result = run("ModuleExitDriver.qml");
    keepArtefacts(pictures(), QStringLiteral("moduleexit-") + QString(row.card).replace('/', '-'));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "changed",
                             "asked Image changed. Do you want to save the change before exit?", "no"});
    EXPECT_NE(result.err.find(std::string("e2e: module ") + row.card), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(FrameModules, ModuleExitPath,
                         ::testing::Values(ExitCase{"Clarity", "", "blurSlider", "0.5"},
                                           ExitCase{"Color Tinctra", "", "color1Slider", "0.5"},
                                           ExitCase{"Image/Raw Adjust", "essentialPanel", "brightness", "0.3"}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             std::string name;
                             for (const char* c = info.param.card; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             }
                             return name;
                         });

} // namespace
