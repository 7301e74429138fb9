#pragma once

#include "ImagecoreExport.h"
#include "BrushCanvas.h"
#include "TEffect.h"

#include <QHash>
#include <functional>
#include <memory>

class TEffectMaskWorker;

// An effect whose result is limited by a mask (maskType) before it is
// composited over the input; its worker derives from TEffectMaskWorker, which
// also holds the painted masks (one per mask uid; the effect's own is
// "__GlobalBlendMask__", maskType 4).
//
// Painting: setBrush keeps the brush of a mask uid (radius as a fraction
// 0.01..1 of maxBrushRadius, strength 1 draw / 0 erase, hardness, flow,
// colour awareness 0|1; the radius is clamped to 0.01..1, the others to
// 0..1). drawPoint lays one dab at a normalised point (outside 0..1 allowed)
// with that brush (default brush: 0.3, 1, 0.3, 1, 0); the first dab of a
// stroke fixes the colour that colour-aware dabs compare with, the following
// ones are joined to the previous point. Options {"type": "reset"}
// clears the mask to 0 (effect nowhere), "invert" makes it 1 - mask,
// "snapshot" ends the stroke. The work runs in order on the image server,
// before the requests queued after it (also before outputs queued earlier:
// mask work is control work); clearProcQueue never drops it.
//
// Undo: every undo entry remembers the mask's CPU copy of its time. An undo
// point takes a new copy of the mask named by maskUndoTarget, and of every
// mask painted since its last copy (so no stroke is lost to an undo point
// set without the target); entries of a mask never painted restore the blank
// mask. undo/redo put the mask pixels back only when they differ.
class IMAGECORE_EXPORT TEffectMask : public TEffect
{
    Q_OBJECT

public:
    explicit TEffectMask(QObject* parent = nullptr);
    ~TEffectMask() override;

    Q_INVOKABLE virtual void setBrush(const QString& maskUid, float radius, float strength, float hardness,
                                      float flow, float colorAware);
    Q_INVOKABLE virtual void drawPoint(const QString& maskUid, QPointF normPoint, bool firstDab, bool lastDab,
                                       const QVariantMap& options = QVariantMap());

    void setUndoPointImp(const QVariantMap& entry) override;

protected:
    void restoreUndoData(const QVariantMap& entry) override;

private:
    using Brush = BrushCanvas::Brush;
    // What the GUI knows of a painted mask: the CPU copy its pixels equal
    // (null: blank) unless painted since.
    struct MaskState
    {
        BrushCanvasSnapshotPtr snapshot;
        bool dirty = false;
    };

    // Runs work on the server thread with this effect's worker as a masked
    // worker, in order with the other mask work and before later requests.
    void queueMaskWork(const QString& what, const std::function<void(TEffectMaskWorker*)>& work);

    QHash<QString, Brush> m_brushes;
    QHash<QString, MaskState> m_masks;
};
