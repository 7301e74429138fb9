// Generates the program's built resources, deterministically:
//   splash <out.gif>          the splash animation (620 x 291, three frames of 1 s, looping)
//   icon <out.png>            the application icon shown by the update notice
//   jpeg <in.png> <out.jpg>   the example photo in the format the program opens at start
//
// The splash shows a small landscape being painted: rough strokes first, then
// medium and fine ones. Everything comes from a fixed pseudo-random sequence,
// so every build writes the same bytes.
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// Depending on its first argument, the program paints an animated GIF, renders a PNG icon or
// converts a photo to JPEG. For the GIF, layers of dabs coloured by scene() build up on one
// Canvas; after each layer the canvas is dithered to palette indices, compressed and appended as a
// frame to a byte vector that is written once at the end. The icon samples scene() directly,
// without strokes. palette() and quantise() have to agree on the order of the colour cube, and
// lzw() and appendFrame() on the 8-bit root size.
constexpr int splashWidth = 620;
constexpr int splashHeight = 291;

struct Rgb
{
    float r, g, b;
};

// A fixed linear congruential generator: same numbers on every machine.
class Sequence
{
public:
    float next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 give a value from 0 up to but not including 1; 24 bits
        // fit a float exactly, so nothing rounds up to 1.
        return float(m_state >> 8) / float(1u << 24);
    }

private:
    uint32_t m_state = 20051u;
};

Rgb mix(const Rgb& a, const Rgb& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The scene being painted: sky, sun, two hills and a meadow.
Rgb scene(float x, float y)
{
    const float u = x / splashWidth;
    const float v = y / splashHeight;
    Rgb colour = mix({0.55f, 0.78f, 0.86f}, {0.98f, 0.86f, 0.62f}, v);
    // The distance is measured in fractions of width and height, so on the splash the sun is an
    // ellipse of about 56 x 26 pixels in radius. The blend runs from pure sun colour at the centre
    // to 40 % sky at the rim, which leaves a visible edge.
    const float sun = std::hypot(u - 0.72f, v - 0.28f);
    if (sun < 0.09f)
        colour = mix({1.f, 0.93f, 0.55f}, colour, sun / 0.09f * 0.4f);
    const float farHill = 0.55f - 0.10f * std::sin(u * 5.1f + 0.4f);
    if (v > farHill)
        colour = mix({0.16f, 0.47f, 0.42f}, {0.11f, 0.36f, 0.33f}, std::min(1.f, (v - farHill) * 3.f));
    const float nearHill = 0.70f - 0.08f * std::sin(u * 7.3f + 2.f);
    if (v > nearHill)
        colour = mix({0.45f, 0.62f, 0.25f}, {0.30f, 0.45f, 0.16f}, std::min(1.f, (v - nearHill) * 2.5f));
    return colour;
}

// The angle is in radians and stays within 1.1 either way, so strokes lean but never stand
// upright.
float flowAngle(float x, float y)
{
    return 0.6f * std::sin(x * 0.011f) + 0.5f * std::cos(y * 0.017f + x * 0.004f);
}

class Canvas
{
public:
    Canvas()
        : m_pixels(size_t(splashWidth) * splashHeight, Rgb{0.93f, 0.91f, 0.86f})
    {
    }

    // One soft-edged elongated dab along the flow field.
    void stroke(float cx, float cy, float length, float width, const Rgb& colour)
    {
        const float angle = flowAngle(cx, cy);
        const float ca = std::cos(angle);
        const float sa = std::sin(angle);
        const int reach = int(std::ceil(length)) + 1;
        for (int y = std::max(0, int(cy) - reach); y <= std::min(splashHeight - 1, int(cy) + reach); ++y) {
            for (int x = std::max(0, int(cx) - reach); x <= std::min(splashWidth - 1, int(cx) + reach); ++x) {
                const float dx = x - cx;
                const float dy = y - cy;
                const float along = (dx * ca + dy * sa) / length;
                const float across = (-dx * sa + dy * ca) / width;
                const float d = along * along + across * across;
                if (d >= 1.f)
                    continue;
                // Opacity holds at 0.85 until d reaches 2/3, then falls to 0 at the rim; at d =
                // 0.8 it is 0.2 * 3 * 0.85 = 0.51. Some of the layer below always shows through.
                const float alpha = std::min(1.f, (1.f - d) * 3.f) * 0.85f;
                Rgb& p = m_pixels[size_t(y) * splashWidth + x];
                p = mix(p, colour, alpha);
            }
        }
    }

    const Rgb& at(int x, int y) const { return m_pixels[size_t(y) * splashWidth + x]; }

private:
    std::vector<Rgb> m_pixels;
};

void paintLayer(Canvas& canvas, Sequence& random, int count, float length, float width)
{
    for (int i = 0; i < count; ++i) {
        const float x = random.next() * splashWidth;
        const float y = random.next() * splashHeight;
        // The same offset, within 0.04 either way, goes to all three channels, so dabs vary in
        // brightness. It can push a channel outside 0..1, which quantise() clamps.
        const float jitter = (random.next() - 0.5f) * 0.08f;
        Rgb colour = scene(x, y);
        colour = {colour.r + jitter, colour.g + jitter, colour.b + jitter};
        canvas.stroke(x, y, length * (0.7f + 0.6f * random.next()), width * (0.7f + 0.6f * random.next()), colour);
    }
}

// Palette: a 6 x 7 x 6 colour cube followed by four greys.
std::vector<uint8_t> palette()
{
    std::vector<uint8_t> entries;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b) {
                entries.push_back(uint8_t(r * 255 / 5));
                entries.push_back(uint8_t(g * 255 / 6));
                entries.push_back(uint8_t(b * 255 / 5));
            }
    for (int grey : {64, 128, 192, 224})
        entries.insert(entries.end(), {uint8_t(grey), uint8_t(grey), uint8_t(grey)});
    return entries;
}

