// Draws the pictures of the TComponents module: the icons under icons/ and
// the mock screen captures the guided tours show. The build runs it:
//   tcomponents_iconpainter <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&, const QSizeF&)>;

// QColor is a plain value type, so these constants can be built before main() creates the
// application. droplet() also compares its fill with black by value.
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

// Round caps and joins reach half the pen width past the end points, so coordinates need that much
// room to the image edge. Example: chevronLeft() on a 32 pixel wide image has a pen of 4.48 and
// paints 2.24 pixels beyond its points.
QPen strokePen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Each call draws on a fresh image with a fresh painter, so a draw function starts with no brush
// and no transform, and what it leaves set cannot reach the next picture. A failed write is
// printed and returned as false; it does not end the program.
bool save(const QString& path, int w, int h, const Draw& draw)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size has undefined pixels, so it must be cleared before drawing;
    // transparent also keeps the background see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QSizeF(w, h));
    // Painting has to be finished before the image is read for saving.
    painter.end();
    // The format is named, so the encoding does not depend on how the file suffix is written, as
    // in "browseButton.PNG".
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "IconPainter - cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Scales x by the width and y by the height, so it also suits an oblong image: at 32 x 44 the
// points are (22.4, 8.8), (9.6, 22) and (22.4, 35.2).
void chevronLeft(QPainter& p, const QSizeF& s)
{
    p.setPen(strokePen(white, s.width() * 0.14));
    p.drawPolyline(QPolygonF({{s.width() * 0.7, s.height() * 0.2}, {s.width() * 0.3, s.height() * 0.5},
                              {s.width() * 0.7, s.height() * 0.8}}));
}

// Measures everything by the width, as many shapes below do, and therefore expects a square image.
// At 44 pixels the circle spans 4.4 to 39.6 and each stroke of the plus is 17.6 long.
void plusInCircle(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    p.setPen(strokePen(white, w * 0.07));
    p.drawEllipse(QRectF(w * 0.1, w * 0.1, w * 0.8, w * 0.8));
    p.drawLine(QPointF(w * 0.5, w * 0.3), QPointF(w * 0.5, w * 0.7));
    p.drawLine(QPointF(w * 0.3, w * 0.5), QPointF(w * 0.7, w * 0.5));
}

// A circular arrow; clockwise turns it the other way round.
void circularArrow(QPainter& p, const QSizeF& s, bool clockwise)
{
    const qreal w = s.width();
    const QRectF r(w * 0.2, w * 0.2, w * 0.6, w * 0.6);
    p.setPen(strokePen(white, w * 0.08));
    // drawArc() counts in sixteenths of a degree, from three o'clock, positive being
    // counter-clockwise. The default case runs from 60 by +300 to 360 degrees, the other from 120
    // by -300 to -180, which leaves a 60 degree gap at the upper right or the upper left.
    p.drawArc(r, clockwise ? 120 * 16 : 60 * 16, clockwise ? -300 * 16 : 300 * 16);
    const qreal a = qDegreesToRadians(clockwise ? 120.0 : 60.0);
    // The head sits at the arc's start angle. The sine is subtracted because image y grows
    // downwards while the angle grows counter-clockwise. At 44 pixels and 60 degrees the radius is
    // 13.2 and the tip lies near (28.6, 10.6).
    const QPointF tip(r.center().x() + std::cos(a) * r.width() / 2, r.center().y() - std::sin(a) * r.height() / 2);
    const qreal d = w * 0.14;
    p.setBrush(white);
    p.setPen(Qt::NoPen);
    // Flips the sign of the head's x offsets, so one set of numbers serves both mirrored forms;
    // the y offsets stay the same.
    const qreal dir = clockwise ? 1 : -1;
    p.drawPolygon(QPolygonF({tip + QPointF(-d * dir, -d * 0.8), tip + QPointF(d * dir * 0.6, -d * 0.2),
                             tip + QPointF(-d * dir * 0.2, d)}));
}

