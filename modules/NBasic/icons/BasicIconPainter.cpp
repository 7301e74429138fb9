// Draws the basic node icon "basic.png": a light emblem (a ring around a
// dot) on a transparent 30 x 30 ground. The build runs it:
//   nbasic_iconpainter <output file>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: nbasic_iconpainter <output file>\n");
        return 2;
    }
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor light(226, 226, 226);
    painter.setPen(QPen(light, 2.5));
    painter.drawEllipse(QPointF(15, 15), 10, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(QPointF(15, 15), 4, 4);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "nbasic_iconpainter - cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
