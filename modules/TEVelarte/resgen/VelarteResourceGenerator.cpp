// Writes the painterly brush atlases and canvases into a resource folder,
// named by their resource GUIDs: GUID + ".json", "normal.png" and
// "_thumb.png" for every brush set, GUID + ".png" and "_thumb.png" for every
// canvas. Everything is procedural and seeded by the GUID, so every build
// writes the same files.
//
// Atlas convention: 1024 x 1024, frame y counted from the image's first row
// (the top), which is also the texture's first row (v = 0) once loaded.
// Pixels: red and green the brush surface normal (unit length, x and y
// encoded around 0.5), blue its z, alpha the coverage. A frame with
// "rotated" true is stored turned by a quarter turn: its "w" and "h" are the
// mark's own extents, it occupies h x w pixels of the atlas. The mark's
// length runs along its h extent.
//
// usage: velarte_resgen <folder>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// The GUID is both the file name stem and the random seed of a brush set, so changing one
// character gives new files with different marks. Each set starts its own generator, so adding or
// moving entries leaves the others as they were.
const char* const kBrushSets[] = {
    "e626558c-77dc-4b33-b795-ca2642b2ed21", "83fc382d-ef61-47a5-9ebc-da13fe1d00fe",
    "b7826764-6a69-494c-9105-dc71092333cd", "6785e840-3f1e-4419-878f-fbd02cca1a7d",
    "12fbba38-feef-42f0-94a3-398a15ea92cc", "491c8ea5-3b17-4498-99e7-706b8e64309f",
    "f1a127d4-aa72-495c-8558-fe4308fa18f6", "005b8f62-d14d-48ba-86c4-f3d7d43777ab",
    "a7ad98b6-6b5a-4cb7-952a-b6a909c22eaf", "4490c981-c555-4f5b-ae54-670ccc921b0a",
    "f29f4992-8f55-4c67-b78c-ee6eb673ac41", "aa0d34fc-a525-4e8d-86ed-f4378cd1a1e8",
    "8809d866-a5ec-4b6d-829a-60800ddadf4e", "9dcf57b7-7bca-47d7-9abc-99545629b6ee",
    "e18f4906-83ad-4cf1-a15e-f983a39812fb", "a0f61045-e4f3-4276-a131-296b8b0a67ee",
    "0bd6f8d1-a48a-4415-ae9a-9356fc18a235",
};

// The name only selects the surface recipe in writeCanvas; the GUID supplies the seed and the file
// names. Two entries may therefore share a name, as "Wood Plank II" does, but need different GUIDs
// to get files of their own.
struct Canvas
{
    const char* name;
    const char* guid;
};

