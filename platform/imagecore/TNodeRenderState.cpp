/*
 * Renders a node tree on the image server without letting the server touch the nodes. submit()
 * copies the tree into a Snapshot on the GUI thread and queues a closure; on the server
 * syncWorkers() fits the kept workers to the snapshot, the root worker runs the pass, and the
 * result is published to the views and read back. RenderEnd then wakes a blocked waiter and posts
 * the output to the top node on the GUI thread. The copies of the closure share it, so a request
 * dropped from the queue still ends and leaves the pending count.
 */
#include "TNodeRenderState.h"

#include "CutOutColour.h"
#include "CutOutView.h"
#include "CvUtils.h"
#include "TFboViewProvider.h"
#include "TImpImageListWorker.h"
#include "TImpRequestQueue.h"
#include "TImpServerThread.h"
#include "TNode.h"
#include "TNodeFactory.h"
#include "TNodeRootWithAdjustWorker.h"
#include "TSFbo.h"
#include "TUid.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Goes up when a RenderEnd is made and down after its report ran on the GUI thread, so a report
// still counts its own render as pending.
std::atomic<int> g_pending{0};
const char* kNodeUid = "_nodeUid";

// The source as the nodes see it: a cut-out's colour weighted by its alpha
// (CutOutColour). Renders run on the server thread, most of them of one
// source: the last cut-out's weighting is kept there, not made again.
cv::Mat weightedSource(const TSMat& input)
{
    thread_local TSMat lastCutOut;
    thread_local cv::Mat lastWeighted;
    if (input == lastCutOut)
        return lastWeighted;
    const cv::Mat weighted = CutOutColour::filled(input.mat());
    // When filled() hands back the input's own pixel buffer there was nothing to weight; only a
    // new buffer marks a cut-out worth keeping.
    const bool cutOut = weighted.data != input.mat().data;
    lastCutOut = cutOut ? input : TSMat();
    lastWeighted = cutOut ? weighted : cv::Mat();
    return weighted;
}

class Notifier : public QObject
{
    Q_OBJECT
signals:
    void changed();
};

Notifier& notifierObject()
{
    static Notifier* notifier = [] {
        auto* made = new Notifier;
        // Moved before it gets its parent: Qt refuses to move an object that has one, and a parent
        // must live in the same thread as its child.
        made->moveToThread(QCoreApplication::instance()->thread());
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return *notifier;
}

void countChanged(int delta)
{
    g_pending += delta;
    if (QCoreApplication::instance()) // none left while statics go at exit
        QMetaObject::invokeMethod(&notifierObject(), &Notifier::changed, Qt::QueuedConnection);
}

// The end of one render, reached exactly once: by the run, or, when the queue
// drops the request unrun (the server stopped), by the last copy going.
class RenderEnd
{
public:
    RenderEnd(std::shared_ptr<TNodeRenderState::Completion> completion, QPointer<TNode> target, bool fullSize,
              TNodeRenderState::FollowUp followUp)
        : m_completion(std::move(completion))
        , m_target(std::move(target))
        , m_fullSize(fullSize)
        , m_followUp(std::move(followUp))
    {
        countChanged(+1);
    }
    ~RenderEnd()
    {
        if (!m_finished)
            finish(TSMat());
    }

    // Any thread: wakes a blocking wait, then hands the output to the top node.
    void finish(const TSMat& rendered)
    {
        m_finished = true;
        // A reduced render has no output to hand on: the waiter and the work get an empty one, and
        // the node keeps what it had.
        TSMat output = m_fullSize ? rendered : TSMat();
        {
            // abandoned is read and done is set under one lock, so a waiter giving up at this
            // moment either finds the output or has it dropped.
            QMutexLocker lock(&m_completion->mutex);
            if (m_completion->abandoned)
                output = TSMat();
            m_completion->output = output;
            m_completion->done = true;
            m_completion->condition.wakeAll();
        }
        if (m_followUp.work)
            m_followUp.work(output);
        if (!QCoreApplication::instance())
            return;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [target = m_target, output, report = m_followUp.report] {
            if (target && !output.isEmpty())
                target->setOutput(output);
            // Tested again, since setOutput() may run slots that delete the node.
            if (target)
                emit target->rendered();
            if (report)
                report();
            countChanged(-1);
        }, Qt::QueuedConnection);
    }

private:
    std::shared_ptr<TNodeRenderState::Completion> m_completion;
    QPointer<TNode> m_target;
    bool m_fullSize;
    TNodeRenderState::FollowUp m_followUp;
    bool m_finished = false;
};

