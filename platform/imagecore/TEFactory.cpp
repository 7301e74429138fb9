/*
 * Maps class names to the functions that create an effect object and its worker, with an info map
 * and a node flag for each. Registration fills one registry, and the queries and both create
 * functions look names up in it. When no function is found for a name, the create functions warn
 * and return null, which callers have to check.
 */
#include "TEFactory.h"

#include "ClassRegistry.h"

#include <QDebug>

namespace {

struct ClassEntry
{
    QString name;
    TEFactory::CreateFunction create;
    TEFactory::CreateWorkerFunction createWorker;
    QVariantMap info;
    bool isNode;
};

ClassRegistry<ClassEntry>& registry()
{
    // A static inside a function is built on first use, so static initialisers in other files can
    // register classes whatever order they run in.
    static ClassRegistry<ClassEntry> r;
    return r;
}

} // namespace

void TEFactory::registerClass(const QString& name, CreateFunction create, CreateWorkerFunction createWorker,
                              const QVariantMap& info, bool isNode)
{
    registry().add({name, create, createWorker, info, isNode}, "TEFactory::registerClass()");
}

void TEFactory::registerClass(const QString& name, CreateFunction create, CreateWorkerFunction createWorker,
                              const QVariantMap& info)
{
    registerClass(name, create, createWorker, info, false);
}

QStringList TEFactory::classNames(bool isNode)
{
    return registry().names([isNode](const ClassEntry& e) { return e.isNode == isNode; });
}

QVariantMap TEFactory::info(const QString& name)
{
    return registry().field(name, &ClassEntry::info);
}

bool TEFactory::isRegistered(const QString& name)
{
    return registry().contains(name);
}

TEBase* TEFactory::create(const QString& className, TEBase* parent)
{
    const CreateFunction create = registry().field(className, &ClassEntry::create);
    // A class registered with a null function ends here too, with the same warning.
    if (!create) {
        qWarning() << "TEFactory::create() - unknown class" << className;
        return nullptr;
    }
    return create(parent);
}

TEBaseWorker* TEFactory::createWorker(const QString& className, unsigned a, unsigned b)
{
    const CreateWorkerFunction createWorker = registry().field(className, &ClassEntry::createWorker);
    if (!createWorker) {
        qWarning() << "TEFactory::createWorker() - unknown class" << className;
        return nullptr;
    }
    return createWorker(className, a, b);
}