const Canvas kCanvases[] = {
    {"Angled Weave", "7648351e-1332-4812-883b-4d8e92f49613"}, {"Asphalt Damaged", "0c79552e-4051-402d-a775-44175af41e10"},
    {"Asphalt Rough", "a4fc4107-7948-4c62-9447-c9ab971b30a9"}, {"Asphalt Smooth", "9c88d9b5-83e5-4805-bf85-7bd222aaa825"},
    {"Brick New", "320e4799-586a-4475-9ae8-c8e0603e2d71"}, {"Brick Weathered", "899eb870-9c7a-4e17-afe4-7b9edb7b81f9"},
    {"Canvas I", "d1e6a18b-c106-4550-98a7-e793cd816547"}, {"Canvas II", "eba5b271-0c67-4937-8d34-02d280932023"},
    {"Canvas III", "08a7e920-b511-4cea-923e-a2755fe72fd6"}, {"Canvas IV", "33fb5e76-e815-4a29-b388-7eff757debde"},
    {"Canvas V", "3d80fe62-58e7-4bbd-bb7b-da1c3d89f7c3"}, {"Canvas VI", "5acfd98a-31d2-4f93-b863-33d5bd2d58db"},
    {"Cardboard", "ecd96f39-057a-4fee-9d0d-a3463f6f79ae"}, {"Concrete Mixed", "663ad3da-0f65-4365-9722-98256234c69d"},
    {"Concrete Painted", "b2320eb5-1812-4709-ac19-44c18c2b1a7b"}, {"Concrete Rough", "4b783740-acfd-475f-97cc-f2edb79b798c"},
    {"Concrete Smooth", "f6d2be90-45ea-4724-ba72-9f2aeeb2b73f"}, {"Cracked Surface", "e73b5db6-252e-4f81-8a65-238fc37170c7"},
    {"Fabric Thin", "a9e523bd-57fc-4555-b402-61f2b0366e09"}, {"Fabric", "cada2e45-a818-4f04-a924-bc9a0027b988"},
    {"Grass Full", "812752c1-e1e1-4dde-aa45-25b6121c4994"}, {"Grass Patchy", "b2222411-26fd-45cd-a74a-8e4aa47f695e"},
    {"Leather I", "0db2f18d-29ba-4b2b-a99a-682f2882d663"}, {"Leather II", "2cb1e77e-32df-4d04-b906-a0d6c1bc9f64"},
    {"Marble I", "01653589-ab19-40f8-bc45-451fca2ea1ff"}, {"Marble II", "97a7db9f-6c36-4d53-b624-ad97a848b1c6"},
    {"Metal Clean", "8664b849-13a3-4a4f-82d1-678cdc5fcc7d"}, {"Metal Holes", "1821bd83-af2a-4130-943f-8cf3bc1abb0d"},
    {"Metal Leaf", "780bf66f-309c-4ea5-a758-5af340a38982"}, {"Metal Sheet", "7c7fbffa-b7a4-431b-ac43-bf1c270133a2"},
    {"Metal Shingle", "46a60ec7-32fa-4b2d-94b1-f5c78c02adce"}, {"Metal Tread", "446a90e6-c4a3-4ea1-b206-667bb8d9cd35"},
    {"Paper I", "f81d2f88-5299-4403-80ce-1f58d678155f"}, {"Paper II", "5e00004e-40a9-42c6-9723-86802b138ecf"},
    {"Paper III", "b39dbef7-e793-4869-a7e6-9c874ad6919b"}, {"Paper IV", "50d301b1-00eb-49fe-ac66-853a15c6d51f"},
    {"Paper IX", "fa7c4ba1-7dad-45c1-803c-ede2a93ff77a"}, {"Paper V", "a503eb59-ca42-4f8d-909c-14b8c855af0c"},
    {"Paper VI", "30c01290-554b-488b-9071-7e95641ffae9"}, {"Paper VII", "7dca575d-c1ff-4af6-9b3c-67a87fcb125d"},
    {"Paper VIII", "73026626-650d-4b1b-aa06-3667144c2228"}, {"Paper X", "86f7e03a-52cb-4ef9-b43b-80b42499454d"},
    {"Paper XI", "ad8a3676-435e-4433-bc5c-1fc717d63067"}, {"Paper XII", "8116229a-44e3-4fe5-bc00-eba8f967b20b"},
    {"Plaster I", "f46b2b20-1873-427a-9d44-68b4c0c803ef"}, {"Plaster II", "5d60d4d3-6c4a-4436-ae78-457c8395c5ec"},
    {"Plaster III", "d22d89da-f38a-41ca-9a1b-385a6dfb967d"}, {"Porcelain", "b132b5eb-64f3-4028-a67e-d20c1a13d00b"},
    {"Quilt", "d459a401-cf26-40ae-9deb-02ddb27e0d26"}, {"Rock Granite", "c5f57472-41ee-47f1-a2e1-fcb4706e6134"},
    {"Rock Marble", "80aa69d1-b842-4712-9071-e0bda4575b83"}, {"Rock Mixed Stone", "80f6b67a-2125-4333-96ff-9291dacbfab3"},
    {"Rock Rough I", "76fdbdb1-5a12-4738-b9a2-dea13c5f3efd"}, {"Rock Rough II", "fcd743b1-1d97-478b-ac39-a12f5cfb7930"},
    {"Rock Stones I", "8d9801f9-9f07-480b-8134-d85bf54c4917"}, {"Rock Stones II", "71678595-cc6f-438b-9c63-1d38d8b3bf5a"},
    {"Rust", "80637ebd-dd2f-4150-94db-843f899d13bb"}, {"Soil I", "e1543826-0364-4558-a161-07ab6cdbe6e7"},
    {"Soil II", "f4db8363-c279-4f87-ad7c-83773cdd3457"}, {"Stone Pavement", "41d60840-0e57-4bc2-8e37-0e3d8878e02d"},
    {"Tight Weave", "6030af24-5bf5-4b72-aca8-c2567ec594a1"}, {"Tile I", "c5614c23-e210-4b16-b7b1-f6da01e84329"},
    {"Tile II", "e17d291c-6eb9-451f-b77c-16ca50c4b113"}, {"Tile III", "62ff62d3-4b20-4cb3-a7b9-d53705a88080"},
    {"Tree Bark", "12470a43-f387-4750-bfc3-ada8cb718b75"}, {"Wood Grain I", "38f6948c-ce57-4e89-90cf-3ea579bb88b8"},
    {"Wood Grain II", "a12297b4-9fe1-431e-b05a-b2ae0ee66678"}, {"Wood Partical", "c2372bd8-0253-406c-a2aa-9c715a20ac6b"},
    {"Wood Plank I", "43daeefe-5947-4541-8250-03f7f58aa15e"}, {"Wood Plank II", "fc8e6bfb-4327-4ef5-b551-2aed2ce6ba13"},
    {"Wood Plank II", "4669aef1-9c70-4dcf-bf7d-60b1b1c1c79c"},
};

