/*
 * Keeps a tree of processing nodes, their parameters, presets and drawings, and asks for renders
 * of the whole tree. Whichever node is called, the request goes to the top node; changes to
 * children or input only schedule a render, so several in a row cost one. A preset is a nested map
 * of parameters and children that is written into the existing nodes when the classes match, and
 * otherwise rebuilds the children. Saving submits a full-resolution render with a follow-up that
 * writes the file, and its end is told by saveEnded with the token the call returned. Node and
 * follow-up may outlive each other, so they share only reference-counted state.
 */
#include "TNode.h"

#include "ColorManagementSystem.h"
#include "FileInfo.h"
#include "ImageIOManager.h"
#include "ImagecoreInternal.h"
#include "ParamAccessors.h"
#include "ScriptImageCopies.h"
#include "TImpServerThread.h"
#include "TNodeDrawTargets.h"
#include "TNodeFactory.h"
#include "TNodeRenderState.h"
#include "TTreeNodeLayer.h"

#include <QDebug>
#include <QPointer>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The first two name entries inside preset maps, and writePreset must not treat them as
// parameters. Maps made with other keys would no longer be recognized.
const QString kChildren = QStringLiteral("_children_");
const QString kClassName = QStringLiteral("className");
const QString kTargets = QStringLiteral("targets");

// Where a save stands: its write is taken by the server or dropped by the
// node's end, whichever comes first.
enum SaveStage { Queued, Writing, Dropped };

bool advance(std::atomic<int>& stage, SaveStage to)
{
    int queued = Queued;
    // Only a move away from Queued succeeds, so of Writing and Dropped exactly one can win. The
    // local is needed because a failed exchange overwrites it with the stage it found.
    return stage.compare_exchange_strong(queued, to);
}

int childrenCount(QQmlListProperty<TNode>* list)
{
    return static_cast<TNode*>(list->object)->childCount();
}

TNode* childAt(QQmlListProperty<TNode>* list, int index)
{
    const QList<TNode*> children = static_cast<TNode*>(list->object)->childNodes();
    // An index out of range gives null, since a QML view may ask with an index from before a
    // removal.
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

} // namespace

TNode::TNode(TImproc* parent, unsigned id)
    : TImproc(parent, id)
    , m_drawTargets(std::make_unique<TNodeDrawTargets>())
{
    defineParam<bool>(QStringLiteral("active"), true, true);
    defineParam<BlendMode>(QStringLiteral("blendMode"), Normal, true);
    defineParam<SelType>(QStringLiteral("selType"), NONE, true);
    defineParam<bool>(QStringLiteral("serialInput"), true, true);
    // The same macro list is expanded again further down to generate the accessors, so an entry
    // added to it gets both its parameter and its getter and setter.
    TL_COMMON_PARAMS(TL_PARAM_DEFINE)
}

TNode::~TNode()
{
    // The list is emptied before the signals go out, so a report that arrives meanwhile finds no
    // entry and no save ends twice.
    for (const RunningSave& save : std::exchange(m_savesRunning, {})) {
        emit saveEnded(save.token, false,
                       advance(*save.stage, Dropped) ? QString::fromLatin1(kSaveAbandoned)
                                                     : QString::fromLatin1(kSaveLeftWriting).arg(save.fileName));
    }
    // The children are deleted later, by ~QObject. Their destructors would then reach into this
    // node's m_childNodes, which is gone by that time, so their link is cut here.
    for (TNode* child : qAsConst(m_childNodes))
        child->m_parentNode = nullptr;
    if (m_parentNode)
        m_parentNode->m_childNodes.removeOne(this);
    // Copied because the call may run on the server after this node has ceased to exist.
    const unsigned owner = uid();
    TImpServerThread::invokeOnServer([owner] {
        if (TImpServerThread* server = TImpServerThread::current())
            server->destroyWorker(owner);
    });
}

void TNode::finalizeTNodeClass(const QString& className)
{
    // The last call names the node, whatever a base class stored before.
    defineParam<QString>(kClassName, className, true);
    m_className = className;
}

TNode* TNode::parent() const
{
    // This is the QObject parent, which a node can have before it is adopted. The tree itself
    // follows m_parentNode, which adoptChild sets.
    return qobject_cast<TNode*>(QObject::parent());
}

int TNode::blendMode() const
{
    return paramValue<int>(QStringLiteral("blendMode"));
}