// Ordered dithering into the colour cube.
std::vector<uint8_t> quantise(const Canvas& canvas)
{
    static const float bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::vector<uint8_t> indices(size_t(splashWidth) * splashHeight);
    for (int y = 0; y < splashHeight; ++y) {
        for (int x = 0; x < splashWidth; ++x) {
            // Thresholds run from 1/32 to 31/32. A red of 0.5 scales to 2.5, so half of the 16
            // cells round up to level 3 and the others stay at 2, which averages to the wanted
            // tone.
            const float threshold = (bayer[y % 4][x % 4] + 0.5f) / 16.f;
            const Rgb& p = canvas.at(x, y);
            auto level = [threshold](float value, int steps) {
                const float scaled = std::clamp(value, 0.f, 1.f) * float(steps - 1);
                return std::min(steps - 1, int(scaled + threshold));
            };
            // The weights follow palette(): one red step skips 7 * 6 = 42 entries, one green step
            // 6. The largest index is 210 + 36 + 5 = 251, so the greys are never chosen.
            indices[size_t(y) * splashWidth + x] = uint8_t(level(p.r, 6) * 42 + level(p.g, 7) * 6 + level(p.b, 6));
        }
    }
    return indices;
}

class BitWriter
{
public:
    explicit BitWriter(std::vector<uint8_t>& out)
        : m_out(out)
    {
    }
    // Packs codes lowest bit first, as GIF expects. At most 7 bits wait between calls, so a 12-bit
    // code fits easily in the 32-bit buffer.
    void put(int code, int width)
    {
        m_bits |= uint32_t(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_out.push_back(uint8_t(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    void flush()
    {
        if (m_count > 0)
            m_out.push_back(uint8_t(m_bits & 0xFF));
        m_bits = 0;
        m_count = 0;
    }

private:
    std::vector<uint8_t>& m_out;
    uint32_t m_bits = 0;
    int m_count = 0;
};

// GIF's variable-width LZW with 8-bit roots.
std::vector<uint8_t> lzw(const std::vector<uint8_t>& indices)
{
    constexpr int clearCode = 256;
    constexpr int endCode = 257;
    constexpr int maxCodes = 4096;
    std::vector<uint8_t> out;
    BitWriter writer(out);
    // Maps a prefix code and the next index to the code of the longer string, -1 meaning none yet.
    // Direct indexing takes 2 MB but needs no hashing.
    std::vector<int16_t> table(size_t(maxCodes) * 256, -1);
    int width = 9;
    int next = endCode + 1;
    writer.put(clearCode, width);
    int prefix = indices.front();
    for (size_t i = 1; i < indices.size(); ++i) {
        const int k = indices[i];
        const size_t key = size_t(prefix) * 256 + size_t(k);
        if (table[key] >= 0) {
            prefix = table[key];
            continue;
        }
        writer.put(prefix, width);
        if (next < maxCodes) {
            table[key] = int16_t(next);
            // The decoder widens its codes once the entry just made reaches the width.
            if (next == (1 << width))
                ++width;
            ++next;
        } else {
            // All 4096 codes are used, so both sides start over. The clear code still goes out at
            // the old width, because the decoder resets only after reading it.
            writer.put(clearCode, width);
            std::fill(table.begin(), table.end(), int16_t(-1));
            width = 9;
            next = endCode + 1;
        }
        prefix = k;
    }
    writer.put(prefix, width);
    writer.put(endCode, width);
    writer.flush();
    return out;
}

void put16(std::vector<uint8_t>& out, int value)
{
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

void appendFrame(std::vector<uint8_t>& gif, const std::vector<uint8_t>& indices)
{
    gif.insert(gif.end(), {0x21, 0xF9, 0x04, 0x04}); // keep the frame, no transparency
    // GIF counts delays in hundredths of a second.
    put16(gif, 100); // 1 s
    gif.insert(gif.end(), {0x00, 0x00});
    gif.push_back(0x2C);
    put16(gif, 0);
    put16(gif, 0);
    put16(gif, splashWidth);
    put16(gif, splashHeight);
    gif.push_back(0x00);
    // The root size tells the decoder that the clear code is 256 and the first width 9 bits, as
    // lzw() assumes.
    gif.push_back(8);
    const std::vector<uint8_t> data = lzw(indices);
    // Image data travels in blocks of at most 255 bytes, each led by its length: 600 bytes become
    // 255, 255 and 90. The zero byte after the loop ends the chain.
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t n = std::min<size_t>(255, data.size() - at);
        gif.push_back(uint8_t(n));
        gif.insert(gif.end(), data.begin() + long(at), data.begin() + long(at + n));
    }
    gif.push_back(0x00);
}

bool writeFile(const char* path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

bool writeSplash(const char* path)
{
    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a'};
    put16(gif, splashWidth);
    put16(gif, splashHeight);
    gif.insert(gif.end(), {0xF7, 0x00, 0x00}); // global table of 256 entries
    const std::vector<uint8_t> colours = palette();
    gif.insert(gif.end(), colours.begin(), colours.end());
    gif.insert(gif.end(), {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01});
    put16(gif, 0); // loop forever
    gif.push_back(0x00);

    Canvas canvas;
    // Canvas and sequence live outside the loop, so each frame keeps the earlier strokes and
    // continues the random numbers: the frames show 900, 3100 and 8300 dabs.
    Sequence random;
    const struct
    {
        int count;
        float length, width;
    } layers[3] = {{900, 28.f, 11.f}, {2200, 16.f, 6.f}, {5200, 8.f, 3.f}};
    for (const auto& layer : layers) {
        paintLayer(canvas, random, layer.count, layer.length, layer.width);
        appendFrame(gif, quantise(canvas));
    }
    gif.push_back(0x3B);
    return writeFile(path, gif);
}

bool writeIcon(const char* path)
{
    QImage icon(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            // Opaque up to 29 pixels from the centre and clear from 30 on, with a one-pixel soft
            // edge between.
            const float alpha = std::clamp(30.f - d, 0.f, 1.f);
            // The whole scene is squeezed into the square, which makes the sun round here.
            const Rgb c = scene(x * splashWidth / 64.f, y * splashHeight / 64.f);
            icon.setPixel(x, y, qRgba(int(c.r * 255), int(c.g * 255), int(c.b * 255), int(alpha * 255)));
        }
    }
    return icon.save(QString::fromLocal8Bit(path), "PNG");
}

bool writeJpeg(const char* in, const char* out)
{
    const QImage image(QString::fromLocal8Bit(in));
    return !image.isNull() && image.save(QString::fromLocal8Bit(out), "JPG", 92);
}

} // namespace

// Each mode needs its exact argument count; anything else prints the usage and exits with 1, as
// does a mode that reports failure.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // image-format plug-ins
    const std::string mode = argc > 1 ? argv[1] : "";
    bool ok = false;
    if (mode == "splash" && argc == 3)
        ok = writeSplash(argv[2]);
    else if (mode == "icon" && argc == 3)
        ok = writeIcon(argv[2]);
    else if (mode == "jpeg" && argc == 4)
        ok = writeJpeg(argv[2], argv[3]);
    else
        std::fprintf(stderr, "usage: %s splash <out.gif> | icon <out.png> | jpeg <in.png> <out.jpg>\n", argv[0]);
    return ok ? 0 : 1;
}
