/*
 * Ties the node tree, the image list and the thumbnails to a QML item, and starts the process's
 * server thread when the item is complete. A new URL in the image list leads to openSource(),
 * which reads the file on a thread of its own and posts the result back to sourceRead(). A
 * successful read goes through takeSource() to the root node and the thumbnails and starts a new
 * undo history. The open serial and the cancel token together keep late answers from replacing
 * newer ones.
 */
#include "TImpServer.h"

#include "Imagecore.h"
#include "ImagecoreInternal.h"
#include "FileInfo.h"
#include "ImageReaderProcess.h"
#include "TImpImageList.h"
#include "TImpServerThread.h"
#include "TNodeFactory.h"
#include "TNodeModel.h"
#include "TNodeRenderState.h"
#include "TNodeRootWithAdjust.h"
#include "TNodeThumbnails.h"
#include "TUid.h"
#include "Workspace.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QSignalBlocker>
#include <QThread>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace {

void registerServerShutDown()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The hook looks the server up when it runs, so it holds no pointer to a server that may
        // have been replaced or deleted since.
        Imagecore::detail::addShutDownHook([] {
            if (TImpServerThread* server = TImpServerThread::current())
                server->stopServer();
        });
    });
}

} // namespace

TImpServer::TImpServer(QQuickItem* parent)
    : QQuickItem(parent)
    , m_rootNode(new TNodeRootWithAdjust(nullptr))
    , m_imageList(new TImpImageList(nullptr))
    , m_thumbnails(new TNodeThumbnails(m_rootNode))
    , m_tnodeModel(new TNodeModel(this, m_rootNode))
{
    // The three were built without a parent; as QObject children they are deleted with this item.
    for (QObject* node : {static_cast<QObject*>(m_rootNode), static_cast<QObject*>(m_imageList),
                          static_cast<QObject*>(m_thumbnails)})
        node->setParent(this);
    connect(m_imageList, &TImpImageList::imageUrlChanged, this, &TImpServer::openSource);
    connect(m_rootNode, &TNode::undoPointRequested, this, &TImpServer::setUndoPoint);
    connect(TNodeRenderState::notifier(), SIGNAL(changed()), this, SIGNAL(numOfReqsInQeueueChanged()));
}

TImpServer::~TImpServer()
{
    // An open under way gives up at once; its answer goes with the server.
    m_openCancel.cancel();
    // The reading threads post to this item, so each must have ended before it goes. The finished
    // handlers, which otherwise delete them, no longer get to run.
    for (QThread* reading : qAsConst(m_readers)) {
        reading->wait();
        delete reading;
    }
}

QString TImpServer::openGLInfo() const
{
    return TImpServerThread::openGLInfo();
}

QString TImpServer::gpuRenderer()
{
    return TImpServerThread::gpuRenderer();
}

int TImpServer::glMaxTextureSize()
{
    return TImpServerThread::glMaxTextureSize();
}

int TImpServer::cpuRamKB()
{
    // Counted in long long because the byte total exceeds 32 bits: 4194304 pages of 4096 bytes
    // give 16777216 KB. sysconf returns -1 on failure, which ends as 0.
    const long long pages = sysconf(_SC_PHYS_PAGES);
    const long long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? int(pages * pageSize / 1024) : 0;
}

QOpenGLFunctions_3_3_Core* TImpServer::glFuncs()
{
    return TImpServerThread::glFuncs();
}

void TImpServer::componentComplete()
{
    QQuickItem::componentComplete();
    if (Imagecore::isShutDown()) {
        qWarning() << "TImpServer::componentComplete() - ERROR: the core is shut down; no server starts";
        return;
    }
    registerServerShutDown();
    if (TImpServerThread* running = TImpServerThread::current()) {
        // One server per process: a second item reports the running one.
        if (TImpServerThread::glFuncs())
            QMetaObject::invokeMethod(this, &TImpServer::setReady, Qt::QueuedConnection);
        else
            connect(running, &TImpServerThread::ready, this, &TImpServer::setReady, Qt::QueuedConnection);
        return;
    }
    m_thread = std::make_unique<TImpServerThread>();
    // Connected before the start, as the new thread may emit ready before startServer() returns.
    connect(m_thread.get(), &TImpServerThread::ready, this, &TImpServer::setReady, Qt::QueuedConnection);
    connect(m_thread.get(), &TImpServerThread::failed, this, [](const QString& message) {
        qWarning() << "TImpServer::componentComplete() - ERROR:" << message;
    });
    if (!m_thread->startServer())
        m_thread.reset();
}

