#pragma once

#include "ImagecoreExport.h"
#include "TNodeRootWithAdjust.h"

#include <QSize>

// The thumbnail node of a hosting server: a root of its own over the hosted
// tree's source (the server hands it over), at THUMBNAIL resolution unless
// told otherwise. A preset computed into it (computePreset with true) renders
// and publishes like any tree; generatePresetThumbnail writes one as a file.
class IMAGECORE_EXPORT TNodeThumbnails : public TNodeRootWithAdjust
{
    Q_OBJECT

public:
    // root: the hosted tree's root, whose source and settings the renders use.
    TNodeThumbnails(TNodeRootWithAdjust* root, TImproc* parent = nullptr);
    ~TNodeThumbnails() override;

    // Renders preset (a child of the root: an effect's tree) over the root's
    // source, centre-cropped to size, and writes it to path (format by extension,
    // 8 bits; a cut-out's over the checkerboard its views show). Waits for the render (at most 10 s); false when there is no
    // source, the preset names no registered class or the file cannot be
    // written.
    Q_INVOKABLE bool generatePresetThumbnail(const QString& path, const QSize& size, const QVariantMap& preset);

signals:
    void thumbnailWritten(const QString& path);

private:
    TNodeRootWithAdjust* m_root;
};
