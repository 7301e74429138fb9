/*
 * Holds brush settings and undo snapshots for painted masks, while the canvases belong to the
 * worker and are reached only through work queued by queueMaskWork. drawPoint marks a mask dirty
 * when it queues a change to it; setUndoPointImp then takes new snapshots of dirty masks and
 * reuses the earlier pointer for clean ones. Undo and redo compare these pointers to find the
 * masks to restore. Paint, snapshot and restore therefore rely on the queue running them in the
 * order they were queued.
 */
#include "TEffectMask.h"

#include "Imagecore.h"
#include "ImagecoreInternal.h"
#include "TEffectMaskWorker.h"
#include "TEffectRequest.h"
#include "TImpRequestQueue.h"

#include <QDebug>
#include <algorithm>

namespace {

const QString kMasks = QStringLiteral("masks");
const QString kType = QStringLiteral("type");

} // namespace

TEffectMask::TEffectMask(QObject* parent)
    : TEffect(parent)
{
    qRegisterMetaType<BrushCanvasSnapshotPtr>();
}

TEffectMask::~TEffectMask() = default;

void TEffectMask::setBrush(const QString& maskUid, float radius, float strength, float hardness, float flow,
                           float colorAware)
{
    // Values out of range are clamped, not refused: a strength of 1.7 is stored as 1 and a radius
    // of 0 as 0.01.
    m_brushes.insert(maskUid, {std::clamp(radius, 0.01f, 1.f), std::clamp(strength, 0.f, 1.f),
                               std::clamp(hardness, 0.f, 1.f), std::clamp(flow, 0.f, 1.f),
                               std::clamp(colorAware, 0.f, 1.f)});
}

void TEffectMask::drawPoint(const QString& maskUid, QPointF normPoint, bool firstDab, bool lastDab,
                            const QVariantMap& options)
{
    const QString type = options.value(kType).toString();
    if (type == QLatin1String("snapshot")) {
        // Only ends the stroke: the mask is not marked dirty, and the undo snapshot is taken in
        // setUndoPointImp.
        queueMaskWork(QStringLiteral("mask stroke end"), [maskUid](TEffectMaskWorker* w) { w->brushMask(maskUid).endStroke(); });
        return;
    }
    if (type == QLatin1String("reset")) {
        m_masks[maskUid].dirty = true;
        queueMaskWork(QStringLiteral("mask reset"), [maskUid](TEffectMaskWorker* w) { w->brushMask(maskUid).reset(); });
        return;
    }
    if (type == QLatin1String("invert")) {
        m_masks[maskUid].dirty = true;
        queueMaskWork(QStringLiteral("mask invert"), [maskUid](TEffectMaskWorker* w) { w->brushMask(maskUid).invert(); });
        return;
    }
    if (!type.isEmpty()) {
        qWarning() << "TEffectMask::drawPoint() - unknown mask command" << type;
        return;
    }
    if (input().isEmpty()) {
        qWarning() << "TEffectMask::drawPoint() - no input to paint on";
        return;
    }
    // maxBrushRadius is in preview pixels; the mask has the input's full size.
    const BrushPoint dab =
        m_brushes.value(maskUid).dab(normPoint, maxBrushRadius() * previewDecimation(), firstDab, lastDab);
    m_masks[maskUid].dirty = true;
    queueMaskWork(QStringLiteral("mask dab"), [maskUid, dab](TEffectMaskWorker* w) { w->paintDab(maskUid, dab); });
}

void TEffectMask::setUndoPointImp(const QVariantMap& entry)
{
    QVariantMap masks;
    for (auto it = m_masks.begin(); it != m_masks.end(); ++it) {
        MaskState& state = it.value();
        if (state.dirty || it.key() == maskUndoTarget()) {
            // The pointer goes into the entry now and its content is filled when the queued work
            // runs. A later restore is queued behind that work, so it finds the snapshot filled.
            const auto snapshot = std::make_shared<BrushCanvasSnapshot>();
            const QString maskUid = it.key();
            queueMaskWork(QStringLiteral("mask snapshot"),
                          [maskUid, snapshot](TEffectMaskWorker* w) { w->brushMask(maskUid).snapshot(*snapshot); });
            state.snapshot = snapshot;
            state.dirty = false;
        }
        masks.insert(it.key(), QVariant::fromValue(state.snapshot));
    }
    QVariantMap withMasks = entry;
    withMasks.insert(kMasks, masks);
    TEffect::setUndoPointImp(withMasks);
}

void TEffectMask::restoreUndoData(const QVariantMap& entry)
{
    const QVariantMap masks = entry.value(kMasks).toMap();
    for (auto it = m_masks.begin(); it != m_masks.end(); ++it) {
        MaskState& state = it.value();
        // A mask first painted after this undo point is missing from the entry and gives a null
        // target, which is passed on to restore.
        const BrushCanvasSnapshotPtr target = masks.value(it.key()).value<BrushCanvasSnapshotPtr>();
        // An equal pointer is not enough: a dirty mask was painted on since that snapshot and has
        // to be restored as well.
        if (target == state.snapshot && !state.dirty)
            continue;
        const QString maskUid = it.key();
        queueMaskWork(QStringLiteral("mask restore"),
                      [maskUid, target](TEffectMaskWorker* w) { w->brushMask(maskUid).restore(target); });
        state.snapshot = target;
        state.dirty = false;
    }
}

void TEffectMask::queueMaskWork(const QString& what, const std::function<void(TEffectMaskWorker*)>& work)
{
    if (Imagecore::isShutDown())
        return;
    // The work runs later on the server and the effect may be gone by then, so it captures copies
    // and not this.
    const uint owner = uid();
    const QString name = className();
    const TSMat image = requestInput();
    // Owner 0: clearProcQueue must not drop mask work. The worker's release,
    // queued by the destructor as control work too, runs after it.
    const int accepted = TImpRequestQueue::instance().enqueue({0, TImpRequest::Control, what, [=] {
        auto* worker = qobject_cast<TEffectMaskWorker*>(TEffectRequest::workerFor(owner, name));
        if (!worker) {
            qWarning() << "TEffectMask::queueMaskWork() - ERROR:" << name << "has no masked worker;" << what << "skipped";
            return;
        }
        // The image captured when the work was queued goes in before the work itself, so a dab
        // meets the input its radius was computed for.
        TEffectRequest::useInput(worker, image);
        work(worker);
    }});
    if (accepted < 0)
        qWarning() << "TEffectMask::queueMaskWork() - the server is stopped;" << what << "dropped";
}
