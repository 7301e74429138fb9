// A person's path through the preset gallery on the real program, on two
// profiles against one community stand-in run here. The first profile saves
// the painted photo as an effect from the editing panel, finds it selected in
// the gallery with a thumbnail of the painting, resets with Escape and
// applies it again by a click, favours it, logs in from the share corner
// (a wrong password first) and shares it; with the stand-in down it saves a
// second effect, pushed by the next synchronisation once the stand-in is
// back. The second profile starts while the stand-in is down, finds it
// unreachable, logs in as its own account once it is back, applies and
// downloads the shared effect from "Community", finds it under "Local" and
// logs out. PresetsDriver.qml and PresetsSecondProfileDriver.qml play the
// persons; this side types into the open dialog, switches the stand-in and
// checks the grabs, the pushes and the logs.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"
#include "StandinThread.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

using namespace e2e;

// The accounts the drivers log in with.
const QString firstUser = QStringLiteral("anna");
const QString firstPassword = QStringLiteral("Lantern-4417");
const QString wrongPassword = QStringLiteral("Lantern-4418");
const QString secondUser = QStringLiteral("bruno");
const QString secondPassword = QStringLiteral("Meadow-2086");

// One profile's run of a driver, with the stand-in switched on its request.
ProcessResult runProfile(const ProgramEnvironment& env, const QString& driver, StandinThread& standin)
{
    const QString pictures = env.root() + "/Pictures";
    QDir(env.root()).mkpath("Pictures");
    // The window as a person left it: tall enough for the community's welcome view.
    QFile settings(env.root() + "/config/Zanther/Zanther Velarte 2.conf");
    settings.open(QIODevice::Append);
    settings.write("[appMain]\nznMain_width=1300\nznMain_height=900\n");
    settings.close();
    QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures + "/chelsea.png");
    FileDialogTyper dialogs({{"Open an Image", "chelsea.png"}}, pictures + "/filedialog-");
    ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
    env.apply(process, driver);
    ProcessResult result;
    {
        PointerPlayer pointer([&standin](const std::string& command) {
            if (command == "standin down" || command == "standin up")
                standin.setDown(command == "standin down");
        });
        if (!process.start())
            return result;
        result = process.wait(600000);
    }
    dialogs.stop();
    return result;
}

// The preset rows pushed under a name: a preset's name_guid is the string
// type of its international strings.
QList<QVariantMap> pushedPresets(StandinThread& standin, const QString& name)
{
    QStringList nameGuids;
    for (const QVariant& row : standin.rows("internationalString")) {
        if (row.toMap().value("en_US").toString() == name)
            nameGuids << row.toMap().value("string_type_guid").toString();
    }
    QList<QVariantMap> rows;
    for (const QVariant& row : standin.rows("preset")) {
        if (nameGuids.contains(row.toMap().value("name_guid").toString()))
            rows << row.toMap();
    }
    return rows;
}

// Lines of a log that hold any of the secrets.
QStringList linesHolding(const std::string& log, const QStringList& secrets)
{
    QStringList found;
    for (const QString& line : QString::fromStdString(log).split('\n')) {
        for (const QString& secret : secrets) {
            if (!secret.isEmpty() && line.contains(secret))
                found << line;
        }
    }
    return found;
}

// The tokens the program handed the stand-in at its logins.
QStringList issuedTokens(const QVariantList& requests)
{
    QStringList tokens;
    for (const QVariant& request : requests) {
        const QString token = request.toMap().value("json").toMap().value("authToken").toString();
        if (!token.isEmpty())
            tokens << token;
    }
    return tokens;
}

