/*
 * Chooses the mouse cursor for an item's area, either by name or as a drawn brush outline. A name
 * leads to a picture from the resources or to a built-in Qt shape. For a brush, radius and
 * hardness become clamped pixel diameters, from which brushCursorPixmap() paints the picture that
 * setBrushCursor() installs.
 */
#include "ZnCursorShapeArea.h"

#include <QCursor>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

// Pixel sizes are truncated from floats; out-of-range values (negative, NaN,
// huge) are clamped first, as a float-to-int conversion out of range is
// undefined.
constexpr float kMaxCursorSide = 2048.f;

int toPixels(float v)
{
    return int(v > 0.f ? (v < kMaxCursorSide ? v : kMaxCursorSide) : 0.f);
}

} // namespace

ZnCursorShapeArea::ZnCursorShapeArea(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void ZnCursorShapeArea::setCursorShape(const QString& cursorShape)
{
    // Built once, on the first call, and shared by all items.
    static const QHash<QString, Qt::CursorShape> shapes{
        {QStringLiteral("Qt.ArrowCursor"), Qt::ArrowCursor},
        {QStringLiteral("Qt.SizeBDiagCursor"), Qt::SizeBDiagCursor},
        {QStringLiteral("Qt.SizeFDiagCursor"), Qt::SizeFDiagCursor},
        {QStringLiteral("Qt.PointingHandCursor"), Qt::PointingHandCursor},
        {QStringLiteral("Qt.OpenHandCursor"), Qt::OpenHandCursor},
        {QStringLiteral("Qt.SizeVerCursor"), Qt::SizeVerCursor},
        {QStringLiteral("Qt.SizeHorCursor"), Qt::SizeHorCursor},
    };
    static const QStringList images{QStringLiteral("rotate_left"), QStringLiteral("rotate_right"),
                                    QStringLiteral("rotate_top"), QStringLiteral("rotate_bottom")};
    if (images.contains(cursorShape)) {
        // Hot spot (-1, -1): the image's centre.
        setCursor(QCursor(QPixmap(QStringLiteral(":/TControls/icons/%1.png").arg(cursorShape)), -1, -1));
        return;
    }
    const auto it = shapes.constFind(cursorShape);
    if (it != shapes.constEnd())
        setCursor(QCursor(it.value()));
}

QPixmap ZnCursorShapeArea::brushCursorPixmap(float radius, float hardness, const QColor& brushColor)
{
    const int d = toPixels(2.f * radius);
    int h = toPixels(hardness * 2.f * radius);
    if (h < 10)
        h = 0;

    // The extra 2 pixels leave room at the rim and keep the pixmap non-empty when d is 0.
    QPixmap pixmap(d + 2, d + 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setPen(QPen(QBrush(brushColor, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    // With radius 20, d is 40 and the pixmap 42 wide: m is 21, its middle, and the cross runs from
    // a = 17 to b = 25.
    const int c = d / 2;
    const int m = c + 1;
    const int a = c - 3;
    const int b = d - a + 2;
    painter.drawLine(a, m, b, m);
    painter.drawLine(m, a, m, b);
    // The brush's hard core.
    if (h >= 11) {
        // Hardness 0.5 at radius 20 gives h = 20 and r = 10, a circle from 11 to 31.
        const int r = h / 2;
        painter.drawEllipse(m - r, m - r, 2 * r, 2 * r);
    }
    // The brush's size.
    painter.setPen(QPen(QBrush(brushColor, Qt::SolidPattern), 1.0, Qt::DotLine, Qt::RoundCap, Qt::BevelJoin));
    if (d >= 11) {
        // One less than half the diameter keeps the ring within the pixmap: d = 40 gives r = 19,
        // from 2 to 40 of 42.
        const int r = d / 2 - 1;
        painter.drawEllipse(m - r, m - r, 2 * r, 2 * r);
    }
    painter.end();
    return pixmap;
}

void ZnCursorShapeArea::setBrushCursor(float radius, float hardness, QColor brushColor)
{
    setCursor(QCursor(brushCursorPixmap(radius, hardness, brushColor), -1, -1));
}
