// Popups left open while a module's Apply renders a photo on the node-editor
// edition: the add-node menu, a node's combo list and the File menu. The
// module goes when its Apply ends; its popup must go with it, and the
// person's next clicks, on the photo and on the chooser, must reach the
// window. The photo is 8000 x 6000, or small enough that each Apply ends at
// once, as on a fast machine. PopupsDriver.qml plays the person; this side
// makes the photo, types into the open dialog, plays the pointer, and before
// each click that follows a module's end looks at the popup windows mapped on
// the X display.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "MappedPopups.h"
#include "NodeEditorPath.h"
#include "XDoTool.h"

#include <gtest/gtest.h>

#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using namespace e2e;

struct Photo
{
    const char* name;
    cv::Size size;
};

class PopupsPath : public NodeEditorPath, public ::testing::WithParamInterface<Photo>
{
};

// "lookclick <tag> x y": the mapped popups under the tag, then a click at x y.
class LookingClicks
{
public:
    void operator()(const std::string& command)
    {
        std::istringstream in(command);
        std::string verb, tag, x, y;
        in >> verb >> tag >> x >> y;
        if (verb != "lookclick")
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_looks.emplace_back(tag, mappedPopups());
        }
        xdotool({"mousemove", "--sync", x, y, "sleep", "0.1", "click", "1"});
    }

    std::vector<std::pair<std::string, std::vector<QRect>>> looks() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_looks;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, std::vector<QRect>>> m_looks;
};

} // namespace

TEST_P(PopupsPath, OpenPopupsGoWithTheirModuleAndTheNextClicksReachTheWindow)
{
    const Photo photo = GetParam();
    ASSERT_TRUE(writeBigPhoto(photo.size));

    FileDialogTyper dialogs({{"Open an Image", "big.jpg"}}, pictures() + "/filedialog-");
    LookingClicks clicks;
    const zvtest::ProcessResult result = run("PopupsDriver.qml", std::ref(clicks));
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("popups-") + photo.name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << "the program must live on after the clicks" << result.err;
    EXPECT_TRUE(contains(result.err, "e2e: opened " + std::to_string(photo.size.width))) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "Adjust screen", "node added",
                             "add-node menu open while rendering", "applied after add-node menu",
                             "photo clicked after add-node menu", "combo list open while rendering",
                             "applied after combo list", "photo clicked after combo list", "Lumora screen",
                             "File menu open while rendering", "applied after File menu",
                             "photo clicked after File menu", "exit",
                             "asked Image changed. Do you want to save the change before exit?", "no"});

    const std::vector<std::string> tags{"photo-after-add-node-menu", "chooser-after-add-node-menu",
                                        "photo-after-combo-list", "chooser-after-combo-list",
                                        "photo-after-File-menu"};
    const auto looks = clicks.looks();
    EXPECT_EQ(looks.size(), tags.size()) << "the clicks after each module's end";
    for (size_t i = 0; i < looks.size(); ++i) {
        EXPECT_EQ(looks[i].first, i < tags.size() ? tags[i] : std::string());
        for (const QRect& popup : looks[i].second) {
            ADD_FAILURE() << "a popup window stays mapped at " << looks[i].first << ": " << popup.width() << " x "
                          << popup.height() << " at " << popup.x() << ", " << popup.y();
        }
    }
    EXPECT_EQ(dialogs.typed(), 1) << "the open dialog is answered";
}

INSTANTIATE_TEST_SUITE_P(EveryPhoto, PopupsPath,
                         ::testing::Values(Photo{"large", cv::Size(8000, 6000)}, Photo{"small", cv::Size(400, 300)}),
                         [](const ::testing::TestParamInfo<Photo>& info) { return std::string(info.param.name); });