// A curved arrow for undo (pointing left) or redo (pointing right).
void historyArrow(QPainter& p, const QSizeF& s, bool redo)
{
    const qreal w = s.width();
    // Keeps the mirroring and the pens set below from reaching the caller.
    p.save();
    if (redo) {
        // The two calls together map x to w - x, so the head's tip moves from 0.12 w to 0.88 w. In
        // the reverse order x would become -x - w, which lies outside the image.
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    // The line starts at 0.3 w, under the head, whose base is at 0.34 w, so no gap shows between
    // them.
    path.moveTo(w * 0.3, w * 0.4);
    path.lineTo(w * 0.6, w * 0.4);
    path.cubicTo(w * 0.9, w * 0.4, w * 0.9, w * 0.8, w * 0.6, w * 0.8);
    path.lineTo(w * 0.4, w * 0.8);
    p.setPen(strokePen(white, w * 0.08));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    // The brush is set after the curve is drawn, since drawPath() would otherwise fill the area
    // the open curve encloses.
    p.setBrush(white);
    p.drawPolygon(QPolygonF({{w * 0.12, w * 0.4}, {w * 0.34, w * 0.24}, {w * 0.34, w * 0.56}}));
    p.restore();
}

// A framed picture of a hill under a sun; withPlus adds a plus at its corner.
void picture(QPainter& p, const QSizeF& s, bool withPlus)
{
    const qreal w = s.width();
    p.setPen(strokePen(white, w * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(w * 0.1, w * 0.2, w * 0.7, w * 0.6), w * 0.05, w * 0.05);
    p.drawPolyline(QPolygonF({{w * 0.15, w * 0.72}, {w * 0.35, w * 0.48}, {w * 0.5, w * 0.62},
                              {w * 0.6, w * 0.54}, {w * 0.75, w * 0.72}}));
    p.drawEllipse(QPointF(w * 0.6, w * 0.36), w * 0.06, w * 0.06);
    if (!withPlus)
        return;
    // The plus is centred at (0.82, 0.78) of the width, close to the frame's lower right corner at
    // (0.8, 0.8), and uses the pen still set from the frame.
    p.drawLine(QPointF(w * 0.82, w * 0.62), QPointF(w * 0.82, w * 0.94));
    p.drawLine(QPointF(w * 0.66, w * 0.78), QPointF(w * 0.98, w * 0.78));
}

void checkMark(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    p.setPen(strokePen(white, w * 0.1));
    p.drawPolyline(QPolygonF({{w * 0.2, w * 0.52}, {w * 0.42, w * 0.74}, {w * 0.8, w * 0.28}}));
}

// The inset is the share of the width left free on each side and must stay below 0.5, where both
// lines shrink to a point. With 0.25 on 44 pixels the lines run from 11 to 33. It sets its own
// pen, so removeBox() and timesCircle() can call it over whatever they have drawn.
void cross(QPainter& p, const QSizeF& s, const QColor& color, qreal inset)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, w * 0.09));
    p.drawLine(QPointF(w * inset, w * inset), QPointF(w * (1 - inset), w * (1 - inset)));
    p.drawLine(QPointF(w * (1 - inset), w * inset), QPointF(w * inset, w * (1 - inset)));
}

void original(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    // At 25 pixels the square runs from 4 to 21, and the filled left half below is 8.5 wide.
    const QRectF r(w * 0.16, w * 0.16, w * 0.68, w * 0.68);
    p.setPen(strokePen(white, 2));
    p.drawRect(r);
    // fillRect() takes its own brush and ignores the pen, so the outline stays as drawn.
    p.fillRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()), white);
}

// A magnifying glass with a plus (zoom in) or a minus.
void magnifier(QPainter& p, const QSizeF& s, bool plus)
{
    const qreal w = s.width();
    p.setPen(strokePen(white, 2));
    p.drawEllipse(QRectF(w * 0.12, w * 0.12, w * 0.56, w * 0.56));
    // The handle begins at the rim: the lens is centred at 0.4 with radius 0.28, and the point
    // (0.6, 0.6) is about 0.283 away from that centre.
    p.drawLine(QPointF(w * 0.6, w * 0.6), QPointF(w * 0.88, w * 0.88));
    p.drawLine(QPointF(w * 0.28, w * 0.4), QPointF(w * 0.52, w * 0.4));
    if (plus)
        p.drawLine(QPointF(w * 0.4, w * 0.28), QPointF(w * 0.4, w * 0.52));
}

