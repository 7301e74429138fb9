#pragma once

#include "ImagecoreExport.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class TEBase;
class TEBaseWorker;

// The class registry: modules register each effect and node class with its
// two factories; the core creates objects and workers by class name.
// Registering a name again replaces the earlier entry (keeping its place in
// classNames) and logs a warning. Safe to use from any thread (objects are
// created on the GUI thread, workers on the server thread).
class IMAGECORE_EXPORT TEFactory
{
public:
    // TEBase* create<Class>(TEBase* parent): the parent cast to TTreeNode*.
    using CreateFunction = TEBase* (*)(TEBase* parent);
    // TEBaseWorker* create<Class>Worker(name, a, b): the arguments unchanged.
    using CreateWorkerFunction = TEBaseWorker* (*)(const QString& name, unsigned a, unsigned b);

    // info: nodes give "text", "qml", "desc", "icon"; effects an empty map.
    static void registerClass(const QString& name, CreateFunction create, CreateWorkerFunction createWorker,
                              const QVariantMap& info, bool isNode);
    // The older form registers an effect.
    static void registerClass(const QString& name, CreateFunction create, CreateWorkerFunction createWorker,
                              const QVariantMap& info);

    // Registered classes of one kind, in registration order.
    static QStringList classNames(bool isNode);
    // Empty for an unknown name.
    static QVariantMap info(const QString& name);
    static bool isRegistered(const QString& name);

    // Null (with a warning) for an unknown name.
    static TEBase* create(const QString& className, TEBase* parent = nullptr);
    // The worker factory receives className, a and b unchanged.
    static TEBaseWorker* createWorker(const QString& className, unsigned a, unsigned b);
};
