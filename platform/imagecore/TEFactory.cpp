#include "TEFactory.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct ClassEntry
{
    QString name;
    TEFactory::CreateFunction create;
    TEFactory::CreateWorkerFunction createWorker;
    QVariantMap info;
    bool isNode;
};

struct Registry
{
    QMutex mutex;
    QList<ClassEntry> entries; // registration order

    const ClassEntry* find(const QString& name) const
    {
        for (const ClassEntry& e : entries) {
            if (e.name == name)
                return &e;
        }
        return nullptr;
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

void TEFactory::registerClass(const QString& name, CreateFunction create, CreateWorkerFunction createWorker,
                              const QVariantMap& info, bool isNode)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    const ClassEntry entry{name, create, createWorker, info, isNode};
    for (ClassEntry& e : r.entries) {
        if (e.name == name) {
            qWarning() << "TEFactory::registerClass() - class registered again, the later registration replaces the earlier:"
                       << name;
            e = entry;
            return;
        }
    }
    r.entries.append(entry);
}

void TEFactory::registerClass(const QString& name, CreateFunction create, CreateWorkerFunction createWorker,
                              const QVariantMap& info)
{
    registerClass(name, create, createWorker, info, false);
}

QStringList TEFactory::classNames(bool isNode)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QStringList names;
    for (const ClassEntry& e : qAsConst(r.entries)) {
        if (e.isNode == isNode)
            names.append(e.name);
    }
    return names;
}

QVariantMap TEFactory::info(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    const ClassEntry* e = r.find(name);
    return e ? e->info : QVariantMap();
}

bool TEFactory::isRegistered(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.find(name) != nullptr;
}

TEBase* TEFactory::create(const QString& className, TEBase* parent)
{
    CreateFunction create = nullptr;
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        if (const ClassEntry* e = r.find(className))
            create = e->create;
    }
    if (!create) {
        qWarning() << "TEFactory::create() - unknown class" << className;
        return nullptr;
    }
    return create(parent);
}

TEBaseWorker* TEFactory::createWorker(const QString& className, unsigned a, unsigned b)
{
    CreateWorkerFunction createWorker = nullptr;
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        if (const ClassEntry* e = r.find(className))
            createWorker = e->createWorker;
    }
    if (!createWorker) {
        qWarning() << "TEFactory::createWorker() - unknown class" << className;
        return nullptr;
    }
    return createWorker(className, a, b);
}