void oneToOne(QPainter& p, const QSizeF& s)
{
    QFont font;
    // A size in pixels keeps the text in proportion to the image whatever the screen's resolution:
    // a height of 25 gives 12. Drawing text also needs the QGuiApplication that main() creates.
    font.setPixelSize(int(s.height() * 0.5));
    font.setBold(true);
    p.setFont(font);
    p.setPen(white);
    p.drawText(QRectF(QPointF(0, 0), s), Qt::AlignCenter, QStringLiteral("1:1"));
}

void fitCorners(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    // The corners lie on the lines a and b, and l is the length of each arm. At 25 pixels these
    // are 3.75, 21.25 and 5.5, which leaves 6.5 pixels open between the arms on a side.
    const qreal a = w * 0.15, b = w * 0.85, l = w * 0.22;
    p.setPen(strokePen(white, 2));
    p.drawPolyline(QPolygonF({{a, a + l}, {a, a}, {a + l, a}}));
    p.drawPolyline(QPolygonF({{b - l, a}, {b, a}, {b, a + l}}));
    p.drawPolyline(QPolygonF({{b, b - l}, {b, b}, {b - l, b}}));
    p.drawPolyline(QPolygonF({{a + l, b}, {a, b}, {a, b - l}}));
}

// Draws in the painter's current coordinates, because paintBrush() calls it with a shifted origin.
// It leaves the pen off and a white brush set.
void brush(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    p.setPen(strokePen(white, w * 0.09));
    p.drawLine(QPointF(w * 0.82, w * 0.18), QPointF(w * 0.45, w * 0.55));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    QPainterPath tip;
    // The bristles start beside the handle's lower end, taper to a point at (0.14, 0.86) and come
    // back on the other side of it, so handle and tip overlap without a seam.
    tip.moveTo(w * 0.42, w * 0.5);
    tip.cubicTo(w * 0.25, w * 0.5, w * 0.28, w * 0.78, w * 0.14, w * 0.86);
    tip.cubicTo(w * 0.4, w * 0.88, w * 0.55, w * 0.72, w * 0.5, w * 0.58);
    tip.closeSubpath();
    p.drawPath(tip);
}

// The brush over a wavy stroke of paint (the brush-mask tool).
void paintBrush(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    QPainterPath stroke;
    stroke.moveTo(w * 0.1, w * 0.92);
    stroke.cubicTo(w * 0.35, w * 0.8, w * 0.55, w * 1.0, w * 0.9, w * 0.88);
    p.setPen(strokePen(white, w * 0.05));
    // The stroke is an open curve; with a brush set it would be filled as an area.
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);
    p.save();
    // Lifts the brush so that its tip ends at 0.78 w instead of 0.86 w, clear of the paint stroke.
    // The restore below takes the shift back.
    p.translate(0, -w * 0.08);
    brush(p, s);
    p.restore();
}

// A blank canvas on an easel (a mask cleared to nothing).
void paintingCanvas(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    p.setPen(strokePen(white, w * 0.05));
    p.setBrush(Qt::NoBrush);
    // The canvas ends at 0.14 + 0.48 = 0.62 of the width, the height at which the three legs
    // start. Changing its size means moving them too.
    p.drawRect(QRectF(w * 0.2, w * 0.14, w * 0.6, w * 0.48));
    p.drawLine(QPointF(w * 0.5, w * 0.62), QPointF(w * 0.5, w * 0.9));
    p.drawLine(QPointF(w * 0.36, w * 0.62), QPointF(w * 0.24, w * 0.9));
    p.drawLine(QPointF(w * 0.64, w * 0.62), QPointF(w * 0.76, w * 0.9));
    p.drawLine(QPointF(w * 0.5, w * 0.06), QPointF(w * 0.5, w * 0.14));
}

