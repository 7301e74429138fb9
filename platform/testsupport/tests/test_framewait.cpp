/*
 * Checks that FrameWait tells whether an item's window swapped a frame, and that the QML tests
 * wait through it and check its answer. The first two tests show a small window with one item,
 * repainted on request or without end, and wait on it with time limits in milliseconds. The other
 * two share a pair of patterns: one tries them on sample lines with known answers, the other runs
 * them over each line of the .qml and .js files in four source folders.
 */
#include "FrameWait.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <gtest/gtest.h>

namespace {

// Draws a square whose colour changes each frame while it animates.
class ChangingItem : public QQuickItem
{
public:
    explicit ChangingItem(QQuickItem* parent)
        : QQuickItem(parent)
    {
        // Without this flag the scene graph does not call updatePaintNode, and update() would
        // bring no frame.
        setFlag(ItemHasContents);
        setSize(QSizeF(40, 40));
    }
    // Read at the end of each paint, which then asks for the next one, so a single update() from
    // the test starts an endless run of frames.
    bool animating = false;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = old ? static_cast<QSGSimpleRectNode*>(old) : new QSGSimpleRectNode;
        node->setRect(boundingRect());
        // The hue moves by 7 and wraps at 360 (357 becomes 4), so two frames in a row never have
        // the same colour.
        node->setColor(QColor::fromHsv(m_hue = (m_hue + 7) % 360, 200, 200));
        if (animating)
            update();
        return node;
    }

private:
    int m_hue = 0;
};

struct Shown
{
    Shown()
    {
        window.resize(200, 120);
        item = new ChangingItem(window.contentItem()); // owned by the window's content
        window.show();
    }
    QQuickWindow window;
    ChangingItem* item = nullptr;
    FrameWait frames;
};

} // namespace

TEST(FrameWait, TellsWhetherTheItemsWindowSwappedAFrame)
{
    Shown shown;
    ASSERT_TRUE(shown.frames.waitForRendering(shown.item, 20000)) << "the first frame";
    shown.item->update();
    EXPECT_TRUE(shown.frames.waitForRendering(shown.item, 20000)) << "the frame of a change";

    // The clock spans the next two waits: the first must use up its 300 ms before it may answer
    // false.
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(shown.frames.waitForRendering(shown.item, 300)) << "nothing changed, nothing drawn";
    EXPECT_TRUE(shown.frames.waitForFrame(shown.item, 20000)) << "a frame asked for, nothing changed";
    EXPECT_GE(waited.elapsed(), 300);

    QQuickItem outside;
    EXPECT_FALSE(shown.frames.waitForRendering(&outside, 20000)) << "an item in no window";
    EXPECT_FALSE(shown.frames.waitForRendering(nullptr, 20000));
}

// The waits begin and end while the render thread swaps frame after frame:
// each swap reaches the wait on the GUI thread, never one already gone.
TEST(FrameWait, WaitsAgainAndAgainOnAWindowThatDrawsEveryFrame)
{
    Shown shown;
    shown.item->animating = true;
    shown.item->update();
    // ASSERT stops at the first failure, so a stalled window costs one limit of 20 s and not 200
    // of them.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(shown.frames.waitForRendering(shown.item, 20000)) << "wait " << i;
}

// TestCase's own wait is the one that spies from the render thread, called
// bare or on a test case ("x.waitForRendering("); FrameWait's wait tells
// whether a frame came, which a test that waits for one checks.
namespace {
const QRegularExpression kOwnWait(QStringLiteral("(?<!FrameWait\\.)\\bwaitForRendering\\("));
// Anchored at the line's start, where a bare call drops its result; the check must therefore stand
// on the same line as the call, before it.
const QRegularExpression kUncheckedWait(QStringLiteral("^\\s*FrameWait\\.wait\\w*\\("));
} // namespace

TEST(FrameWait, TheSourceScanTellsWaitsApart)
{
    const struct
    {
        const char* line;
        bool own;
        bool unchecked;
    } lines[] = {
        {"    waitForRendering(view)", true, false},
        {"    testCase.waitForRendering(view, 5000)", true, false},
        {"    FrameWait.waitForRendering(view)", false, true},
        {"    verify(FrameWait.waitForRendering(view))", false, false},
        {"    var drawn = FrameWait.waitForRendering(view)", false, false},
        {"    FrameWait.waitForFrame(view)", false, true},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        EXPECT_EQ(kOwnWait.match(QLatin1String(l.line)).hasMatch(), l.own);
        EXPECT_EQ(kUncheckedWait.match(QLatin1String(l.line)).hasMatch(), l.unchecked);
    }
}

TEST(FrameWait, NoQmlTestWaitsThroughTestCasesOwnWaitOrLeavesAWaitUnchecked)
{
    const QString source = QStringLiteral(ZV_SOURCE_DIR);
    int files = 0;
    for (const char* top : {"app", "modules", "platform", "hostfilter"}) {
        QDirIterator it(source + QLatin1Char('/') + QLatin1String(top), {QStringLiteral("*.qml"), QStringLiteral("*.js")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            ++files;
            int line = 0;
            while (!file.atEnd()) {
                ++line;
                const QString text = QString::fromUtf8(file.readLine());
                EXPECT_FALSE(kOwnWait.match(text).hasMatch())
                    << file.fileName().toStdString() << ":" << line << " calls TestCase's waitForRendering";
                EXPECT_FALSE(kUncheckedWait.match(text).hasMatch())
                    << file.fileName().toStdString() << ":" << line << " leaves FrameWait's result unchecked";
            }
        }
    }
    // A wrong source path would leave the loops with nothing to read and the test would pass,
    // hence the lower bound.
    EXPECT_GT(files, 100) << "the QML sources were not found";
}
