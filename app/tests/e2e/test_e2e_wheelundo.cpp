// The wheel over an effect module's panel scrolls the panel, also where a
// slider comes under the pointer; a slider takes the wheel once a person has
// clicked into it, and then each notch is an undo step of its own that
// lights Undo at once and one Ctrl+Z takes back. A click on the photo lets
// the slider go: the wheel then scrolls the panel past it. A click on the
// caption of a control at its default keeps Undo and Redo as they were. The
// welcome box fits the window with its buttons. Both editions: the painterly
// screen of "Zanther Velarte 2" at the window's default size and a larger
// one, the adjust module of "Filter Mosarco" from its chooser at the default
// size and the smallest.
// WheelUndoDriver.qml plays the person; this side checks what it logged.
// The same over the element panel of the light-flare editor of "Filter
// Mosarco", played by FlareWheelDriver.qml.
#include "DrivenRun.h"
#include "E2eChecks.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

struct WheelCase
{
    const char* name;
    const char* application;
    const char* program;
    const char* card;
    const char* panel;
    const char* slider;
    QSize window;
    // Controls at their defaults whose captions are clicked, and the panel
    // that holds them ("" where the slider's panel does).
    const char* captionPanel;
    QStringList captions;
};

std::ostream& operator<<(std::ostream& out, const WheelCase& row)
{
    return out << row.name;
}

// The numbers of the driver's log line that begins with `step`.
QStringList numbers(const std::string& log, const QString& step)
{
    const QRegularExpression line("e2e: " + step + " ([^\n]*)");
    const QRegularExpressionMatch found = line.match(QString::fromStdString(log));
    // Parameter keys between brackets are no numbers.
    const QString text = found.captured(1).remove(QRegularExpression("\\[[^]]*\\]"));
    QStringList all;
    QRegularExpressionMatchIterator it = QRegularExpression("-?[0-9]+(\\.[0-9]+)?").globalMatch(text);
    while (it.hasNext())
        all << it.next().captured();
    return all;
}

class WheelUndo : public ::testing::TestWithParam<WheelCase>
{
};