// A drop of the given colour with a contrasting rim, so black shows on dark.
void droplet(QPainter& p, const QSizeF& s, const QColor& fill)
{
    const qreal w = s.width();
    QPainterPath path;
    path.moveTo(w * 0.5, w * 0.08);
    path.cubicTo(w * 0.62, w * 0.3, w * 0.82, w * 0.5, w * 0.82, w * 0.64);
    // Starting at angle 0 and sweeping -180 degrees, the arc goes from the right side through the
    // bottom to the left side. arcTo() first joins the current point to the arc's start by a line,
    // which covers the small step from 0.64 w to 0.63 w.
    path.arcTo(QRectF(w * 0.18, w * 0.32, w * 0.64, w * 0.62), 0, -180);
    path.cubicTo(w * 0.18, w * 0.5, w * 0.38, w * 0.3, w * 0.5, w * 0.08);
    p.setBrush(fill);
    // Black gets a white rim; any other fill, white included, gets a dark grey one. The width is
    // in pixels and does not grow with the image.
    p.setPen(strokePen(fill == black ? white : QColor(80, 80, 80), 1.2));
    p.drawPath(path);
}

// Fills the image from edge to edge, so the size of the picture is the size of the triangle; there
// is no pen that could be cut off at the border. At 20 x 60 it points right with its tip at (20,
// 30).
void triangle(QPainter& p, const QSizeF& s, bool down)
{
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    if (down)
        p.drawPolygon(QPolygonF({{0, 0}, {s.width(), 0}, {s.width() / 2, s.height()}}));
    else
        p.drawPolygon(QPolygonF({{0, 0}, {s.width(), s.height() / 2}, {0, s.height()}}));
}

void eye(QPainter& p, const QSizeF& s, bool slashed)
{
    const qreal w = s.width();
    QPainterPath path;
    path.moveTo(w * 0.06, w * 0.5);
    // A quadratic curve goes only halfway towards its control point, so the lids reach 0.275 and
    // 0.725 of the width, not 0.05 and 0.95. At 20 pixels that is 5.5 and 14.5.
    path.quadTo(w * 0.5, w * 0.05, w * 0.94, w * 0.5);
    path.quadTo(w * 0.5, w * 0.95, w * 0.06, w * 0.5);
    p.setPen(strokePen(white, 1.5));
    p.drawPath(path);
    // Set after the lids are drawn, so that they stay an outline and just the pupil is filled.
    p.setBrush(white);
    p.drawEllipse(QPointF(w * 0.5, w * 0.5), w * 0.14, w * 0.14);
    if (slashed)
        p.drawLine(QPointF(w * 0.15, w * 0.85), QPointF(w * 0.85, w * 0.15));
}

void removeBox(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    p.setPen(strokePen(QColor(200, 60, 60), w * 0.06));
    p.drawRoundedRect(QRectF(w * 0.1, w * 0.1, w * 0.8, w * 0.8), w * 0.1, w * 0.1);
    // At 120 pixels the box spans 12 to 108 and the cross 38.4 to 81.6, so the two do not touch.
    cross(p, s, QColor(200, 60, 60), 0.32);
}

void timesCircle(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawEllipse(QRectF(w * 0.05, w * 0.05, w * 0.9, w * 0.9));
    // The cross must come after the disc, which would cover it. It is painted in dark grey, not
    // cut out of the disc.
    cross(p, s, QColor(40, 40, 40), 0.33);
}

// A cloud outline (synchronise with the community).
void cloud(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    QPainterPath path;
    path.addEllipse(QRectF(w * 0.12, w * 0.42, w * 0.34, w * 0.3));
    path.addEllipse(QRectF(w * 0.3, w * 0.24, w * 0.4, w * 0.42));
    path.addEllipse(QRectF(w * 0.54, w * 0.4, w * 0.34, w * 0.32));
    // Gives the cloud its flat base: the rectangle runs between the centres of the outer ellipses,
    // at 0.29 and 0.71, and its lower edge at 0.72 meets their lowest points.
    path.addRect(QRectF(w * 0.29, w * 0.5, w * 0.42, w * 0.22));
    p.setPen(strokePen(white, w * 0.05));
    p.setBrush(Qt::NoBrush);
    // simplified() merges the overlapping parts into a path without crossing edges. Stroking the
    // raw path would show each ellipse and the rectangle inside the cloud.
    p.drawPath(path.simplified());
}