// Size of the frame buffers for one render, at least 1 x 1. A 4000 x 3000 canvas at lowrezScale
// 0.25 gives 1000 x 750; a 30 x 3000 one at 0.01 gives 1 x 30, as lround(0.3) is 0 and max() lifts
// it to 1.
QSize runSize(const QSize& canvas, int mode, qreal lowrezScale)
{
    if (canvas.isEmpty())
        return QSize(1, 1);
    switch (mode) {
    case TImproc::LOWREZ: {
        const double s = std::clamp(lowrezScale, 0.01, 1.0);
        return QSize(std::max(1, int(std::lround(canvas.width() * s))), std::max(1, int(std::lround(canvas.height() * s))));
    }
    case TImproc::THUMBNAIL:
        return canvas.scaled(TNode::kThumbnailLongSide, TNode::kThumbnailLongSide, Qt::KeepAspectRatio)
            .expandedTo(QSize(1, 1));
    default:
        return canvas;
    }
}

} // namespace

QObject* TNodeRenderState::notifier()
{
    return &notifierObject();
}

int TNodeRenderState::pending()
{
    return g_pending;
}

// Copies the node and its descendants by recursion, so the server later reads no live node.
// Pending parameters are taken away from the node and go into this one snapshot, replacing
// ordinary ones of the same name.
TNodeRenderState::Snapshot TNodeRenderState::take(TNode& node, const TNode* leftOut)
{
    Snapshot snapshot;
    snapshot.className = node.className();
    snapshot.uid = node.uid();
    snapshot.params = node.params();
    const QVariantMap handedOver = node.takePendingParams();
    for (auto it = handedOver.cbegin(); it != handedOver.cend(); ++it)
        snapshot.params.insert(it.key(), it.value());
    for (TNode* child : node.childNodes()) {
        // Its pending parameters wait for the next render that takes it.
        if (child != leftOut)
            snapshot.children.append(take(*child, leftOut));
    }
    return snapshot;
}

TNodeWorker* TNodeRenderState::makeWorker(const QString& className)
{
    if (TNodeFactory::isRegistered(className))
        return TNodeFactory::createWorker(className, 0, 0);
    // The core's own classes, also where no module registered them.
    if (className == QLatin1String("TNodeRoot") || className == QLatin1String("TNodeThumbnails"))
        return new TNodeRootWithAdjustWorker(0, 0);
    if (className == QLatin1String("TImpImageList"))
        return new TImpImageListWorker(0, 0);
    qWarning() << "TNodeRenderState - no worker for node class" << className;
    return nullptr;
}

// Fits the children of a worker to the snapshot, level by level. With workers for uids 5 and 7 and
// a snapshot listing 7 and 9, the worker of 7 is reused with its state, 9 gets a new one, and
// setChildWorkers() deletes that of 5 and takes over the snapshot's order.
void TNodeRenderState::syncWorkers(TNodeWorker& worker, const Snapshot& snapshot)
{
    worker.takeParams(snapshot.params);
    const QList<TNodeWorker*> old = worker.childWorkers();
    QList<TNodeWorker*> workers;
    for (const Snapshot& child : snapshot.children) {
        TNodeWorker* kept = nullptr;
        for (TNodeWorker* candidate : old) {
            if (candidate->property(kNodeUid).toUInt() == child.uid
                && candidate->property("_className").toString() == child.className)
                kept = candidate;
        }
        if (!kept) {
            kept = makeWorker(child.className);
            // A node without a worker is left out with everything below it; its siblings still
            // render.
            if (!kept)
                continue;
            kept->setProperty(kNodeUid, child.uid);
            kept->setProperty("_className", child.className);
        }
        syncWorkers(*kept, child);
        workers.append(kept);
    }
    worker.setChildWorkers(workers);
}

