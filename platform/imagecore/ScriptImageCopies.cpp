/*
 * Merges requests for a QML garbage collection: a dynamic property on the engine marks one as
 * queued, and calls made while it is set return at once.
 */
#include "ScriptImageCopies.h"

#include <QQmlEngine>

namespace {

// Set on an engine while its collection waits in the event queue.
const char* const kCollectionDue = "zvScriptImageCollectionDue";

QQmlEngine* engineOf(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (QQmlEngine* engine = qmlEngine(object))
            return engine;
    }
    return nullptr;
}

} // namespace

void ScriptImageCopies::letGo(const QObject* holder)
{
    QQmlEngine* engine = engineOf(holder);
    if (!engine || engine->property(kCollectionDue).toBool())
        return;
    engine->setProperty(kCollectionDue, true);
    QMetaObject::invokeMethod(
        engine,
        [engine] {
            // Cleared first, so that a request made during the collection queues another one.
            engine->setProperty(kCollectionDue, false);
            engine->collectGarbage();
        },
        Qt::QueuedConnection);
}
