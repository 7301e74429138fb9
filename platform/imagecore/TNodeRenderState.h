#pragma once

#include "TSFbo.h"
#include "TSMat.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QWaitCondition>
#include <functional>
#include <memory>

class TNode;
class TNodeWorker;

// One render of an older-framework node tree: the snapshot the GUI thread
// takes of the tree, the run on the image server (workers kept per top node
// while classes and node uids stay at their places, parameters handed over,
// the pass, publishing, read-back) and the way back to the top node.
class TNodeRenderState
{
public:
    struct Snapshot
    {
        QString className;
        unsigned uid = 0;
        QMap<QString, QVariant> params;
        QList<Snapshot> children;
    };

    // Signalled by the server when the render ended (blocking waits). A
    // waiter that gave up marks it abandoned: the late output is then dropped,
    // neither kept here nor handed to the top node.
    struct Completion
    {
        QMutex mutex;
        QWaitCondition condition;
        bool done = false;
        bool abandoned = false;
        TSMat output;
    };

    // A buffer to hand to the frame-buffer views after the render: the
    // node's drawing target when the tag names one, else "_input_" the
    // source, else the tree's final image, under
    // TFboViewProvider::key(tag, nodeUid, fboId).
    struct Publish
    {
        bool wanted = false;
        unsigned nodeUid = 0;
        QString tag;
        QString fboId;
        std::function<TSFbo()> drawTarget; // server thread
    };

    // What follows a render, each step exactly once: `work` on the thread
    // that ends the render (the server's, or the one that dropped it unrun)
    // with the top node's output (empty when there is none), then `report` on
    // the GUI thread once the output was handed to the top node.
    struct FollowUp
    {
        std::function<void(const TSMat&)> work;
        std::function<void()> report;
    };

    // GUI thread: queues a render of top's tree, without the node leftOut
    // and what lies below it when one is given; the completion of that render.
    static std::shared_ptr<Completion> submit(TNode& top, const Publish& publish, FollowUp followUp = {},
                                              const TNode* leftOut = nullptr);
    // Renders queued or running (all trees).
    static int pending();
    // Emits changed() on the GUI thread whenever pending() changed.
    static QObject* notifier();

private:
    static Snapshot take(TNode& node, const TNode* leftOut);
    static void syncWorkers(TNodeWorker& worker, const Snapshot& snapshot);
    static TNodeWorker* makeWorker(const QString& className);
};