std::shared_ptr<TNodeRenderState::Completion> TNodeRenderState::submit(TNode& top, const Publish& publish,
                                                                       FollowUp followUp, const TNode* leftOut)
{
    auto completion = std::make_shared<Completion>();
    const Snapshot snapshot = take(top, leftOut);
    const TSMat input = top.input();
    const QSize size = runSize(input.size(), top.procMode(), top.lowrezScale());
    // Render width over source width, handed to the buffers and the output: 1000 over 4000 gives
    // 0.25. An empty input renders at 1 x 1 with scale 1.
    const float scale = input.isEmpty() ? 1.f : float(size.width()) / float(input.size().width());
    // Has to be worked out before followUp is moved into the RenderEnd below.
    const bool refreshOnly = !publish.wanted && !followUp.work && !followUp.report;
    const auto end = std::make_shared<RenderEnd>(completion, QPointer<TNode>(&top), top.procMode() == TImproc::FULL,
                                                 std::move(followUp));
    auto run = [=] {
        TSMat output;
        TImpServerThread* server = TImpServerThread::current();
        QObject* made = server ? server->worker(snapshot.uid, [&]() -> QObject* {
            TNodeWorker* root = makeWorker(snapshot.className);
            if (root) {
                root->setProperty(kNodeUid, snapshot.uid);
                root->setProperty("_className", snapshot.className);
            }
            return root;
        }) : nullptr;
        // Without a server or a root worker the output stays empty, and finish() below is still
        // reached.
        if (auto* root = qobject_cast<TNodeWorker*>(made)) {
            syncWorkers(*root, snapshot);
            const TSFbo source = input.isEmpty() ? TSFbo() : TSFbo(weightedSource(input), GL_RGBA16F);
            // This root places the source itself and ignores the in argument of proc(), so it
            // needs the source before the pass.
            if (auto* rootWorker = qobject_cast<TNodeRootWithAdjustWorker*>(root))
                rootWorker->setSource(source);
            TSFbo out(size, GL_RGBA16F, QOpenGLFramebufferObject::NoAttachment, scale);
            QList<const TNodeWorker*> workers;
            const QString error = root->proc(source, out, workers);
            if (!error.isEmpty())
                qWarning() << "TNodeRenderState - render of" << snapshot.className << ":" << error;
            TFboViewProvider* provider = TImpServerThread::m_fboViewProvider_p;
            // A cut-out's source and result show over a checkerboard.
            const auto shown = [&](const TSFbo& image) {
                const TSFbo cutOut = input.mat().channels() == 4 ? CutOutView::overCheckerboard(image, source) : TSFbo();
                return cutOut.isEmpty() ? image : cutOut;
            };
            if (provider && publish.wanted) {
                const TSFbo published = publish.drawTarget                           ? publish.drawTarget()
                                        : publish.fboId == QLatin1String("_input_") ? shown(source)
                                                                                    : shown(out);
                if (!published.isEmpty())
                    provider->publish(TFboViewProvider::key(publish.tag, int(publish.nodeUid), publish.fboId),
                                      published);
            } else if (provider && !out.isEmpty()) {
                // Any other render of the tree refreshes the views of its result.
                const uint view = TFboViewProvider::key(QStringLiteral(""), int(snapshot.uid), QStringLiteral("_output_"));
                // Publishing is spared when no view has asked for this tree's result.
                if (provider->hasRequest(view))
                    provider->publish(view, shown(out));
            }
            // The nodes see colour only; the source's alpha passes through.
            const cv::Mat pixels = CvUtils::withAlphaOf(out.dataToMat(CV_16UC3, true, false), input.mat());
            output = TSMat(pixels, TUid().uid(), scale, input.name());
        }
        end->finish(output);
    };
    // A render that only refreshes the views shows what the tree is now: a
    // newer one makes a queued one pointless (renders asked during a long
    // save would otherwise show old trees, of an old source, after it).
    TImpRequest request{top.uid(), TImpRequest::Node, publish.tag, run};
    // A render with a publication, work or report must not be superseded. When one without them is
    // dropped, its RenderEnd still emits rendered() and lowers the pending count.
    request.newestWins = refreshOnly;
    TImpRequestQueue::instance().enqueue(std::move(request));
    return completion;
}

#include "TNodeRenderState.moc"