void TNode::setBlendMode(int value)
{
    // Keep the form the class stores (the enum, or an int).
    const QString key = QStringLiteral("blendMode");
    const bool changed = params().value(key).userType() == QMetaType::Int
                             ? TImproc::setParamValue<int>(key, value)
                             : TImproc::setParamValue<BlendMode>(key, static_cast<BlendMode>(value));
    if (changed)
        emit blendModeChanged(value);
}

int TNode::selType() const
{
    return paramValue<int>(QStringLiteral("selType"));
}

void TNode::setSelType(int value)
{
    if (TImproc::setParamValue<SelType>(QStringLiteral("selType"), static_cast<SelType>(value)))
        emit selTypeChanged(value);
}

ZV_PARAM_ACCESSORS_NAMED(TNode, bool, serialInput, serialInput, setSerialInput, value, TImproc::setParamValue<bool>)

#define TNODE_ACCESSORS(Type, key, Setter, defaultValue) \
    ZV_PARAM_ACCESSORS_NAMED(TNode, Type, key, key, Setter, value, TImproc::setParamValue<Type>)
TL_COMMON_PARAMS(TNODE_ACCESSORS)
#undef TNODE_ACCESSORS

TNode* TNode::topNode()
{
    TNode* top = this;
    while (top->m_parentNode)
        top = top->m_parentNode;
    return top;
}

void TNode::setText(const QString& text)
{
    if (setParamValue<QString>(QStringLiteral("text"), text))
        emit textChanged();
}

void TNode::setActive(bool active)
{
    if (setParamValue<bool>(QStringLiteral("active"), active))
        emit activeChanged();
}

QQmlListProperty<TNode> TNode::childrenList()
{
    // Only count and access functions are given, so QML can read the children but not append or
    // clear them.
    return QQmlListProperty<TNode>(this, nullptr, &childrenCount, &childAt);
}

void TNode::adoptChild(TNode* node)
{
    // A node that is already a child is left where it is, so adopting twice neither duplicates nor
    // reorders it.
    if (!node || node == this || m_childNodes.contains(node))
        return;
    if (node->m_parentNode)
        node->m_parentNode->m_childNodes.removeOne(node);
    // Without this, the QML engine could garbage-collect a node that a script had held, while the
    // tree still points to it.
    QQmlEngine::setObjectOwnership(node, QQmlEngine::CppOwnership);
    node->setParent(this);
    node->m_parentNode = this;
    m_childNodes.append(node);
    announceChildCount();
    updateFbo();
}

void TNode::releaseChild(TNode* node)
{
    // A node that is not a direct child is left alone, so this never deletes a node from another
    // branch.
    if (!m_childNodes.removeOne(node))
        return;
    // Both links are cut at once, while the deletion waits for the event loop: the node may be the
    // one whose handler is running. Until then topNode() on it no longer leads into this tree, and
    // its destructor does not touch this list.
    node->m_parentNode = nullptr;
    node->setParent(nullptr);
    node->deleteLater();
    announceChildCount();
    updateFbo();
}

void TNode::announceChildCount()
{
    // After the calling handler returned: the panels rebuild on the signal.
    if (m_childCountPending)
        return;
    m_childCountPending = true;
    QMetaObject::invokeMethod(this, [this] {
        // Reset before the signal, so a change made by a handler is announced again. Until this
        // runs, further changes add nothing: removing five children emits one signal.
        m_childCountPending = false;
        emit childCountChanged();
    }, Qt::QueuedConnection);
}

void TNode::setProcMode(int mode)
{
    if (mode == m_procMode)
        return;
    m_procMode = mode;
    emit procModeChanged();
}

void TNode::setLowrezScale(qreal scale)
{
    if (scale == m_lowrezScale)
        return;
    m_lowrezScale = scale;
    emit lowrezScaleChanged();
}

void TNode::move(int from, int to)
{
    // Called on a child: its container's children end as after a list move.
    TNode* container = m_parentNode;
    if (!container) {
        qWarning() << "TNode::move() - the node has no container:" << m_className;
        return;
    }
    // The indexes are places in the container, and the node called on only tells which container.
    // With children A, B, C, D, move(0, 2) gives B, C, A, D.
    QList<TNode*>& siblings = container->m_childNodes;
    if (from < 0 || from >= siblings.size() || to < 0 || to >= siblings.size() || from == to)
        return;
    siblings.move(from, to);
    container->announceChildCount();
    container->updateFbo();
}

void TNode::setInput(const TSMat& image)
{
    // The canvas size is compared before and after because only a change of size needs the signal;
    // a new image of the same size just renders.
    const QSize before = canvasSize();
    m_input = image;
    if (canvasSize() != before)
        emit canvasSizeChanged();
    updateFbo();
}

