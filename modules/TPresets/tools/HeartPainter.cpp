// Draws the favourite hearts of the preset cells, filled and outlined, and
// the gallery's sort icon:
//   presetstore_hearts <output folder>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

bool heart(const QString& path, bool filled)
{
    const int w = 40;
    QImage image(w, w, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.moveTo(w * 0.5, w * 0.88);
    outline.cubicTo(w * 0.05, w * 0.55, w * 0.05, w * 0.12, w * 0.5, w * 0.3);
    outline.cubicTo(w * 0.95, w * 0.12, w * 0.95, w * 0.55, w * 0.5, w * 0.88);
    const QColor blue(0x0f, 0x9a, 0xf8);
    p.setPen(QPen(blue, w * 0.07));
    p.setBrush(filled ? QBrush(blue) : Qt::NoBrush);
    p.drawPath(outline);
    p.end();
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "presetstore_hearts: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// 20 x 20: "A" over "Z" beside an arrow pointing down.
bool sortIcon(const QString& path)
{
    const int w = 20;
    QImage image(w, w, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor white(255, 255, 255);
    p.setPen(QPen(white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(5, 2), QPointF(5, 17));
    p.drawPolyline(QPolygonF({{2, 14}, {5, 17.5}, {8, 14}}));
    QFont font;
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(10, 0, 10, 10), Qt::AlignCenter, QStringLiteral("A"));
    p.drawText(QRectF(10, 10, 10, 10), Qt::AlignCenter, QStringLiteral("Z"));
    p.end();
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "presetstore_hearts: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: presetstore_hearts <output folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const bool ok = heart(dir + "/heart_0F9AF8.png", true) && heart(dir + "/heart_0F9AF8_line.png", false)
                    && sortIcon(dir + "/sort-alpha-asc_ffffff_20.png");
    return ok ? 0 : 1;
}
