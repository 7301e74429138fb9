#include "TTreeNodeWorker.h"

#include "TEFactory.h"

#include <QDebug>

namespace {

const QString kChildren = QStringLiteral("_children_");
const QString kClassName = QStringLiteral("className");
const QString kActive = QStringLiteral("active");

} // namespace

TTreeNodeWorker::TTreeNodeWorker(const QString& className, unsigned a, unsigned b)
    : TEBaseWorker(className, a, b)
{
}

TTreeNodeWorker::~TTreeNodeWorker() = default;

const TTreeNodeWorker* TTreeNodeWorker::topWorker() const
{
    const TTreeNodeWorker* top = this;
    while (auto* up = qobject_cast<const TTreeNodeWorker*>(top->parent()))
        top = up;
    return top;
}

QString TTreeNodeWorker::treeProcMode() const
{
    return topWorker()->stateValue<QString>(QStringLiteral("procMode"));
}

float TTreeNodeWorker::treeProcScale() const
{
    const int decimation = topWorker()->stateValue<int>(QStringLiteral("decimation"));
    return decimation > 1 ? 1.f / float(decimation) : 1.f;
}

void TTreeNodeWorker::procTree(const QVariantMap& state, const TSFbo& in, TSFbo& out)
{
    setStateData(state);
    if (!params().value(kActive, true).toBool()) {
        out = in;
        return;
    }
    TSFbo io = in;
    const QString doError = doProc(io);
    if (!doError.isEmpty())
        qWarning() << "TTreeNodeWorker::procTree() - doProc of" << className() << ":" << doError;
    const QVariantList children = state.value(kChildren).toList();
    syncChildWorkers(children);
    for (int i = 0; i < m_childWorkers.size(); ++i) {
        if (TTreeNodeWorker* child = m_childWorkers.at(i))
            child->procTree(children.at(i).toMap(), io, io);
    }
    const QString postError = postProc(io, out);
    if (!postError.isEmpty())
        qWarning() << "TTreeNodeWorker::procTree() - postProc of" << className() << ":" << postError;
}

QString TTreeNodeWorker::doProc(TSFbo& io)
{
    Q_UNUSED(io);
    return QString();
}

QString TTreeNodeWorker::postProc(const TSFbo& layer, TSFbo& below)
{
    below = layer;
    return QString();
}

void TTreeNodeWorker::syncChildWorkers(const QVariantList& children)
{
    QList<TTreeNodeWorker*> workers;
    for (int i = 0; i < children.size(); ++i) {
        const QString className = children.at(i).toMap().value(kClassName).toString();
        TTreeNodeWorker* kept = i < m_childWorkers.size() ? m_childWorkers.at(i) : nullptr;
        if (kept && kept->className() == className) {
            m_childWorkers[i] = nullptr; // taken over
            workers.append(kept);
            continue;
        }
        TEBaseWorker* made = TEFactory::createWorker(className, 0, 0);
        auto* worker = qobject_cast<TTreeNodeWorker*>(made);
        if (!worker) {
            if (made)
                qWarning() << "TTreeNodeWorker::procTree() - not a tree worker:" << className;
            delete made;
        } else {
            worker->setParent(this);
        }
        workers.append(worker); // null: that child is skipped
    }
    qDeleteAll(m_childWorkers);
    m_childWorkers = workers;
}
