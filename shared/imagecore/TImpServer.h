#pragma once

#include "ImageReaderProcess.h"
#include "ImagecoreExport.h"
#include "TSMat.h"

#include <QQuickItem>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <string>
#include <memory>

class QOpenGLFunctions_3_3_Core;
class QThread;
namespace cv {
class Mat;
}
namespace Zanther {
struct FileInfo;
}
class TImpImageList;
class TImpServerThread;
class TNode;
class TNodeModel;
class TNodeRootWithAdjust;
class TNodeThumbnails;

// The image server as a QML item (main.qml declares one). Completing the item
// starts the server thread with its own OpenGL 3.3 core context, shared with
// Qt Quick; isReady turns true, queued, once that context is current there.
// Without QML, construct one and call componentComplete() (public for that).
//
// The server stops when the item goes or at Imagecore::shutDown(), whichever
// comes first; after shutDown() no server starts again.
//
// The item also hosts the older framework's node tree: rootNode (its
// children are the effects), imageList (setting its imageUrl opens that
// image as the root's source, through the reader process: openingFileName
// names it until it was taken or given up), thumbnails (preset thumbnail files) and
// tnodeModel. createChild and deleteNode change the tree at once and signal
// the child counts after the calling handler returned. apply renders the
// root's tree at full resolution and then publishes rootNode.output; applied
// follows once that render's output is the root's (renders asked before it
// may publish theirs first). The
// history holds root presets with what the tree's drawing targets held:
// setUndoPoint (also any node's) appends one, undo / redo (prev / next alike)
// move in it and write the stored values into the tree (the same nodes while
// the classes match) and the targets back; opening a source
// starts a new history with the tree as it stands, as does takeSource and
// startHistory. The source opened also becomes the root's imageUrl and the
// thumbnail node's source.
// numOfReqsInQeueue counts the tree renders queued or running.
class IMAGECORE_EXPORT TImpServer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool isReady READ isReady NOTIFY isReadyChanged)
    Q_PROPERTY(QString openGLInfo READ openGLInfo NOTIFY isReadyChanged)
    Q_PROPERTY(TNodeRootWithAdjust* rootNode READ rootNode CONSTANT)
    Q_PROPERTY(TImpImageList* imageList READ imageList CONSTANT)
    Q_PROPERTY(TNodeThumbnails* thumbnails READ thumbnails NOTIFY thumbnailsChanged)
    Q_PROPERTY(TNodeModel* tnodeModel READ tnodeModel CONSTANT)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)
    Q_PROPERTY(bool canPrev READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canNext READ canRedo NOTIFY historyChanged)
    Q_PROPERTY(int numOfReqsInQeueue READ numOfReqsInQeueue NOTIFY numOfReqsInQeueueChanged)
    // The file name of the source being opened, "" while none is.
    Q_PROPERTY(QString openingFileName READ openingFileName NOTIFY openingFileNameChanged)

public:
    explicit TImpServer(QQuickItem* parent = nullptr);
    ~TImpServer() override;

    bool isReady() const { return m_isReady; }
    QString openingFileName() const { return m_openingFileName; }
    // "GL_VENDOR | GL_RENDERER | GL_VERSION | GLSL version"; "" before ready.
    QString openGLInfo() const;

    static QString gpuRenderer();
    static int glMaxTextureSize();
    static int cpuRamKB();
    // The server context's function table; valid on the server thread.
    static QOpenGLFunctions_3_3_Core* glFuncs();

    void componentComplete() override;

    TNodeRootWithAdjust* rootNode() const { return m_rootNode; }
    TImpImageList* imageList() const { return m_imageList; }
    TNodeThumbnails* thumbnails() const { return m_thumbnails; }
    TNodeModel* tnodeModel() const { return m_tnodeModel; }
    bool canUndo() const { return m_historyPosition > 0; }
    bool canRedo() const { return m_historyPosition >= 0 && m_historyPosition < m_history.size() - 1; }
    int numOfReqsInQeueue() const;

    // Appends a new node of that registered class as parent's last child
    // (the root's for null); null for an unknown class.
    Q_INVOKABLE TNode* createChild(const QString& className, TNode* parent = nullptr);
    // Removes node with its subtree (not the root).
    Q_INVOKABLE void deleteNode(TNode* node);
    Q_INVOKABLE void apply();
    Q_INVOKABLE void setUndoPoint();
    // An undo point unless the tree is as the current step holds it.
    void setUndoPointIfChanged();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void prev() { undo(); }
    Q_INVOKABLE void next() { redo(); }
    // For an editor handed its source as pixels (the photo the image import
    // opened last, once it reached the GUI thread): the source of the root
    // and the thumbnail node, the root's file record (what its saves keep)
    // that photo's; a new history starts.
    Q_INVOKABLE void takeSource(const TSMat& image);
    // The history holds only the tree as it stands (nothing to undo).
    Q_INVOKABLE void startHistory();
    // Opens url as the source of an emptied tree, through the image list
    // (the same url is read again): the tree is emptied only once the image
    // was read, before the new history starts; openedEmptied follows. A
    // cancelled or failed open leaves tree, source and history as they were.
    Q_INVOKABLE void openEmptied(const QUrl& url);
    // Ends the open under way (openingFileName's), also when its reader
    // has just answered: tree, source and history stay; openFailed is not told.
    Q_INVOKABLE void cancelOpen();

signals:
    void isReadyChanged();
    void thumbnailsChanged();
    void historyChanged();
    void numOfReqsInQeueueChanged();
    void applied();
    // The image list's image could not be opened (not told for a cancelled
    // open): the sentence for the person; the source stays as it was.
    void openFailed(const QString& message);
    void openingFileNameChanged();
    // An open of openEmptied was read and taken as the source.
    void openedEmptied(const QUrl& url);

private:
    void setReady();

    // The image list's image, read by the reader process on a thread of its
    // own while the windows draw and take input; taken as the source once
    // read (openingFileName is "" again then). An open asked meanwhile ends
    // this one.
    struct OpenedSource;
    void openSource();
    void sourceRead(unsigned serial, const QUrl& url, const std::string& path, const OpenedSource& opened);
    void takeSource(const QUrl& url, const cv::Mat& image, const Zanther::FileInfo& info);
    void setOpeningFileName(const QString& name);
    void moveInHistory(int position);

    std::unique_ptr<TImpServerThread> m_thread;
    bool m_isReady = false;
    QString m_openingFileName;
    unsigned m_openSerial = 0;
    ImageReaderProcess::CancelToken m_openCancel; // the newest open's
    unsigned m_emptiedSerial = 0; // the open that empties the tree once read
    QList<QThread*> m_readers; // the opens' threads, until they end
    TNodeRootWithAdjust* m_rootNode;
    TImpImageList* m_imageList;
    TNodeThumbnails* m_thumbnails;
    TNodeModel* m_tnodeModel;
    // One undo step: the tree's preset and what its drawing targets held.
    struct HistoryEntry
    {
        QVariantMap preset;
        QVariantMap drawTargets;
    };
    HistoryEntry currentState();
    QList<HistoryEntry> m_history;
    int m_historyPosition = -1;
};
