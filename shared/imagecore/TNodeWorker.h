#pragma once

#include "ImagecoreExport.h"
#include "TImprocWorker.h"
#include "TSFbo.h"

#include <QList>
#include <memory>

class LayerCompositor;

// The worker base of the older node framework's nodes (image-server thread).
// A child's worker is a QObject child of its parent's worker, in the order
// of the node's children.
//
// A node's pass is proc(in, out, workers): by default this worker joins the
// list of the pass's workers, doProc draws into the node's own image (a new,
// cleared RGBA16F image of out's size and scale), each active child's proc
// then draws into that image (input: the image, or in for a child whose
// "serialInput" is false), and postProc composites it onto out; the worker
// leaves the list at the end. An error text of doProc leaves the node out
// (out unchanged) and is returned; a child's text is logged and the pass goes
// on. The image below arrives in sRGB.
//
// Default postProc: nothing when "opacity" is below 0.005 or the image is
// empty; else GLBlendMode with "translate", "scale", "rotate" * 360,
// "blendMode" and "opacity", limited by the selection of "selType" 1 to 4
// (colour, luminosity, spot as on a layer - formulas in
// TTreeNodeLayerWorker.h - and 4 gradient: a ramp from 0 to 1 across
// "selSize" * diagonal centred at "selPosition", rising along "selRotate"
// quarter turns from the right, counter-clockwise), with "selInvert" and
// "selMin" as on a layer.
//
// The selection calls leave source limited by that selection in destination:
// destination = mix(destination, source, mask made from destination), as a
// new image that then replaces destination.
class IMAGECORE_EXPORT TNodeWorker : public TImprocWorker
{
    Q_OBJECT

public:
    TNodeWorker(unsigned a, unsigned b);
    ~TNodeWorker() override;

    // Draws the node into buffer; "" on success, else an error text.
    // Default: leaves buffer, returns "".
    virtual QString doProc(TSFbo& buffer);
    // Whether the node needs the full-resolution input. Default false.
    virtual bool needFullInput() const;
    virtual QString proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers);
    // The child loop of proc: the children draw into buffer.
    virtual QString childrenProc(const TSFbo& in, TSFbo& buffer, QList<const TNodeWorker*>& workers);
    virtual QString postProc(const TSFbo& processed, TSFbo& target);

    void colorSelection(const TSFbo& source, TSFbo& destination);
    void lumSelection(const TSFbo& source, TSFbo& destination);
    void spotSelection(const TSFbo& source, TSFbo& destination);
    void gradientSelection(const TSFbo& source, TSFbo& destination);

    // The core's side: the children's workers in node order (owned, QObject children).
    QList<TNodeWorker*> childWorkers() const { return m_children; }
    void setChildWorkers(const QList<TNodeWorker*>& workers);

private:
    LayerCompositor& compositor();
    void select(int type, const TSFbo& source, TSFbo& destination);

    std::unique_ptr<LayerCompositor> m_compositor; // made on first use
    QList<TNodeWorker*> m_children;
};
