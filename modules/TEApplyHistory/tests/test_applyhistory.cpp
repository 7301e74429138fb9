// The apply history: the signal sequences of push, forward, backward and
// clear, what each leaves as current entry, input and output, and the worker
// passing the current image through on a real image server.
#include "EffectTestSupport.h"
#include "TApplyHistory.h"
#include "TApplyHistoryWorker.h"
#include "TEFactory.h"
#include "TImpServerThread.h"
#include "TUid.h"

#include <QOpenGLContext>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

using effecttest::SignalLog;

namespace {

// A small image of its own (own buffer and uid), so every push changes output.
TSMat image(int value)
{
    return TSMat(cv::Mat(4, 6, CV_16UC3, cv::Scalar::all(value)), TUid().uid(), 1.f, QString::number(value));
}

// The history's own signals and the publishing of input and output, in order
// (the core's input side effects such as maxBrushRadius are left out).
QStringList historySignals(SignalLog& log)
{
    static const QStringList keys{"currentIdx", "count", "canForward", "canBackward", "outputText", "input", "output"};
    QStringList kept;
    for (const QString& entry : log.take())
        if (keys.contains(entry.section('=', 0, 0)))
            kept.append(entry);
    return kept;
}

} // namespace

TEST(TApplyHistory, StartsEmpty)
{
    TApplyHistory history;
    EXPECT_LT(history.currentIdx(), 0);
    EXPECT_EQ(history.count(), 0);
    EXPECT_FALSE(history.canForward());
    EXPECT_FALSE(history.canBackward());
    EXPECT_TRUE(history.outputText().isEmpty());
    EXPECT_TRUE(history.currentMat().isEmpty());
    EXPECT_TRUE(history.output().isEmpty());
    EXPECT_EQ(history.className(), "TApplyHistory");
    EXPECT_EQ(history.version(), TEBase::ver(1, 0));
}

// One history taken through every operation; each step gives the exact
// signal sequence and the entry that is current afterwards.
TEST(TApplyHistory, SignalSequencesOfEveryOperation)
{
    enum Op { Push, Forward, Backward, Clear };
    struct Step
    {
        const char* what;
        Op op;
        QString text; // pushed text
        QStringList expected;
        int index;    // current afterwards
        QString current;
    };
    const QList<Step> steps{
        {"push on empty", Push, "opened",
         {"currentIdx=0", "count=1", "input=", "output=", "outputText=opened"}, 0, "opened"},
        {"second push", Push, "applied",
         {"currentIdx=1", "count=2", "canBackward=true", "input=", "output=", "outputText=applied"}, 1, "applied"},
        {"push with the same text", Push, "applied",
         {"currentIdx=2", "count=3", "input=", "output="}, 2, "applied"},
        {"forward at the end", Forward, "", {}, 2, "applied"},
        {"backward inside", Backward, "",
         {"currentIdx=1", "count=3", "canForward=true", "input=", "output="}, 1, "applied"},
        {"backward to the start", Backward, "",
         {"currentIdx=0", "count=3", "canBackward=false", "input=", "output=", "outputText=opened"}, 0, "opened"},
        {"backward at the start", Backward, "", {}, 0, "opened"},
        {"forward from the start", Forward, "",
         {"currentIdx=1", "count=3", "canBackward=true", "input=", "output=", "outputText=applied"}, 1, "applied"},
        {"forward to the end", Forward, "",
         {"currentIdx=2", "count=3", "canForward=false", "input=", "output="}, 2, "applied"},
        {"backward from the end", Backward, "",
         {"currentIdx=1", "count=3", "canForward=true", "input=", "output="}, 1, "applied"},
        {"backward to the start once more", Backward, "",
         {"currentIdx=0", "count=3", "canBackward=false", "input=", "output=", "outputText=opened"}, 0, "opened"},
        {"push drops the redo branch", Push, "retouched",
         {"currentIdx=1", "count=2", "canForward=false", "canBackward=true", "input=", "output=",
          "outputText=retouched"}, 1, "retouched"},
        {"clear", Clear, "",
         {"currentIdx=-1", "count=0", "canForward=false", "canBackward=false", "input=", "output=", "outputText="},
         -1, ""},
        {"clear when empty", Clear, "", {}, -1, ""},
        {"push with an empty text", Push, "", {"currentIdx=0", "count=1", "input=", "output="}, 0, ""},
    };

    TApplyHistory history;
    SignalLog log(&history);
    int pushed = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        TSMat pushedImage;
        switch (step.op) {
        case Push:
            pushedImage = image(++pushed);
            history.push(pushedImage, step.text);
            break;
        case Forward:
            history.forward();
            break;
        case Backward:
            history.backward();
            break;
        case Clear:
            history.clear();
            break;
        }
        const QStringList got = historySignals(log);
        EXPECT_EQ(got, step.expected) << got.join(", ").toStdString();
        EXPECT_EQ(history.currentIdx(), step.index);
        EXPECT_EQ(history.outputText(), step.current);
        EXPECT_EQ(history.canForward(), history.currentIdx() < history.count() - 1);
        EXPECT_EQ(history.canBackward(), history.currentIdx() > 0);
        EXPECT_TRUE(history.input() == history.currentMat());
        EXPECT_TRUE(history.output() == history.currentMat());
        if (step.op == Push)
            EXPECT_TRUE(history.output() == pushedImage);
    }
}

TEST(TApplyHistory, AnEmptyImageIsStoredLikeAnyOther)
{
    TApplyHistory history;
    history.push(image(1), "opened");
    history.push(TSMat(), "applied");
    EXPECT_EQ(history.count(), 2);
    EXPECT_TRUE(history.output().isEmpty());
    history.backward();
    EXPECT_FALSE(history.output().isEmpty());
}

