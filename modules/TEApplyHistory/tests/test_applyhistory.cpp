// The apply history: the signal sequences of push, forward, backward and
// clear, what each leaves as current entry, input and output, with the
// images in memory and through the run's cache folder, and the worker
// passing the current image through on a real image server.
#include "CacheHome.h"
#include "DrawLog.h"
#include "EffectTestSupport.h"
#include "LogRecorder.h"
#include "PrivateMounts.h"
#include "TApplyHistory.h"
#include "TApplyHistoryWorker.h"
#include "TEFactory.h"
#include "THistoryCacheFolder.h"
#include "TImpServerThread.h"
#include "TUid.h"

#include <QDir>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <cstring>

using effecttest::SignalLog;
using zvtest::LogRecorder;

namespace {

const auto* cacheHome = ::testing::AddGlobalTestEnvironment(new CacheHome);

constexpr qint64 smallImageBytes = 4 * 6 * 3 * 2; // image(): 4x6, three 16-bit channels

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

// Budgets of the signal sequence test: every image in memory, and room for
// the current one and one write on its way, the others in the cache.
struct Budget
{
    const char* name;
    qint64 bytes;
};

class TApplyHistorySignals : public ::testing::TestWithParam<Budget>
{
};

INSTANTIATE_TEST_SUITE_P(Budgets, TApplyHistorySignals,
                         ::testing::Values(Budget{"InMemory", qint64(1) << 30},
                                           Budget{"ThroughTheCache", smallImageBytes * 5 / 2}),
                         [](const ::testing::TestParamInfo<Budget>& info) { return info.param.name; });

// One history taken through every operation; each step gives the exact
// signal sequence and the entry that is current afterwards.
TEST_P(TApplyHistorySignals, SignalSequencesOfEveryOperation)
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
    history.setMemoryBudget(GetParam().bytes);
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
        if (!history.currentMat().isEmpty())
            EXPECT_EQ(history.currentMat().mat().at<cv::Vec3w>(0, 0)[0], history.currentMat().name().toInt())
                << "the entry's own pixels";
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

namespace {

QStringList cacheFiles()
{
    return QDir(THistoryCacheFolder::forRun()->path()).entryList({"*.pix"}, QDir::Files);
}

// An image of random pixels of the type with its own uid, scale, name and
// properties; roi takes a part of a larger image (rows not contiguous).
TSMat randomImage(int type, int number, bool roi = false)
{
    cv::Mat pixels(30 + number, 40, type);
    cv::randu(pixels, cv::Scalar::all(0), cv::Scalar::all(CV_MAT_DEPTH(type) == CV_8U ? 255 : 65535));
    if (roi)
        pixels = pixels(cv::Rect(3, 2, 31, 20));
    TSMat image(pixels, TUid().uid(), 1.f / float(number), QString("entry %1").arg(number));
    image.setProperties({{"number", number}, {"Orientation", 6}});
    return image;
}

// Same metadata and bit for bit the same pixels.
void expectSameImage(const TSMat& got, const TSMat& expected)
{
    EXPECT_EQ(got.uid(), expected.uid());
    EXPECT_EQ(got.scale(), expected.scale());
    EXPECT_EQ(got.name(), expected.name());
    EXPECT_EQ(got.properties(), expected.properties());
    const cv::Mat a = got.mat();
    const cv::Mat b = expected.mat();
    ASSERT_EQ(a.type(), b.type());
    ASSERT_EQ(a.size(), b.size());
    for (int row = 0; row < a.rows; ++row)
        ASSERT_EQ(std::memcmp(a.ptr(row), b.ptr(row), a.cols * a.elemSize()), 0) << "row " << row;
}

// Pushes the images under a budget that holds only the current one, then
// steps to the first entry and back to the last, checking each on the way.
void roundTrip(const QList<TSMat>& images)
{
    TApplyHistory history;
    history.setMemoryBudget(1);
    for (const TSMat& image : images)
        history.push(image, image.name());
    ASSERT_EQ(history.count(), images.size()) << "no entry dropped";
    EXPECT_GE(cacheFiles().size(), images.size() - 1) << "every entry but the current one in the cache";
    for (int index = images.size() - 1; index >= 0; --index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(history.currentIdx(), index);
        expectSameImage(history.currentMat(), images.at(index));
        expectSameImage(history.output(), images.at(index));
        history.backward();
    }
    for (int index = 0; index < images.size(); ++index) {
        SCOPED_TRACE(index);
        expectSameImage(history.currentMat(), images.at(index));
        history.forward();
    }
}

} // namespace

// Every type the history may get, and a part of a larger image, comes back
// exactly as pushed, however long the history grows.
TEST(TApplyHistoryCache, EveryEntryComesBackExactlyFromTheCache)
{
    const struct
    {
        const char* what;
        int type;
        bool roi;
    } cases[] = {
        {"16-bit RGB", CV_16UC3, false}, {"float grey", CV_32FC1, false}, {"8-bit RGBA", CV_8UC4, false},
        {"float RGB", CV_32FC3, false},  {"16-bit RGB, a part of a larger image", CV_16UC3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<TSMat> images;
        for (int number = 1; number <= 6; ++number)
            images.append(randomImage(c.type, number, c.roi));
        roundTrip(images);
        EXPECT_TRUE(cacheFiles().isEmpty()) << "the history's files go with it";
    }
    QList<TSMat> many;
    for (int number = 1; number <= 40; ++number)
        many.append(randomImage(CV_16UC3, 1));
    roundTrip(many);
}

// The redo branch dropped by a push and the entries of a clear lose their
// files; a history keeps no file once it is gone.
TEST(TApplyHistoryCache, EntriesLetGoOfLoseTheirFiles)
{
    TApplyHistory history;
    history.setMemoryBudget(0); // every write waited for
    for (int i = 1; i <= 5; ++i)
        history.push(image(i), QString::number(i));
    EXPECT_EQ(cacheFiles().size(), 4);
    history.backward();
    history.backward();
    history.push(image(6), "6");
    EXPECT_EQ(history.count(), 4);
    EXPECT_EQ(cacheFiles().size(), 3) << "entries 1, 2, 3 in the cache; 4 and 5 gone";
    history.clear();
    EXPECT_TRUE(cacheFiles().isEmpty());
    history.push(image(7), "7");
    history.push(image(8), "8");
    EXPECT_EQ(cacheFiles().size(), 1);
}

namespace {

// The cache file of the history's entry with that id (ids count from 0 in a
// new history).
QString cacheFileOf(int entryId)
{
    const QStringList files = QDir(THistoryCacheFolder::forRun()->path()).entryList({QString("*-%1.pix").arg(entryId)});
    return files.size() == 1 ? THistoryCacheFolder::forRun()->path() + "/" + files.first() : QString();
}

} // namespace

// Files removed or cut short behind the history's back: a step to such an
// entry stays where it was, every entry whose file went is dropped and named
// once; the other entries and their pixels stay.
TEST(TApplyHistoryCache, EntriesWhoseFilesWentAreDroppedAndNamedOnce)
{
    LogRecorder::Scope logs(LogRecorder::Output::Quiet);
    const struct
    {
        const char* what;
        int undos;         // from the last of entries 1 to 4
        QList<int> gone;   // entries whose files go (1: removed, others: cut short)
        bool forward;      // the step that meets the loss
        QStringList lost;
        QStringList left;  // texts of the entries left
        QString current;
    } cases[] = {
        {"Undo to an entry cut short, another removed", 1, {2, 1}, false, {"1", "2"}, {"3", "4"}, "3"},
        {"Redo to an entry cut short", 3, {2}, true, {"2"}, {"1", "3", "4"}, "1"},
        {"Undo to a removed first entry", 2, {1}, false, {"1"}, {"2", "3", "4"}, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TApplyHistory history;
        history.setMemoryBudget(0); // every entry but the current one in the cache
        for (int i = 1; i <= 4; ++i)
            history.push(image(i), QString::number(i));
        for (int undo = 0; undo < c.undos; ++undo)
            history.backward();
        for (int entry : c.gone) {
            QFile file(cacheFileOf(entry - 1));
            ASSERT_TRUE(entry == 1 ? file.remove() : file.resize(file.size() / 2)) << entry;
        }
        QList<QStringList> told;
        QObject::connect(&history, &TApplyHistory::entriesLost, [&](const QStringList& texts, const QList<int>& places) {
            told.append(texts);
            EXPECT_TRUE(places.isEmpty()) << "the texts tell the entries apart";
        });
        SignalLog log(&history);
        c.forward ? history.forward() : history.backward();

        EXPECT_EQ(told, QList<QStringList>{c.lost});
        EXPECT_EQ(history.outputText(), c.current);
        EXPECT_FALSE(historySignals(log).join(' ').contains("outputText")) << "the step stays where it was";
        EXPECT_EQ(history.output().mat().at<cv::Vec3w>(0, 0)[0], c.current.toInt());
        QStringList left;
        while (history.canBackward())
            history.backward();
        for (;;) {
            left.append(history.outputText());
            EXPECT_EQ(history.currentMat().mat().at<cv::Vec3w>(0, 0)[0], history.outputText().toInt());
            if (!history.canForward())
                break;
            history.forward();
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(told.size(), 1) << "told once";
    }
}

// Two files cut short behind the history's back, the applied entries all
// titled alike: only an entry whose pixels cannot be had any more is
// dropped, and named by its place; one in memory stays, the step stays on it,
// and it is written anew when it goes to the cache again.
TEST(TApplyHistoryCache, OnlyEntriesThatCannotBeReadAreDropped)
{
    LogRecorder::Scope logs(LogRecorder::Output::Quiet);
    const struct
    {
        const char* what;
        qint64 budget;     // from the first Undo on
        int undos;         // from the last of entries 1 to 4
        bool forward;      // the step that meets the loss
        QList<int> places; // told lost
        QList<int> left;   // the entries left
        int current;
    } cases[] = {
        {"Redo from an entry read back to one cut short, the first kept in memory", smallImageBytes * 7 / 2, 2, true,
         {3}, {1, 2, 4}, 2},
        {"Redo from an entry read back to one cut short, the first going to the cache", 0, 2, true, {3}, {1, 2, 4}, 2},
        {"Undo to an entry cut short, both in the cache", 0, 0, false, {2, 3}, {1, 4}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TApplyHistory history;
        history.setMemoryBudget(0); // every write waited for
        for (int i = 1; i <= 4; ++i)
            history.push(image(i), i == 1 ? "opened" : "applied");
        history.setMemoryBudget(c.budget);
        for (int undo = 0; undo < c.undos; ++undo)
            history.backward();
        for (int entry : {2, 3}) {
            QFile file(cacheFileOf(entry - 1));
            ASSERT_TRUE(file.resize(file.size() / 2)) << entry;
        }
        QList<QList<int>> told;
        QObject::connect(&history, &TApplyHistory::entriesLost, [&](const QStringList& texts, const QList<int>& places) {
            EXPECT_EQ(texts.size(), places.size());
            EXPECT_EQ(texts.count("applied"), texts.size());
            told.append(places);
        });
        c.forward ? history.forward() : history.backward();

        EXPECT_EQ(told, QList<QList<int>>{c.places});
        EXPECT_EQ(history.output().mat().at<cv::Vec3w>(0, 0)[0], c.current) << "the step stays where it was";
        EXPECT_TRUE(history.canBackward());
        // Every entry through the cache, there and back.
        history.setMemoryBudget(0);
        QList<int> left;
        while (history.canBackward())
            history.backward();
        for (;;) {
            left.append(history.currentMat().mat().at<cv::Vec3w>(0, 0)[0]);
            if (!history.canForward())
                break;
            history.forward();
        }
        while (history.canBackward())
            history.backward();
        EXPECT_EQ(history.currentMat().mat().at<cv::Vec3w>(0, 0)[0], 1);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(told.size(), 1) << "nothing more lost";
    }
}

// With the cache on a full disk every entry stays in memory: nothing is
// dropped, and the log and the history's signal say so once.
TEST(TApplyHistoryCache, AFullDiskKeepsEveryEntryInMemory)
{
    std::string reason;
    if (!PrivateMounts::enter(reason))
        GTEST_SKIP() << "no file system of its own for the test: " << reason;
    const QString folder = THistoryCacheFolder::forRun()->path();
    ASSERT_TRUE(PrivateMounts::fullFileSystem(folder, 64, "kept", "x", reason)) << reason;
    LogRecorder::Scope logs(LogRecorder::Output::Quiet);
    QList<TSMat> images;
    {
        TApplyHistory history;
        history.setMemoryBudget(0);
        QList<bool> told;
        QObject::connect(&history, &TApplyHistory::cacheUnwritable, [&](bool diskFull) { told.append(diskFull); });
        for (int number = 1; number <= 5; ++number) {
            images.append(randomImage(CV_16UC3, number));
            history.push(images.last(), images.last().name());
        }
        for (int index = images.size() - 1; index >= 0; --index) {
            SCOPED_TRACE(index);
            expectSameImage(history.currentMat(), images.at(index));
            history.backward();
        }
        EXPECT_EQ(LogRecorder::count("Warning - cannot write the history cache file"), 1)
            << LogRecorder::lines().join('\n').toStdString();
        EXPECT_EQ(told, QList<bool>{true}) << "the disk is full, told once";
    }
    PrivateMounts::release(folder);
}

// A history made by QML: the copies of its images that script code read and
// dropped (a property's old value, a binding's temporaries) are collected
// after each move, so pixels the history sent to the cache are freed.
TEST(TApplyHistoryCache, ScriptCopiesDoNotHoldPixelsSentToTheCache)
{
    QQmlEngine engine;
    TApplyHistory history;
    QQmlEngine::setObjectOwnership(&history, QQmlEngine::CppOwnership);
    QQmlEngine::setContextForObject(&history, engine.rootContext());
    engine.globalObject().setProperty("history", engine.newQObject(&history));
    history.setMemoryBudget(0); // every write waited for
    const cv::Mat first(4, 6, CV_16UC3, cv::Scalar::all(1));
    const uint firstUid = TUid().uid();
    history.push(TSMat(first, firstUid), "1");
    const QJSValue read = engine.evaluate("var seen = [history.output, history.input, history.output]; seen = null");
    ASSERT_FALSE(read.isError()) << read.toString().toStdString();
    history.push(image(2), "2");
    QCoreApplication::sendPostedEvents(&engine, QEvent::MetaCall); // the collection the move asked for
    EXPECT_EQ(first.u->refcount, 1) << "no one but the test holds the first image's pixels";
    history.backward();
    expectSameImage(history.currentMat(), TSMat(first, firstUid));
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
    const zvtest::DrawLog draws;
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
        const int before = draws.record(viewUid).count;
        history.procPreview();
        ASSERT_TRUE(effecttest::waitFor([&] { return draws.record(viewUid).count > before; }));
        const zvtest::DrawLog::Record record = draws.record(viewUid);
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
