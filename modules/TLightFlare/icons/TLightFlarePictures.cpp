// Draws the light-flare editor's icons into <out>/icons/:
//   add-module-plus 31 x 30, arrow-up-down-s 6 x 12, collapse-white and
//   expand-white 25 x 25, eye_ffffff_20 and eye-slash_ffffff_20 20 x 20,
//   list-white 25 x 25, right-arrow-white 25 x 25, trash 12 x 16.
// Usage: lightflare_pictures <out folder>
//
// Each icon is one colour whose coverage comes from a shape test on a fixed
// 4 x 4 supersampling grid, so the pixels do not depend on a rasteriser.
#include <QColor>
#include <QDir>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Inside = std::function<bool(double x, double y)>;

bool draw(const QDir& dir, const char* name, int width, int height, QColor colour, const Inside& inside)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0) ? 1 : 0;
            image.setPixel(x, y, qRgba(colour.red(), colour.green(), colour.blue(), hits * 255 / 16));
        }
    }
    return image.save(dir.filePath(QString::fromLatin1(name)), "PNG");
}

double distanceToSegment(double x, double y, double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double t = std::fmax(0.0, std::fmin(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)));
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

// A stroke of half-width w along a polyline of two segments.
bool chevron(double x, double y, double ax, double ay, double bx, double by, double cx, double cy, double w)
{
    return distanceToSegment(x, y, ax, ay, bx, by) <= w || distanceToSegment(x, y, bx, by, cx, cy) <= w;
}

bool eye(double x, double y)
{
    // Almond outline with a pupil.
    const double cx = 10, cy = 10;
    const double u = (x - cx) / 9.0, v = (y - cy) / 5.5;
    const double r = u * u + v * v;
    const bool outline = r <= 1.0 && r >= 0.55;
    return outline || std::hypot(x - cx, y - cy) <= 2.6;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lightflare_pictures <out folder>\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("icons")) || !out.cd(QStringLiteral("icons")))
        return 1;
    const QColor white(Qt::white);
    const bool ok =
        draw(out, "add-module-plus.png", 31, 30, white, [](double x, double y) {
            const double r = std::hypot(x - 15.5, y - 15);
            const bool ring = r <= 14.5 && r >= 13;
            const bool plus = (std::fabs(x - 15.5) <= 1.2 && std::fabs(y - 15) <= 8)
                              || (std::fabs(y - 15) <= 1.2 && std::fabs(x - 15.5) <= 8);
            return ring || plus;
        })
        && draw(out, "arrow-up-down-s.png", 6, 12, QColor("#c8c8c8"), [](double x, double y) {
               // Up above, down below, apexes outwards.
               const double half = y < 6 ? (y - 0.5) * 0.6 : (11.5 - y) * 0.6;
               return (y <= 5 || y >= 7) && std::fabs(x - 3) <= half;
           })
        && draw(out, "collapse-white.png", 25, 25, white,
                [](double x, double y) { return chevron(x, y, 6, 15, 12.5, 9, 19, 15, 1.3); })
        && draw(out, "expand-white.png", 25, 25, white,
                [](double x, double y) { return chevron(x, y, 6, 10, 12.5, 16, 19, 10, 1.3); })
        && draw(out, "eye_ffffff_20.png", 20, 20, white, eye)
        && draw(out, "eye-slash_ffffff_20.png", 20, 20, white, [](double x, double y) {
               const bool slash = distanceToSegment(x, y, 3, 17, 17, 3) <= 1.1;
               const bool gap = distanceToSegment(x, y, 3, 17, 17, 3) <= 2.4;
               return slash || (eye(x, y) && !gap);
           })
        && draw(out, "list-white.png", 25, 25, white, [](double x, double y) {
               const bool rows = std::fabs(std::fmod(y - 6.5, 6.0) - 0.0) <= 1.1 && y >= 5 && y <= 20;
               return rows && x >= 5 && x <= 20;
           })
        && draw(out, "right-arrow-white.png", 25, 25, white,
                [](double x, double y) { return chevron(x, y, 10, 6, 16.5, 12.5, 10, 19, 1.4); })
        && draw(out, "trash.png", 12, 16, white, [](double x, double y) {
               const bool lid = y >= 2 && y <= 3.5 && x >= 0.5 && x <= 11.5;
               const bool handle = y >= 0.5 && y <= 2 && x >= 4 && x <= 8;
               const bool can = y >= 4.5 && y <= 15.5 && x >= 1.5 + (y - 4.5) * 0.05 && x <= 10.5 - (y - 4.5) * 0.05;
               const bool slats = y >= 6.5 && y <= 13.5 && (std::fabs(x - 4) <= 0.5 || std::fabs(x - 8) <= 0.5);
               return lid || handle || (can && !slats);
           });
    return ok ? 0 : 1;
}
