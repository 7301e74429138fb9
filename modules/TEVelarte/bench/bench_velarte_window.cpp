// The painterly run through the image server while a Qt Quick window draws
// beside it, as on the program's screen: a window on its own render thread
// that shows a new texture every frame (the last one let go by deleteLater).
//
// - BM_PaintBesideWindow: a preview paint (12 megapixels, worked at its
//   preview size) and a full-size output of 4 megapixels; "frames_per_s" is
//   how often the window swapped meanwhile.
// - BM_ClickAnswerDuringOutput: during a full-size output, a change on the
//   GUI thread every 200 ms (what a click does) and the time until the
//   window's next swap shows it, at 12 and 36 megapixels (a 7360 x 4912
//   photo has 36); the iteration time is the median of a paint's answers,
//   "answer_median_ms", "answer_p90_ms" and "answer_max_ms" those of all
//   answers, "answers" their count.
#include "EffectBench.h"
#include "TEFactory.h"
#include "TUid.h"
#include "TVelarte.h"
#include "TVelarteWorker.h"

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

using zvbench::photo;

constexpr int kTimeoutMs = 900000;

// A texture made on the render thread, deleted there by deleteLater.
class FrameTexture : public QSGTexture
{
public:
    explicit FrameTexture(quint32 colour)
    {
        const std::vector<quint32> pixels(kSide * kSide, colour);
        QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
        f->glGenTextures(1, &m_name);
        f->glBindTexture(GL_TEXTURE_2D, m_name);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    ~FrameTexture() override
    {
        if (QOpenGLContext* context = QOpenGLContext::currentContext())
            context->functions()->glDeleteTextures(1, &m_name);
    }
    int textureId() const override { return int(m_name); }
    QSize textureSize() const override { return QSize(kSide, kSide); }
    bool hasAlphaChannel() const override { return false; }
    bool hasMipmaps() const override { return false; }
    void bind() override { QOpenGLContext::currentContext()->functions()->glBindTexture(GL_TEXTURE_2D, m_name); }

private:
    static constexpr int kSide = 256;
    GLuint m_name = 0;
};

class FrameNode : public QSGSimpleTextureNode
{
public:
    ~FrameNode() override { delete texture(); }
};

// A new texture each frame; `animating` asks for the next frame at once.
class ChangingItem : public QQuickItem
{
public:
    explicit ChangingItem(QQuickItem* parent)
        : QQuickItem(parent)
    {
        setFlag(ItemHasContents);
        setSize(QSizeF(512, 384));
    }
    bool animating = true;
    std::atomic<quint32> colour{0xff202020u};

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<FrameNode*>(old);
        if (!node)
            node = new FrameNode;
        else
            node->texture()->deleteLater();
        node->setTexture(new FrameTexture(colour));
        node->setRect(boundingRect());
        if (animating)
            update();
        return node;
    }
};

struct Screen
{
    Screen()
    {
        window.resize(1024, 572);
        item = new ChangingItem(window.contentItem()); // owned by the window's content
        // Counted on the render thread; the queued call wakes the GUI thread's wait.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            ++swaps;
            QMetaObject::invokeMethod(&window, [] {}, Qt::QueuedConnection);
        }, Qt::DirectConnection);
        window.show();
        zvbench::waitFor([this] { return swaps > 2; }, 30000);
    }
    QQuickWindow window;
    ChangingItem* item = nullptr;
    std::atomic<int> swaps{0};
};

Screen& screen()
{
    static auto* shown = new Screen; // lives until the program ends
    return *shown;
}

// range(0): megapixels, range(1): 1 output, 0 preview.
void BM_PaintBesideWindow(benchmark::State& state)
{
    Screen& shown = screen();
    shown.item->animating = true;
    shown.item->update();
    const cv::Mat image = photo(int(state.range(0)));
    TVelarte effect;
    effect.setPreviewerUid(4244);
    const bool outputMode = state.range(1) == 1;
    int swaps = 0;
    const double mean = zvbench::timeRequests(
        state, effect, outputMode, kTimeoutMs,
        [&] {
            effect.setInput(TSMat(image, TUid().uid()));
            swaps -= shown.swaps;
        },
        [&] { swaps += shown.swaps; });
    state.counters["frames_per_s"] = mean > 0 ? swaps / (mean * double(state.iterations())) : 0.0;
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

void BM_ClickAnswerDuringOutput(benchmark::State& state)
{
    Screen& shown = screen();
    shown.item->animating = false; // a still screen: a swap answers a change
    const cv::Mat image = photo(int(state.range(0)));
    TVelarte effect;
    effect.setPreviewerUid(4245);
    std::vector<double> all;
    for (auto _ : state) {
        effect.setInput(TSMat(image, TUid().uid()));
        int done = 0;
        const auto counting = QObject::connect(&effect, &TEffect::procDone, [&] { ++done; });
        effect.procOutput("bench");
        std::vector<double> answers;
        zvbench::waitFor([] { return false; }, 300); // the render is under way
        while (done == 0) {
            const int before = shown.swaps;
            QElapsedTimer answer;
            answer.start();
            shown.item->colour = shown.item->colour ^ 0x00ffffffu;
            shown.item->update();
            if (!zvbench::waitFor([&] { return shown.swaps > before; }, 60000))
                break;
            if (done == 0)
                answers.push_back(answer.nsecsElapsed() * 1e-9);
            zvbench::waitFor([&] { return done > 0; }, 200);
        }
        zvbench::waitFor([&] { return done > 0; }, kTimeoutMs);
        QObject::disconnect(counting);
        if (answers.empty()) {
            state.SkipWithError("the output ended before a click");
            break;
        }
        std::sort(answers.begin(), answers.end());
        state.SetIterationTime(answers[answers.size() / 2]);
        all.insert(all.end(), answers.begin(), answers.end());
    }
    if (all.empty())
        return;
    std::sort(all.begin(), all.end());
    state.counters["answer_max_ms"] = all.back() * 1e3;
    state.counters["answer_median_ms"] = all[all.size() / 2] * 1e3;
    state.counters["answer_p90_ms"] = all[all.size() * 9 / 10] * 1e3;
    state.counters["answers"] = double(all.size());
}

BENCHMARK(BM_PaintBesideWindow)
    ->Args({12, 0})
    ->Args({4, 1})
    ->ArgNames({"MP", "output"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_ClickAnswerDuringOutput)
    ->Arg(12)
    ->Arg(36)
    ->ArgName("MP")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QSG_RENDER_LOOP", "threaded"); // as on the program's screen
    return zvbench::runWithServer(argc, argv, "bench_velarte_window", QStringLiteral(VELARTE_RESOURCE_DIR), [] {
        TEFactory::registerClass("TVelarte", createTVelarte, createTVelarteWorker, {}, false);
    });
}
