// Draws the widget pictures of TControls into the build tree:
//   <out>/icons/   slider grooves, arrows, the target, invert, hand, paint discs, edge and view-mode
//                  icons, rotate cursors, the texture manager's import, corner and plus
//   <out>/hslchs/  the colour-channel swatches (plain and "@2x")
// Usage: tcontrols_pictures <out folder>
//
// Every pixel comes from a shape formula, edges from a fixed 4 x 4 supersampling in
// double precision, rounded half to even. QPainter's rasteriser is not used, so the
// pixels do not change with Qt's anti-aliasing; the tool is built with
// -ffp-contract=off so that no fused multiply-add moves a rounding. QImage::save
// writes the same bytes for the same pixels.
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgba
{
    double r, g, b, a;
};

struct Point
{
    double x, y;
};

// Inclusive pixel corners x0, y0, x1, y1.
struct Rect
{
    int x0, y0, x1, y1;
};

using PixelFn = std::function<Rgba(int x, int y)>;
using InsideFn = std::function<bool(double x, double y)>;

// Nearest integer, ties to even (the default rounding mode), clamped to a byte.
int toByte(double c)
{
    return std::clamp(int(std::nearbyint(c)), 0, 255);
}

bool writePicture(const QString& path, int width, int height, const PixelFn& pixel)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixel(x, y);
            image.setPixel(x, y, qRgba(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)));
        }
    }
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "tcontrols_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Fraction of the pixel (x, y) whose sample points lie inside the shape.
double coverage(const InsideFn& inside, int x, int y)
{
    constexpr int n = 4;
    int hits = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            if (inside(x + (i + 0.5) / n, y + (j + 0.5) / n))
                ++hits;
    return double(hits) / (n * n);
}

bool shapePicture(const QString& path, int width, int height, const QColor& color, const InsideFn& inside)
{
    return writePicture(path, width, height, [&](int x, int y) {
        return Rgba{double(color.red()), double(color.green()), double(color.blue()), 255 * coverage(inside, x, y)};
    });
}

