// Draws the four 128 x 128 class icons of the flare node library. The build
// runs it:   flarenodes_iconpainter <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

const int kSide = 128;
const QPointF kCentre(64, 64);

// Gives draw a fresh transparent canvas with antialiasing on, so no pen or brush carries over from
// one icon to the next.
bool save(const QString& path, const std::function<void(QPainter&)>& draw)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    // QImage leaves new pixels uninitialised, so without the fill the undrawn area would hold
    // arbitrary values.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Painting must end before the image is written, while painter is still in scope.
    painter.end();
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "IconPainter - cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A soft light of the given radius and colour at centre.
void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    // The rim keeps the hue and loses only its alpha, so the circle fades out with no visible
    // border.
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// A light source with discs along its ray.
void rayGroup(QPainter& p)
{
    glow(p, QPointF(32, 32), 30, QColor(255, 240, 200));
    // k = 1, 2, 3 puts centres at 58, 84 and 110 on the diagonal, with radii 13, 16 and 19.
    for (int k = 1; k <= 3; ++k)
        glow(p, QPointF(32 + 26 * k, 32 + 26 * k), 10 + 3 * k, QColor(150, 200, 255, 200));
}

void glowDisc(QPainter& p)
{
    glow(p, kCentre, 56, QColor(255, 220, 150));
}

// A rainbow ring.
void chromaHoop(QPainter& p)
{
    for (int k = 0; k < 6; ++k) {
        // The pen is as wide as the radius step, 4, so the six rings from radius 30 to 50 touch
        // without gaps.
        p.setPen(QPen(QColor::fromHsv(k * 50, 200, 255, 180), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(kCentre, 30.0 + 4 * k, 30.0 + 4 * k);
    }
}

// Specks and streaks of dust on glass.
void lensTexture(QPainter& p)
{
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    for (int k = 0; k < 12; ++k) {
        const qreal a = k * 2.4;
        // The factor (k % 3 + 1) / 3 cycles the distance from the centre through about 14.7, 29.3
        // and 44.
        const QPointF at(64 + 44 * qCos(a) * (k % 3 + 1) / 3.0, 64 + 44 * qSin(a) * (k % 3 + 1) / 3.0);
        p.drawEllipse(at, 3.0 + k % 4, 3.0 + k % 4);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // QGuiApplication removes the Qt options it knows from argc and argv, so argv[1] is read only
    // afterwards.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: flarenodes_iconpainter <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    // The && chain stops at the first icon that fails; files already written stay.
    const bool ok = save(dir.filePath(QStringLiteral("RayGroupIcon128.png")), rayGroup)
                    && save(dir.filePath(QStringLiteral("GlowDiscIcon128.png")), glowDisc)
                    && save(dir.filePath(QStringLiteral("ChromaHoopIcon128.png")), chromaHoop)
                    && save(dir.filePath(QStringLiteral("LensTextureIcon128.png")), lensTexture);
    return ok ? 0 : 1;
}