// Head and shoulders (the community account).
void person(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    p.setPen(strokePen(white, w * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(w * 0.35, w * 0.14, w * 0.3, w * 0.3));
    QPainterPath shoulders;
    shoulders.moveTo(w * 0.18, w * 0.86);
    shoulders.cubicTo(w * 0.18, w * 0.56, w * 0.82, w * 0.56, w * 0.82, w * 0.86);
    // Closing the path draws the straight line under the shoulders, which the curve alone would
    // leave open.
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

void downloadArrow(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    p.setPen(strokePen(color, w * 0.1));
    p.drawLine(QPointF(w * 0.5, w * 0.12), QPointF(w * 0.5, w * 0.62));
    // The tip of the head lies at 0.64 w, just past the shaft's end at 0.62 w, so the two strokes
    // merge. Lines and polylines are never filled, so a brush left by darkSquare() has no effect
    // here.
    p.drawPolyline(QPolygonF({{w * 0.28, w * 0.42}, {w * 0.5, w * 0.64}, {w * 0.72, w * 0.42}}));
    p.drawLine(QPointF(w * 0.16, w * 0.86), QPointF(w * 0.84, w * 0.86));
}

// A heart filled with the colour, or only its outline.
void heart(QPainter& p, const QSizeF& s, const QColor& color, bool filled)
{
    const qreal w = s.width();
    QPainterPath path;
    path.moveTo(w * 0.5, w * 0.88);
    // Two mirrored curves: up the left side from the bottom point to the notch at 0.3 w, then down
    // the right side back to the start.
    path.cubicTo(w * 0.05, w * 0.55, w * 0.05, w * 0.12, w * 0.5, w * 0.3);
    path.cubicTo(w * 0.95, w * 0.12, w * 0.95, w * 0.55, w * 0.5, w * 0.88);
    // The filled heart has no pen, so it is smaller by half a stroke all round than the outlined
    // one.
    p.setPen(filled ? QPen(Qt::NoPen) : strokePen(color, w * 0.08));
    p.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
    p.drawPath(path);
}

void share(QPainter& p, const QSizeF& s, const QColor& color)
{
    const qreal w = s.width();
    const QPointF a(w * 0.74, w * 0.22), b(w * 0.26, w * 0.5), c(w * 0.74, w * 0.78);
    p.setPen(strokePen(color, w * 0.07));
    p.drawLine(a, b);
    p.drawLine(b, c);
    // The dots are drawn after the lines and hide their ends. The pen is still on and widens each
    // dot from 0.11 w to 0.145 w.
    p.setBrush(color);
    for (const QPointF& pt : {a, b, c})
        p.drawEllipse(pt, w * 0.11, w * 0.11);
}

// A dark rounded square behind a glyph (the preset cells' central icons).
void darkSquare(QPainter& p, const QSizeF& s)
{
    p.setPen(Qt::NoPen);
    // The alpha of 220 lets a little of the background through. The square has to be drawn before
    // its glyph, as the entries in main() do.
    p.setBrush(QColor(34, 34, 34, 220));
    p.drawRoundedRect(QRectF(QPointF(0, 0), s), s.width() * 0.1, s.width() * 0.1);
}

// Three vertical slider bars with their knobs at different heights.
void sliderBars(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    // The height of each knob's centre as a share of the width, from left to right; a larger value
    // sits lower.
    const qreal knobs[] = {0.62, 0.34, 0.54};
    for (int i = 0; i < 3; ++i) {
        const qreal x = w * (0.28 + 0.22 * i);
        // Set again in each round because drawing the knob turns the pen off. The bars stand at
        // 0.28, 0.5 and 0.72 of the width, evenly about the middle.
        p.setPen(strokePen(white, w * 0.05));
        p.drawLine(QPointF(x, w * 0.2), QPointF(x, w * 0.8));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawRoundedRect(QRectF(x - w * 0.08, w * knobs[i] - w * 0.05, w * 0.16, w * 0.1), w * 0.03, w * 0.03);
    }
}

// A three by three grid of squares (the wide gallery).
void grid(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    // Squares of 0.2 at steps of 0.26 leave gaps of 0.06, and the last one ends at 0.14 + 0.52 +
    // 0.2 = 0.86, so the margins are equal on both sides.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(w * (0.14 + 0.26 * col), w * (0.14 + 0.26 * row), w * 0.2, w * 0.2));
    }
}

// A gift box with a ribbon (preset packs).
void presentBox(QPainter& p, const QSizeF& s)
{
    const qreal w = s.width();
    p.setPen(strokePen(white, w * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(w * 0.18, w * 0.42, w * 0.64, w * 0.44));
    // The lid's lower edge at 0.42 w is the box's upper edge, the ribbon crosses both, and the two
    // loops below meet at the middle and rest on the lid at 0.3 w.
    p.drawRect(QRectF(w * 0.12, w * 0.3, w * 0.76, w * 0.12));
    p.drawLine(QPointF(w * 0.5, w * 0.3), QPointF(w * 0.5, w * 0.86));
    p.drawEllipse(QRectF(w * 0.32, w * 0.14, w * 0.18, w * 0.16));
    p.drawEllipse(QRectF(w * 0.5, w * 0.14, w * 0.18, w * 0.16));
}

// A waste bin with a lid.
void trash(QPainter& p, const QSizeF& s)
{
    // Uses both width and height because the picture is not square (12 x 16). The gap between lid
    // and bin is 0.06 of the height, about one pixel at that size.
    const qreal w = s.width(), h = s.height();
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawRect(QRectF(w * 0.05, h * 0.12, w * 0.9, h * 0.1));
    p.drawRect(QRectF(w * 0.35, h * 0.02, w * 0.3, h * 0.1));
    p.drawPolygon(QPolygonF({{w * 0.15, h * 0.28}, {w * 0.85, h * 0.28}, {w * 0.76, h * 0.98}, {w * 0.24, h * 0.98}}));
}

// A light window with a title and a few grey rows: the mock screen captures.
void mockCapture(QPainter& p, const QSizeF& s, const QString& title, int rows)
{
    p.setPen(QColor(170, 170, 170));
    p.setBrush(QColor(246, 246, 246));
    // The half-pixel offset puts the one pixel wide border on pixel centres; on whole coordinates
    // antialiasing would smear it over two pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 4, 4);
    QFont font;
    // Never below 10 pixels, so the title stays readable in small pictures: 120 high with 4 rows
    // gives 17, and 30 high with none gives 10.
    font.setPixelSize(qMax(10, int(s.height() / (rows + 3))));
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    // Two extra rows make room for the title and the lower margin. At a height of 120 with 4 rows
    // a row is 20: the title takes 28, the bars start at 30, 50, 70 and 90, and the last ends at
    // 102. With rows at 0 just the title is drawn.
    const qreal rowH = s.height() / (rows + 2);
    p.drawText(QRectF(8, 0, s.width() - 16, rowH * 1.4), Qt::AlignVCenter | Qt::AlignLeft, title);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 214, 214));
    for (int i = 0; i < rows; ++i)
        p.drawRoundedRect(QRectF(8, rowH * (1.5 + i), s.width() - 16, rowH * 0.6), 3, 3);
}

