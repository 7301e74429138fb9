#pragma once

#include "ImagecoreExport.h"
#include "TEBaseWorker.h"
#include "TSFbo.h"

#include <QList>

// The worker of a tree node. A child's worker is a QObject child of its
// parent's worker, in the order of the node's children; procTree makes and
// drops them by the snapshot's "_children_" (a child snapshot names its
// class under "className"; a worker is kept while the class at its position
// stays the same; new ones get the factory arguments 0, 0).
//
// procTree contract: setStateData(state); an inactive node ("active" false)
// gives out = in; else io = in (shared), doProc(io), each active child's
// procTree with io as its output, then postProc(io, out). A child reads io
// as its input, or, with "serialInput" false, the image that entered this
// node (in). out holds the image below on entry (the same image as in, except
// for such a child). Requests run doProc, then postProc, per node.
//
// A non-empty text of doProc is logged, once per request; that node then
// composites nothing (out stays as it was, its children do not run) and the
// request goes on. A text of postProc is logged likewise.
//
// Contract for workers: io arrives sharing the image below; a worker replaces
// io by a new image (of any size, or an empty one), it never draws into the
// texture it was handed.
//
// Thumbnails: a node whose snapshot names a "thumbnailViewerUid" keeps, on
// previews, its own result (io after doProc and its children, before
// compositing); drawThumbnails, called by the core after the preview was
// published, draws it with the long side "thumbnailLength" (the image's own
// size when 0) into that view, and the selection mask a layer kept into
// "maskThumbnailViewerUid". Nodes without views keep nothing.
//
// The top-most tree worker of a run (found through the QObject parents that
// are tree workers) holds the run's "procMode" ("PREVIEW", "OUTPUT",
// "PRESET") and "decimation"; every worker answers treeProcMode /
// treeProcScale from it.
//
// Image-server thread only.
class IMAGECORE_EXPORT TTreeNodeWorker : public TEBaseWorker
{
    Q_OBJECT

public:
    TTreeNodeWorker(const QString& className, unsigned a, unsigned b);
    ~TTreeNodeWorker() override;

    QString treeProcMode() const;
    // 1 / decimation of the run (1 when the snapshot has none).
    float treeProcScale() const;

    virtual void procTree(const QVariantMap& state, const TSFbo& in, TSFbo& out);
    // io holds the image below on entry; may replace it by an image of any
    // size or an empty one. Default: leaves io, returns "".
    virtual QString doProc(TSFbo& io);
    // Default: below = layer, returns "".
    virtual QString postProc(const TSFbo& layer, TSFbo& below);

    QList<TTreeNodeWorker*> childWorkers() const { return m_childWorkers; }

    // Draws the kept thumbnails of this node and its children into their
    // views, then lets them go.
    void drawThumbnails();

protected:
    // A layer keeps the selection mask of its last composite for its mask view.
    bool wantsMaskThumbnail() const;
    void keepMaskThumbnail(const TSFbo& mask);

private:
    void syncChildWorkers(const QVariantList& children);
    const TTreeNodeWorker* topWorker() const;
    bool wantsThumbnail() const;

    QList<TTreeNodeWorker*> m_childWorkers;
    TSFbo m_thumbnail;
    TSFbo m_maskThumbnail;
};