void TNode::setOutput(const TSMat& image)
{
    if (image == m_output)
        return;
    const bool replaced = !m_output.isEmpty();
    m_output = image;
    // Sent before the old copies are let go, so handlers already have the new image by then. The
    // first output replaces nothing and skips that step.
    emit outputChanged(image);
    if (replaced)
        ScriptImageCopies::letGo(this);
}

void TNode::removeAllChildren()
{
    // A copy, because releaseChild takes entries out of m_childNodes while the loop runs.
    const QList<TNode*> children = m_childNodes;
    for (TNode* child : children)
        releaseChild(child);
}

int TNode::attachPreset(const QVariantMap& preset)
{
    const QString className = preset.value(kClassName).toString();
    // A tree's root or image list never goes below another node.
    if (className == QLatin1String("TNodeRoot") || className == QLatin1String("TImpImageList")) {
        qWarning() << "TNode::attachPreset() - not attached: a" << className << "preset";
        return -1;
    }
    if (className.isEmpty()) {
        qWarning() << "TNode::attachPreset() - not attached: the preset names no class";
        return -1;
    }
    // An unknown class is skipped; the factory says so.
    TNode* node = TNodeFactory::create(className, this, 0);
    if (!node)
        return -1;
    // Filled before it is adopted, when it still is its own top node. A render its children
    // schedule during this is set on the node itself and passed up by the timer in updateFbo().
    node->setPreset(preset);
    adoptChild(node);
    return int(node->uid());
}

void TNode::removePreset(int uid)
{
    for (TNode* child : qAsConst(m_childNodes)) {
        // Compares the same int form of the id that attachPreset returns. The loop has to end
        // right after the release, which changes the list it runs over.
        if (int(child->uid()) == uid) {
            releaseChild(child);
            return;
        }
    }
}

void TNode::drawCmd(const QString& tag, QPointF point, bool first, bool last, int brush)
{
    if (brush != kDefaultBrush) {
        qWarning() << "TNode::drawCmd() - no brush" << brush << "; nothing drawn on" << tag;
        return;
    }
    TNode* top = topNode();
    // Size and pixels come from the top node, so drawings made on any node of a tree share one
    // canvas size.
    const QSize canvas = top->canvasSize();
    if (canvas.isEmpty()) {
        qWarning() << "TNode::drawCmd() - no image to draw on:" << tag;
        return;
    }
    // The limit follows the shorter side: on a 4000 by 3000 image it is kMaxRadiusShare times
    // 3000.
    const double maxRadius = BrushCanvas::kMaxRadiusShare * std::min(canvas.width(), canvas.height());
    m_drawTargets->draw(tag, BrushCanvas::Brush().dab(point, maxRadius, first, last), canvas, top->input().mat());
}

QVariantMap TNode::keepDrawTargets()
{
    QVariantList children;
    for (TNode* child : qAsConst(m_childNodes))
        children.append(child->keepDrawTargets());
    return {{kTargets, m_drawTargets->keep()}, {kChildren, children}};
}

void TNode::restoreDrawTargets(const QVariantMap& kept)
{
    m_drawTargets->restore(kept.value(kTargets).toMap());
    const QVariantList children = kept.value(kChildren).toList();
    // Kept entries are matched to children by position, so the tree should have the shape it had
    // when they were kept. A child beyond the kept list is restored from an empty map rather than
    // skipped.
    for (int i = 0; i < m_childNodes.size(); ++i)
        m_childNodes.at(i)->restoreDrawTargets(i < children.size() ? children.at(i).toMap() : QVariantMap());
}

void TNode::setUndoPoint()
{
    // Sent by the top node, so one connection there hears every node of the tree.
    emit topNode()->undoPointRequested();
}

void TNode::setParams(const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        // The value is stored and also queued; setParamsOnly does just the first half.
        defineParam<QVariant>(it.key(), it.value(), true);
        enqueueAParam(it.key(), it.value());
    }
}

void TNode::setParamsOnly(const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        defineParam<QVariant>(it.key(), it.value(), true);
}

void TNode::updateFbo()
{
    TNode* top = topNode();
    if (top->m_updateScheduled)
        return;
    // The flag sits on the top node, so requests from anywhere in the tree share one timer. Three
    // children adopted in one handler give one render.
    top->m_updateScheduled = true;
    QTimer::singleShot(0, top, [top] {
        // Cleared before rendering, so a request made during the render schedules a new one
        // instead of being lost.
        top->m_updateScheduled = false;
        if (top->m_parentNode)
            top->updateFbo(); // adopted meanwhile: its tree renders
        else
            top->render(QString(), QString(), false);
    });
}

