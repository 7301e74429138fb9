#pragma once

#include "ImagecoreExport.h"
#include "TNodeInfo.h"

#include <QStringList>
#include <QUrl>

class TImproc;
class TNode;
class TNodeWorker;

// The class registry of the older node framework: each node class with its
// two factories, its panel URL and its descriptor. Nodes and workers are
// then created by class name (presets, createChild). Registering a name
// again replaces the entry (keeping its place) and logs a warning. Safe to
// use from any thread.
class IMAGECORE_EXPORT TNodeFactory
{
public:
    // TNode* create<Class>(TImproc* parent, unsigned id)
    using CreateFunction = TNode* (*)(TImproc* parent, unsigned id);
    // TNodeWorker* create<Class>Worker(unsigned, unsigned)
    using CreateWorkerFunction = TNodeWorker* (*)(unsigned a, unsigned b);

    static void registerNodeClass(const QString& className, CreateFunction create, CreateWorkerFunction createWorker,
                                  const QUrl& panelUrl, const TNodeInfo& info);

    // In registration order.
    static QStringList classNames();
    static bool isRegistered(const QString& className);
    // Empty for an unknown class.
    static QUrl panelUrl(const QString& className);
    static TNodeInfo info(const QString& className);

    // Null (with a warning) for an unknown class; the caller owns the result.
    static TNode* create(const QString& className, TImproc* parent = nullptr, unsigned id = 0);
    static TNodeWorker* createWorker(const QString& className, unsigned a, unsigned b);
};
