// Writes the overlay layers' textures into a resource folder, named by their
// GUIDs: GUID + ".tx" (through the core's texture writer, 2048 pixels on the
// long side) and GUID + "_thumb.jpg" (512 pixels). Every picture is
// procedural with a fixed seed, so every run writes the same pixels.
//
// usage: ntexture_resgen <folder>
#include "ImageIOManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1365;
constexpr int kThumbSide = 512;
constexpr double kPi = 3.14159265358979323846;

struct Rgb
{
    double r, g, b;
};

// xorshift-multiply hash of a lattice point and a seed, 0 ... 1.
double hash01(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xffffffu) / double(0xffffffu);
}

// Smooth value noise, 0 ... 1.
double noise(double x, double y, uint32_t seed)
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hash01(x0, y0, seed), b = hash01(x0 + 1, y0, seed);
    const double c = hash01(x0, y0 + 1, seed), d = hash01(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Fractal sum of `octaves` noises from the feature size `scale` (pixels) down.
double fbm(double x, double y, double scale, int octaves, uint32_t seed)
{
    double sum = 0, weight = 0.5, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * noise(x / scale, y / scale, seed + uint32_t(o) * 101u);
        total += weight;
        weight *= 0.5;
        scale *= 0.5;
    }
    return sum / total;
}

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double smoothstep(double a, double b, double v)
{
    const double t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// A deterministic sequence for placing strokes and specks.
class Sequence
{
public:
    explicit Sequence(uint32_t seed) : m_seed(seed) {}
    double next() { return hash01(m_count++, 7, m_seed); }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t m_seed;
    int m_count = 0;
};

using Shader = std::function<Rgb(double x, double y)>;

QImage render(const Shader& shade)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    for (int y = 0; y < kHeight; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = shade(x + 0.5, y + 0.5);
            row[3 * x + 0] = uchar(std::lround(255 * clamp01(c.r)));
            row[3 * x + 1] = uchar(std::lround(255 * clamp01(c.g)));
            row[3 * x + 2] = uchar(std::lround(255 * clamp01(c.b)));
        }
    }
    return image;
}

// Adds a soft line from (x0, y0) to (x1, y1) of the given width and value
// into a grey mask (max blend).
void stroke(std::vector<float>& mask, double x0, double y0, double x1, double y1, double width, double value)
{
    const int minX = std::max(0, int(std::min(x0, x1) - width - 1)), maxX = std::min(kWidth - 1, int(std::max(x0, x1) + width + 1));
    const int minY = std::max(0, int(std::min(y0, y1) - width - 1)), maxY = std::min(kHeight - 1, int(std::max(y0, y1) + width + 1));
    const double dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-9);
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0);
            const double d = std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
            const double v = value * (1 - smoothstep(width * 0.5, width, d));
            float& m = mask[size_t(y) * kWidth + size_t(x)];
            m = std::max(m, float(v));
        }
}

// Paper grain: fine grain, long fibres and a few soft stains.
QImage paper(uint32_t seed, Rgb tone)
{
    std::vector<float> fibres(size_t(kWidth) * kHeight, 0.f);
    Sequence s(seed);
    for (int i = 0; i < 900; ++i) {
        const double x = s.range(0, kWidth), y = s.range(0, kHeight), a = s.range(0, kPi), l = s.range(20, 90);
        stroke(fibres, x, y, x + l * std::cos(a), y + l * std::sin(a), s.range(0.8, 2.0), s.range(0.3, 1.0));
    }
    return render([&](double x, double y) {
        const double grain = fbm(x, y, 6, 3, seed) - 0.5;
        const double cloud = fbm(x, y, 300, 4, seed + 17) - 0.5;
        const double stain = smoothstep(0.62, 0.75, fbm(x, y, 420, 3, seed + 33));
        const double fibre = fibres[size_t(int(y)) * kWidth + size_t(int(x))];
        const double v = 0.82 + 0.18 * grain + 0.12 * cloud - 0.12 * fibre;
        return Rgb{v * tone.r - 0.10 * stain, v * tone.g - 0.16 * stain, v * tone.b - 0.25 * stain};
    });
}

// Warm glows entering from the left edge on black.
QImage lightLeak(uint32_t seed)
{
    return render([&](double x, double y) {
        const double u = x / kWidth, v = y / kHeight;
        const double wobble = 0.08 * (fbm(0, y, 260, 3, seed) - 0.5);
        const double reach = clamp01(1 - (u + wobble) / 0.55);
        const double band = 0.6 + 0.4 * std::sin(2 * kPi * (v * 1.3 + 0.2 * fbm(x, y, 500, 2, seed + 5)));
        const double glow = std::pow(reach, 1.6) * band;
        // Red at the edge, yellow further in where the glow is strong.
        const double heat = clamp01(glow * 1.4);
        return Rgb{glow * 1.3, glow * (0.25 + 0.75 * heat) * 0.9, glow * 0.15 * heat};
    });
}