// An entry's id follows it through Undo and Redo; an entry pushed over a redo
// branch or after clear() gets an id never used before.
TEST(TApplyHistory, EntryIdsNameEntriesNotPlaces)
{
    TApplyHistory history;
    EXPECT_EQ(history.currentEntryId(), -1);
    history.push(image(1), "opened");
    const int opened = history.currentEntryId();
    history.push(image(2), "applied");
    const int applied = history.currentEntryId();
    EXPECT_NE(applied, opened);
    history.backward();
    EXPECT_EQ(history.currentEntryId(), opened);
    history.forward();
    EXPECT_EQ(history.currentEntryId(), applied);
    history.backward();
    history.push(image(3), "applied");
    const int replacing = history.currentEntryId();
    EXPECT_EQ(history.currentIdx(), 1);
    EXPECT_NE(replacing, applied) << "same place, another entry";
    history.clear();
    EXPECT_EQ(history.currentEntryId(), -1);
    history.push(image(1), "opened");
    EXPECT_NE(history.currentEntryId(), opened);
    EXPECT_NE(history.currentEntryId(), replacing);
}

TEST(TApplyHistory, BeyondItsMemoryBoundTheOldestEntriesGoNeverTheCurrentOne)
{
    TApplyHistory history;
    const qint64 oneImage = 4 * 6 * 3 * 2; // image(): 4x6, three 16-bit channels
    history.setMemoryBound(3 * oneImage);
    for (int i = 1; i <= 5; ++i)
        history.push(image(i), QString::number(i));
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(history.currentIdx(), 2);
    EXPECT_EQ(history.outputText(), "5");
    history.backward();
    history.backward();
    EXPECT_EQ(history.outputText(), "3") << "the two oldest were dropped";
    EXPECT_FALSE(history.canBackward());

    // A single image larger than the bound is kept: it is the current one.
    history.setMemoryBound(oneImage / 2);
    history.push(image(6), "6");
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(history.outputText(), "6");
    EXPECT_GT(TApplyHistory().memoryBound(), 0) << "the default bound comes from the physical memory";
}

namespace {

class TApplyHistoryServer : public effecttest::ServerTest
{
protected:
    void SetUp() override
    {
        TEFactory::registerClass("TApplyHistory", createTApplyHistory, createTApplyHistoryWorker, {}, false);
        effecttest::ServerTest::SetUp();
    }
};

} // namespace

// A preview draws the current entry, at the preview's decimation, into the
// effect's previewer view.
TEST_F(TApplyHistoryServer, PreviewShowsTheCurrentEntry)
{
    TApplyHistory history;
    const uint viewUid = TUid().uid();
    history.setPreviewerUid(viewUid);

    // 3400 x 2100 previews at decimation 2.
    const TSMat large(cv::Mat(2100, 3400, CV_16UC3, cv::Scalar(60000, 30000, 1000)), TUid().uid(), 1.f, "large");
    const TSMat small(cv::Mat(400, 600, CV_16UC3, cv::Scalar(1000, 30000, 60000)), TUid().uid(), 1.f, "small");
    history.push(large, "opened");
    history.push(small, "applied");

    struct Case
    {
        const char* what;
        std::function<void()> step;
        TSMat shown;
        int decimation;
    };
    const QList<Case> cases{
        {"current entry", [] {}, small, 1},
        {"after backward", [&] { history.backward(); }, large, 2},
        {"after forward", [&] { history.forward(); }, small, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.step();
        const int before = TImpServerThread::drawRecord(viewUid).count;
        history.procPreview();
        ASSERT_TRUE(effecttest::waitFor([&] { return TImpServerThread::drawRecord(viewUid).count > before; }));
        const TImpServerThread::DrawRecord record = TImpServerThread::drawRecord(viewUid);
        EXPECT_EQ(record.size, c.shown.size() / c.decimation);
        EXPECT_FLOAT_EQ(record.scale, 1.f / c.decimation);
        EXPECT_EQ(record.imageUid, TUid::hash(TUid::hash(c.shown.uid(), uint(c.decimation)), uint(GL_R11F_G11F_B10F)));
    }
}

// An output run gives the entry back (through the 11/11/10-bit float format).
TEST_F(TApplyHistoryServer, OutputIsTheInputPassedThrough)
{
    TApplyHistory history;
    cv::Mat pixels(40, 60, CV_16UC3);
    cv::randu(pixels, cv::Scalar::all(2000), cv::Scalar::all(65535));
    history.push(TSMat(pixels, TUid().uid()), "opened");
    QString tag;
    bool ok = false;
    QObject::connect(&history, &TEffect::procDone, [&](const QString& t, bool success, const QString&) {
        tag = t;
        ok = success;
    });
    history.procOutput("out");
    ASSERT_TRUE(effecttest::waitFor([&] { return tag == "out"; }));
    EXPECT_TRUE(ok);
    const cv::Mat out = history.output().mat();
    ASSERT_EQ(out.size(), pixels.size());
    cv::Mat relative;
    cv::absdiff(out, pixels, relative);
    relative.convertTo(relative, CV_32F);
    cv::Mat reference;
    pixels.convertTo(reference, CV_32F);
    cv::divide(relative, reference, relative);
    double worst = 0;
    cv::minMaxLoc(relative.reshape(1), nullptr, &worst);
    EXPECT_LT(worst, 1.0 / 32); // 5-bit mantissa of the blue channel, rounding included
}