void TNode::updateFbo(const QString& tag, const QString& fboId)
{
    render(tag, fboId, false);
}

void TNode::blockAndUpdateFbo()
{
    render(QString(), QString(), true);
}

void TNode::blockAndUpdateFbo(const QString& tag, const QString& fboId)
{
    render(tag, fboId, true);
}

void TNode::render(const QString& tag, const QString& fboId, bool block)
{
    TNode* top = topNode();
    // Calls without arguments pass a null tag, which leaves the first field false. An empty but
    // non-null tag sets it.
    TNodeRenderState::Publish publish{!tag.isNull(), uid(), tag, fboId, {}};
    if (m_drawTargets->contains(tag))
        publish.drawTarget = m_drawTargets->reader(tag);
    const auto completion = TNodeRenderState::submit(*top, publish);
    if (!block)
        return;
    QMutexLocker lock(&completion->mutex);
    // The mutex is held from this test until wait() releases it, so a completion cannot slip in
    // between and leave the caller waiting for a signal already sent.
    if (!completion->done)
        completion->condition.wait(&completion->mutex, kBlockingWaitMs);
    if (!completion->done) {
        // Time ran out. The mark is set under the same mutex, so the other side sees either a
        // caller still waiting or one that has left, and the output stays as it was.
        completion->abandoned = true;
        return;
    }
    if (!completion->output.isEmpty())
        top->setOutput(completion->output);
}

QVariantMap TNode::preset()
{
    QVariantMap preset;
    const QMap<QString, QVariant> p = params();
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        preset.insert(it.key(), it.value());
    QVariantList children;
    for (TNode* child : qAsConst(m_childNodes))
        children.append(child->preset());
    // Written even for a node without children, as an empty list, so isPreset accepts what this
    // returns.
    preset.insert(kChildren, children);
    return preset;
}

bool TNode::sameShape(const QVariantList& children) const
{
    if (children.size() != m_childNodes.size())
        return false;
    for (int i = 0; i < children.size(); ++i) {
        const QVariantMap child = children.at(i).toMap();
        // Order counts as well: children A, B do not match a preset with B, A, and setPreset then
        // rebuilds them.
        if (child.value(kClassName).toString() != m_childNodes.at(i)->className()
            || !m_childNodes.at(i)->sameShape(child.value(kChildren).toList()))
            return false;
    }
    return true;
}

void TNode::writePreset(const QVariantMap& preset)
{
    const QMap<QString, QVariant> current = params();
    QStringList written;
    for (auto it = preset.cbegin(); it != preset.cend(); ++it) {
        // A key the node does not have is passed over, so a preset can change parameters but not
        // add any.
        if (it.key() == kChildren || it.key() == kClassName || !current.contains(it.key()))
            continue;
        QVariant value = it.value();
        const int type = current.value(it.key()).userType();
        // A preset read from JSON may hold another type, for example int 2 for a double 2.0. It is
        // converted to the stored type so that the comparison is fair and the parameter keeps its
        // type.
        if (value.userType() != type && value.canConvert(type))
            value.convert(type);
        if (value != current.value(it.key())) {
            defineParam<QVariant>(it.key(), value, true);
            enqueueAParam(it.key(), value);
            written << it.key();
        }
    }
    // The panels bound to the properties follow an undo, a redo or a preset.
    const QMetaObject* meta = metaObject();
    // Signals go out after all values are written, so a handler that reads several parameters sees
    // the complete new set.
    for (const QString& key : written) {
        const int index = meta->indexOfProperty(key.toLatin1().constData());
        if (index >= 0 && meta->property(index).hasNotifySignal())
            Imagecore::detail::emitNotify(this, meta->property(index));
    }
}

bool TNode::isPreset(const QVariantMap& preset, const char* caller)
{
    if (preset.contains(kClassName) || preset.contains(kChildren))
        return true;
    qWarning().noquote() << QStringLiteral("TNode::%1() - Warning - not a preset (no class, no children); nothing changes")
                                .arg(caller);
    return false;
}