TEST(PresetsPath, SavedEffectIsSharedAndReachesASecondProfile)
{
    StandinThread standin;
    ASSERT_GT(standin.port(), 0);
    standin.addAccount(firstUser, firstPassword);
    standin.addAccount(secondUser, secondPassword);

    ProgramEnvironment first(QStringLiteral("Zanther Velarte 2"), standin.port());
    const ProcessResult a = runProfile(first, "PresetsDriver.qml", standin);
    keepArtefacts(first.root() + "/Pictures", "presets");
    const QList<QVariantMap> sharedRows = pushedPresets(standin, "Cat Painting");
    const QList<QVariantMap> offlineRows = pushedPresets(standin, "Cat Sketch");

    standin.setDown(true);
    ProgramEnvironment second(QStringLiteral("Zanther Velarte 2"), standin.port());
    const ProcessResult b = runProfile(second, "PresetsSecondProfileDriver.qml", standin);
    keepArtefacts(second.root() + "/Pictures", "presets/second");

    ASSERT_FALSE(a.timedOut) << a.err;
    EXPECT_EQ(a.exitCode, 0) << a.err;
    expectSteps(a.err, {"window", "module", "welcome closed", "painted", "brushsize", "saved Cat Painting",
                        "selected Cat Painting", "gallery", "reset", "reapplied", "favorite listed", "refused",
                        "community welcome anna", "shared", "service down", "saved Cat Sketch", "saved offline",
                        "service up", "synchronised", "browse view apart: Community", "exit"});

    // The selected cell shows a thumbnail of the painting, not a flat area.
    const QString picturesA = first.root() + "/Pictures";
    const cv::Mat cell = partOf(picturesA + "/gallery.png", loggedRect(a.err, "cell"));
    ASSERT_FALSE(cell.empty()) << a.err;
    EXPECT_GT(greyDeviation(cell(cv::Rect(0, 0, cell.cols, cell.rows - 44))), 10.0)
        << "the cell's thumbnail must show the painting";

    // Escape puts the effect back to its defaults; a click brings the preset back.
    const QRect view = loggedRect(a.err, "gallery view");
    const cv::Mat saved = partOf(picturesA + "/gallery.png", view);
    const cv::Mat reset = partOf(picturesA + "/reset.png", view);
    const cv::Mat reapplied = partOf(picturesA + "/reapplied.png", view);
    ASSERT_FALSE(saved.empty() || reset.empty() || reapplied.empty()) << a.err;
    EXPECT_GT(meanDifference(reset, saved), 3.0) << "Escape resets the painting";
    EXPECT_LT(meanDifference(reapplied, saved), 1.0) << "the click applies the saved preset again";

    // The share pushed the preset shared by the first user; the offline
    // preset went with the synchronisation after the stand-in came back.
    const QString annaGuid = standin.userGuid(firstUser);
    ASSERT_EQ(sharedRows.size(), 1);
    EXPECT_EQ(sharedRows.front().value("shared_by").toString(), annaGuid) << "the share pushes it shared by its user";
    EXPECT_EQ(offlineRows.size(), 1) << "the preset saved offline is pushed once the service is back";

    ASSERT_FALSE(b.timedOut) << b.err;
    EXPECT_EQ(b.exitCode, 0) << b.err;
    expectSteps(b.err, {"window", "module", "painted", "unreachable", "service up", "community welcome bruno",
                        "community listed", "shared applied", "downloaded", "local listed",
                        "logged out, share corner hidden", "exit"});

    // The shared preset applied to the second photo paints it as the first profile saved it.
    const QString picturesB = second.root() + "/Pictures";
    const cv::Mat appliedB = partOf(picturesB + "/shared applied.png", loggedRect(b.err, "applied view"));
    ASSERT_FALSE(appliedB.empty()) << b.err;
    EXPECT_LT(meanDifference(appliedB, saved), 4.0) << "B's photo painted with A's preset";

    // No log line holds a password or a token of the run.
    const QStringList secrets = QStringList{firstPassword, wrongPassword, secondPassword}
                                + issuedTokens(standin.requests());
    for (const ProcessResult* run : {&a, &b}) {
        const QStringList leaks = linesHolding(run->err + run->out, secrets);
        EXPECT_TRUE(leaks.isEmpty()) << leaks.join("\n").toStdString();
    }
}

} // namespace
