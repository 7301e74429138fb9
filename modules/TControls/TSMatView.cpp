/*
 * Converts matrices of three or four channels into a kept image and paints it. draw() fills the
 * image, sizes the item to it and requests a repaint; paint() later draws a colour-managed copy.
 * Both hold the same mutex, since Qt Quick may paint on its render thread. convert() picks the
 * channel count, then the element type, so the pixel loop has no run-time type test.
 */
#include "TSMatView.h"

#include "Workspace.h"

#include <QDebug>
#include <QPainter>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <type_traits>

namespace {

// 0..1 to 0..255, truncated; out-of-range and NaN values are clamped first.
inline int floatTo8(float v)
{
    const float clamped = v > 0.f ? (v < 1.f ? v : 1.f) : 0.f;
    return int(clamped * 255.f);
}

// The first channel goes to red, so rows are read in RGB order. For 16 bits, 65535 / 257 gives
// 255. The row pointer is fetched anew for each row, so padding between rows does no harm.
template <typename T, int Channels>
void convertRows(const cv::Mat& mat, QImage& image)
{
    for (int r = 0; r < mat.rows; ++r) {
        const T* src = mat.ptr<T>(r);
        QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(r));
        for (int c = 0; c < mat.cols; ++c, src += Channels) {
            if constexpr (std::is_same_v<T, uchar>)
                dst[c] = qRgb(src[0], src[1], src[2]);
            else if constexpr (std::is_same_v<T, ushort>)
                dst[c] = qRgb(src[0] / 257, src[1] / 257, src[2] / 257);
            else
                dst[c] = qRgb(floatTo8(src[0]), floatTo8(src[1]), floatTo8(src[2]));
        }
    }
}

template <int Channels>
void convertDepth(const cv::Mat& mat, QImage& image)
{
    switch (mat.depth()) {
    case CV_8U:
        convertRows<uchar, Channels>(mat, image);
        break;
    case CV_16U:
        convertRows<ushort, Channels>(mat, image);
        break;
    case CV_32F:
        convertRows<float, Channels>(mat, image);
        break;
    default:
        break;
    }
}

} // namespace

TSMatView::TSMatView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    TSMat::registerMetaType();
    // The item has no window while it is being constructed, so connecting to it waits. With this
    // as context, the timer does nothing if the item is gone by then.
    QTimer::singleShot(100, this, &TSMatView::initialize);
}

TSMatView::~TSMatView() = default;

void TSMatView::convert(const cv::Mat& mat, QImage& image)
{
    if (mat.cols <= 0 || mat.rows <= 0)
        return;
    if (image.size() != QSize(mat.cols, mat.rows)) {
        image = QImage(mat.cols, mat.rows, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    switch (mat.channels()) {
    case 3:
        convertDepth<3>(mat, image);
        break;
    case 4:
        convertDepth<4>(mat, image);
        break;
    default:
        break;
    }
}

void TSMatView::draw(TSMat arg)
{
    QMutexLocker lock(&m_mutex);
    const QSize size = arg.size();
    if (size.width() <= 0 || size.height() <= 0) {
        qDebug() << "ERROR: TSMATVIEW::draw()properties: " << arg.properties();
        qDebug() << "ERROR: TSMATVIEW::draw()size: " << size;
        qDebug() << "ERROR: TSMATVIEW::draw(): arg is empty!";
        return;
    }
    // An empty optional equals no uid, so the first matrix is converted even if its uid is 0.
    if (m_lastUid == arg.uid())
        return;
    m_lastUid = arg.uid();
    convert(arg.mat(), m_image);
    setContentsSize(m_image.size());
    setSize(QSizeF(m_image.size()));
    update();
}

void TSMatView::initialize()
{
    if (window())
        connect(window(), &QQuickWindow::screenChanged, this, &TSMatView::screenChange);
}

void TSMatView::screenChange(QScreen*)
{
    if (!m_image.isNull() && window())
        update(QRect());
}

void TSMatView::paint(QPainter* painter)
{
    if (!isVisible())
        return;
    QMutexLocker lock(&m_mutex);
    if (m_image.isNull())
        return;
    // m_image stays unconverted; transforming it in place would apply the colour conversion again
    // on every repaint.
    QImage display = m_image.copy();
    Workspace::m_colorManagementSystem.convert(display);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawImage(0, 0, display);
}