// Holds a 4 x 4 grid of kCell squares, 16 marks at most; writeBrushSet relies on that when it
// places a mark by its index.
constexpr int kAtlasSide = 1024;
constexpr int kCell = 256;
// A power of two, so that the noise, weave and tile periods, themselves powers of two, divide it
// exactly.
constexpr int kCanvasSide = 512;
constexpr int kThumbSide = 128;
constexpr double kPi = 3.14159265358979323846;

// splitmix64: the same sequence on every platform (no library distribution).
class Random
{
public:
    // The sequence depends on the seed alone. Each value drawn moves the state on, so adding,
    // removing or reordering draws changes everything generated after that point.
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t next()
    {
        // The state advances by a fixed step and only the copy z is mixed. Unsigned overflow wraps
        // by definition, which the arithmetic here counts on.
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double's mantissa holds, so the quotient is exact and
    // lies in [0, 1), never 1.
    double uniform() { return double(next() >> 11) / double(1ull << 53); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    uint64_t m_state;
};

// Folds the text into 64 bits, one byte at a time. The cast to uint8_t keeps the result the same
// whether char is signed or not.
uint64_t seedOf(const char* text)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a
    for (const char* p = text; *p; ++p)
        h = (h ^ uint8_t(*p)) * 1099511628211ull;
    return h;
}

// Eases from 0 to 1 with zero slope at both ends, so neighbouring noise cells meet without a
// crease. It expects t in [0, 1]: 0.25 gives 0.0625 * 2.5 = 0.156.
double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

// Value noise on a lattice that wraps every `period` cells, so canvases tile.
class PeriodicNoise
{
public:
    // Takes period * period draws from the caller's generator, so the order in which noises are
    // built is part of what fixes the output.
    PeriodicNoise(int period, Random& random) : m_period(period), m_values(size_t(period) * size_t(period))
    {
        for (double& v : m_values)
            v = random.uniform();
    }
    // Blends the four lattice values around the point, first along x and then along y. Coordinates
    // are in lattice cells, and the result stays within the range of the stored values, [0, 1).
    double at(double x, double y) const
    {
        // floor rather than a plain cast, which would round negative coordinates towards zero and
        // leave the fraction outside [0, 1].
        const int x0 = int(std::floor(x));
        const int y0 = int(std::floor(y));
        const double fx = smooth(x - x0);
        const double fy = smooth(y - y0);
        const double a = lattice(x0, y0), b = lattice(x0 + 1, y0);
        const double c = lattice(x0, y0 + 1), d = lattice(x0 + 1, y0 + 1);
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    }

private:
    double lattice(int x, int y) const
    {
        // The remainder of a negative number is negative or zero in C++, hence the second step:
        // with period 16, x = -1 gives -1, then 15, the last column. x = 16 gives 0, the first.
        const int px = ((x % m_period) + m_period) % m_period;
        const int py = ((y % m_period) + m_period) % m_period;
        return m_values[size_t(py) * size_t(m_period) + size_t(px)];
    }
    int m_period;
    std::vector<double> m_values;
};

// Sum of octaves over a kCanvasSide tile: coordinates in pixels, base period
// in lattice cells across the tile.
double fractal(const std::vector<PeriodicNoise>& octaves, int basePeriod, double x, double y)
{
    // The octaves must come from makeOctaves with the same basePeriod. Otherwise the scale used
    // here and the period at which a lattice wraps no longer agree, and the pattern may not close
    // at the tile's edge.
    double sum = 0.0, weight = 0.0, amplitude = 1.0;
    int period = basePeriod;
    for (const PeriodicNoise& octave : octaves) {
        // x is a double, so this is no integer division. With period 16, pixel 512 maps to cell
        // 16, which wraps to cell 0.
        sum += amplitude * octave.at(x * period / kCanvasSide, y * period / kCanvasSide);
        weight += amplitude;
        amplitude *= 0.5;
        period *= 2;
    }
    // Dividing by the summed amplitudes brings the result back to [0, 1) for any number of
    // octaves; five of them weigh 1.9375. An empty list would divide zero by zero.
    return sum / weight;
}

// The period doubles per octave, in step with fractal: base 16 and count 5 give 16, 32, 64, 128
// and 256 cells across the tile.
std::vector<PeriodicNoise> makeOctaves(int basePeriod, int count, Random& random)
{
    std::vector<PeriodicNoise> octaves;
    int period = basePeriod;
    for (int i = 0; i < count; ++i, period *= 2)
        octaves.emplace_back(period, random);
    return octaves;
}

// Reports a failure itself, so callers only have to pass the false on up to main.
bool writeImage(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "velarte_resgen: cannot write %s\n", qPrintable(path));
    return false;
}

