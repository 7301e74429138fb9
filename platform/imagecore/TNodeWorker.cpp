/*
 * Runs one node of the worker tree. proc() lets the subclass draw into a fresh buffer, has the
 * children work on that buffer in order, then blends it into the target by the node's own
 * parameters. Subclasses put their effect in doProc() and can limit it with the selection methods,
 * which build their mask from the same parameters. Child workers are owned here and replaced
 * through setChildWorkers().
 */
#include "TNodeWorker.h"

#include "LayerCompositor.h"

#include <QDebug>

namespace {

const float kMinOpacity = 0.005f;

bool flag(const TImprocWorker* worker, const char* key)
{
    // A parameter the node does not have counts as true, so a child is active and serial unless
    // told otherwise.
    const QVariant value = worker->params().value(QLatin1String(key));
    return !value.isValid() || value.toBool();
}

} // namespace

TNodeWorker::TNodeWorker(unsigned a, unsigned b)
    : TImprocWorker(a, b)
{
}

TNodeWorker::~TNodeWorker() = default;

QString TNodeWorker::doProc(TSFbo& buffer)
{
    Q_UNUSED(buffer);
    return QString();
}

bool TNodeWorker::needFullInput() const
{
    return false;
}

QString TNodeWorker::proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers)
{
    // While children run, the list holds the workers they are nested in; the entry is taken off
    // again after an error too.
    workers.append(this);
    TSFbo buffer(out.size(), GL_RGBA16F, QOpenGLFramebufferObject::NoAttachment, out.scale());
    QString error = doProc(buffer);
    if (error.isEmpty())
        error = childrenProc(in, buffer, workers);
    if (error.isEmpty())
        error = postProc(buffer, out);
    workers.removeOne(this);
    return error;
}

QString TNodeWorker::childrenProc(const TSFbo& in, TSFbo& buffer, QList<const TNodeWorker*>& workers)
{
    for (TNodeWorker* child : qAsConst(m_children)) {
        if (!flag(child, "active"))
            continue;
        // Serial input is the buffer as earlier siblings left it; otherwise the child starts from
        // what the parent was given, though it still writes into the shared buffer. A child that
        // fails is logged and does not fail its parent.
        const TSFbo childInput = flag(child, "serialInput") ? buffer : in;
        const QString error = child->proc(childInput, buffer, workers);
        if (!error.isEmpty())
            qWarning() << "TNodeWorker::childrenProc() -" << child->metaObject()->className() << ":" << error
                       << "(the node is left out)";
    }
    return QString();
}

QString TNodeWorker::postProc(const TSFbo& processed, TSFbo& target)
{
    LayerCompositor::Options options;
    options.lastSelType = LayerCompositor::GradientSelection;
    options.minOpacity = kMinOpacity;
    return compositor().composite(params(), processed, target, options);
}

void TNodeWorker::colorSelection(const TSFbo& source, TSFbo& destination)
{
    select(LayerCompositor::ColourSelection, source, destination);
}

void TNodeWorker::lumSelection(const TSFbo& source, TSFbo& destination)
{
    select(LayerCompositor::LumSelection, source, destination);
}

void TNodeWorker::spotSelection(const TSFbo& source, TSFbo& destination)
{
    select(LayerCompositor::SpotSelection, source, destination);
}

void TNodeWorker::gradientSelection(const TSFbo& source, TSFbo& destination)
{
    select(LayerCompositor::GradientSelection, source, destination);
}

void TNodeWorker::select(int type, const TSFbo& source, TSFbo& destination)
{
    if (source.isEmpty() || destination.isEmpty())
        return;
    TSFbo mask;
    QString error = compositor().selectionMask(type, params(), destination, mask);
    // Limits what was already drawn into destination, against source; an empty mask leaves
    // destination as it is.
    if (error.isEmpty() && !mask.isEmpty())
        error = compositor().limit(destination, source, mask, destination);
    if (!error.isEmpty())
        qWarning() << "TNodeWorker - selection" << type << ":" << error;
}

void TNodeWorker::setChildWorkers(const QList<TNodeWorker*>& workers)
{
    // Workers missing from the new list are deleted here, so callers must not keep pointers to
    // them.
    for (TNodeWorker* old : qAsConst(m_children)) {
        if (!workers.contains(old))
            delete old;
    }
    m_children = workers;
    for (TNodeWorker* child : qAsConst(m_children))
        child->setParent(this);
}

LayerCompositor& TNodeWorker::compositor()
{
    if (!m_compositor)
        m_compositor = std::make_unique<LayerCompositor>();
    return *m_compositor;
}