double segmentDistance(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t = std::max(0.0, std::min(1.0, ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy)));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Inside or on the border, whatever the winding.
bool inTriangle(Point p, Point a, Point b, Point c)
{
    const auto side = [&](Point p1, Point p2) { return (p.x - p2.x) * (p1.y - p2.y) - (p1.x - p2.x) * (p.y - p2.y); };
    const double d1 = side(a, b);
    const double d2 = side(b, c);
    const double d3 = side(c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Hue in 0..1, saturation and value in 0..1 -> r, g, b in 0..1.
std::array<double, 3> hsvToRgb(double h, double s, double v)
{
    if (s == 0.0)
        return {v, v, v};
    int i = int(h * 6.0);
    const double f = (h * 6.0) - i;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    switch (i % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

// a modulo 1 in [0, 1), also for negative a.
double wrapUnit(double a)
{
    const double m = std::fmod(a, 1.0);
    return m < 0 ? m + 1.0 : m + 0.0;
}

// A 200 x 5 groove picture: a linear ramp through the given colours.
bool rampPicture(const QDir& icons, const QString& name, const std::vector<QColor>& stops)
{
    const int last = int(stops.size()) - 1;
    return writePicture(icons.filePath(name), 200, 5, [&](int x, int) {
        const double t = x / 199.0 * last;
        const int i = std::min(int(t), last - 1);
        const double f = t - i;
        const auto mix = [&](int a, int b) { return a * (1 - f) + b * f; };
        return Rgba{mix(stops[i].red(), stops[i + 1].red()), mix(stops[i].green(), stops[i + 1].green()),
                    mix(stops[i].blue(), stops[i + 1].blue()), 255};
    });
}

// The seven corners of the hue circle, red to red, as 8-bit colours.
std::vector<QColor> hueStops()
{
    std::vector<QColor> stops;
    for (int h = 0; h <= 6; ++h) {
        const auto rgb = hsvToRgb(h / 6.0, 1, 1);
        stops.emplace_back(int(rgb[0] * 255), int(rgb[1] * 255), int(rgb[2] * 255));
    }
    return stops;
}

bool sliderGrooves(const QDir& icons)
{
    const auto c = [](const char* hex) { return QColor(hex); };
    return rampPicture(icons, "Slider-hue.png", hueStops())
           && rampPicture(icons, "Slider-black to white.png", {c("#000000"), c("#ffffff")})
           && rampPicture(icons, "Slider-white to black.png", {c("#ffffff"), c("#000000")})
           && rampPicture(icons, "Slider-saturation.png", {c("#808080"), c("#ff2020")})
           && rampPicture(icons, "Slider-shadows.png", {c("#000000"), c("#808080")})
           && rampPicture(icons, "Slider-highlights.png", {c("#808080"), c("#ffffff")})
           && rampPicture(icons, "Slider-clarity.png", {c("#6a6a6a"), c("#8a8a8a"), c("#303030"), c("#e0e0e0")})
           && rampPicture(icons, "Slider-temp.png", {c("#3c78ff"), c("#f0f0f0"), c("#ffb43c")})
           && rampPicture(icons, "Slider-tint.png", {c("#3cc83c"), c("#f0f0f0"), c("#c83cc8")});
}

// 23 x 13, a 2-pixel grey chevron.
bool chevron(const QDir& icons, const QString& name, bool up)
{
    const double y0 = up ? 10.5 : 2.5;
    const double y1 = up ? 2.5 : 10.5;
    return shapePicture(icons.filePath(name), 23, 13, QColor("#8c8c8c"), [=](double x, double y) {
        return std::min(segmentDistance({x, y}, {2.5, y0}, {11.5, y1}), segmentDistance({x, y}, {11.5, y1}, {20.5, y0}))
               <= 1.1;
    });
}

bool upDownArrows(const QDir& icons)
{
    return shapePicture(icons.filePath("arrow-up-down-s.png"), 6, 12, QColor("#c8c8c8"), [](double x, double y) {
        return inTriangle({x, y}, {0, 5}, {6, 5}, {3, 0.5}) || inTriangle({x, y}, {0, 7}, {6, 7}, {3, 11.5});
    });
}

// 15 x 15: a triangle pointing right, the node tree's branch mark (turned while open).
bool branchTriangle(const QDir& icons)
{
    return shapePicture(icons.filePath("triangle-white.png"), 15, 15, QColor("#ffffff"), [](double x, double y) {
        return inTriangle({x, y}, {4, 2}, {4, 13}, {12, 7.5});
    });
}

// The editors' view and edit buttons, white: before/after (a square with its
// left half filled), zoom in and out (a lens with plus or minus), 100% (two
// bars round a colon), fit (four corners), 25 x 25; add (a plus in a ring),
// back (an arrow left), previous and next (a bar and a triangle), apply (a
// tick) and new preset (a plus beside a square), 24 x 24.
bool editorIcons(const QDir& icons)
{
    const QColor white("#ffffff");
    const auto ring = [](double x, double y, double cx, double cy, double r, double w) {
        return std::abs(std::hypot(x - cx, y - cy) - r) <= w;
    };
    const auto bar = [](double x, double y, double x0, double y0, double x1, double y1) {
        return x >= x0 && x < x1 && y >= y0 && y < y1;
    };
    const auto line = [](double x, double y, Point a, Point b, double w) { return segmentDistance({x, y}, a, b) <= w; };
    return shapePicture(icons.filePath("original_ffffff_25.png"), 25, 25, white, [&](double x, double y) {
               const bool frame = bar(x, y, 4, 4, 21, 21) && !bar(x, y, 5.5, 5.5, 19.5, 19.5);
               return frame || bar(x, y, 4, 4, 12.5, 21);
           })
           && shapePicture(icons.filePath("in_ffffff_25.png"), 25, 25, white, [&](double x, double y) {
                  return ring(x, y, 10.5, 10.5, 6.5, 1) || line(x, y, {15.5, 15.5}, {21.5, 21.5}, 1.4)
                         || bar(x, y, 7, 9.8, 14, 11.2) || bar(x, y, 9.8, 7, 11.2, 14);
              })
           && shapePicture(icons.filePath("out_ffffff_25.png"), 25, 25, white, [&](double x, double y) {
                  return ring(x, y, 10.5, 10.5, 6.5, 1) || line(x, y, {15.5, 15.5}, {21.5, 21.5}, 1.4)
                         || bar(x, y, 7, 9.8, 14, 11.2);
              })
           && shapePicture(icons.filePath("100_ffffff_25.png"), 25, 25, white, [&](double x, double y) {
                  return bar(x, y, 5, 6, 7.5, 19) || bar(x, y, 17.5, 6, 20, 19) || std::hypot(x - 12.5, y - 9.5) <= 1.4
                         || std::hypot(x - 12.5, y - 15.5) <= 1.4;
              })
           && shapePicture(icons.filePath("fit_ffffff_25.png"), 25, 25, white, [&](double x, double y) {
                  const double dx = std::min(x - 3, 22 - x), dy = std::min(y - 3, 22 - y);
                  const bool corner = (dx >= 0 && dx < 1.5 && dy >= 0 && dy < 6) || (dy >= 0 && dy < 1.5 && dx >= 0 && dx < 6);
                  return corner;
              })
           && shapePicture(icons.filePath("add2.png"), 24, 24, white, [&](double x, double y) {
                  return ring(x, y, 12, 12, 9.5, 1) || bar(x, y, 7, 11.2, 17, 12.8) || bar(x, y, 11.2, 7, 12.8, 17);
              })
           && shapePicture(icons.filePath("back2.png"), 24, 24, white, [&](double x, double y) {
                  return line(x, y, {5, 12}, {19, 12}, 1.2) || line(x, y, {5, 12}, {11, 6}, 1.2)
                         || line(x, y, {5, 12}, {11, 18}, 1.2);
              })
           && shapePicture(icons.filePath("previous_white.png"), 24, 24, white, [&](double x, double y) {
                  return bar(x, y, 5, 6, 7.5, 18) || inTriangle({x, y}, {19, 6}, {19, 18}, {9, 12});
              })
           && shapePicture(icons.filePath("next_white.png"), 24, 24, white, [&](double x, double y) {
                  return bar(x, y, 16.5, 6, 19, 18) || inTriangle({x, y}, {5, 6}, {5, 18}, {15, 12});
              })
           && shapePicture(icons.filePath("apply_white.png"), 24, 24, white, [&](double x, double y) {
                  return line(x, y, {4.5, 12.5}, {9.5, 17.5}, 1.5) || line(x, y, {9.5, 17.5}, {19.5, 6.5}, 1.5);
              })
           && shapePicture(icons.filePath("new_preset_white.png"), 24, 24, white, [&](double x, double y) {
                  const bool square = bar(x, y, 3, 7, 15, 21) && !bar(x, y, 4.5, 8.5, 13.5, 19.5);
                  return square || bar(x, y, 15, 5.2, 22, 6.8) || bar(x, y, 17.7, 2.5, 19.3, 9.5);
              })
           // The node editor's preview and editing pane.
           && shapePicture(icons.filePath("undo_white.png"), 24, 24, white, [&](double x, double y) {
                  return line(x, y, {5, 10}, {16, 10}, 1.2) || line(x, y, {5, 10}, {9, 6}, 1.2)
                         || line(x, y, {5, 10}, {9, 14}, 1.2) || line(x, y, {16, 10}, {19, 14}, 1.2)
                         || line(x, y, {19, 14}, {16, 18}, 1.2) || line(x, y, {16, 18}, {9, 18}, 1.2);
              })
           && shapePicture(icons.filePath("redo_white.png"), 24, 24, white, [&](double x, double y) {
                  const double u = 24 - x;
                  return line(u, y, {5, 10}, {16, 10}, 1.2) || line(u, y, {5, 10}, {9, 6}, 1.2)
                         || line(u, y, {5, 10}, {9, 14}, 1.2) || line(u, y, {16, 10}, {19, 14}, 1.2)
                         || line(u, y, {19, 14}, {16, 18}, 1.2) || line(u, y, {16, 18}, {9, 18}, 1.2);
              })
           && shapePicture(icons.filePath("clear_white.png"), 24, 24, white, [&](double x, double y) {
                  return line(x, y, {6, 16}, {14, 6}, 3.2) || line(x, y, {3, 20.5}, {21, 20.5}, 0.9);
              });
}

// 16 x 16: a waste bin, lid and handle above a body with three slats.
bool trashIcon(const QDir& icons)
{
    return shapePicture(icons.filePath("trash.png"), 16, 16, QColor("#ffffff"), [](double x, double y) {
        const bool handle = y >= 1 && y < 2.5 && x >= 6 && x < 10;
        const bool lid = y >= 2.5 && y < 4 && x >= 2 && x < 14;
        const bool body = y >= 5 && y < 15 && x >= 3.5 && x < 12.5;
        const bool slat = y >= 6.5 && y < 13.5 && (std::abs(x - 6) < 0.5 || std::abs(x - 8) < 0.5 || std::abs(x - 10) < 0.5);
        return handle || lid || (body && !slat);
    });
}

// 20 x 20: three rows, each a dot and a line (a list to choose from).
bool listIcon(const QDir& icons)
{
    return shapePicture(icons.filePath("list-white.png"), 20, 20, QColor("#ffffff"), [](double x, double y) {
        for (const double row : {5.0, 10.0, 15.0}) {
            if (std::hypot(x - 3.5, y - row) <= 1.5 || (std::abs(y - row) <= 1.0 && x >= 7 && x < 18))
                return true;
        }
        return false;
    });
}

// 30 x 30: a ring with a dot and four ticks.
bool centerTarget(const QDir& icons)
{
    return shapePicture(icons.filePath("center-white.png"), 30, 30, QColor("#ffffff"), [](double x, double y) {
        const double d = std::hypot(x - 15, y - 15);
        const bool ring = std::abs(d - 8.5) <= 1.0;
        const bool dot = d <= 2.0;
        const bool ticks = (std::abs(x - 15) <= 0.75 && (y < 5 || y > 25))
                           || (std::abs(y - 15) <= 0.75 && (x < 5 || x > 25));
        return ring || dot || ticks;
    });
}

// 30 x 30: a circle, its left half filled (the mask invert toggles).
bool inverseIcon(const QDir& icons)
{
    return shapePicture(icons.filePath("inverse-white.png"), 30, 30, QColor("#ffffff"), [](double x, double y) {
        const double d = std::hypot(x - 15, y - 15);
        return std::abs(d - 11) <= 1.0 || (d <= 11 && x <= 15);
    });
}

// 30 x 30: a disc of paint in the given grey with a rim of the other grey, so
// that both show on the dark panels (the brush mask's Black and White).
bool paintDisc(const QDir& icons, const QString& name, double fill, double rim)
{
    const InsideFn disc = [](double x, double y) { return std::hypot(x - 15, y - 15) <= 10; };
    const InsideFn core = [](double x, double y) { return std::hypot(x - 15, y - 15) <= 8.8; };
    return writePicture(icons.filePath(name), 30, 30, [&](int x, int y) {
        const double outer = coverage(disc, x, y);
        const double inner = coverage(core, x, y);
        if (outer == 0)
            return Rgba{0, 0, 0, 0};
        const double c = (fill * inner + rim * (outer - inner)) / outer;
        return Rgba{c, c, c, 255 * outer};
    });
}

// 22 x 22: a circular arrow turning anticlockwise, its head at the upper right (Reset).
bool resetIcon(const QDir& icons)
{
    const Point c{11, 11.5};
    return shapePicture(icons.filePath("reset.png"), 22, 22, QColor("#ffffff"), [=](double x, double y) {
        const double angle = std::atan2(c.y - y, x - c.x); // counter-clockwise from the right, y up
        const bool arc = std::abs(std::hypot(x - c.x, y - c.y) - 7) <= 1.1 && !(angle > 0.15 && angle < 1.1);
        const bool head = inTriangle({x, y}, {14.2, 1.8}, {20.5, 6.2}, {13.6, 9.4});
        return arc || head;
    });
}

// 30 x 30: an open hand, four fingers up and the thumb to the left (panning).
bool handIcon(const QDir& icons)
{
    const struct
    {
        Point from, to;
        double radius;
    } strokes[] = {
        {{10.5, 7}, {10.5, 16}, 1.35}, {{14.2, 4.5}, {14.2, 16}, 1.35}, {{17.9, 5.5}, {17.9, 16}, 1.35},
        {{21.4, 8.5}, {21.4, 17}, 1.3}, {{5, 13.5}, {10, 20}, 1.6},       {{13, 19}, {18.5, 19}, 4.6},
    };
    return shapePicture(icons.filePath("hand-white.png"), 30, 30, QColor("#ffffff"), [&](double x, double y) {
        const bool palm = 9.2 <= x && x <= 22.7 && 14 <= y && y <= 19;
        return palm || std::any_of(std::begin(strokes), std::end(strokes), [&](const auto& s) {
                   return segmentDistance({x, y}, s.from, s.to) <= s.radius;
               });
    });
}

enum class Edge { Left, Top, Bottom, Right };

// 22 x 22: a thin grey frame with the named edge drawn thick and white over it.
bool edgeIcon(const QDir& icons, const QString& name, Edge edge)
{
    const InsideFn frame = [](double x, double y) {
        return 3 <= x && x <= 19 && 3 <= y && y <= 19 && !(4 <= x && x <= 18 && 4 <= y && y <= 18);
    };
    const InsideFn thick = [edge](double x, double y) {
        switch (edge) {
        case Edge::Left: return 2 <= x && x <= 5 && 2 <= y && y <= 20;
        case Edge::Right: return 17 <= x && x <= 20 && 2 <= y && y <= 20;
        case Edge::Top: return 2 <= y && y <= 5 && 2 <= x && x <= 20;
        case Edge::Bottom: return 17 <= y && y <= 20 && 2 <= x && x <= 20;
        }
        return false;
    };
    return writePicture(icons.filePath(name), 22, 22, [&](int x, int y) {
        const double w = coverage(thick, x, y);
        const double g = coverage(frame, x, y) * (1 - w);
        const double a = w + g;
        if (a == 0)
            return Rgba{0, 0, 0, 0};
        const double c = (255 * w + 140 * g) / a;
        return Rgba{c, c, c, 255 * a};
    });
}

bool edgeIcons(const QDir& icons)
{
    return edgeIcon(icons, "edge-left.png", Edge::Left) && edgeIcon(icons, "edge-top.png", Edge::Top)
           && edgeIcon(icons, "edge-bottom.png", Edge::Bottom) && edgeIcon(icons, "edge-right.png", Edge::Right);
}

// 32 x 32: a half-circle arrow with two heads, opening away from the side at the given
// angle (degrees), white with a dark outline so it shows on any image.
bool rotateCursor(const QDir& icons, const QString& name, double angle)
{
    const double radians = angle * (kPi / 180.0);
    const double ca = std::cos(radians);
    const double sa = std::sin(radians);
    const auto arrow = [=](double px, double py, double grow) {
        const double x = (px - 16) * ca + (py - 16) * sa;
        const double y = -(px - 16) * sa + (py - 16) * ca;
        const bool onArc = x <= 0 && std::abs(std::hypot(x, y) - 9) <= 1.5 + grow;
        const bool heads = inTriangle({x, y}, {-1 - grow, -14 - grow}, {-1 - grow, -4 + grow}, {5 + grow, -9})
                           || inTriangle({x, y}, {-1 - grow, 14 + grow}, {-1 - grow, 4 - grow}, {5 + grow, 9});
        return onArc || heads;
    };
    return writePicture(icons.filePath(name), 32, 32, [&](int x, int y) {
        const double inner = coverage([&](double u, double v) { return arrow(u, v, 0.0); }, x, y);
        const double outer = coverage([&](double u, double v) { return arrow(u, v, 1.2); }, x, y);
        const double c = outer != 0 ? 255 * inner / outer : 0;
        return Rgba{c, c, c, 255 * outer};
    });
}

bool rotateCursors(const QDir& icons)
{
    return rotateCursor(icons, "rotate_left.png", 0) && rotateCursor(icons, "rotate_right.png", 180)
           && rotateCursor(icons, "rotate_top.png", 90) && rotateCursor(icons, "rotate_bottom.png", 270);
}

// 30 x 30: an arrow pointing down into an open tray (import textures).
bool importIcon(const QDir& icons)
{
    return shapePicture(icons.filePath("import-white.png"), 30, 30, QColor("#ffffff"), [](double x, double y) {
        const bool shaft = std::abs(x - 15) <= 1.5 && 3 <= y && y <= 15;
        const bool head = inTriangle({x, y}, {8, 13}, {22, 13}, {15, 20});
        const bool tray = segmentDistance({x, y}, {4, 18}, {4, 26}) <= 1.25
                          || segmentDistance({x, y}, {4, 26}, {26, 26}) <= 1.25
                          || segmentDistance({x, y}, {26, 26}, {26, 18}) <= 1.25;
        return shaft || head || tray;
    });
}

// 60 x 60: the lower right half of the square, dark, under a cell's delete mark.
bool cornerTriangle(const QDir& icons)
{
    return shapePicture(icons.filePath("corner-triangle.png"), 60, 60, QColor("#202020"),
                        [](double x, double y) { return x + y >= 60; });
}

// 30 x 30: a plus in a ring (add a category).
bool addPlusIcon(const QDir& icons)
{
    return shapePicture(icons.filePath("add-module-plus.png"), 30, 30, QColor("#ffffff"), [](double x, double y) {
        const bool ring = std::abs(std::hypot(x - 15, y - 15) - 12.5) <= 1.25;
        const bool bar = (std::abs(x - 15) <= 1.25 && std::abs(y - 15) <= 7)
                         || (std::abs(y - 15) <= 1.25 && std::abs(x - 15) <= 7);
        return ring || bar;
    });
}

bool textureManagerIcons(const QDir& icons)
{
    return importIcon(icons) && cornerTriangle(icons) && addPlusIcon(icons);
}

// Light grey pixel drawing of a view mode: outlined frames (the before image), filled
// frames (the after image) and divider lines.
bool viewModeIcon(const QDir& icons, const QString& name, int width, int height, const std::vector<Rect>& outlined,
                  const std::vector<Rect>& filled, const std::vector<Rect>& lines)
{
    const auto inside = [](const Rect& r, int x, int y) { return r.x0 <= x && x <= r.x1 && r.y0 <= y && y <= r.y1; };
    const auto onBorder = [&](const Rect& r, int x, int y) {
        return inside(r, x, y) && (x == r.x0 || x == r.x1 || y == r.y0 || y == r.y1);
    };
    return writePicture(icons.filePath(name), width, height, [&](int x, int y) {
        const auto anyOf = [&](const std::vector<Rect>& rects, auto test) {
            return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) { return test(r, x, y); });
        };
        const bool hit = anyOf(outlined, onBorder) || anyOf(filled, inside) || anyOf(lines, inside);
        return hit ? Rgba{228, 228, 228, 255} : Rgba{0, 0, 0, 0};
    });
}

bool viewModeIcons(const QDir& icons)
{
    const struct
    {
        const char* name;
        int width, height;
        std::vector<Rect> outlined, filled, lines;
    } modes[] = {
        {"single.png", 16, 11, {{0, 0, 15, 10}}, {}, {}},
        {"single-split-horizontal.png", 17, 18, {{0, 3, 8, 14}}, {{8, 3, 16, 14}}, {{8, 0, 8, 17}}},
        {"single-split-vertical.png", 18, 17, {{3, 0, 14, 8}}, {{3, 8, 14, 16}}, {{0, 8, 17, 8}}},
        {"split-horizontal.png", 19, 18, {{0, 3, 7, 14}}, {{11, 3, 18, 14}}, {{9, 0, 9, 17}}},
        {"split-vertical.png", 18, 19, {{3, 0, 14, 7}}, {{3, 11, 14, 18}}, {{0, 9, 17, 9}}},
    };
    return std::all_of(std::begin(modes), std::end(modes), [&](const auto& m) {
        return viewModeIcon(icons, m.name, m.width, m.height, m.outlined, m.filled, m.lines);
    });
}

// A square of the field colour inside a frame of the given border width.
bool swatch(const QDir& hslchs, const QString& name, const QColor& frame, const QColor& field, int size, int border)
{
    return writePicture(hslchs.filePath(name), size, size, [&](int x, int y) {
        const bool inner = border <= x && x < size - border && border <= y && y < size - border;
        const QColor& c = inner ? field : frame;
        return Rgba{double(c.red()), double(c.green()), double(c.blue()), 255};
    });
}

// A hue wheel inside a white frame: the swatch of all channels together.
bool overallSwatch(const QDir& hslchs, const QString& name, int size, int border)
{
    const double centre = size / 2.0;
    return writePicture(hslchs.filePath(name), size, size, [&](int x, int y) {
        if (!(border <= x && x < size - border && border <= y && y < size - border))
            return Rgba{255, 255, 255, 255};
        const double hue = wrapUnit(std::atan2(y + 0.5 - centre, x + 0.5 - centre) / (2 * kPi));
        const auto rgb = hsvToRgb(hue, 0.85, 0.8);
        return Rgba{rgb[0] * 255, rgb[1] * 255, rgb[2] * 255, 255};
    });
}

bool channelSwatches(const QDir& hslchs)
{
    const struct
    {
        const char* word;
        const char* frame;
        const char* field;
    } channels[] = {{"red", "#ff0000", "#800000"},    {"orange", "#ffa700", "#915f00"},
                    {"yellow", "#fff500", "#837e00"}, {"green", "#00ff1e", "#00750d"},
                    {"aqua", "#10c691", "#027151"},   {"blue", "#0076ff", "#00316c"},
                    {"purple", "#7e00ff", "#36006e"}, {"magenta", "#ff00ae", "#760150"}};
    for (const auto& c : channels) {
        const QString word = QString::fromLatin1(c.word);
        if (!swatch(hslchs, word + ".png", QColor(c.frame), QColor(c.field), 28, 2)
            || !swatch(hslchs, word + "@2x.png", QColor(c.frame), QColor(c.field), 56, 4))
            return false;
    }
    return overallSwatch(hslchs, "overall.png", 28, 2) && overallSwatch(hslchs, "overall@2x.png", 60, 4);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // image-format plug-ins
    if (argc != 2) {
        std::fprintf(stderr, "usage: tcontrols_pictures <out folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("icons") || !out.mkpath("hslchs")) {
        std::fprintf(stderr, "tcontrols_pictures: cannot create the folders in %s\n", argv[1]);
        return 1;
    }
    const QDir icons(out.filePath("icons"));
    const QDir hslchs(out.filePath("hslchs"));
    const bool ok = upDownArrows(icons) && chevron(icons, "arrow-up-l.png", true)
                    && chevron(icons, "arrow-down-l.png", false) && centerTarget(icons) && listIcon(icons) && trashIcon(icons) && branchTriangle(icons) && editorIcons(icons) && inverseIcon(icons)
                    && handIcon(icons) && resetIcon(icons) && paintDisc(icons, "black-l.png", 0, 200)
                    && paintDisc(icons, "white-l.png", 255, 90) && sliderGrooves(icons) && edgeIcons(icons) && rotateCursors(icons)
                    && viewModeIcons(icons) && textureManagerIcons(icons) && channelSwatches(hslchs);
    return ok ? 0 : 1;
}