// Ignoring the aspect ratio distorts nothing here, as both the atlas preview and the canvas are
// square.
QImage thumbnail(const QImage& image)
{
    return image.scaled(kThumbSide, kThumbSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ---- brush atlases -------------------------------------------------------

struct Mark
{
    // x and y are the top left corner of the area occupied in the atlas. w and h do not change
    // with rotation, so code that walks atlas pixels has to swap them when rotated is set.
    int x, y, w, h; // w, h: the mark's own extents (h along its length)
    bool rotated;
};

// Height and coverage of one mark at (across u in [-1, 1], along v in [0, 1]).
struct MarkStyle
{
    // In radians per unit of u. As u runs over 2 units, a value of 60 gives about 19 ridges across
    // the mark and 18 about 6.
    double bristleFrequency;
    // The share of the height that the ridges modulate: at 0.4 a groove between bristles keeps 0.6
    // of the body's height.
    double bristleDepth;
    double taper;      // how much the ends narrow
    double dryness;    // gaps between bristles towards the tail
    // Scales a wobble of the outline of at most 0.08 of the half width. With values up to 1 the
    // half width stays above zero even at the tips, where its base is 0.15.
    double edgeNoise;
    // Shifts ridges and outline wobble together, so marks of one set differ while sharing their
    // other traits.
    double phase;
};

// Works out the outline at v first, then places u relative to it; height and coverage both follow
// from that. Both results lie in [0, 1].
void markSample(const MarkStyle& s, double u, double v, double& height, double& coverage)
{
    // The sine can come out a hair below zero near v = 1, and pow of a negative base with a
    // fractional exponent is NaN; max prevents that. A smaller taper gives blunter ends.
    const double ends = std::pow(std::max(std::sin(kPi * v), 0.0), s.taper);
    const double halfWidth = 0.15 + 0.85 * ends
                             + s.edgeNoise * 0.08 * std::sin(v * 37.0 + s.phase) * std::sin(v * 11.0 + 2.0 * s.phase);
    // 1 lies exactly on the outline. The body below is a half ellipse over this distance, highest
    // in the middle and zero from the outline on.
    const double across = std::fabs(u) / std::max(halfWidth, 1e-3);
    const double body = across < 1.0 ? std::sqrt(1.0 - across * across) : 0.0;
    const double bristles = 0.5 + 0.5 * std::sin(u * s.bristleFrequency + s.phase + 3.0 * std::sin(v * 5.0));
    // Gaps open only in the grooves (bristles below 0.35) and only past v = 0.55. At v = 0.775 the
    // ramp is at 0.5, so a dryness of 0.8 leaves 0.6 of the coverage there.
    const double dry = 1.0 - s.dryness * smooth(std::clamp((v - 0.55) / 0.45, 0.0, 1.0)) * (bristles < 0.35 ? 1.0 : 0.0);
    // Full coverage up to 5/6 of the way to the outline, then a linear fall to zero, which gives
    // the mark a soft rim.
    const double edge = std::clamp((1.0 - across) * 6.0, 0.0, 1.0);
    coverage = std::clamp(edge * std::min(1.0, ends * 3.0) * dry, 0.0, 1.0);
    // Multiplying by coverage brings the height to zero wherever the mark is absent, so rims and
    // dry gaps slope down to the flat ground instead of ending in a step.
    height = body * (1.0 - s.bristleDepth + s.bristleDepth * bristles) * coverage;
}

// Overwrites the pixels of the mark's rectangle rather than blending, with no bounds check. The
// rectangle must lie inside the atlas and must not overlap another mark's.
void paintMark(const Mark& mark, const MarkStyle& style, std::vector<double>& height, std::vector<double>& alpha)
{
    const int spanX = mark.rotated ? mark.h : mark.w;
    const int spanY = mark.rotated ? mark.w : mark.h;
    for (int py = 0; py < spanY; ++py)
        for (int px = 0; px < spanX; ++px) {
            // Upright: u across the width (x), v along the height (y); rotated:
            // the length lies along x.
            const double fx = (px + 0.5) / spanX;
            const double fy = (py + 0.5) / spanY;
            // Samples are taken at pixel centres, so u and v never reach their limits: with 200
            // pixels along the length, v runs from 0.0025 to 0.9975.
            const double u = mark.rotated ? 2.0 * fy - 1.0 : 2.0 * fx - 1.0;
            const double v = mark.rotated ? fx : fy;
            double h, a;
            markSample(style, u, v, h, a);
            const size_t index = size_t(mark.y + py) * kAtlasSide + size_t(mark.x + px);
            height[index] = h;
            alpha[index] = a;
        }
}

// Draws the marks into shared height and alpha fields first, and derives the normals from the
// finished heights afterwards. Returns false as soon as one file cannot be written; those written
// before it stay.
bool writeBrushSet(const QDir& folder, const char* guid)
{
    Random random(seedOf(guid));
    // 8 to 16 marks, never more than the grid has cells.
    const int markCount = 8 + int(random.next() % 9);
    const double slimness = random.range(0.3, 0.55);
    // Braced initialisers are evaluated left to right, so these draws have a fixed order. As
    // arguments in an ordinary function call they would not, and compilers could give different
    // brushes.
    MarkStyle base{random.range(18.0, 60.0), random.range(0.2, 0.6), random.range(0.25, 0.8),
                   random.range(0.0, 0.9), random.range(0.2, 1.0), 0.0};

    std::vector<double> height(size_t(kAtlasSide) * kAtlasSide, 0.0);
    std::vector<double> alpha(height.size(), 0.0);
    QJsonArray frames;
    for (int i = 0; i < markCount; ++i) {
        Mark mark;
        // Staying at or below 248 leaves a few empty pixels to each side of the 256 pixel cell, so
        // neither the marks nor the height differences taken below reach into a neighbour.
        mark.h = int(random.range(200.0, 248.0));
        // The width is at most about 0.66 of the length (0.55 * 1.2), so it fits the cell in
        // either orientation.
        mark.w = std::max(24, int(mark.h * slimness * random.range(0.8, 1.2)));
        // Marks 2, 5, 8 and so on are stored turned, so a set contains both orientations.
        mark.rotated = i % 3 == 2;
        const int spanX = mark.rotated ? mark.h : mark.w;
        const int spanY = mark.rotated ? mark.w : mark.h;
        // Centres the occupied area in its cell. Mark 5 is rotated; with h = 220 and w = 100 it
        // spans 220 x 100 pixels in column 1, row 1, so x = 256 + 18 = 274 and y = 256 + 78 = 334.
        mark.x = (i % 4) * kCell + (kCell - spanX) / 2;
        mark.y = (i / 4) * kCell + (kCell - spanY) / 2;
        // A copy, so the variation of one mark does not build up in the next.
        MarkStyle style = base;
        style.phase = random.range(0.0, 2.0 * kPi);
        style.bristleFrequency *= random.range(0.85, 1.15);
        paintMark(mark, style, height, alpha);

        QJsonObject frame{{"x", mark.x}, {"y", mark.y}, {"w", mark.w}, {"h", mark.h}};
        // The index is padded to two digits, so mark 5 is named "mark05".
        frames.append(QJsonObject{{"filename", QString("mark%1").arg(i, 2, 10, QChar('0'))},
                                  {"frame", frame},
                                  {"rotated", mark.rotated},
                                  {"trimmed", false},
                                  {"sourceSize", QJsonObject{{"w", mark.w}, {"h", mark.h}}}});
    }

    // Normals from the height field in atlas pixels (y down the rows).
    const double relief = 6.0;
    // This format stores its bytes in the order red, green, blue, alpha on any byte order, which
    // the direct writes to the scan line rely on.
    QImage atlas(kAtlasSide, kAtlasSide, QImage::Format_RGBA8888);
    QImage preview(kAtlasSide, kAtlasSide, QImage::Format_RGB888);
    // Clamping repeats the border pixel, so the differences below can ask for x - 1 and x + 1
    // without leaving the field.
    const auto heightAt = [&](int x, int y) {
        return height[size_t(std::clamp(y, 0, kAtlasSide - 1)) * kAtlasSide + size_t(std::clamp(x, 0, kAtlasSide - 1))];
    };
    for (int y = 0; y < kAtlasSide; ++y) {
        uchar* line = atlas.scanLine(y);
        uchar* previewLine = preview.scanLine(y);
        for (int x = 0; x < kAtlasSide; ++x) {
            // The slope is the central difference over two pixels, scaled by relief: neighbours of
            // 0.6 and 0.5 give 0.1 * 0.5 * 6 = 0.3.
            const double dx = (heightAt(x + 1, y) - heightAt(x - 1, y)) * 0.5 * relief;
            const double dy = (heightAt(x, y + 1) - heightAt(x, y - 1)) * 0.5 * relief;
            // The 1.0 is the z part before normalising. It keeps the length at 1 or more, so the
            // division is defined on flat ground too.
            const double length = std::sqrt(dx * dx + dy * dy + 1.0);
            // The minus signs tip the normal away from the rising side. z is always positive, so
            // blue stays in the upper half of its range.
            const double nx = -dx / length, ny = -dy / length, nz = 1.0 / length;
            const double a = alpha[size_t(y) * kAtlasSide + size_t(x)];
            // Maps [-1, 1] to [0, 255]. Flat ground, with normal (0, 0, 1), becomes 128, 128, 255,
            // and this also fills the empty space between marks.
            line[4 * x + 0] = uchar(std::lround((nx * 0.5 + 0.5) * 255.0));
            line[4 * x + 1] = uchar(std::lround((ny * 0.5 + 0.5) * 255.0));
            line[4 * x + 2] = uchar(std::lround((nz * 0.5 + 0.5) * 255.0));
            line[4 * x + 3] = uchar(std::lround(a * 255.0));
            // The preview shows dark marks on white: no coverage gives 1.0, a flat, fully covered
            // pixel about 0.1. The nx term lightens slopes that face right, which makes the
            // bristles visible.
            const double shade = 1.0 - a * (0.55 + 0.35 * nz - 0.25 * nx);
            const uchar grey = uchar(std::lround(std::clamp(shade, 0.0, 1.0) * 255.0));
            previewLine[3 * x + 0] = previewLine[3 * x + 1] = previewLine[3 * x + 2] = grey;
        }
    }

    // The image name given here has to match the one the atlas is saved under at the end of this
    // function.
    const QJsonObject description{
        {"frames", frames},
        {"meta", QJsonObject{{"image", QString(guid) + "normal.png"},
                             {"format", "RGBA8888"},
                             {"size", QJsonObject{{"w", kAtlasSide}, {"h", kAtlasSide}}}}}};
    QFile json(folder.filePath(QString(guid) + ".json"));
    if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "velarte_resgen: cannot write %s\n", qPrintable(json.fileName()));
        return false;
    }
    json.write(QJsonDocument(description).toJson(QJsonDocument::Indented));
    json.close();
    return writeImage(atlas, folder.filePath(QString(guid) + "normal.png"))
           && writeImage(thumbnail(preview), folder.filePath(QString(guid) + "_thumb.png"));
}

