/*
 * Renders a tree of nodes, one worker per node, from a nested state map. procTree() takes an input
 * image through doProc(), then through the active children in list order, then through postProc(),
 * which puts the result into the output; subclasses can change these two hooks. Child workers are
 * reused from pass to pass while position and class name match. Thumbnails are just kept during
 * the pass; drawThumbnails() sends them to their viewers afterwards and lets them go.
 */
#include "TTreeNodeWorker.h"

#include "TEFactory.h"
#include "TImpServerThread.h"

#include <QDebug>
#include <cmath>

namespace {

const QString kChildren = QStringLiteral("_children_");
const QString kClassName = QStringLiteral("className");
const QString kActive = QStringLiteral("active");
const QString kSerialInput = QStringLiteral("serialInput");
const QString kThumbnailViewer = QStringLiteral("thumbnailViewerUid");
const QString kMaskThumbnailViewer = QStringLiteral("maskThumbnailViewerUid");
const QString kThumbnailLength = QStringLiteral("thumbnailLength");
const QString kPreviewMode = QStringLiteral("PREVIEW");

bool childFlag(const QVariantMap& childState, const QString& key)
{
    // A flag missing from the child's params counts as true, so by default children are active and
    // take serial input.
    return childState.value(QStringLiteral("params")).toMap().value(key, true).toBool();
}

// image resampled to a long side of length (its own size for 0).
TSFbo fitted(const TSFbo& image, double length)
{
    if (length <= 0)
        return image.clone();
    // For length 200, 4000 x 3000 becomes 200 x 150, while 4000 x 10 would become 200 x 0 without
    // the floor of one pixel.
    const QSize size = image.size().scaled(QSize(int(std::lround(length)), int(std::lround(length))),
                                           Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    TSFbo thumbnail(size, GL_RGBA8);
    image.scaleTo(thumbnail);
    // The scale shrinks with the width: going from 4000 to 200 pixels multiplies it by 0.05.
    thumbnail.setScale(image.width() > 0 ? image.scale() * float(size.width()) / image.width() : 1.f);
    thumbnail.setUid(image.uid());
    return thumbnail;
}

} // namespace

TTreeNodeWorker::TTreeNodeWorker(const QString& className, unsigned a, unsigned b)
    : TEBaseWorker(className, a, b)
{
}

TTreeNodeWorker::~TTreeNodeWorker() = default;

const TTreeNodeWorker* TTreeNodeWorker::topWorker() const
{
    // Climbs until the parent is no tree worker. Mode and decimation are read up there, so nested
    // workers agree on them whatever their own state holds.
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
    // A decimation of 4 gives 0.25; 1, 0 or a negative value means full size.
    return decimation > 1 ? 1.f / float(decimation) : 1.f;
}

void TTreeNodeWorker::procTree(const QVariantMap& state, const TSFbo& in, TSFbo& out)
{
    setStateData(state);
    // Cleared ahead of the early returns, so a switched-off or failed node does not keep an image
    // from an earlier pass.
    m_thumbnail = TSFbo();
    m_maskThumbnail = TSFbo();
    if (!params().value(kActive, true).toBool()) {
        // A switched-off node passes its input on, whereas a failed doProc() below leaves out as
        // it was.
        out = in;
        return;
    }
    const TSFbo entered = in; // in may share its handle with out
    TSFbo io = entered;
    const QString doError = doProc(io);
    if (!doError.isEmpty()) {
        qWarning() << "TTreeNodeWorker::procTree() - doProc of" << className() << ":" << doError
                   << "(the layer is left out)";
        return;
    }
    const QVariantList children = state.value(kChildren).toList();
    // Has to precede the loop: it makes m_childWorkers as long as children, so one index serves
    // both lists.
    syncChildWorkers(children);
    for (int i = 0; i < m_childWorkers.size(); ++i) {
        TTreeNodeWorker* child = m_childWorkers.at(i);
        const QVariantMap childState = children.at(i).toMap();
        if (!child || !childFlag(childState, kActive))
            continue;
        // A serial child starts from the result so far, any other from the image this node
        // received. Either way io is its output, so its postProc() can blend over the work of
        // earlier siblings.
        child->procTree(childState, childFlag(childState, kSerialInput) ? io : entered, io);
    }
    // Taken before postProc(), so the thumbnail shows this node's own result and not the blend
    // with what lies below.
    if (wantsThumbnail())
        m_thumbnail = io;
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
    // Without a blending override, the node's result simply replaces what was below.
    below = layer;
    return QString();
}

bool TTreeNodeWorker::wantsThumbnail() const
{
    // A viewer uid of 0 means no viewer. Outside preview mode nothing is kept, so drawThumbnails()
    // later finds an empty image and skips it.
    return stateValue<int>(kThumbnailViewer) != 0 && treeProcMode() == kPreviewMode;
}

bool TTreeNodeWorker::wantsMaskThumbnail() const
{
    return stateValue<int>(kMaskThumbnailViewer) != 0 && treeProcMode() == kPreviewMode;
}

void TTreeNodeWorker::keepMaskThumbnail(const TSFbo& mask)
{
    m_maskThumbnail = mask;
}

void TTreeNodeWorker::drawThumbnails()
{
    const double length = stateData().value(kThumbnailLength).toDouble();
    if (!m_thumbnail.isEmpty())
        TImpServerThread::drawToView(uint(stateValue<int>(kThumbnailViewer)), fitted(m_thumbnail, length));
    if (!m_maskThumbnail.isEmpty())
        TImpServerThread::drawToView(uint(stateValue<int>(kMaskThumbnailViewer)), fitted(m_maskThumbnail, length));
    // Released once drawn, so a second call without a new pass draws nothing.
    m_thumbnail = TSFbo();
    m_maskThumbnail = TSFbo();
    for (TTreeNodeWorker* child : qAsConst(m_childWorkers)) {
        if (child)
            child->drawThumbnails();
    }
}

void TTreeNodeWorker::syncChildWorkers(const QVariantList& children)
{
    // Workers are matched by position. Going from classes [A, B] to [A, C, B] keeps A but makes a
    // new C and a new B, because B moved from slot 1 to slot 2; the old B is deleted.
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
            // The parent link is what topWorker() climbs, and it also makes Qt free the child with
            // this worker.
            worker->setParent(this);
        }
        workers.append(worker); // null: that child is skipped
    }
    // Slots taken over are null by now, so this deletes just the workers that found no place in
    // the new list.
    qDeleteAll(m_childWorkers);
    m_childWorkers = workers;
}