void TNode::setPreset(const QVariantMap& preset, bool flag)
{
    Q_UNUSED(flag);
    if (!isPreset(preset, "setPreset"))
        return;
    writePreset(preset);
    const QVariantList children = preset.value(kChildren).toList();
    // With the same shape the nodes stay, and with them their ids and drawings. Otherwise all
    // children are replaced. A preset without a child list counts as having none, so it removes
    // the children of a node that has some.
    if (sameShape(children)) {
        for (int i = 0; i < children.size(); ++i)
            m_childNodes.at(i)->setPreset(children.at(i).toMap());
        return;
    }
    removeAllChildren();
    // An unknown class is skipped; the factory says so.
    for (const QVariant& child : children)
        attachPreset(child.toMap());
}

QVariantMap TNode::computePreset(const QVariantMap& preset, bool apply)
{
    if (!isPreset(preset, "computePreset"))
        return this->preset();
    // Starts from the node's current values, so parameters the preset omits keep them. The node
    // itself is not touched unless apply is set.
    QVariantMap computed = this->preset();
    for (auto it = preset.cbegin(); it != preset.cend(); ++it) {
        if (it.key() != kChildren && it.key() != kClassName && computed.contains(it.key()))
            computed.insert(it.key(), it.value());
    }
    QVariantList children;
    for (const QVariant& child : preset.value(kChildren).toList()) {
        const QVariantMap map = child.toMap();
        // A temporary node of the child's class supplies the defaults the preset leaves out. It
        // has no parent, so it never joins the tree, and it is deleted at the end of the pass.
        std::unique_ptr<TNode> probe(TNodeFactory::create(map.value(kClassName).toString(), nullptr, 0));
        if (probe) // an unknown class is skipped; the factory says so
            children.append(probe->computePreset(map, false));
    }
    computed.insert(kChildren, children);
    if (apply)
        setPreset(computed);
    return computed;
}

void TNode::setSourceFile(const Zanther::FileInfo& info)
{
    m_sourceFile = std::make_unique<Zanther::FileInfo>(info);
}

int TNode::saveOutputToFile(const QUrl& url, const QVariantMap& exportOptions, TNode* leftOut)
{
    // The counter is shared by all nodes, so a token belongs to one save even when several nodes
    // are saving.
    static int lastToken = 0;
    const int token = ++lastToken;
    const auto stage = std::make_shared<std::atomic<int>>(Queued);
    // Listed before the render is submitted, so the destructor can report the save from the first
    // moment on.
    m_savesRunning.append({token, url.fileName(), stage});
    // The file holds the full-resolution render of the tree as it is now, whatever the preview shows.
    TNode* top = topNode();
    struct Outcome
    {
        bool written = false;
        std::string failure;
    };
    const auto outcome = std::make_shared<Outcome>();
    TNodeRenderState::FollowUp write;
    // Everything the write needs is copied in here, so it can go on after the node is deleted.
    // Later changes to the options or the source file do not affect it.
    write.work = [outcome, stage, canvas = top->canvasSize(), options = exportOptions,
                  info = top->m_sourceFile ? *top->m_sourceFile : Zanther::FileInfo(),
                  path = (url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString()](const TSMat& full) mutable {
        // The canvas size was taken at the call. A render of any other size, such as a reduced
        // preview, is refused rather than written.
        if (full.isEmpty() || full.size() != canvas) {
            qWarning() << "TNode::saveOutputToFile() - no full-size output to save";
            outcome->failure = "The image could not be rendered at full size.";
            return;
        }
        // From here on the destructor can no longer drop the save and reports it as left writing.
        if (!advance(*stage, Writing))
            return; // the node went first, and told so
        ColorManagementSystem cms;
        outcome->written = ImageIOManager::saveFile(path, full.mat(), info, cms, options, outcome->failure);
    };
    write.report = [self = QPointer<TNode>(this), outcome, token] {
        if (!self)
            return;
        auto& running = self->m_savesRunning;
        // A missing entry means the end was already told. The entry is erased before the signal,
        // so a handler that deletes this node does not get a second ending from the destructor.
        const auto save = std::find_if(running.begin(), running.end(),
                                       [token](const RunningSave& s) { return s.token == token; });
        if (save == running.end())
            return;
        running.erase(save);
        emit self->saveEnded(token, outcome->written, QString::fromStdString(outcome->failure));
    };
    const int mode = top->procMode();
    // FULL holds only while the request is submitted, and the previous mode returns right after.
    // If the node was in another mode, procModeChanged is emitted both times.
    top->setProcMode(FULL);
    TNodeRenderState::submit(*top, TNodeRenderState::Publish{false, uid(), {}, {}, {}}, std::move(write), leftOut);
    top->setProcMode(mode);
    return token;
}