// ---- canvases ------------------------------------------------------------

enum class Surface { Weave, Paper, Board, Wood, Rough };

// The first group with a matching word wins, so the order of the groups matters. Matching is case
// sensitive and finds the word anywhere in the name.
Surface surfaceOf(const QString& name)
{
    for (const char* word : {"Weave", "Canvas", "Fabric", "Quilt"})
        if (name.contains(word))
            return Surface::Weave;
    for (const char* word : {"Paper", "Cardboard", "Porcelain", "Leather"})
        if (name.contains(word))
            return Surface::Paper;
    // Has to come before the "Wood" test: "Wood Plank I" contains both words and is to get planks,
    // not grain.
    for (const char* word : {"Brick", "Tile", "Pavement", "Shingle", "Tread", "Plank", "Holes"})
        if (name.contains(word))
            return Surface::Board;
    for (const char* word : {"Wood", "Bark"})
        if (name.contains(word))
            return Surface::Wood;
    return Surface::Rough;
}

// Returns the height of a plain weave in [0, 1], its threads `period` pixels apart. fuzz pulls the
// result towards 0.5 and so flattens the threads.
double weave(double x, double y, int period, bool angled, double fuzz)
{
    if (angled) {
        // Turns the grid by 45 degrees. One tile to the right moves rx by 256 and ry by -256, both
        // whole multiples of the periods 4, 8 and 16 in use, so the pattern still repeats.
        const double rx = (x + y) * 0.5, ry = (y - x) * 0.5;
        x = rx;
        y = ry;
    }
    const double px = x / period, py = y / period;
    // The cosine peaks at whole values of px, so a thread's crest lies there and its edges halfway
    // between.
    const double warp = 0.5 + 0.5 * std::cos(2.0 * kPi * px);
    const double weft = 0.5 + 0.5 * std::cos(2.0 * kPi * py);
    // Adding 0.5 before floor picks the nearest thread in each direction; an even sum puts the
    // warp on top, as on a chessboard. Comparing with 0 also works for the negative sums of the
    // angled case, where an odd remainder is -1.
    const bool warpOver = (int(std::floor(px + 0.5)) + int(std::floor(py + 0.5))) % 2 == 0;
    // The upper thread gives the profile; the crossing one only varies it between 0.6 and 1.
    const double over = warpOver ? warp * (0.6 + 0.4 * weft) : weft * (0.6 + 0.4 * warp);
    return std::clamp(over * (1.0 - fuzz) + fuzz * 0.5, 0.0, 1.0);
}

