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
// gives out = in; else io = in (shared), doProc(io), each child's procTree
// with io as its input and output, then postProc(io, out). A non-empty text
// of doProc or postProc is logged and the tree goes on.
//
// The top-most tree worker of a run (found through the QObject parents that
// are tree workers) holds the run's "procMode" ("PRESET" for preset renders)
// and "decimation"; every worker answers treeProcMode / treeProcScale from it.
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

private:
    void syncChildWorkers(const QVariantList& children);
    const TTreeNodeWorker* topWorker() const;

    QList<TTreeNodeWorker*> m_childWorkers;
};
