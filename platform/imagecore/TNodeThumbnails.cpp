/*
 * Writes a picture file that shows a preset applied to the root's current source. A temporary root
 * takes over the real root's settings and the preset's nodes and renders a copy of the source
 * cropped to thumbnail size; the result is then converted to 8 bits and saved. The call blocks for
 * the render and returns false at the first step that fails.
 */
#include "TNodeThumbnails.h"

#include "CutOutColour.h"
#include "CutOutView.h"
#include "TUid.h"

#include <QDebug>
#include <QFile>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

TNodeThumbnails::TNodeThumbnails(TNodeRootWithAdjust* root, TImproc* parent)
    : TNodeRootWithAdjust(parent)
    , m_root(root)
{
    finalizeTNodeClass(QStringLiteral("TNodeThumbnails"));
    setProcMode(THUMBNAIL);
}

TNodeThumbnails::~TNodeThumbnails() = default;

bool TNodeThumbnails::generatePresetThumbnail(const QString& path, const QSize& size, const QVariantMap& preset)
{
    if (!m_root || m_root->input().isEmpty() || size.isEmpty()) {
        qWarning() << "TNodeThumbnails::generatePresetThumbnail() - no source or no size for" << path;
        return false;
    }
    TNodeRootWithAdjust scratch;
    QVariantMap settings = m_root->preset();
    // Leaves out the real tree's nodes, so only those of the preset work on top of the root's own
    // settings.
    settings.remove(QStringLiteral("_children_"));
    scratch.setPreset(settings);
    if (scratch.attachPreset(preset) < 0)
        return false;
    // The source scaled to cover the thumbnail and cropped to its centre
    // renders at full resolution; a cut-out's colour is weighted by its
    // alpha before the scaling averages it.
    const QSize covered = m_root->canvasSize().scaled(size, Qt::KeepAspectRatioByExpanding).expandedTo(size);
    cv::Mat scaled;
    cv::resize(CutOutColour::filled(m_root->input().mat()), scaled, cv::Size(covered.width(), covered.height()), 0, 0,
               cv::INTER_AREA);
    // Cuts equal margins off the side that is too long: a 4000 x 2000 canvas for a 200 x 200
    // thumbnail is scaled to 400 x 200, and the cut starts at x = 100.
    const cv::Rect centre((covered.width() - size.width()) / 2, (covered.height() - size.height()) / 2,
                          size.width(), size.height());
    scratch.setInput(TSMat(scaled(centre).clone(), TUid().uid()));
    scratch.blockAndUpdateFbo();
    const cv::Mat rendered = scratch.output().mat();
    if (rendered.empty()) {
        qWarning() << "TNodeThumbnails::generatePresetThumbnail() - the render did not finish for" << path;
        return false;
    }
    // A cut-out's picture shows as its views do: over the checkerboard.
    cv::Mat bgr, pixels;
    cv::cvtColor(CutOutView::overCheckerboard(rendered), bgr, cv::COLOR_RGB2BGR);
    // Maps 16-bit values to 8 bits: 65535 / 257 is 255.
    bgr.convertTo(pixels, CV_8U, 1.0 / 257.0);
    bool written = false;
    // imwrite() throws for some failures, such as an unknown file extension, and returns false for
    // others.
    try {
        written = cv::imwrite(QFile::encodeName(path).toStdString(), pixels);
    } catch (const cv::Exception& e) {
        qWarning() << "TNodeThumbnails::generatePresetThumbnail() -" << e.what();
    }
    if (!written)
        qWarning() << "TNodeThumbnails::generatePresetThumbnail() - cannot write" << path;
    else
        emit thumbnailWritten(path);
    return written;
}
