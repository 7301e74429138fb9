#pragma once

#include "BrushCanvas.h"

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>

// The drawing targets of one node: painted masks by tag, each a BrushCanvas
// at the tree's canvas size on the image server, and on the GUI thread what
// undo needs of them. The work runs in order on the server as control work,
// before the renders queued after it (and before renders queued earlier).
class TNodeDrawTargets
{
public:
    TNodeDrawTargets();

    // One dab into the target tag (made at canvas, 0 everywhere, on the first).
    void draw(const QString& tag, const BrushPoint& dab, const QSize& canvas, const cv::Mat& pixels);
    bool contains(const QString& tag) const { return m_states.contains(tag); }
    // Server thread: reads the mask of the target tag (empty before its first dab).
    std::function<TSFbo()> reader(const QString& tag) const;

    // Undo: what every target holds now (tag -> BrushCanvasSnapshotPtr); the
    // targets drawn since their last copy are copied first.
    QVariantMap keep();
    // Puts kept targets back; a target missing from kept is cleared.
    void restore(const QVariantMap& kept);

private:
    using Canvases = std::map<QString, BrushCanvas>;
    // What the GUI knows of a target: the copy its pixels equal unless drawn since.
    struct State
    {
        BrushCanvasSnapshotPtr snapshot;
        bool dirty = false;
    };

    void queue(const QString& what, const std::function<void(Canvases&)>& work);

    std::shared_ptr<Canvases> m_canvases; // touched on the server thread only
    QHash<QString, State> m_states;
};
