// A click on the caption of a control already at its default is no undo
// step: Undo and Redo stay as they were, and the control shows its
// parameter. Real clicks on "Background Type" and "Background Color" of the
// painterly screen of "Zanther Velarte 2" and on "Lumora Type" of the Lumora
// screen of "Filter Mosarco", each after a switch and its Ctrl+Z lit Redo.
// CaptionResetsDriver.qml plays the person; this side checks what it logged.
#include "DrivenRun.h"
#include "E2eChecks.h"
#include "ProgramEnvironment.h"

#include <QRegularExpression>
#include <QSize>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace e2e;
using zvtest::ProcessResult;

struct CaptionCase
{
    const char* name;
    const char* application;
    const char* program;
    const char* panel;
    // Panels folded before, so that in a window of that size (the default
    // where not given) the panel's controls show without scrolling.
    const char* folded;
    QSize window;
    // The switch clicked and taken back with Ctrl+Z, which lights Redo.
    const char* toggle;
    QStringList captions;
};

std::ostream& operator<<(std::ostream& out, const CaptionCase& row)
{
    return out << row.name;
}

class CaptionResets : public ::testing::TestWithParam<CaptionCase>
{
};

TEST_P(CaptionResets, ACaptionClickAtTheDefaultKeepsUndoAndRedo)
{
    const CaptionCase& row = GetParam();
    ProgramEnvironment env{QString::fromUtf8(row.application)};
    const QString pictures =
        photoProfile(env, QString::fromUtf8(row.application), row.window, "e2eCaptions",
                     {{"panel", row.panel},
                      {"folded", row.folded},
                      {"toggle", row.toggle},
                      {"captions", row.captions.join(',')}});
    ASSERT_FALSE(pictures.isEmpty());
    const ProcessResult result = drivenRun(env, row.program, "CaptionResetsDriver.qml");
    keepArtefacts(pictures, QStringLiteral("captions-") + row.name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"welcome closed", "switched back", "exit"});
    const QString log = QString::fromStdString(result.err);

    // "switched back <name> shows <shown> of <value>, undo steps <n> -> <n>, redo lit"
    const QRegularExpressionMatch back =
        QRegularExpression(QStringLiteral("e2e: switched back %1 shows (\\S+) of (\\S+), undo steps \\d+ -> \\d+, "
                                          "redo (\\w+)\n").arg(row.toggle)).match(log);
    ASSERT_TRUE(back.hasMatch()) << result.err;
    EXPECT_EQ(back.captured(3), "lit") << result.err;

    // "caption <name> undo steps <n> -> <m>, step <id> -> <id>, redo <r> -> <r>, shows <shown> of <value>"
    for (const QString& caption : row.captions) {
        const QRegularExpressionMatch kept =
            QRegularExpression(QStringLiteral("e2e: caption %1 undo steps (\\d+) -> (\\d+), step (\\d+) -> (\\d+), "
                                              "redo (\\w+) -> (\\w+), shows (\\S+) of (\\S+)\n").arg(caption))
                .match(log);
        ASSERT_TRUE(kept.hasMatch()) << caption.toStdString() << "\n" << result.err;
        EXPECT_EQ(kept.captured(2), kept.captured(1)) << caption.toStdString() << ": no undo step\n" << result.err;
        EXPECT_EQ(kept.captured(4), kept.captured(3)) << caption.toStdString() << ": the same step\n" << result.err;
        EXPECT_EQ(kept.captured(5), "lit") << caption.toStdString() << "\n" << result.err;
        EXPECT_EQ(kept.captured(6), "lit") << caption.toStdString() << ": Redo kept\n" << result.err;
        if (caption == row.toggle) {
            // The switch shows 1 for true, 0 for false.
            EXPECT_EQ(kept.captured(7), kept.captured(8) == "true" ? "1" : "0")
                << caption.toStdString() << ": shows its parameter\n" << result.err;
        } else {
            EXPECT_EQ(kept.captured(7), kept.captured(8)) << caption.toStdString() << ": shows its parameter\n"
                                                          << result.err;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, CaptionResets,
    ::testing::Values(CaptionCase{"PainterlyBackground", "Zanther Velarte 2", ZV_PROGRAM, "texturePanel",
                                  "strokePanel,colorPanel,lightingPanel", QSize(1400, 1100), "bg_type",
                                  {"bg_type", "bg_canvas_texture_color"}},
                      CaptionCase{"LumoraType", "Filter Mosarco", ZV_NODE_EDITOR_PROGRAM, "lumora1Panel", "", {},
                                  "lumora_type", {"lumora_type"}}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

} // namespace
