// Draws the community welcome picture (800 x 551, white): the heading, the
// line on browsing, downloading and sharing, and three columns (BROWSE,
// DOWNLOAD, SHARE), each with an icon, two lines and a miniature gallery.
//   presetstore_welcomepicture <output file>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

const QColor ink(0x33, 0x33, 0x33);
const QColor accent(0x0f, 0x9a, 0xf8);

void drawCentred(QPainter& p, const QRectF& box, const QString& text, int pixelSize, bool bold, const QColor& color)
{
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

void browseIcon(QPainter& p, const QPointF& c)
{
    p.drawEllipse(c + QPointF(-4, -4), 14, 14);
    p.drawLine(c + QPointF(6, 6), c + QPointF(18, 18));
}

void downloadIcon(QPainter& p, const QPointF& c)
{
    p.drawLine(c + QPointF(0, -16), c + QPointF(0, 8));
    p.drawPolyline(QPolygonF({c + QPointF(-10, -2), c + QPointF(0, 8), c + QPointF(10, -2)}));
    p.drawLine(c + QPointF(-16, 18), c + QPointF(16, 18));
}

void shareIcon(QPainter& p, const QPointF& c)
{
    const QPointF a = c + QPointF(-12, 0), b = c + QPointF(12, -12), d = c + QPointF(12, 12);
    p.drawLine(a, b);
    p.drawLine(a, d);
    for (const QPointF& point : {a, b, d})
        p.drawEllipse(point, 5, 5);
}

// A miniature of the preset gallery: a tool bar and a grid of thumbnails.
void gallery(QPainter& p, const QRectF& box, int seed)
{
    p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1));
    p.setBrush(QColor(0x2b, 0x2b, 0x2b));
    p.drawRect(box);
    p.setBrush(QColor(0x44, 0x44, 0x44));
    p.drawRect(QRectF(box.left(), box.top(), box.width(), 18));
    const qreal cell = (box.width() - 20) / 3;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int hue = (seed * 70 + row * 40 + col * 25) % 360;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromHsv(hue, 120, 200));
            p.drawRect(QRectF(box.left() + 5 + col * (cell + 5), box.top() + 24 + row * (cell * 0.75 + 5), cell, cell * 0.75));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: presetstore_welcomepicture <output file>\n");
        return 2;
    }
    QImage image(800, 551, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawCentred(p, QRectF(0, 20, 800, 40), QStringLiteral("Welcome to the"), 28, false, ink);
    drawCentred(p, QRectF(0, 58, 800, 44), QStringLiteral("Zanther Community"), 36, true, ink);
    drawCentred(p, QRectF(0, 106, 800, 26),
                QStringLiteral("A place to browse, download and share Zanther effects."), 16, false, ink);

    struct Column
    {
        QString title, first, second;
        std::function<void(QPainter&, const QPointF&)> icon;
    };
    const Column columns[] = {
        {"BROWSE", "Look through the effects", "the community shares.", browseIcon},
        {"DOWNLOAD", "Take the ones you like", "into your own gallery.", downloadIcon},
        {"SHARE", "Give your own effects", "to the whole community.", shareIcon}};
    for (int i = 0; i < 3; ++i) {
        const qreal left = 30 + i * 250;
        p.setPen(QPen(accent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        columns[i].icon(p, QPointF(left + 110, 175));
        drawCentred(p, QRectF(left, 205, 220, 28), columns[i].title, 20, true, accent);
        drawCentred(p, QRectF(left, 235, 220, 20), columns[i].first, 14, false, ink);
        drawCentred(p, QRectF(left, 255, 220, 20), columns[i].second, 14, false, ink);
        gallery(p, QRectF(left + 10, 290, 200, 230), i);
    }
    p.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "presetstore_welcomepicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
