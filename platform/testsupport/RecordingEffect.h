#pragma once

#include "TEffectMask.h"

#include <QSize>
#include <QStringList>
#include <QVariantList>

// A masking effect that renders nothing: it records the calls the panels make
// (previews, outputs, undo points, dabs, brush settings, parameter writes) for
// the tests, and answers procOutput with its input as output, then
// procDone(tag, true), on the next turn of the event loop, as the image
// server would.
//
// Preset thumbnails: procPreset is recorded and answered after presetDelay ms
// with a presetImageSize picture of a colour made from the uid (a new image
// uid each time); while holdPresets is true the replies wait for
// releasePreset, so a test chooses their order. cancelPreset is recorded and
// withdraws a reply not yet sent. With recordsParamsInfo, every
// paramsInfoChanged adds "paramsInfo" to calls().
class RecordingEffect : public TEffectMask
{
    Q_OBJECT
    Q_PROPERTY(int presetDelay MEMBER m_presetDelay)
    Q_PROPERTY(bool holdPresets MEMBER m_holdPresets)
    Q_PROPERTY(QSize presetImageSize MEMBER m_presetImageSize)
    Q_PROPERTY(bool recordsParamsInfo MEMBER m_recordsParamsInfo)

public:
    explicit RecordingEffect(QObject* parent = nullptr);

    Q_INVOKABLE int previews() const { return m_previews; }
    Q_INVOKABLE int outputs() const { return m_outputs; }
    // The tag of each procOutput, oldest first.
    Q_INVOKABLE QStringList outputTags() const { return m_outputTags; }
    Q_INVOKABLE int undoPoints() const { return m_undoPoints; }
    Q_INVOKABLE int queueClears() const { return m_queueClears; }
    // maskUndoTarget as the last undo point found it.
    Q_INVOKABLE QString lastUndoTarget() const { return m_lastUndoTarget; }
    // Each dab or mask command: {"uid", "point", "first", "last", "type"}.
    Q_INVOKABLE QVariantList dabs() const { return m_dabs; }
    // Each setBrush: {"uid", "radius", "strength", "hardness", "flow", "colorAware"}.
    Q_INVOKABLE QVariantList brushes() const { return m_brushes; }
    // Everything in order: a written parameter's name, "preview", "undo",
    // "setBrush", "drawPoint" (a dab) or "drawPoint <type>" (a mask command).
    Q_INVOKABLE QStringList calls() const { return m_calls; }
    Q_INVOKABLE void clearRecord();
    Q_INVOKABLE QStringList presetRequests() const { return m_presetRequests; }
    Q_INVOKABLE QStringList cancelledPresets() const { return m_cancelledPresets; }
    Q_INVOKABLE QStringList pendingPresets() const { return m_pendingPresets; }
    // Sends the waiting reply for uid now; false when none waits.
    Q_INVOKABLE bool releasePreset(const QString& puid);
    // Emits presetImage for uid with a new width x height picture.
    Q_INVOKABLE void sendPresetImage(const QString& puid, int width, int height);
    // Reachable from QML here; the core's own resetParams is not yet.
    Q_INVOKABLE void resetParams(const QStringList& keys = {}) override { TEffectMask::resetParams(keys); }

    QString procPreset(const QString& puid, const QVariantMap& params) override;
    void cancelPreset(const QString& puid) override;
    void procPreview(bool flag = false) override;
    void procOutput(const QString& tag = QString()) override;
    void clearProcQueue() override;
    void setUndoPointImp(const QVariantMap& entry) override;
    void setBrush(const QString& maskUid, float radius, float strength, float hardness, float flow,
                  float colorAware) override;
    void drawPoint(const QString& maskUid, QPointF normPoint, bool firstDab, bool lastDab,
                   const QVariantMap& options = QVariantMap()) override;

private:
    void recordWrites();

    int m_previews = 0;
    int m_outputs = 0;
    QStringList m_outputTags;
    int m_undoPoints = 0;
    int m_queueClears = 0;
    QString m_lastUndoTarget;
    QVariantList m_dabs;
    QVariantList m_brushes;
    QStringList m_calls;
    QVariantMap m_lastParams;
    int m_presetDelay = 0;
    bool m_holdPresets = false;
    QSize m_presetImageSize{32, 18};
    bool m_recordsParamsInfo = false;
    QStringList m_presetRequests;
    QStringList m_cancelledPresets;
    QStringList m_pendingPresets;
};
