// A person taking a module's guided tour at the window's default size, in
// both editions: the painterly screen's tour in "Zanther Velarte 2", the
// Lumora screen's in "Filter Mosarco". Every call-out and both its buttons
// are drawn inside the window and each Next is a real click; Escape, Right
// and Left on the second call-out stay with the tour. TourDriver.qml plays
// the person; this side checks the log and each call-out's grab.
#include "E2eChecks.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QRect>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

struct Tour {
    const char* application;
    const char* program;
    std::vector<std::string> states;
};

std::ostream& operator<<(std::ostream& out, const Tour& tour)
{
    return out << tour.application;
}

// The blue of the Next button's face, sampled beside its label.
bool showsBlueButton(const QString& grabPath, const QRect& button)
{
    const cv::Mat face = partOf(grabPath, QRect(button.x() + 3, button.y() + button.height() / 2 - 2, 4, 4));
    if (face.empty())
        return false;
    const cv::Scalar mean = cv::mean(face);
    return mean[0] > 200 && mean[2] < 60; // BGR
}

// The card's white is shown down the whole of its right padding above its
// button bar (the login box and the screen are darker).
bool showsCardsRightPadding(const QString& grabPath, const QRect& card)
{
    for (int y = card.top() + 6; y < card.bottom() - 60; y += 20) {
        const cv::Mat spot = partOf(grabPath, QRect(card.right() - 16, y, 4, 4));
        if (spot.empty())
            return false;
        const cv::Scalar mean = cv::mean(spot);
        if (mean[0] < 240 || mean[1] < 240 || mean[2] < 240)
            return false;
    }
    return true;
}

class TourAtDefaultSize : public ::testing::TestWithParam<Tour>
{
};

TEST_P(TourAtDefaultSize, EveryCallOutAndItsButtonsInsideTheWindow)
{
    const Tour& tour = GetParam();
    ProgramEnvironment env{QString::fromUtf8(tour.application)};
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    ProcessResult result;
    {
        ZvProcess process(tour.program, {tour.program});
        env.apply(process, "TourDriver.qml");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    keepArtefacts(pictures, QStringLiteral("tour-") + QString::fromUtf8(tour.application).replace(' ', '-'));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window 1024 572", "tour keys kept on params", "tour closed", "exit"});
    for (size_t i = 0; i < tour.states.size(); ++i) {
        const std::string step = std::to_string(i + 1);
        EXPECT_TRUE(contains(result.err, "e2e: tour " + step + " " + tour.states[i])) << step << "\n" << result.err;
        const QString grab = pictures + "/tour-" + QString::fromStdString(step) + ".png";
        for (const char* part : {"tour-card ", "tour-close ", "tour-next "}) {
            const QRect drawn = loggedRect(result.err, QString::fromUtf8(part) + QString::fromStdString(step));
            ASSERT_FALSE(drawn.isEmpty()) << part << step;
            EXPECT_FALSE(partOf(grab, drawn).empty()) << part << step << " " << tour.states[i] << " outside the window";
        }
        const QRect next = loggedRect(result.err, "tour-next " + QString::fromStdString(step));
        EXPECT_TRUE(showsBlueButton(grab, next)) << "the Next button of " << tour.states[i]
                                                 << " is not shown where it is clicked, at " << next.x() << " "
                                                 << next.y() << " " << next.width() << " " << next.height();
    }
    const std::string last = std::to_string(tour.states.size());
    const QRect login = loggedRect(result.err, "tour-login");
    ASSERT_FALSE(login.isEmpty()) << "no login box on the last call-out\n" << result.err;
    for (const char* part : {"tour-card ", "tour-close ", "tour-next "}) {
        const QRect drawn = loggedRect(result.err, QString::fromUtf8(part) + QString::fromStdString(last));
        EXPECT_FALSE(drawn.intersects(login)) << part << last << " lies under the login box";
    }
    const QRect lastCard = loggedRect(result.err, "tour-card " + QString::fromStdString(last));
    EXPECT_TRUE(showsCardsRightPadding(pictures + "/tour-" + QString::fromStdString(last) + ".png", lastCard))
        << "the last call-out is not shown whole";
    EXPECT_FALSE(contains(result.err, "e2e: tour " + std::to_string(tour.states.size() + 1) + " "))
        << "more steps than the tour has\n" << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    BothEditions, TourAtDefaultSize,
    ::testing::Values(
        Tour{"Zanther Velarte 2", ZV_PROGRAM,
             {"effect", "params", "stroke", "color", "lighting", "texture", "masking", "blendMode", "community0",
              "community1", "sortAlpha", "communityDropDown", "categoryDropDown", "search", "community3",
              "community4"}},
        Tour{"Filter Mosarco", ZV_NODE_EDITOR_PROGRAM,
             {"effect", "params", "lumora1", "lumora2", "color", "final", "masking", "blendMode", "community0",
              "community1", "sortAlpha", "communityDropDown", "categoryDropDown", "search", "community3",
              "community4"}}),
    [](const ::testing::TestParamInfo<Tour>& info) {
        return std::string(info.param.application).find("Mosarco") != std::string::npos ? "Lumora" : "Painterly";
    });

} // namespace
