#pragma once

#include "TSMat.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <functional>

class TEffect;
class TEffectWorker;

// One request of an effect: what the GUI thread captured when it was queued
// (state snapshot, input, viewer uids) and the way back to the effect. run()
// executes it on the server thread with the effect's worker, made on first use
// through TEFactory. Whatever the worker does (returns, fails, throws, forgets
// to finish), exactly one end reaches the effect, unless it is gone.
class TEffectRequest
{
public:
    QPointer<TEffect> effect; // dereferenced on the GUI thread only
    uint owner = 0;
    QString className;
    int kind = 0;       // TImpRequest::Kind
    quint64 serial = 0; // tells the effect which request ended
    QString tag;
    QVariantMap snapshot;
    TSMat input; // carries the uid the requests use
    uint inputPreviewerUid = 0;
    uint previewerUid = 0;
    uint maskPreviewerUid = 0;
    QSize maskThumbnailSize;
    bool forceRedraw = false;

    // Server thread.
    void run() const;

    // Server thread: the owner's worker, made through TEFactory at first use;
    // null (logged) when the class has no effect worker.
    static TEffectWorker* workerFor(uint owner, const QString& className);
    // Server thread: hands the worker the effect's input outside a request
    // (brush-mask work).
    static void useInput(TEffectWorker* worker, const TSMat& input);

    // Any thread: the effect receives the end of a request / a progress report
    // on the GUI thread.
    static void postEnd(const QPointer<TEffect>& effect, int kind, quint64 serial, const QString& tag, bool ok,
                        const QVariantMap& updates);
    static void postProgress(const QPointer<TEffect>& effect, int percent, const QString& text);

private:
    void fail(const QString& message) const;
};
