#include "TNodeFactory.h"

#include <QDebug>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct NodeClassEntry
{
    QString name;
    TNodeFactory::CreateFunction create;
    TNodeFactory::CreateWorkerFunction createWorker;
    QUrl panelUrl;
    TNodeInfo info;
};

struct NodeRegistry
{
    QMutex mutex;
    QList<NodeClassEntry> entries; // registration order

    const NodeClassEntry* find(const QString& name) const
    {
        for (const NodeClassEntry& e : entries) {
            if (e.name == name)
                return &e;
        }
        return nullptr;
    }
};

NodeRegistry& registry()
{
    static NodeRegistry r;
    return r;
}

} // namespace

void TNodeFactory::registerNodeClass(const QString& className, CreateFunction create,
                                     CreateWorkerFunction createWorker, const QUrl& panelUrl, const TNodeInfo& info)
{
    NodeRegistry& r = registry();
    QMutexLocker lock(&r.mutex);
    const NodeClassEntry entry{className, create, createWorker, panelUrl, info};
    for (NodeClassEntry& e : r.entries) {
        if (e.name == className) {
            qWarning() << "TNodeFactory::registerNodeClass() - class registered again, the later registration "
                          "replaces the earlier:"
                       << className;
            e = entry;
            return;
        }
    }
    r.entries.append(entry);
}

QStringList TNodeFactory::classNames()
{
    NodeRegistry& r = registry();
    QMutexLocker lock(&r.mutex);
    QStringList names;
    for (const NodeClassEntry& e : qAsConst(r.entries))
        names.append(e.name);
    return names;
}

bool TNodeFactory::isRegistered(const QString& className)
{
    NodeRegistry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.find(className) != nullptr;
}

QUrl TNodeFactory::panelUrl(const QString& className)
{
    NodeRegistry& r = registry();
    QMutexLocker lock(&r.mutex);
    const NodeClassEntry* e = r.find(className);
    return e ? e->panelUrl : QUrl();
}

TNodeInfo TNodeFactory::info(const QString& className)
{
    NodeRegistry& r = registry();
    QMutexLocker lock(&r.mutex);
    const NodeClassEntry* e = r.find(className);
    return e ? e->info : TNodeInfo();
}

TNode* TNodeFactory::create(const QString& className, TImproc* parent, unsigned id)
{
    CreateFunction create = nullptr;
    {
        NodeRegistry& r = registry();
        QMutexLocker lock(&r.mutex);
        if (const NodeClassEntry* e = r.find(className))
            create = e->create;
    }
    if (!create) {
        qWarning() << "TNodeFactory::create() - unknown class" << className;
        return nullptr;
    }
    return create(parent, id);
}

TNodeWorker* TNodeFactory::createWorker(const QString& className, unsigned a, unsigned b)
{
    CreateWorkerFunction createWorker = nullptr;
    {
        NodeRegistry& r = registry();
        QMutexLocker lock(&r.mutex);
        if (const NodeClassEntry* e = r.find(className))
            createWorker = e->createWorker;
    }
    if (!createWorker) {
        qWarning() << "TNodeFactory::createWorker() - unknown class" << className;
        return nullptr;
    }
    return createWorker(a, b);
}