// Returns 1 on a tile's face and falls to 0 in the joints. x and y must not be negative, as fmod
// would then give negative fractions.
double board(double x, double y, int tileW, int tileH, double groove, bool staggered)
{
    const int row = int(std::floor(y / tileH));
    // Odd rows move by half a tile. The sizes writeCanvas picks give an even number of rows per
    // canvas, so the stagger also matches where the bottom meets the top.
    const double shifted = staggered && (row % 2) ? x + tileW / 2.0 : x;
    const double fx = std::fmod(shifted, double(tileW)) / tileW;
    const double fy = std::fmod(y, double(tileH)) / tileH;
    // The distance to the nearest side in units of the tile's width. Scaling the vertical part by
    // tileH / tileW keeps the joints equally wide on tiles that are not square.
    const double edge = std::min({fx, 1.0 - fx, fy * tileH / tileW, (1.0 - fy) * tileH / tileW});
    // With tileW = 128 and groove = 0.06 the slope from joint to face takes 7.68 pixels.
    return smooth(std::clamp(edge / groove, 0.0, 1.0));
}

// Makes all its random draws before the pixel loop and regardless of the surface, so changing one
// surface's recipe does not alter the noise or sizes of another.
bool writeCanvas(const QDir& folder, const Canvas& canvas)
{
    Random random(seedOf(canvas.guid));
    const QString name = QString::fromUtf8(canvas.name);
    const Surface surface = surfaceOf(name);
    const std::vector<PeriodicNoise> fine = makeOctaves(16, 5, random);
    const std::vector<PeriodicNoise> coarse = makeOctaves(4, 3, random);
    // Periods divide the tile, so the canvas repeats without seams.
    const int weavePeriod = 4 << int(random.next() % 3);
    // 256, 128 or 64 pixels; the height below is the same or half of it.
    const int tileW = kCanvasSide / (2 << int(random.next() % 3));
    const int tileH = tileW / (1 + int(random.next() % 2));
    const double contrast = random.range(0.5, 1.0);

    QImage image(kCanvasSide, kCanvasSide, QImage::Format_RGB888);
    for (int y = 0; y < kCanvasSide; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < kCanvasSide; ++x) {
            const double n = fractal(fine, 16, x, y);
            const double m = fractal(coarse, 4, x, y);
            double h = 0.5;
            switch (surface) {
            case Surface::Weave:
                // The noise enters twice: as fuzz that softens the threads locally, and as grain
                // on top.
                h = 0.8 * weave(x, y, weavePeriod, name.contains("Angled"), 0.2 * n) + 0.2 * n;
                break;
            case Surface::Paper: {
                // Fibres: fine noise stretched along a few directions.
                const double fibre = fractal(fine, 16, x * 0.35 + y * 0.1, y * 1.6);
                // The weights sum to 1, here and in the other recipes, so h stays in [0, 1] ahead
                // of the contrast step.
                h = 0.55 * n + 0.3 * fibre + 0.15 * m;
                break;
            }
            case Surface::Board:
                h = 0.65 * board(x, y, tileW, tileH, 0.06, name.contains("Brick")) + 0.35 * n;
                break;
            case Surface::Wood: {
                // Bands along x, 32 pixels apart, that is 16 whole cycles per canvas. The coarse
                // noise shifts them by up to 4 cycles, which bends the straight bands into grain.
                const double rings = 0.5 + 0.5 * std::sin(2.0 * kPi * (y / 32.0 + 4.0 * m));
                h = 0.6 * rings + 0.4 * n;
                break;
            }
            case Surface::Rough:
                h = 0.6 * n + 0.4 * m;
                break;
            }
            // Stretches around mid grey by a gain of 0.8 to 1.6, which can leave the range, hence
            // the clamp. With contrast 1, h = 0.7 becomes 0.5 + 0.2 * 1.6 = 0.82 and is stored as
            // 209.
            h = std::clamp(0.5 + (h - 0.5) * contrast * 1.6, 0.0, 1.0);
            line[3 * x + 0] = line[3 * x + 1] = line[3 * x + 2] = uchar(std::lround(h * 255.0));
        }
    }
    return writeImage(image, folder.filePath(QString(canvas.guid) + ".png"))
           && writeImage(thumbnail(image), folder.filePath(QString(canvas.guid) + "_thumb.png"));
}

} // namespace

// Exits with 0 when everything was written, 1 when the folder or a file could not be, and 2 on
// wrong usage, so a calling build step can tell them apart.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velarte_resgen <folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders as well, and also succeeds when the folder already exists, so
    // repeated runs into one folder work.
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "velarte_resgen: cannot create %s\n", argv[1]);
        return 1;
    }
    // The first failure ends the run. Files written up to then are left in the folder, so its
    // contents are complete only after an exit code of 0.
    for (const char* guid : kBrushSets)
        if (!writeBrushSet(folder, guid))
            return 1;
    for (const Canvas& canvas : kCanvases)
        if (!writeCanvas(folder, canvas))
            return 1;
    std::printf("velarte_resgen: %zu brush sets, %zu canvases in %s\n", std::size(kBrushSets), std::size(kCanvases),
                argv[1]);
    return 0;
}
