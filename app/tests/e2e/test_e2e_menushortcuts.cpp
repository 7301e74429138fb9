// Every shortcut a menu shows, read from the menus of the running program and
// pressed as a real key on every screen of both editions, runs its action: the painterly screen of "Zanther Velarte 2";
// the Image/Raw Adjust screen, the chooser, the light-flare editor and the
// node editor of "Filter Mosarco", where Ctrl+O over a changed tree asks
// first. MenuShortcutsDriver.qml presses the keys and watches the actions;
// this side closes with Escape whatever dialog or box a key opens, as a
// person would, and checks that no key was ambiguous.
#include "E2eChecks.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"
#include "XDoTool.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <chrono>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

// Closes with Escape every shown window of the given titles, each as it shows.
class Dismisser
{
public:
    explicit Dismisser(std::vector<std::string> titles)
        : m_titles(std::move(titles))
        , m_thread([this] { run(); })
    {
    }
    ~Dismisser() { stop(); }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int dismissed() const { return m_dismissed; }

private:
    void run()
    {
        while (!m_stop) {
            for (const std::string& title : m_titles) {
                const std::string window = firstLine(xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}));
                if (window.empty())
                    continue;
                // A dialog just shown may not take keys yet.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                xdotool({"windowfocus", "--sync", window});
                xdotool({"key", "--window", window, "Escape"});
                ++m_dismissed;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    const std::vector<std::string> m_titles;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_dismissed{0};
    std::thread m_thread;
};

struct Edition
{
    const char* application;
    const char* program;
    // The screens whose menus the driver reads.
    std::vector<std::string> screens;
};

// The shortcuts that the driver read from the screen's menus, from its line
// "<screen> shortcuts <n>: <keys> <keys> ..."; empty when it has none.
std::vector<std::string> shownShortcuts(const std::string& log, const std::string& screen)
{
    const std::string tag = "e2e: " + screen + " shortcuts ";
    const size_t at = log.find(tag);
    if (at == std::string::npos)
        return {};
    std::istringstream line(log.substr(at + tag.size(), log.find('\n', at) - at - tag.size()));
    size_t count = 0;
    char colon = 0;
    line >> count >> colon;
    std::vector<std::string> keys{std::istream_iterator<std::string>(line), std::istream_iterator<std::string>()};
    EXPECT_EQ(keys.size(), count) << screen;
    return keys;
}

std::ostream& operator<<(std::ostream& out, const Edition& row)
{
    return out << row.application;
}

class MenuShortcuts : public ::testing::TestWithParam<Edition>
{
};

TEST_P(MenuShortcuts, EveryShortcutAMenuShowsRunsItsAction)
{
    const Edition& row = GetParam();
    ProgramEnvironment env{QString::fromUtf8(row.application)};
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    // Larger than the view: every zoom entry has somewhere to go.
    const cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"));
    ASSERT_FALSE(photo.empty());
    cv::Mat big;
    cv::resize(photo, big, cv::Size(1600, 1200), 0, 0, cv::INTER_CUBIC);
    ASSERT_TRUE(cv::imwrite((pictures + "/big.jpg").toStdString(), big));
    Dismisser dismisser({"Open an Image", "Save File", "Save Image", "Warning"});
    ProcessResult result;
    {
        ZvProcess process(row.program, {row.program});
        env.apply(process, "MenuShortcutsDriver.qml");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    dismisser.stop();
    keepArtefacts(pictures, QStringLiteral("menushortcuts-") + QString(row.application).replace(' ', '-'));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"done"});
    if (std::string(row.application) == "Filter Mosarco")
        expectSteps(result.err, {"node editor asks before it opens"});
    for (const std::string& screen : row.screens) {
        const std::vector<std::string> shown = shownShortcuts(result.err, screen);
        EXPECT_FALSE(shown.empty()) << screen << ": no menu shortcut read\n" << result.err;
        for (const std::string& keys : shown)
            EXPECT_TRUE(contains(result.err, "e2e: " + screen + " " + keys + " ran ")) << screen << " " << keys;
    }
    EXPECT_FALSE(contains(result.err, "Ambiguous shortcut overload")) << result.err;
    EXPECT_GT(dismisser.dismissed(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, MenuShortcuts,
                         ::testing::Values(Edition{"Zanther Velarte 2", ZV_VELARTE_PROGRAM, {"painterly"}},
                                           Edition{"Filter Mosarco", ZV_PROGRAM,
                                                   {"adjust", "chooser", "light flare", "node editor"}}),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return std::string(info.index == 0 ? "Velarte" : "Mosarco");
                         });

} // namespace
