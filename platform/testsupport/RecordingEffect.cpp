/*
 * Takes the place of a rendering effect by logging calls in counters and lists and sending simple
 * replies. Parameter writes are found by comparing params() with the snapshot m_lastParams when
 * paramsChanged fires. A preset request waits in m_pendingPresets until releasePreset, called by a
 * timer or by the test, takes it out and sends a picture.
 */
#include "RecordingEffect.h"

#include "TUid.h"

#include <QTimer>

#include <opencv2/core.hpp>

RecordingEffect::RecordingEffect(QObject* parent) : TEffectMask(parent)
{
    finalizeConstructor(QStringLiteral("RecordingEffect"), ver(1, 0));
    // Gives the first comparison its starting values; against an empty map, unchanged parameters
    // would be logged as written.
    m_lastParams = params();
    connect(this, &TEBase::paramsChanged, this, &RecordingEffect::recordWrites);
    connect(this, &TEffect::paramsInfoChanged, this, [this] {
        if (m_recordsParamsInfo)
            m_calls.append(QStringLiteral("paramsInfo"));
    });
}

void RecordingEffect::recordWrites()
{
    const QVariantMap now = params();
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        // One signal may cover several changes: they are logged in the map's key order, and
        // writing an equal value leaves no trace.
        if (m_lastParams.value(it.key()) != it.value())
            m_calls.append(it.key());
    }
    m_lastParams = now;
}

// Leaves m_pendingPresets alone, so a reply still due is sent after the clear.
void RecordingEffect::clearRecord()
{
    m_previews = m_outputs = m_undoPoints = m_queueClears = 0;
    m_outputTags.clear();
    m_lastUndoTarget.clear();
    m_dabs.clear();
    m_brushes.clear();
    m_calls.clear();
    m_lastParams = params();
    m_presetRequests.clear();
    m_cancelledPresets.clear();
}

QString RecordingEffect::procPreset(const QString& puid, const QVariantMap& params)
{
    const QString error = presetError(params);
    if (!error.isEmpty())
        return error;
    m_presetRequests.append(puid);
    // A repeated request keeps one entry, moved to the end; of two timers for one uid, the first
    // sends the picture and the second finds nothing.
    m_pendingPresets.removeAll(puid);
    m_pendingPresets.append(puid);
    if (!m_holdPresets)
        QTimer::singleShot(m_presetDelay, this, [this, puid] { releasePreset(puid); });
    return QString();
}

void RecordingEffect::cancelPreset(const QString& puid)
{
    m_cancelledPresets.append(puid);
    m_pendingPresets.removeAll(puid);
}

bool RecordingEffect::releasePreset(const QString& puid)
{
    if (!m_pendingPresets.removeOne(puid))
        return false;
    sendPresetImage(puid, m_presetImageSize.width(), m_presetImageSize.height());
    return true;
}

void RecordingEffect::sendPresetImage(const QString& puid, int width, int height)
{
    // The hash's low three bytes fill the first three channels, so a uid keeps its colour within a
    // run: 0x123456 gives 86, 52, 18.
    const uint h = qHash(puid);
    const cv::Scalar colour(h & 0xff, (h >> 8) & 0xff, (h >> 16) & 0xff, 255);
    emit presetImage(puid, TSMat(cv::Mat(height, width, CV_8UC4, colour), TUid().uid()));
}

void RecordingEffect::procPreview(bool)
{
    ++m_previews;
    m_calls.append(QStringLiteral("preview"));
}

void RecordingEffect::procOutput(const QString& tag)
{
    ++m_outputs;
    m_outputTags.append(tag);
    // Deferred so that procOutput returns before procDone is emitted; the output is set first, so
    // slots on procDone run after it.
    QTimer::singleShot(0, this, [this, tag] {
        setOutput(input());
        emit procDone(tag, true, QString());
    });
}

void RecordingEffect::clearProcQueue()
{
    ++m_queueClears;
}

void RecordingEffect::setUndoPointImp(const QVariantMap& entry)
{
    ++m_undoPoints;
    m_calls.append(QStringLiteral("undo"));
    m_lastUndoTarget = maskUndoTarget();
    TEffectMask::setUndoPointImp(entry);
}

void RecordingEffect::setBrush(const QString& maskUid, float radius, float strength, float hardness, float flow,
                               float colorAware)
{
    m_calls.append(QStringLiteral("setBrush"));
    m_brushes.append(QVariantMap{{"uid", maskUid}, {"radius", radius}, {"strength", strength}, {"hardness", hardness},
                                 {"flow", flow}, {"colorAware", colorAware}});
}

void RecordingEffect::drawPoint(const QString& maskUid, QPointF normPoint, bool firstDab, bool lastDab,
                                const QVariantMap& options)
{
    // Without a "type" option this is empty and a plain dab is logged; a type "fill" would be
    // logged as "drawPoint fill".
    const QString type = options.value("type").toString();
    m_calls.append(type.isEmpty() ? QStringLiteral("drawPoint") : QStringLiteral("drawPoint ") + type);
    m_dabs.append(QVariantMap{{"uid", maskUid}, {"point", normPoint}, {"first", firstDab}, {"last", lastDab},
                              {"type", type}});
}