// Laid out in fixed pixels for the 330 x 100 entry in main(); just the dot at the right follows
// the width. Another size there needs new coordinates here.
void tourPicture(QPainter& p, const QSizeF& s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(29, 119, 107));
    p.drawRoundedRect(QRectF(10, 10, 200, 80), 8, 8);
    p.setBrush(white);
    // The bars get shorter downwards, 172, 132 and 92 pixels, to look like lines of text.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(24, 24 + i * 20, 172 - i * 40, 10), 4, 4);
    p.setBrush(QColor(15, 157, 250));
    p.drawPolygon(QPolygonF({{230, 30}, {300, 50}, {230, 70}}));
    p.setBrush(QColor(8, 112, 98));
    p.drawEllipse(QPointF(s.width() - 18, 50), 10, 10);
}

// A toothed wheel of the given radius around c.
void cog(QPainter& p, const QPointF& c, qreal r, int teeth)
{
    QPainterPath path;
    // Two points per tooth, the even ones on the full radius and the odd ones at 0.72 of it, so
    // the teeth come out pointed. With 8 teeth there are 16 points, 22.5 degrees apart.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a = M_PI * i / teeth;
        const qreal rr = i % 2 ? r * 0.72 : r;
        const QPointF q(c.x() + rr * qCos(a), c.y() + rr * qSin(a));
        // The first point must be a moveTo(), or the outline would start at the painter's origin.
        i == 0 ? path.moveTo(q) : path.lineTo(q);
    }
    path.closeSubpath();
    // The hub becomes a hole because a QPainterPath fills by the odd-even rule unless told
    // otherwise: a point inside both wheel and circle is not painted.
    path.addEllipse(c, r * 0.3, r * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPath(path);
}