void TImpServer::setReady()
{
    // However often ready is reported, isReadyChanged is emitted once.
    if (m_isReady)
        return;
    m_isReady = true;
    emit isReadyChanged();
}

int TImpServer::numOfReqsInQeueue() const
{
    return TNodeRenderState::pending();
}

struct TImpServer::OpenedSource
{
    ImageReaderProcess::Outcome outcome = ImageReaderProcess::Outcome::Cancelled;
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
};

void TImpServer::openSource()
{
    const QUrl url = m_imageList->imageUrl();
    const std::string path = (url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString();
    // A new open ends the one running: its answer is dropped, unheard.
    m_openCancel.cancel();
    m_openCancel = ImageReaderProcess::CancelToken();
    // The serial tells sourceRead() which open an answer belongs to, even if that answer was
    // already on its way when the next open began.
    const unsigned serial = ++m_openSerial;
    setOpeningFileName(QFileInfo(QString::fromStdString(path)).fileName());
    // Everything but `this` is captured by value: m_openCancel and the list's URL may change while
    // the thread still reads.
    QThread* reading = QThread::create([this, serial, url, path, cancel = m_openCancel] {
        const auto opened = std::make_shared<OpenedSource>();
        opened->outcome = ImageReaderProcess::read(path, opened->image, opened->info, opened->failure, cancel);
        QMetaObject::invokeMethod(
            this,
            [this, serial, url, path, opened, cancel] {
                // A cancel that came after the reader answered still counts.
                if (cancel.isCancelled())
                    opened->outcome = ImageReaderProcess::Outcome::Cancelled;
                sourceRead(serial, url, path, *opened);
            },
            Qt::QueuedConnection);
    });
    m_readers.append(reading);
    // With this item as context the handler runs on the item's thread, so m_readers needs no lock.
    connect(reading, &QThread::finished, this, [this, reading] {
        m_readers.removeOne(reading);
        reading->wait(); // finished is told just before the thread's end
        delete reading;
    });
    reading->start();
}

void TImpServer::cancelOpen()
{
    // Only marks the token. The file name and the list's URL are put right when the answer arrives
    // in sourceRead() as Cancelled.
    m_openCancel.cancel();
}

void TImpServer::openEmptied(const QUrl& url)
{
    const unsigned before = m_openSerial;
    // Setting the URL the list already has would announce no change and so open nothing; hence the
    // direct call.
    if (url == m_imageList->imageUrl())
        openSource();
    else
        m_imageList->setImageUrl(url);
    // A changed serial proves that an open began: from 4 to 5, open 5 is marked. If it is still 4,
    // nothing is marked. The answer comes through the event loop, so it cannot arrive before the
    // mark is set.
    if (m_openSerial != before)
        m_emptiedSerial = m_openSerial;
}

void TImpServer::sourceRead(unsigned serial, const QUrl& url, const std::string& path, const OpenedSource& opened)
{
    if (serial != m_openSerial)
        return; // a later open took over
    setOpeningFileName(QString());
    if (opened.outcome == ImageReaderProcess::Outcome::Read) {
        const bool emptied = serial == m_emptiedSerial;
        // The tree is emptied only now that the new image is in hand; a failed or cancelled open
        // leaves the nodes as they were.
        if (emptied) {
            m_tnodeModel->beginUpdate();
            m_rootNode->removeAllChildren();
            m_tnodeModel->endUpdate();
        }
        takeSource(url, opened.image, opened.info);
        if (emptied)
            emit openedEmptied(url);
        return;
    }
    // The list names the source still shown again, so that asking for the
    // same file once more opens it.
    {
        // Without the blocker, imageUrlChanged would call openSource() again for the URL being put
        // back.
        const QSignalBlocker unchanged(m_imageList);
        m_imageList->setImageUrl(m_rootNode->imageUrl());
    }
    if (opened.outcome == ImageReaderProcess::Outcome::Cancelled) {
        qDebug() << "TImpServer::openSource() - cancelled" << url;
        return;
    }
    qWarning() << "TImpServer::openSource() - cannot open" << url;
    emit openFailed(ImageReaderProcess::failureMessage(opened.outcome, path, opened.failure));
}

void TImpServer::takeSource(const QUrl& url, const cv::Mat& image, const Zanther::FileInfo& info)
{
    const TSMat source(image, TUid().uid(), 1.f, url.fileName(QUrl::FullyDecoded));
    // Recorded only after a successful read: this is the URL that sourceRead() falls back to when
    // a later open fails.
    m_rootNode->setImageUrl(url);
    m_rootNode->setSourceFile(info);
    m_rootNode->setInput(source);
    m_thumbnails->setInput(source);
    startHistory();
}

void TImpServer::takeSource(const TSMat& image)
{
    // This overload has no URL to record, so the root keeps its former one; the file info comes
    // from the Workspace.
    m_rootNode->setSourceFile(Workspace::m_fileInfo);
    m_rootNode->setInput(image);
    m_thumbnails->setInput(image);
    startHistory();
}

void TImpServer::startHistory()
{
    // The state just after loading becomes entry 0, so undo cannot reach back to the image before.
    m_history = {currentState()};
    m_historyPosition = 0;
    emit historyChanged();
}

void TImpServer::setOpeningFileName(const QString& name)
{
    if (name == m_openingFileName)
        return;
    m_openingFileName = name;
    emit openingFileNameChanged();
}

TNode* TImpServer::createChild(const QString& className, TNode* parent)
{
    // A null parent means the root node. The factory may return null, which is passed on to the
    // caller.
    TNode* under = parent ? parent : m_rootNode;
    TNode* node = TNodeFactory::create(className, under, 0);
    if (node)
        under->adoptChild(node);
    return node;
}

void TImpServer::deleteNode(TNode* node)
{
    // The root node and nodes without a parent are left alone.
    if (node && node != m_rootNode && node->parent())
        node->parent()->releaseChild(node);
}

void TImpServer::apply()
{
    const int mode = m_rootNode->procMode();
    // The mode is FULL just while the request is submitted; the former mode is put back right
    // after.
    m_rootNode->setProcMode(TImproc::FULL);
    TNodeRenderState::FollowUp told;
    // The report may come after the item is gone, so it holds a QPointer and then does nothing.
    told.report = [self = QPointer<TImpServer>(this)] {
        if (self)
            emit self->applied();
    };
    TNodeRenderState::submit(*m_rootNode, TNodeRenderState::Publish{false, m_rootNode->uid(), {}, {}, {}},
                             std::move(told));
    m_rootNode->setProcMode(mode);
}

void TImpServer::setUndoPointIfChanged()
{
    // The position is tested first, as at() must not see a negative index. Only the preset is
    // compared, so a change in the draw targets alone sets no point.
    if (m_historyPosition < 0 || m_history.at(m_historyPosition).preset != m_rootNode->preset())
        setUndoPoint();
}

void TImpServer::setUndoPoint()
{
    const HistoryEntry state = currentState();
    // A new point discards what could be redone: with 5 entries and position 2, entries 4 and 3
    // go, the new state becomes entry 3 and the position moves to 3.
    while (m_history.size() > m_historyPosition + 1)
        m_history.removeLast();
    m_history.append(state);
    m_historyPosition = m_history.size() - 1;
    emit historyChanged();
}

TImpServer::HistoryEntry TImpServer::currentState()
{
    return {m_rootNode->preset(), m_rootNode->keepDrawTargets()};
}

void TImpServer::undo()
{
    if (canUndo())
        moveInHistory(m_historyPosition - 1);
}

void TImpServer::redo()
{
    if (canRedo())
        moveInHistory(m_historyPosition + 1);
}

void TImpServer::moveInHistory(int position)
{
    // Entries are neither added nor removed here, so redo stays possible after undo. The position
    // must be a valid index, which undo() and redo() check first.
    m_historyPosition = position;
    m_tnodeModel->beginUpdate();
    m_rootNode->setPreset(m_history.at(position).preset);
    m_rootNode->restoreDrawTargets(m_history.at(position).drawTargets);
    m_tnodeModel->endUpdate();
    emit historyChanged();
}
