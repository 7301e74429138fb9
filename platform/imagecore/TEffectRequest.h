#pragma once

#include "TSMat.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

class TEffect;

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
    QString tag;
    QVariantMap snapshot;
    TSMat input; // carries the uid the requests use
    uint inputPreviewerUid = 0;
    uint previewerUid = 0;
    bool forceRedraw = false;

    // Server thread.
    void run() const;

    // Any thread: the effect receives the end of a request / a progress report
    // on the GUI thread.
    static void postEnd(const QPointer<TEffect>& effect, const QString& tag, bool ok, const QVariantMap& updates);
    static void postProgress(const QPointer<TEffect>& effect, int percent, const QString& text);

private:
    void fail(const QString& message) const;
};