// Two cogs, a large and a small one.
void doubleCog(QPainter& p, const QSizeF& s)
{
    // Each wheel is a path of its own, so where teeth meet they simply merge; in one shared path
    // the overlap would be left empty by the odd-even rule.
    cog(p, QPointF(s.width() * 0.38, s.height() * 0.6), s.width() * 0.3, 8);
    cog(p, QPointF(s.width() * 0.74, s.height() * 0.28), s.width() * 0.2, 6);
}

} // namespace

// Exit codes: 0 when all pictures are written, 1 when at least one write failed, 2 when no folder
// is given.
int main(int argc, char* argv[])
{
    // Comes before the argument check because it removes Qt's own options, such as -platform, from
    // argc and argv, so argv[1] is the folder even when such options precede it. Fonts need it as
    // well.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tcomponents_iconpainter <output folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString icons = dir + QStringLiteral("/icons/");
    // Creates missing parent folders too, and with them the output folder itself, into which the
    // last entries of the list write directly. If this fails, the writes in save() fail and are
    // reported there.
    QDir().mkpath(icons);

    // One file to write: its path, its size in pixels and the function that draws it.
    struct Picture
    {
        QString path;
        int w, h;
        Draw draw;
    };
    // Functions that take just painter and size are listed directly; those with further arguments
    // are wrapped in a lambda that fixes them. Nothing reads the size or colour out of a file
    // name, so a name such as "eye_ffffff_20.png" has to be kept in step with its entry by hand.
    const QList<Picture> pictures = {
        {icons + "back2.png", 32, 44, chevronLeft},
        {icons + "add2.png", 44, 44, plusInCircle},
        {icons + "reset.png", 44, 44, [](QPainter& p, const QSizeF& s) { circularArrow(p, s, false); }},
        {icons + "save.png", 44, 44, checkMark},
        {icons + "file-picture.png", 44, 44, [](QPainter& p, const QSizeF& s) { picture(p, s, false); }},
        {icons + "file-picture-add.png", 44, 44, [](QPainter& p, const QSizeF& s) { picture(p, s, true); }},
        {icons + "close-white.png", 44, 44, [](QPainter& p, const QSizeF& s) { cross(p, s, white, 0.25); }},
        {icons + "undo.png", 44, 44, [](QPainter& p, const QSizeF& s) { historyArrow(p, s, false); }},
        {icons + "redo.png", 44, 44, [](QPainter& p, const QSizeF& s) { historyArrow(p, s, true); }},
        {icons + "original_ffffff_25.png", 25, 25, original},
        {icons + "in_ffffff_25.png", 25, 25, [](QPainter& p, const QSizeF& s) { magnifier(p, s, true); }},
        {icons + "out_ffffff_25.png", 25, 25, [](QPainter& p, const QSizeF& s) { magnifier(p, s, false); }},
        {icons + "100_ffffff_25.png", 25, 25, oneToOne},
        {icons + "fit_ffffff_25.png", 25, 25, fitCorners},
        {icons + "brush.png", 44, 44, brush},
        {icons + "paint-brush-1.png", 44, 44, paintBrush},
        {icons + "painting-canvas.png", 44, 44, paintingCanvas},
        {icons + "droplet_000000_25.png", 25, 25, [](QPainter& p, const QSizeF& s) { droplet(p, s, black); }},
        {icons + "droplet_ffffff_25.png", 25, 25, [](QPainter& p, const QSizeF& s) { droplet(p, s, white); }},
        {icons + "startup-tour.png", 330, 100, tourPicture},
        {icons + "tutorial-triangle.png", 20, 60, [](QPainter& p, const QSizeF& s) { triangle(p, s, false); }},
        {icons + "tutorial-triangle-down.png", 60, 20, [](QPainter& p, const QSizeF& s) { triangle(p, s, true); }},
        {icons + "eye_ffffff_20.png", 20, 20, [](QPainter& p, const QSizeF& s) { eye(p, s, false); }},
        {icons + "eye-slash_ffffff_20.png", 20, 20, [](QPainter& p, const QSizeF& s) { eye(p, s, true); }},
        {icons + "remove-box.png", 120, 120, removeBox},
        {icons + "times-circle_ffffff_20.png", 20, 20, timesCircle},
        {icons + "tutorial-grid.png", 260, 120, [](QPainter& p, const QSizeF& s) { mockCapture(p, s, "Effects", 4); }},
        {icons + "tutorial-params.png", 260, 120, [](QPainter& p, const QSizeF& s) { mockCapture(p, s, "Parameters", 4); }},
        {icons + "download-black.png", 24, 24, [](QPainter& p, const QSizeF& s) { downloadArrow(p, s, black); }},
        {icons + "cloud.png", 44, 44, cloud},
        {icons + "person-1.png", 44, 44, person},
        {icons + "favorite_heart_medium.png", 24, 24, [](QPainter& p, const QSizeF& s) { heart(p, s, QColor(226, 60, 80), true); }},
        {icons + "share-black.png", 24, 24, [](QPainter& p, const QSizeF& s) { share(p, s, black); }},
        {icons + "grid-white.png", 41, 41, grid},
        {icons + "present-box.png", 41, 41, presentBox},
        {icons + "slidersPort2_white.png", 41, 41, sliderBars},
        {icons + "slidersPort2.png", 41, 41, [](QPainter& p, const QSizeF& s) { darkSquare(p, s); sliderBars(p, s); }},
        {icons + "Download-with-background.png", 41, 41, [](QPainter& p, const QSizeF& s) { darkSquare(p, s); downloadArrow(p, s, white); }},
        {icons + "download-white-small.png", 20, 20, [](QPainter& p, const QSizeF& s) { downloadArrow(p, s, white); }},
        {icons + "trash.png", 12, 16, trash},
        {icons + "heart_0f9af8_20.png", 20, 20, [](QPainter& p, const QSizeF& s) { heart(p, s, QColor(0x0f, 0x9a, 0xf8), true); }},
        {icons + "heart-o_ffffff_20.png", 20, 20, [](QPainter& p, const QSizeF& s) { heart(p, s, white, false); }},
        {icons + "share-white.png", 20, 20, [](QPainter& p, const QSizeF& s) { share(p, s, white); }},
        {icons + "cog-double-2.png", 44, 44, doubleCog},
        {dir + "/communityLoginScreenCap.png", 260, 160, [](QPainter& p, const QSizeF& s) { mockCapture(p, s, "Community Login", 4); }},
        {dir + "/browseButton.PNG", 90, 30, [](QPainter& p, const QSizeF& s) { mockCapture(p, s, "Browse", 0); }},
        {dir + "/sortPresetButton.png", 90, 30, [](QPainter& p, const QSizeF& s) { mockCapture(p, s, "Sort", 0); }},
        {dir + "/communityPresetDropDown.png", 200, 120, [](QPainter& p, const QSizeF& s) { mockCapture(p, s, "Community", 3); }},
        {dir + "/categoryDropDown.png", 200, 120, [](QPainter& p, const QSizeF& s) { mockCapture(p, s, "Categories", 3); }},
        {dir + "/searchBox.png", 200, 30, [](QPainter& p, const QSizeF& s) { mockCapture(p, s, "Search", 0); }},
    };
    bool ok = true;
    // save() stands before ok, so it still runs after an earlier failure: the remaining pictures
    // are written and each failure is printed. The other way round, && would skip them.
    for (const Picture& picture : pictures)
        ok = save(picture.path, picture.w, picture.h, picture.draw) && ok;
    return ok ? 0 : 1;
}
