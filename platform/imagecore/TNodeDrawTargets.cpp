/*
 * Keeps a node's drawings, one canvas per tag. The calling side holds only a dirty flag and the
 * last snapshot for each tag, while work on the canvases is queued as requests. Undo relies on the
 * order of that queue: dabs, snapshots and restores must run as they were requested.
 */
#include "TNodeDrawTargets.h"

#include "Imagecore.h"
#include "TImpRequestQueue.h"

#include <QDebug>

TNodeDrawTargets::TNodeDrawTargets()
    : m_canvases(std::make_shared<Canvases>())
{
    qRegisterMetaType<BrushCanvasSnapshotPtr>();
}

void TNodeDrawTargets::draw(const QString& tag, const BrushPoint& dab, const QSize& canvas, const cv::Mat& pixels)
{
    m_states[tag].dirty = true;
    queue(QStringLiteral("node dab"), [tag, dab, canvas, pixels](Canvases& canvases) {
        BrushCanvas& target = canvases[tag];
        target.fit(canvas);
        // The canvas is fitted to the image before it is painted on.
        target.paint(dab, TSFbo(), pixels);
    });
}

std::function<TSFbo()> TNodeDrawTargets::reader(const QString& tag) const
{
    // Shares ownership of the canvases, so the reader stays usable after this object is gone. It
    // searches instead of indexing, so a tag without a drawing gives an empty TSFbo and creates no
    // canvas.
    return [canvases = m_canvases, tag] {
        const auto it = canvases->find(tag);
        return it == canvases->end() ? TSFbo() : it->second.mask();
    };
}

QVariantMap TNodeDrawTargets::keep()
{
    QVariantMap kept;
    for (auto it = m_states.begin(); it != m_states.end(); ++it) {
        State& state = it.value();
        if (state.dirty) {
            // The pointer is handed out now and filled later by the queued request. A target not
            // drawn on since reuses its earlier snapshot.
            const auto snapshot = std::make_shared<BrushCanvasSnapshot>();
            const QString tag = it.key();
            queue(QStringLiteral("node target snapshot"), [tag, snapshot](Canvases& canvases) {
                canvases[tag].snapshot(*snapshot);
            });
            state.snapshot = snapshot;
            state.dirty = false;
        }
        kept.insert(it.key(), QVariant::fromValue(state.snapshot));
    }
    return kept;
}

void TNodeDrawTargets::restore(const QVariantMap& kept)
{
    // Indexing creates the missing entry, so the loop below also reaches targets that exist only
    // in the kept map.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        m_states[it.key()]; // a target this node gets back
    for (auto it = m_states.begin(); it != m_states.end(); ++it) {
        State& state = it.value();
        const BrushCanvasSnapshotPtr target = kept.value(it.key()).value<BrushCanvasSnapshotPtr>();
        // The same snapshot with nothing drawn since needs no work. A tag absent from the kept map
        // yields a null pointer.
        if (target == state.snapshot && !state.dirty)
            continue;
        const QString tag = it.key();
        queue(QStringLiteral("node target restore"), [tag, target](Canvases& canvases) {
            canvases[tag].restore(target);
        });
        state.snapshot = target;
        state.dirty = false;
    }
}

void TNodeDrawTargets::queue(const QString& what, const std::function<void(Canvases&)>& work)
{
    if (Imagecore::isShutDown())
        return;
    // Owner 0: clearing a node's renders never drops its drawing.
    const int accepted = TImpRequestQueue::instance().enqueue(
        {0, TImpRequest::Control, what, [canvases = m_canvases, work] { work(*canvases); }});
    if (accepted < 0)
        qWarning() << "TNodeDrawTargets - the server is stopped;" << what << "dropped";
}
