/*
 * Maps node class names to what is needed to build a node, its worker and its panel. Registration
 * adds an entry to one registry shared by the whole process, and the other methods look things up
 * in it. Node and worker creation test the function they found before calling it, so an unknown
 * name ends in a warning and a null pointer the caller has to handle.
 */
#include "TNodeFactory.h"

#include "ClassRegistry.h"

#include <QDebug>

namespace {

struct NodeClassEntry
{
    QString name;
    TNodeFactory::CreateFunction create;
    TNodeFactory::CreateWorkerFunction createWorker;
    QUrl panelUrl;
    TNodeInfo info;
};

ClassRegistry<NodeClassEntry>& registry()
{
    // Built on first use, so a module may register its classes while statics are still being
    // initialised, whatever the order of the translation units.
    static ClassRegistry<NodeClassEntry> r;
    return r;
}

} // namespace

void TNodeFactory::registerNodeClass(const QString& className, CreateFunction create,
                                     CreateWorkerFunction createWorker, const QUrl& panelUrl, const TNodeInfo& info)
{
    registry().add({className, create, createWorker, panelUrl, info}, "TNodeFactory::registerNodeClass()");
}

QStringList TNodeFactory::classNames()
{
    return registry().names([](const NodeClassEntry&) { return true; });
}

bool TNodeFactory::isRegistered(const QString& className)
{
    return registry().contains(className);
}

QUrl TNodeFactory::panelUrl(const QString& className)
{
    return registry().field(className, &NodeClassEntry::panelUrl);
}

TNodeInfo TNodeFactory::info(const QString& className)
{
    return registry().field(className, &NodeClassEntry::info);
}

TNode* TNodeFactory::create(const QString& className, TImproc* parent, unsigned id)
{
    const CreateFunction create = registry().field(className, &NodeClassEntry::create);
    if (!create) {
        qWarning() << "TNodeFactory::create() - unknown class" << className;
        return nullptr;
    }
    return create(parent, id);
}

TNodeWorker* TNodeFactory::createWorker(const QString& className, unsigned a, unsigned b)
{
    const CreateWorkerFunction createWorker = registry().field(className, &NodeClassEntry::createWorker);
    if (!createWorker) {
        qWarning() << "TNodeFactory::createWorker() - unknown class" << className;
        return nullptr;
    }
    return createWorker(a, b);
}