// Specks, hairs and scratches on black.
QImage dust(uint32_t seed)
{
    std::vector<float> marks(size_t(kWidth) * kHeight, 0.f);
    Sequence s(seed);
    for (int i = 0; i < 2500; ++i) { // specks
        const double x = s.range(0, kWidth), y = s.range(0, kHeight), r = s.range(0.8, 3.5);
        stroke(marks, x, y, x + 0.1, y, r, s.range(0.4, 1.0));
    }
    for (int i = 0; i < 60; ++i) { // hairs: bent chains of short strokes
        double x = s.range(0, kWidth), y = s.range(0, kHeight), a = s.range(0, 2 * kPi);
        const double value = s.range(0.5, 1.0);
        for (int k = 0; k < 24; ++k) {
            a += s.range(-0.35, 0.35);
            const double nx = x + 6 * std::cos(a), ny = y + 6 * std::sin(a);
            stroke(marks, x, y, nx, ny, 1.2, value);
            x = nx;
            y = ny;
        }
    }
    for (int i = 0; i < 25; ++i) { // scratches: long, thin, nearly vertical
        const double x = s.range(0, kWidth), y = s.range(0, kHeight * 0.5), l = s.range(200, 900);
        const double a = kPi / 2 + s.range(-0.08, 0.08);
        stroke(marks, x, y, x + l * std::cos(a), y + l * std::sin(a), s.range(0.8, 1.6), s.range(0.4, 0.9));
    }
    return render([&](double x, double y) {
        const double m = marks[size_t(int(y)) * kWidth + size_t(int(x))];
        return Rgb{m, m, m * 0.96};
    });
}

// Layered ridges under a sky gradient with haze.
QImage doubleExposure(uint32_t seed)
{
    return render([&](double x, double y) {
        const double v = y / kHeight;
        Rgb c{0.55 + 0.3 * v, 0.65 + 0.25 * v, 0.9 - 0.1 * v}; // sky, lighter at the horizon
        for (int layer = 0; layer < 4; ++layer) {
            const double base = 0.45 + 0.12 * layer;
            const double ridge = base - 0.12 * fbm(x, layer * 1000.0, 400 - 60 * layer, 5, seed + uint32_t(layer));
            if (v > ridge) {
                const double haze = 0.65 - 0.18 * layer; // far layers fade into the sky
                const double shade = 0.15 + 0.1 * layer;
                c = Rgb{shade + haze * 0.45, shade + haze * 0.5, shade + haze * 0.6};
            }
        }
        return c;
    });
}

// A white field inside a rough dark frame of uneven width.
QImage border(uint32_t seed)
{
    return render([&](double x, double y) {
        const double d = std::min(std::min(x, kWidth - x), std::min(y, kHeight - y));
        const double along = (x < kWidth * 0.5 ? y : -y) + (y < kHeight * 0.5 ? x : -x);
        const double width = 40 + 60 * fbm(along, 0, 180, 4, seed) + 25 * (fbm(x, y, 12, 2, seed + 3) - 0.5);
        const double ink = 1 - smoothstep(width - 6, width + 6, d);
        const double grain = 0.08 * (fbm(x, y, 4, 2, seed + 9) - 0.5);
        const double v = 1 - ink * (0.92 + grain);
        return Rgb{v, v, v * 0.98};
    });
}

bool write(const QString& folder, const QString& guid, const QImage& image, const QString& work)
{
    const QString png = QDir(work).filePath(guid + ".png");
    if (!image.save(png)
        || !ImageIOManager::generateMipImageTIFFFile(png, QDir(folder).filePath(guid + ".tx")))
        return false;
    const QImage thumb = image.scaled(kThumbSide, kThumbSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return thumb.save(QDir(folder).filePath(guid + "_thumb.jpg"), "JPG", 90);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ntexture_resgen <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir work;
    if (!QDir().mkpath(folder) || !work.isValid()) {
        std::fprintf(stderr, "ntexture_resgen: cannot write into %s\n", argv[1]);
        return 1;
    }
    const std::pair<const char*, std::function<QImage()>> textures[] = {
        {"a9c29302-4612-443a-b32c-483de076f64d", [] { return paper(11, {1.0, 0.97, 0.9}); }},
        {"4ea66eed-51b6-4961-81c5-c46da14fa649", [] { return paper(23, {0.92, 0.9, 0.86}); }},
        {"9b3ec27e-a049-482e-a97c-64082c5b0c7d", [] { return lightLeak(31); }},
        {"1ee61abc-b271-4f22-b556-35d2cd6b1252", [] { return dust(41); }},
        {"bb3eba63-d108-48e4-bc56-826907dd1566", [] { return doubleExposure(53); }},
        {"6f225ce3-6e16-43e6-ae18-900ebb21698f", [] { return border(67); }},
    };
    for (const auto& t : textures) {
        if (!write(folder, QLatin1String(t.first), t.second(), work.path())) {
            std::fprintf(stderr, "ntexture_resgen: cannot write %s\n", t.first);
            return 1;
        }
    }
    return 0;
}