TEST_P(WheelUndo, PanelScrollsUntilTheSliderIsClickedThenEachNotchIsAStep)
{
    const WheelCase& row = GetParam();
    ProgramEnvironment env{QString::fromUtf8(row.application)};
    const QString pictures =
        photoProfile(env, QString::fromUtf8(row.application), row.window, "e2eWheel",
                     {{"card", row.card},
                      {"panel", row.panel},
                      {"slider", row.slider},
                      {"captionPanel", row.captionPanel},
                      {"captions", row.captions.join(',')}});
    ASSERT_FALSE(pictures.isEmpty());
    const ProcessResult result = drivenRun(env, row.program, "WheelUndoDriver.qml");
    keepArtefacts(pictures, QStringLiteral("wheel-") + row.name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const QSize window = row.window.isValid() ? row.window : QSize(1024, 572);
    expectStepsInOrder(result.err, {"welcome closed", "scrolled", "turned", "undone", "released", "exit"});
    EXPECT_TRUE(contains(result.err, QStringLiteral("e2e: window %1 %2\n").arg(window.width()).arg(window.height())
                                         .toStdString())) << result.err;

    // "welcome box <x> <y> <w> <h> in <window w> <window h>"
    const QStringList box = numbers(result.err, "welcome box");
    ASSERT_EQ(box.size(), 6) << result.err;
    const QRect boxRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    // Within a pixel: the box's edges are rounded.
    EXPECT_TRUE(QRect(-1, -1, box[4].toInt() + 2, box[5].toInt() + 2).contains(boxRect))
        << "the welcome box with its title and buttons inside the window\n" << result.err;

    // "scrolled <y> -> <y>, changed [<keys>], undo steps <n> -> <n>, undo grey"
    const QStringList scrolled = numbers(result.err, "scrolled");
    ASSERT_EQ(scrolled.size(), 4) << result.err;
    EXPECT_GT(scrolled[1].toDouble(), scrolled[0].toDouble() + 200) << "the panel scrolled down\n" << result.err;
    EXPECT_TRUE(contains(result.err, "changed [], ")) << "no parameter changed\n" << result.err;
    EXPECT_EQ(scrolled[3], scrolled[2]) << result.err;
    EXPECT_TRUE(contains(result.err, "undo grey\n")) << result.err;

    // "turned <y> -> <y>, <slider> <v> -> <v> in <k> changes, undo steps <n> -> <n>, undo lit"
    const QStringList turned = numbers(result.err, "turned");
    ASSERT_EQ(turned.size(), 7) << result.err;
    EXPECT_EQ(turned[1], turned[0]) << "the panel stood still under the clicked slider\n" << result.err;
    EXPECT_LT(turned[3].toDouble(), turned[2].toDouble()) << "the slider turned down\n" << result.err;
    EXPECT_EQ(turned[4].toInt(), 3) << "one change a notch\n" << result.err;
    EXPECT_EQ(turned[6].toInt() - turned[5].toInt(), 3) << "one undo step a notch\n" << result.err;
    EXPECT_TRUE(contains(result.err, "undo lit\n")) << result.err;

    // "undone <slider> <v>, the notch before <v>"
    const QStringList undone = numbers(result.err, "undone");
    ASSERT_EQ(undone.size(), 2) << result.err;
    EXPECT_EQ(undone[0], undone[1]) << "one Ctrl+Z takes back the last notch alone\n" << result.err;

    // "released <y> -> <y>, changed [<keys>], undo steps <n> -> <n>, undo lit", then
    // "released redo lit -> lit"
    const QStringList released = numbers(result.err, "released");
    ASSERT_EQ(released.size(), 4) << result.err;
    EXPECT_GT(released[1].toDouble(), released[0].toDouble() + 100) << "the panel scrolled\n" << result.err;
    EXPECT_TRUE(contains(result.err, "e2e: released " + released[0].toStdString() + " -> " + released[1].toStdString()
                                         + ", changed [], "))
        << "the slider let go at the click on the photo\n" << result.err;
    EXPECT_EQ(released[3], released[2]) << result.err;
    EXPECT_TRUE(contains(result.err, "undo steps " + released[2].toStdString() + " -> " + released[3].toStdString()
                                         + ", undo lit\n")) << result.err;
    EXPECT_TRUE(contains(result.err, "e2e: released redo lit -> lit\n")) << "Redo kept\n" << result.err;

    // "caption <name> undo steps <n> -> <n>, step <id> -> <id>, redo lit -> lit"
    for (const QString& caption : row.captions) {
        const QStringList kept = numbers(result.err, "caption " + caption);
        ASSERT_EQ(kept.size(), 4) << caption.toStdString() << "\n" << result.err;
        EXPECT_EQ(kept[1], kept[0]) << caption.toStdString() << ": no undo step\n" << result.err;
        EXPECT_EQ(kept[3], kept[2]) << caption.toStdString() << ": the same step\n" << result.err;
        EXPECT_TRUE(contains(result.err, "e2e: caption " + caption.toStdString() + " undo steps "
                                             + kept[0].toStdString() + " -> " + kept[1].toStdString() + ", step "
                                             + kept[2].toStdString() + " -> " + kept[3].toStdString()
                                             + ", redo lit -> lit\n"))
            << caption.toStdString() << ": Redo kept\n" << result.err;
    }
}

// The glow disc's panel in the light-flare editor at the window's default
// size: the wheel scrolls it past its sliders and attachment box and writes
// nothing; the clicked slider then takes one undo step a notch.
TEST(FlareWheel, ElementPanelScrollsUntilTheSliderIsClickedThenEachNotchIsAStep)
{
    ProgramEnvironment env{QStringLiteral("Filter Mosarco")};
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures + "/chelsea.png"));
    ProcessResult result;
    {
        ZvProcess process(ZV_NODE_EDITOR_PROGRAM, {ZV_NODE_EDITOR_PROGRAM});
        env.apply(process, "FlareWheelDriver.qml");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    keepArtefacts(pictures, QStringLiteral("wheel-FlareGlowDisc"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"welcome closed", "kept", "scrolled", "turned", "exit"});
    EXPECT_TRUE(contains(result.err, "e2e: window 1024 572\n")) << result.err;

    // "scrolled <y> -> <y>, values kept, attachment <i> -> <i>, undo steps <n>"
    const QStringList scrolled = numbers(result.err, "scrolled");
    ASSERT_EQ(scrolled.size(), 5) << result.err;
    EXPECT_GT(scrolled[1].toDouble(), scrolled[0].toDouble() + 100) << "the panel scrolled down\n" << result.err;
    EXPECT_TRUE(contains(result.err, "values kept, ")) << "no value of the element changed\n" << result.err;
    EXPECT_EQ(scrolled[3], scrolled[2]) << "the attachment box kept its entry\n" << result.err;
    EXPECT_EQ(scrolled[4].toInt(), 0) << result.err;

    // "turned <y> -> <y>, kl_lastSegment <v> -> <v> in <k> changes, undo steps <n>"
    const QStringList turned = numbers(result.err, "turned");
    ASSERT_EQ(turned.size(), 6) << result.err;
    EXPECT_EQ(turned[1], turned[0]) << "the panel stood still under the clicked slider\n" << result.err;
    EXPECT_NE(turned[3], turned[2]) << "the slider turned\n" << result.err;
    EXPECT_EQ(turned[4].toInt(), 3) << "one change a notch\n" << result.err;
    EXPECT_EQ(turned[5].toInt(), 3) << "one undo step a notch\n" << result.err;
}

// The painterly screen's background switch and colour, both at their defaults.
const QStringList backgroundCaptions{"bg_type", "bg_canvas_texture_color"};

INSTANTIATE_TEST_SUITE_P(
    BothEditions, WheelUndo,
    ::testing::Values(WheelCase{"PainterlyBrushSize", "Zanther Velarte 2", ZV_PROGRAM, "", "", "stroke_brush_size", {},
                                "texturePanel", backgroundCaptions},
                      WheelCase{"PainterlyBrushSizeLarger", "Zanther Velarte 2", ZV_PROGRAM, "", "",
                                "stroke_brush_size", QSize(1400, 900), "texturePanel", backgroundCaptions},
                      WheelCase{"AdjustBrightness", "Filter Mosarco", ZV_NODE_EDITOR_PROGRAM, "Image/Raw Adjust",
                                "essentialPanel", "brightness", {}, "", {}},
                      WheelCase{"AdjustBrightnessSmallest", "Filter Mosarco", ZV_NODE_EDITOR_PROGRAM,
                                "Image/Raw Adjust", "essentialPanel", "brightness", QSize(705, 335), "", {}}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

} // namespace
