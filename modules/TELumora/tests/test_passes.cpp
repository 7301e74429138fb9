// The luminous-edge pass factory and its twelve passes on a 3.3 core context,
// each against a CPU implementation of its formula on small float images.
// Tolerances: 2e-5 where the pass reads texel centres only, 1e-3 where it
// samples between texels (the driver's filter weights) or sums many taps,
// 2e-3 for the HSL pass (its band masks are half floats, read the same way here).
#include "GLTestContext.h"
#include "HSLAdjustPass.h"
#include "GLFastFlowSides.h"
#include "LumoraFlowPass.h"
#include "LogRecorder.h"
#include "LumoraPassFactory.h"
#include "TSFbo.h"

#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>
#include <QVector2D>
#include <QVector4D>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using PassPtr = std::unique_ptr<RenderPass>;
using Vec4 = cv::Vec4f;

// The sides differ, so a pass that swaps its axes or divides an offset by the wrong extent departs
// from the reference.
constexpr int W = 24;
constexpr int H = 20;

// A float RGBA image read the way the passes read their textures: linear
// filtering, mirrored repeat, texture row v = image row.
struct Image
{
    cv::Mat m;

    // Reflects an index with the edge texel repeated: for n = 24, -1 gives p = 47 and so texel 0,
    // and 24 gives texel 23. Adding 2 * n before the second remainder keeps p non-negative, as %
    // in C++ keeps the sign of its left operand.
    static int mirror(int i, int n)
    {
        const int p = ((i % (2 * n)) + 2 * n) % (2 * n);
        return p < n ? p : 2 * n - 1 - p;
    }
    Vec4 texel(int x, int y) const { return m.at<Vec4>(mirror(y, m.rows), mirror(x, m.cols)); }
    Vec4 sample(float u, float v) const
    {
        // Texel centres lie at half positions, so a coordinate from uvOf lands on a whole x and y
        // and takes that one texel, up to rounding.
        const float x = u * float(m.cols) - 0.5f;
        const float y = v * float(m.rows) - 0.5f;
        // floor rather than a plain cast, which would round towards zero: u = 0 gives x = -0.5,
        // which has to fall between texels -1 and 0.
        const int x0 = int(std::floor(x));
        const int y0 = int(std::floor(y));
        const float fx = x - float(x0);
        const float fy = y - float(y0);
        return (1 - fx) * (1 - fy) * texel(x0, y0) + fx * (1 - fy) * texel(x0 + 1, y0)
               + (1 - fx) * fy * texel(x0, y0 + 1) + fx * fy * texel(x0 + 1, y0 + 1);
    }
    cv::Vec3f rgb(float u, float v) const
    {
        const Vec4 s = sample(u, v);
        return {s[0], s[1], s[2]};
    }
};

// The texture coordinate of a pixel's centre, where a fragment of a full-size quad is evaluated.
cv::Vec2f uvOf(int x, int y)
{
    return {(float(x) + 0.5f) / W, (float(y) + 0.5f) / H};
}

Vec4 opaque(const cv::Vec3f& c)
{
    return {c[0], c[1], c[2], 1.f};
}

// The weights add up to 1, so a grey keeps its value and mixing a colour with its own luma leaves
// the luma unchanged.
float luma(const cv::Vec3f& c)
{
    return 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
}

// The smoothstep polynomial written out, so that it also accepts e0 above e1: the ramp then falls,
// with 1 at e1 and 0 at e0. The two edges must differ, or the division has no value.
float smooth3(float e0, float e1, float x)
{
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// Smooth noise in 0..1 (the linear filter then has little to round).
Image noise(int seed, float low = 0.f, float high = 1.f)
{
    cv::Mat m(H, W, CV_32FC4);
    // The seed makes every image repeatable, and different seeds keep the images of Inputs apart.
    cv::RNG rng(seed);
    rng.fill(m, cv::RNG::UNIFORM, low, high);
    cv::GaussianBlur(m, m, cv::Size(3, 3), 0.7, 0.7, cv::BORDER_REFLECT);
    return {m};
}

// A unit tangent field turning across the image.
Image tangents()
{
    cv::Mat m(H, W, CV_32FC4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The angle grows from 0 to 0.15 * 23 + 0.1 * 19 = 5.35 radians, so both components
            // take both signs within the image.
            const float a = 0.15f * float(x) + 0.1f * float(y);
            m.at<Vec4>(y, x) = Vec4(std::cos(a), std::sin(a), 0.f, 1.f);
        }
    return {m};
}

// A structure tensor (E, G, F) with some texels of no direction.
Image tensors()
{
    Image t = noise(7, -0.3f, 0.6f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Vec4& v = t.m.at<Vec4>(y, x);
            // E and G stand for squared lengths, and tangentFlow takes the root of their sum, so
            // they may not be negative. F is a mixed product and keeps its sign.
            v[0] = std::fabs(v[0]);
            v[1] = std::fabs(v[1]);
            // Zero tensors on every seventh diagonal lead tangentFlow into its branch for a vector
            // of no length.
            if ((x + y) % 7 == 0)
                v = Vec4(0.f, 0.f, 0.f, 0.f);
        }
    return t;
}

// The images all differ, so a sampler that reads the wrong texture unit shows up as a wrong
// colour.
struct Inputs
{
    Image a = noise(1);
    Image b = noise(2);
    Image c = noise(3);
    Image field = tangents();
    Image tensor = tensors();
};

// What the pass's program sets, on the pass (the caller binds the textures).
class Program
{
public:
    explicit Program(RenderPass& pass) : m_pass(pass) {}
    template <typename T>
    Program& set(const char* name, const T& value)
    {
        // A uniform is set on the program in use, hence the bind before it; the release leaves no
        // program bound between the calls.
        m_pass.program.bind();
        m_pass.program.setUniformValue(name, value);
        m_pass.program.release();
        return *this;
    }
    // Hands over the texture's id alone, so the TSFbo must outlive the rendering. The default
    // filter and the mirrored repeat are those that Image::sample imitates; another filter needs a
    // reference that reads single texels.
    Program& image(const char* sampler, const TSFbo& texture, int unit, GLenum filter = GL_LINEAR)
    {
        m_pass.setResource(sampler, "2D", int(texture.texture()), unit, int(filter), GL_MIRRORED_REPEAT);
        return *this;
    }

private:
    RenderPass& m_pass;
};

// ---- CPU formulas ---------------------------------------------------------

// sides: 0 both (sum / 2 norm), -1 behind, +1 ahead (sum / norm).
Vec4 flow(const Image& in, int x, int y, float radius, float diffusion, float direction, int sides)
{
    // Sixteen of these steps make 3.14159, half a turn. Direction d + 16 therefore points opposite
    // to d, which OppositeDirectionsOfAStraightLine relies on.
    const float w = 0.1963495375f;
    // Spreads the turning over the length of the line: at n = radius the angle has changed by
    // diffusion * 16 * w, so a diffusion of 0.6 bends the line by 0.6 of a half turn whatever the
    // radius.
    const float turn = diffusion / radius * 16.f;
    const float theta0 = (direction + 0.05f) * w;
    const float sigma2 = 2.f * radius * radius;
    const cv::Vec2f uv = uvOf(x, y);
    cv::Vec3f sum(0, 0, 0);
    float norm = 0;
    // The bound is exclusive and the radius may be fractional: 5.5 takes n = 0 to 5, while 1 and
    // 0.4 take n = 0 alone, which leaves the pixel itself.
    for (float n = 0; n < radius; n += 1.f) {
        const float a = n * turn * w + theta0;
        // n counts pixels; dividing by W and H turns the offset into texture coordinates, so the
        // line keeps its angle on an image that is not square.
        const cv::Vec2f d(n * std::cos(a) / W, n * std::sin(a) / H);
        const float k = std::exp(-n * n / sigma2);
        if (sides <= 0)
            sum += k * in.rgb(uv[0] - d[0], uv[1] - d[1]);
        if (sides >= 0)
            sum += k * in.rgb(uv[0] + d[0], uv[1] + d[1]);
        norm += k;
    }
    // A two-sided line adds two samples per weight, the centre included, which is read twice at n
    // = 0; hence twice the norm.
    return opaque(sum / (sides == 0 ? 2.f * norm : norm));
}

// Values of the sharpen pass. size and spread shape the area in which sharpening acts, while
// size1, spread1, strength and center shape the fade at the end. The cases fill the struct by
// position, so the order of the fields matters.
struct SharpenValues
{
    float sharpness, threshold, colorization, saturation, brightness, contrast;
    float size, spread, size1, spread1, strength;
    cv::Vec2f center;
};

// Splits the image into the blurred q and the detail p - q. Contrast, brightness and saturation
// act on the blurred part, the detail is added back with a gain, and colorization, the limit to 1
// and the outer fade follow on the sum.
Vec4 lumoraSharpen(const Inputs& in, int x, int y, const SharpenValues& s)
{
    const cv::Vec2f uv = uvOf(x, y);
    const cv::Vec3f p = in.a.rgb(uv[0], uv[1]);
    const cv::Vec3f q = in.b.rgb(uv[0], uv[1]);
    const cv::Vec3f c1 = (q - cv::Vec3f::all(0.5f)) * (1.f + s.contrast) + cv::Vec3f::all(0.5f + s.brightness);
    // Mixes a colour with its grey of equal luma: t = 0 gives the grey, 1 the colour, and more
    // than 1 pushes it further from grey.
    const auto toward = [](const cv::Vec3f& c, float t) {
        const cv::Vec3f g = cv::Vec3f::all(luma(c));
        return g + t * (c - g);
    };
    // The sum below is taken through toward again with the colorization, and two such factors
    // multiply. Dividing here lets the blurred part end at its own saturation: in the shaped case
    // 2 / 1.5 = 1.33, then times 1.5 gives 2. The small terms keep the divisor above 0 for a
    // colorization of 0.
    const cv::Vec3f c2 = toward(c1, (s.saturation + 0.0001f) / (s.colorization + 0.0001f));
    const cv::Vec3f diff = p - q;
    // The distance is 1 at the middle of a side and about 1.41 in a corner.
    const float d = float(cv::norm(uv - cv::Vec2f(0.5f, 0.5f))) / 0.5f;
    // The edges are passed in falling order, so a is 1 near the centre. With size 0.6 and spread
    // 0.3 the ramp runs from full sharpening at 0.25 to none at 0.95.
    const float a = smooth3(s.size + s.spread + 0.05f, s.size - s.spread - 0.05f, d);
    // Weak detail gets little extra gain: e climbs from 0 to 1 as the luma difference reaches the
    // threshold. The added 0.0001 keeps the two edges apart when the threshold is 0.
    const float e = smooth3(0.f, s.threshold + 0.0001f, std::fabs(luma(diff)));
    cv::Vec3f o = toward(c2 + (1.f + e * s.sharpness * a) * diff, s.colorization + 0.0001f);
    // Dividing by the largest channel keeps the ratios, where clamping would shift the hue: (1.5,
    // 0.75, 0.3) becomes (1, 0.5, 0.2).
    const float top = std::max({o[0], o[1], o[2]});
    if (top > 1.f)
        o /= top;
    // center is an offset from the middle: (0.1, -0.05) puts the fade around (0.6, 0.45).
    const float d1 = float(cv::norm(uv - cv::Vec2f(0.5f, 0.5f) - s.center)) / 0.5f;
    // In the identity case the ramp begins at 2 - 0.5 - 0.05 = 1.45, beyond the corner distance of
    // 1.41, so v is 1 in the whole image.
    const float v = smooth3(s.size1 + s.spread1 + 0.05f, s.size1 - s.spread1 - 0.05f, d1);
    const float k = std::clamp(s.strength, 0.f, 1.f);
    cv::Vec3f out;
    // Where v falls, the colour gives way to a grey of level k; strength 0 fades to black and 1 to
    // white.
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(o[i] * v, 0.f, 1.f) + k * (1.f - v);
    return opaque(out);
}

// Adds the difference between image and smoothed image back to the image. A negative flag scales
// it by strength; otherwise strength is an exponent, which lifts small differences when it is
// below 1: 0.04 to the power 0.5 is 0.2.
Vec4 blSharpen(const Inputs& in, int x, int y, float strength, float flag)
{
    const cv::Vec2f uv = uvOf(x, y);
    const cv::Vec3f p = in.a.rgb(uv[0], uv[1]);
    const cv::Vec3f q = in.b.rgb(uv[0], uv[1]);
    cv::Vec3f o;
    for (int i = 0; i < 3; ++i) {
        const float d = p[i] - q[i];
        // The power is taken of the absolute difference, so the sign is put back afterwards. A
        // sign of 0 also cancels pow(0, 0) = 1 where both images agree.
        const float sign = d > 0 ? 1.f : d < 0 ? -1.f : 0.f;
        o[i] = std::clamp(flag < 0 ? p[i] + d * strength : p[i] + std::pow(std::fabs(d), strength) * sign, 0.f, 1.f);
    }
    return opaque(o);
}

// Averages image b along the line that the field draws through the pixel, walking 2 * sigma to
// either side with Gaussian weights. The pixel itself goes in first with weight 1.
Vec4 lic(const Inputs& in, int x, int y, float sigma)
{
    const cv::Vec2f uv = uvOf(x, y);
    const auto field = [&](const cv::Vec2f& p) {
        const Vec4 f = in.field.sample(p[0], p[1]);
        return cv::Vec2f(f[0], f[1]);
    };
    cv::Vec3f c = in.b.rgb(uv[0], uv[1]);
    float w = 1;
    const cv::Vec2f t0 = field(uv);
    for (int side = 0; side < 2; ++side) {
        cv::Vec2f p = uv;
        // The second walk starts against the centre's direction, so the two cover opposite halves
        // of the line.
        cv::Vec2f t = side == 0 ? t0 : -t0;
        float travelled = 0;
        while (travelled < 2.f * sigma) {
            cv::Vec2f next = field(p);
            // A tangent and its negative describe the same line, so the sample is flipped to agree
            // with the previous step. Without this the second walk would turn round at once and
            // follow the first.
            if (next.dot(t) < 0)
                next = -next;
            t = next;
            const auto fract = [](float v) { return v - std::floor(v); };
            const auto sign = [](float v) { return v > 0 ? 1.f : v < 0 ? -1.f : 0.f; };
            // The numerator lies between 0.5 and 1.5, and the divisor is the larger component,
            // which stays clear of 0 in a field of unit vectors. So p moves 0.5 to 1.5 texels
            // along the longer axis in a step, and travelled keeps growing until the loop ends.
            const float ds = std::fabs(t[0]) > std::fabs(t[1]) ? std::fabs((fract(p[0]) - 0.5f - sign(t[0])) / t[0])
                                                               : std::fabs((fract(p[1]) - 0.5f - sign(t[1])) / t[1]);
            p += cv::Vec2f(t[0] * ds / W, t[1] * ds / H);
            // The distance is advanced before the weight is taken, because the sample is read at
            // the new position; the factor ds weights it by the length of line it stands for.
            travelled += ds;
            const float k = ds * std::exp(-travelled * travelled / (2.f * sigma * sigma));
            c += k * in.b.rgb(p[0], p[1]);
            w += k;
        }
    }
    return opaque(c / w);
}

// One direction of a separable Gaussian, over all four channels and with whole-texel offsets. The
// centre has weight 1, and a pair at distance n adds its weight twice to the norm.
Vec4 sepGauss(const Image& in, int x, int y, float radius, bool vertical)
{
    Vec4 sum = in.texel(x, y);
    float norm = 1;
    // The bound is inclusive at twice the radius: 1.6 gives 3 taps to a side (up to 3.2), and 2.3
    // gives 4 (up to 4.6).
    for (int n = 1; float(n) <= 2.f * radius; ++n) {
        const float k = std::exp(-float(n * n) / (2.f * radius * radius));
        sum += k * (vertical ? in.texel(x, y + n) + in.texel(x, y - n) : in.texel(x + n, y) + in.texel(x - n, y));
        norm += 2 * k;
    }
    return sum / norm;
}

// Sobel gradients of the three colours, combined into squared lengths and a mixed product in the
// order E, G, F that tangentFlow reads. The fourth channel holds the horizontal gradient of red.
Vec4 structureTensor(const Image& in, int x, int y)
{
    const auto at = [&](int dx, int dy) {
        const Vec4 v = in.texel(x + dx, y + dy);
        return cv::Vec3f(v[0], v[1], v[2]);
    };
    // Texture y grows with the row index.
    const cv::Vec3f gx = (at(1, 1) - at(-1, 1) + 2.f * (at(1, 0) - at(-1, 0)) + at(1, -1) - at(-1, -1)) / 4.f;
    // The weights 1, 2, 1 over two texels, divided by 4, give twice the slope: a ramp of 0.1 per
    // texel comes out as 0.8 / 4 = 0.2.
    const cv::Vec3f gy = (at(-1, 1) - at(-1, -1) + 2.f * (at(0, 1) - at(0, -1)) + at(1, 1) - at(1, -1)) / 4.f;
    return {gx.dot(gx), gy.dot(gy), gx.dot(gy), gx[0]};
}

// Takes the direction along an edge from the tensor, with the root of the larger eigenvalue and
// the gradient magnitude in the other two channels.
Vec4 tangentFlow(const Image& in, int x, int y)
{
    const Vec4 g = in.texel(x, y);
    // The larger eigenvalue of the matrix with rows (E, F) and (F, G). The term under the root
    // equals (E - G)² + 4F², which cannot be negative beyond rounding.
    const float lambda = 0.5f * (g[1] + g[0] + std::sqrt(g[1] * g[1] - 2 * g[0] * g[1] + g[0] * g[0] + 4 * g[2] * g[2]));
    // This vector is perpendicular to the main gradient. For E = 0, G = 1, F = 0, a purely
    // vertical gradient, lambda is 1 and the vector is (-1, 0), along the horizontal edge.
    const cv::Vec2f v(g[0] - lambda, g[2]);
    const float len = float(cv::norm(v));
    const float magnitude = std::sqrt(g[0] + g[1]);
    // The length is 0 for a zero tensor and also for a purely horizontal gradient (E = 1, G = F =
    // 0), whose edge does run along (0, 1). Dividing without the check would give NaN.
    return len > 0 ? Vec4(v[0] / len, v[1] / len, std::sqrt(lambda), magnitude) : Vec4(0, 1, 0, magnitude);
}

Vec4 vignette(const Image& in, int x, int y, cv::Vec2f center, float vpower, float amount, float amin, float amax,
              const Vec4& colour)
{
    const cv::Vec2f uv = uvOf(x, y);
    const Vec4 o = in.texel(x, y);
    // A distance whose contours are circles for a power of 2 and grow squarer above it: offsets of
    // 0.3 on both axes give 0.42 with power 2 and 0.38 with power 3, before the division by 0.5.
    const float rho = std::pow(std::pow(std::fabs(uv[0] - center[0]), vpower)
                                   + std::pow(std::fabs(uv[1] - center[1]), vpower),
                               1.f / vpower)
                      / 0.5f;
    // The ramp is smoothed a second time, which makes it steeper in the middle and flatter at both
    // ends.
    const float m = smooth3(0, 1, smooth3(amin, amax, rho));
    // Starts from the source texel, as the loop changes three channels and the alpha has to pass
    // through.
    Vec4 out = o;
    for (int i = 0; i < 3; ++i)
        out[i] = o[i] + amount * m * (colour[i] - o[i]);
    return out;
}

// Rows i of the coefficient tables: band i's (hue, saturation, lightness, 0).
struct HslValues
{
    std::array<std::array<float, 4>, 8> bands;
    std::array<float, 4> overall;
};

// The band masks as the pass keeps them: half floats, linear, clamped.
std::array<float, 8> masks(float hue)
{
    // Imitates a linear texture fetch: entry j is met exactly at hue (j + 0.5) / maskTexels, and
    // between two entries f blends them.
    const float x = hue * HSLAdjustPass::maskTexels - 0.5f;
    const int j0 = int(std::floor(x));
    const float f = x - float(j0);
    const auto at = [](int j) {
        // The ends are clamped and not joined into a circle: at hue 0 both j0 = -1 and 0 read
        // entry 0.
        j = std::clamp(j, 0, HSLAdjustPass::maskTexels - 1);
        std::array<float, 8> w = HSLAdjustPass::bandWeights(float(j) / HSLAdjustPass::maskTexels * 360.f);
        for (float& v : w)
            v = float(cv::float16_t(v));
        // Rounding to half precision before the blend gives the reference the same stored values
        // as the texture.
        return w;
    };
    const std::array<float, 8> w0 = at(j0), w1 = at(j0 + 1);
    std::array<float, 8> w{};
    for (int i = 0; i < 8; ++i)
        w[i] = w0[i] + f * (w1[i] - w0[i]);
    return w;
}

// Converts to hue, saturation and lightness, adds the band-weighted and the overall shifts, and
// converts back. The original chroma is carried through the lightness change, so saturation is
// worked out again for the new lightness.
Vec4 hslAdjust(const Image& in, int x, int y, const HslValues& values)
{
    const Vec4 c = in.texel(x, y);
    const float mx = std::max({c[0], c[1], c[2]});
    const float mn = std::min({c[0], c[1], c[2]});
    const float d = mx - mn;
    // Hue is counted in whole turns, with the largest channel choosing the sector. The 1e-10 makes
    // a grey give hue 0 instead of 0 / 0.
    float h = mx == c[0] ? (c[1] - c[2]) / (6 * d + 1e-10f)
              : mx == c[1] ? (c[2] - c[0]) / (6 * d + 1e-10f) + 1.f / 3.f
                           : (c[0] - c[1]) / (6 * d + 1e-10f) + 2.f / 3.f;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.083, which is hue 0.917.
    if (h < 0)
        h += 1;
    h = std::clamp(h, 0.f, 1.f);
    const float s = std::clamp(d / (1.f - std::fabs(mx + mn - 1.f) + 1e-10f), 0.f, 1.f);
    const float l = std::clamp((mx + mn) / 2.f, 0.f, 1.f);

    // For colours within 0..1 this gives back the largest minus the smallest channel.
    const float chroma = s * (1 - std::fabs(2 * l - 1));
    // Hue means little close to grey, so the band lightness fades in up to a chroma of 0.15 and a
    // rise in saturation up to 0.2.
    const float cMask = std::clamp(chroma / 0.15f, 0.f, 1.f);
    const float sMask = std::min(chroma / 0.2f, 1.f);
    const std::array<float, 8> m = masks(h);
    std::array<float, 4> k{};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 8; ++i)
            k[j] += m[i] * values.bands[i][j];
    // Masked before the overall values are added, so the overall lightness still acts on greys
    // while the band lightness does not.
    k[2] *= cMask;
    for (int j = 0; j < 4; ++j)
        k[j] += values.overall[j];

    // The sum is wrapped by one turn at most; what still lies outside 0..1 is clamped further
    // down. A shift of 1.7 on hue 0.5 gives 2.2, then 1.2, then 1.
    float hue = h + k[0];
    if (hue >= 1)
        hue -= 1;
    if (hue < 0)
        hue += 1;
    // The factor 0.8 stops full shifts short of white and black: lightness 0.5 goes to 0.9 for +1
    // and to 0.1 for -1.
    const float kL = std::clamp(k[2], -1.f, 1.f) * 0.8f;
    const float L = kL >= 0 ? l * (1 - kL) + kL : l * (1 + kL);
    // The saturation that keeps the original chroma at the new lightness. With 1.001 the divisor
    // stays positive at L = 0 and L = 1, and the next check sets the saturation to 0 there.
    float s0 = chroma / (1.001f - std::fabs(2 * L - 1));
    if (L < 0.000001f || L >= 1)
        s0 = 0;
    const float kS = std::clamp(k[1], -1.f, 1.f);
    // A rise moves the saturation towards 1 by the masked amount: 0.4 with kS = 0.5 and a full
    // mask becomes 0.7. A grey has mask 0 and gains no colour. Values below 0.001, the negative
    // ones included, scale the saturation instead.
    const float S = kS >= 0.001f ? s0 * (1 - kS * sMask) + kS * sMask : s0 * (1 + kS);

    const float hh = std::clamp(hue, 0.f, 1.f), ss = std::clamp(S, 0.f, 1.f), ll = std::clamp(L, 0.f, 1.f);
    const float cc = (1 - std::fabs(2 * ll - 1)) * ss;
    cv::Vec3f rgb;
    // The offsets place red, green and blue a third of a turn apart: hue 0 gives p = 3 for red and
    // 1 for the other two, so red alone is lit.
    const float offsets[3] = {1.f, 2.f / 3.f, 1.f / 3.f};
    for (int i = 0; i < 3; ++i) {
        const float v = hh + offsets[i];
        const float p = std::fabs((v - std::floor(v)) * 6 - 3);
        rgb[i] = std::clamp(std::clamp(p - 1, 0.f, 1.f) * cc + ll - cc / 2, 0.f, 1.f);
    }
    return opaque(rgb);
}

// QMatrix4x4 reads its array row by row, so a row holds one band: bands 0 to 3 go into the first
// matrix and 4 to 7 into the second. Band 5 fills row 1 of the second.
void setHsl(Program& setup, const HslValues& v)
{
    float rows[2][16];
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j)
            rows[i / 4][(i % 4) * 4 + j] = v.bands[i][j];
    setup.set("hslCoeff1", QMatrix4x4(rows[0]))
        .set("hslCoeff2", QMatrix4x4(rows[1]))
        .set("overallCoeff", QVector4D(v.overall[0], v.overall[1], v.overall[2], v.overall[3]));
}

// ---- the table ------------------------------------------------------------

struct Textures
{
    // Uploads the inputs as 32-bit floats, so the passes read the very values the references use.
    // The object must live as long as a pass samples its textures.
    explicit Textures(const Inputs& in)
        : a(in.a.m, GL_RGBA32F), b(in.b.m, GL_RGBA32F), c(in.c.m, GL_RGBA32F), field(in.field.m, GL_RGBA32F),
          tensor(in.tensor.m, GL_RGBA32F)
    {
    }
    TSFbo a, b, c, field, tensor;
};

// One comparison: setup binds the textures and sets the uniforms of the pass made for key, and
// reference computes the expected value of a pixel from the same inputs.
struct PassCase
{
    const char* name;
    const char* key;
    std::function<void(RenderPass&, Program&, Textures&)> setup;
    std::function<Vec4(const Inputs&, int, int)> reference;
    double tolerance;
    int channels = 3; // compared channels (RGB, or RGBA)
};

// Adds a case for one of the flow programs. The two-sided and the one-sided programs name their
// direction uniform differently, so the name comes with the key. The lambdas capture by value,
// since they run after this function has returned.
void flowCase(std::vector<PassCase>& cases, const char* name, const char* key, const char* directionUniform,
              float radius, float diffusion, float direction, int sides)
{
    cases.push_back({name, key,
                     [=](RenderPass& pass, Program& s, Textures& t) {
                         // Maximum over a target the image's new buffer starts at 0.
                         static_cast<LumoraFlowPass&>(pass).useMinBlend = false;
                         s.image("inputTexture0", t.a, 0)
                             .set("radius", radius)
                             .set("diffusion", diffusion)
                             .set("imageSize", QVector2D(W, H))
                             .set(directionUniform, direction);
                     },
                     [=](const Inputs& in, int x, int y) { return flow(in.a, x, y, radius, diffusion, direction, sides); },
                     1e-3, 4});
}

std::vector<PassCase> passCases()
{
    std::vector<PassCase> cases;
    flowCase(cases, "TwoSidedStraight", "FastFlow", "currentdirection", 5.5f, 0.f, 3.f, 0);
    flowCase(cases, "TwoSidedTurning", "FastFlow", "currentdirection", 6.f, 0.6f, 11.f, 0);
    // Radius 1 and the radius 0.4 below reach n = 0 alone, so the pass has to return the pixel
    // whatever the direction and diffusion.
    flowCase(cases, "TwoSidedCentreOnly", "FastFlow", "currentdirection", 1.f, 0.3f, 7.f, 0);
    flowCase(cases, "TwoSidedBelowOne", "FastFlow", "currentdirection", 0.4f, 0.f, 1.f, 0);
    flowCase(cases, "BackwardStraight", "FastFlowA", "currdirection", 5.f, 0.f, 5.f, -1);
    // A negative diffusion turns the line the other way.
    flowCase(cases, "BackwardTurning", "FastFlowA", "currdirection", 4.5f, -0.8f, 2.f, -1);
    flowCase(cases, "ForwardStraight", "FastFlowB", "currdirection", 5.f, 0.f, 5.f, 1);
    flowCase(cases, "ForwardTurning", "FastFlowB", "currdirection", 6.f, 0.4f, 9.f, 1);

    for (float scarify : {0.f, 0.5f, 1.f})
        cases.push_back({scarify == 0.f ? "Scarify0" : scarify == 1.f ? "Scarify1" : "ScarifyHalf", "Scarify",
                         [=](RenderPass&, Program& s, Textures& t) {
                             // The units run opposite to the sampler numbers, so the images would
                             // be mixed up if the sampler uniforms were not honoured.
                             s.image("inputTexture0", t.a, 2)
                                 .image("inputTexture1", t.b, 1)
                                 .image("inputTexture2", t.c, 0)
                                 .set("scarify", scarify);
                         },
                         [=](const Inputs& in, int x, int y) {
                             const cv::Vec2f uv = uvOf(x, y);
                             const cv::Vec3f a = in.a.rgb(uv[0], uv[1]);
                             const cv::Vec3f mean = (in.b.rgb(uv[0], uv[1]) + in.c.rgb(uv[0], uv[1])) / 2.f;
                             return opaque(a + scarify * (mean - a));
                         },
                         2e-5, 4});

    // Neutral values: no gain, no brightness or contrast change, saturation and colorization 1,
    // and a fade that starts outside the image. In the shaped set every value departs from
    // neutral.
    const SharpenValues identity{0, 0, 1, 1, 0, 0, 1, 1, 2, 0.5f, 0, {0, 0}};
    const SharpenValues shaped{4.5f, 0.1f, 1.5f, 2.f, 0.05f, 0.3f, 0.6f, 0.3f, 0.7f, 0.2f, 0.3f, {0.1f, -0.05f}};
    const auto sharpen = [](const SharpenValues& v) {
        return [v](RenderPass&, Program& s, Textures& t) {
            s.image("inputTexture0", t.a, 0)
                .image("inputTexture1", t.b, 1)
                .set("sharpness", v.sharpness)
                .set("threshold", v.threshold)
                .set("colorizationFactor", v.colorization)
                .set("saturation", v.saturation)
                .set("brightness", v.brightness)
                .set("contrast", v.contrast)
                .set("vignetteSize", v.size)
                .set("vignetteSpread", v.spread)
                .set("vignetteSize1", v.size1)
                .set("vignetteSpread1", v.spread1)
                .set("vignetteStrength", v.strength)
                .set("vignetteCenter", QVector2D(v.center[0], v.center[1]));
        };
    };
    // Structured bindings cannot be captured by name in C++17, hence the copy v = v; the same form
    // recurs in the loops below.
    for (const auto& [name, v] : {std::pair{"SharpenIdentity", identity}, std::pair{"SharpenShaped", shaped}})
        cases.push_back({name, "LumoraSharpen", sharpen(v),
                         [v = v](const Inputs& in, int x, int y) { return lumoraSharpen(in, x, y, v); }, 1e-3, 4});
    // The identity case gives the detail image itself.
    cases.push_back({"SharpenIdentityIsTheDetailImage", "LumoraSharpen", sharpen(identity),
                     [](const Inputs& in, int x, int y) {
                         const cv::Vec2f uv = uvOf(x, y);
                         return opaque(in.a.rgb(uv[0], uv[1]));
                     },
                     1e-3, 4});

    // The sign of flag picks the formula and its size has no effect there. DetailNone must return
    // the image, and DetailDouble adds the full difference, giving 2p - q.
    for (const auto& [name, strength, flag] :
         {std::tuple{"DetailLinear", 0.4f, -0.6f}, std::tuple{"DetailNone", 0.f, -1.f},
          std::tuple{"DetailPower", 0.5f, 0.5f}, std::tuple{"DetailDouble", 1.f, 1.f}})
        cases.push_back({name, "BLSharpen",
                         [strength = strength, flag = flag](RenderPass&, Program& s, Textures& t) {
                             s.image("inputTexture0", t.a, 1)
                                 .image("inputTexture1", t.b, 0)
                                 .set("strength", strength)
                                 .set("flag", flag);
                         },
                         [strength = strength, flag = flag](const Inputs& in, int x, int y) {
                             return blSharpen(in, x, y, strength, flag);
                         },
                         1e-3, 4});

    // With sigma 2 the walk goes on until it has covered 4 units to either side.
    cases.push_back({"LineIntegralWalk", "LUMORALIC",
                     [](RenderPass&, Program& s, Textures& t) {
                         s.image("inputTexture0", t.field, 1)
                             .image("inputTexture1", t.b, 0)
                             .set("sigma", 2.f)
                             .set("imgSize", QVector2D(W, H));
                     },
                     [](const Inputs& in, int x, int y) { return lic(in, x, y, 2.f); }, 1e-3, 4});

    // Both directions run with fractional radii, so the tap count is checked as well as the axis.
    for (const auto& [name, radius, vertical] :
         {std::tuple{"GaussHorizontal", 1.6f, false}, std::tuple{"GaussVertical", 2.3f, true}})
        cases.push_back({name, "SepGauss",
                         [radius = radius, vertical = vertical](RenderPass&, Program& s, Textures& t) {
                             s.image("img", t.a, 0)
                                 .set("imageSize", QVector2D(W, H))
                                 .set("radius", radius)
                                 .set("isVertical", vertical ? 1.f : 0.f);
                         },
                         [radius = radius, vertical = vertical](const Inputs& in, int x, int y) {
                             return sepGauss(in.a, x, y, radius, vertical);
                         },
                         2e-5, 4});

    cases.push_back({"StructureTensor", "Sst",
                     [](RenderPass&, Program& s, Textures& t) {
                         s.image("tex_img", t.a, 0).set("imgSize", QVector2D(W, H));
                     },
                     [](const Inputs& in, int x, int y) { return structureTensor(in.a, x, y); }, 2e-5, 4});
    cases.push_back({"TangentWithFallback", "Tfm",
                     // Nearest texels: even at texel centres the linear filter mixes in a
                     // trace of the neighbours, which turns a zero tensor into a direction.
                     [](RenderPass&, Program& s, Textures& t) { s.image("img", t.tensor, 0, GL_NEAREST); },
                     [](const Inputs& in, int x, int y) { return tangentFlow(in.tensor, x, y); }, 1e-4, 4});

    // Zero coefficients still alter a colour slightly: at lightness 0.5 a chroma of 0.5 returns
    // with saturation 0.5 / 1.001 = 0.4995. The reference is therefore the full formula and not
    // the input.
    HslValues zero{};
    HslValues shifted{};
    shifted.overall = {0.25f, 0.f, 0.f, 0.f};
    HslValues past{};
    past.overall = {1.7f, 0.f, 0.f, 0.f}; // wrapped once, then clamped
    HslValues banded{};
    // Bands 0 and 3 lie in the first coefficient matrix and band 5 in the second, so both uploads
    // are exercised.
    banded.bands[0] = {0.1f, 0.5f, 0.3f, 0.f};
    banded.bands[3] = {-0.2f, -0.4f, 0.2f, 0.f};
    banded.bands[5] = {0.05f, 0.3f, -0.5f, 0.f};
    // The overall saturation of 0.0005 is under the 0.001 limit, so hues outside the three bands
    // take the scaling branch although the value is positive.
    banded.overall = {0.f, 0.0005f, 0.1f, 0.f};
    for (const auto& [name, v] :
         {std::pair{"HslZeroIsNoIdentity", zero}, std::pair{"HslQuarterTurn", shifted}, std::pair{"HslPastOneTurn", past},
          std::pair{"HslBands", banded}})
        cases.push_back({name, "HSLAdjust",
                         [v = v](RenderPass& pass, Program& s, Textures& t) {
                             pass.preprocess(0);
                             s.image("textureMap", t.a, 2);
                             setHsl(s, v);
                         },
                         [v = v](const Inputs& in, int x, int y) { return hslAdjust(in.a, x, y, v); }, 2e-3, 4});

    const Vec4 colour(0.2f, 0.5f, 0.9f, 1.f);
    // The centre is off the middle by different amounts on the two axes, and the power is not 2,
    // so swapped coordinates or a plain circle would not match.
    cases.push_back({"Vignette", "Vignette",
                     [=](RenderPass&, Program& s, Textures& t) {
                         s.image("inputTexture0", t.a, 2)
                             .set("center", QVector2D(0.4f, 0.6f))
                             .set("vpower", 3.f)
                             .set("amount", 0.8f)
                             .set("amin", 0.2f)
                             .set("amax", 1.1f)
                             .set("selectedColor", QVector4D(colour[0], colour[1], colour[2], colour[3]));
                     },
                     [=](const Inputs& in, int x, int y) {
                         return vignette(in.a, x, y, {0.4f, 0.6f}, 3.f, 0.8f, 0.2f, 1.1f, colour);
                     },
                     1e-4, 4});
    return cases;
}

class LumoraPasses : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without a context.
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    // Takes over the pass that the factory creates. An unknown key is reported as a failure and
    // still returns null.
    static PassPtr make(const char* key)
    {
        PassPtr pass(LumoraPassFactory().create(key));
        EXPECT_TRUE(pass) << key;
        return pass;
    }
    static cv::Mat render(RenderPass& pass, TSFbo& target)
    {
        // The quad has to exist before render, which otherwise clears the target and draws
        // nothing, as QuadIsMadeOnceAndAbsentQuadDrawsNothing shows.
        pass.setVBO(target.size());
        pass.render(target.size(), target);
        return target.dataToMat(CV_32FC4);
    }
    QOpenGLFunctions_3_3_Core* gl() const { return m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>(); }

    zvtest::GLTestContext m_gl;
};

} // namespace

TEST_F(LumoraPasses, EveryPassAgainstItsFormula)
{
    const Inputs inputs;
    Textures textures(inputs);
    for (const PassCase& c : passCases()) {
        SCOPED_TRACE(c.name);
        // A new pass for every case, so no uniform set by an earlier case can stand in for one
        // that this setup leaves out.
        PassPtr pass = make(c.key);
        ASSERT_TRUE(pass);
        Program setup(*pass);
        c.setup(*pass, setup, textures);
        TSFbo target(W, H, GL_RGBA32F);
        const cv::Mat out = render(*pass, target);
        // Keeps the largest error over all pixels and channels, so a failing case reports one
        // figure to compare with its tolerance.
        double worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Vec4 expected = c.reference(inputs, x, y);
                const Vec4 got = out.at<Vec4>(y, x);
                for (int i = 0; i < c.channels; ++i)
                    worst = std::max(worst, double(std::fabs(expected[i] - got[i])));
            }
        EXPECT_LE(worst, c.tolerance);
    }
}

TEST_F(LumoraPasses, FactoryKnowsItsKeysExactly)
{
    // Compares the order too, as the lists are equal only element by element.
    EXPECT_EQ(LumoraPassFactory::keys(),
              (QStringList{"Sst", "Tfm", "LUMORALIC", "SepGauss", "LumoraSharpen", "HSLAdjust", "Scarify", "FastFlowB",
                           "FastFlowA", "FastFlow", "BLSharpen", "Vignette", "FastFlowSides"}));
    // The tests cast these passes statically to their flow classes, which is valid only if the
    // factory makes exactly such objects.
    for (const char* key : {"FastFlow", "FastFlowA", "FastFlowB"})
        EXPECT_TRUE(dynamic_cast<LumoraFlowPass*>(make(key).get())) << key;
    EXPECT_TRUE(dynamic_cast<GLFastFlowSides*>(make("FastFlowSides").get()));
    EXPECT_TRUE(dynamic_cast<HSLAdjustPass*>(make("HSLAdjust").get()));

    // The recorder is emptied and then installed around this single call, so the line count below
    // concerns the unknown key alone. The lower-case spelling shows that keys are matched by case.
    zvtest::LogRecorder::clear();
    zvtest::LogRecorder::install();
    RenderPass* unknown = LumoraPassFactory().create("fastflow");
    zvtest::LogRecorder::uninstall();
    EXPECT_EQ(unknown, nullptr);
    const QStringList messages = zvtest::LogRecorder::lines();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "\"fastflow\" not found in Lumora Pass Factory!");
}

TEST_F(LumoraPasses, QuadIsMadeOnceAndAbsentQuadDrawsNothing)
{
    PassPtr pass = make("Scarify");
    // The target starts at 0.5, a value different from the clear colour, so the clear itself is
    // visible in the comparison.
    TSFbo target(cv::Mat(H, W, CV_32FC4, cv::Scalar::all(0.5)), GL_RGBA32F);
    pass->render(target.size(), target);
    EXPECT_EQ(cv::norm(target.dataToMat(CV_32FC4), cv::Mat(H, W, CV_32FC4, cv::Scalar(0, 0, 0, 1)), cv::NORM_INF), 0.0)
        << "cleared, nothing drawn";
    EXPECT_TRUE(pass->setVBO(target.size()));
    const GLuint vao = pass->vao, vbo = pass->vbo[0];
    // A second call with another size must succeed and keep the same GL objects; new names here
    // would mean that the quad is rebuilt.
    EXPECT_TRUE(pass->setVBO(QSize(3, 3)));
    EXPECT_EQ(pass->vao, vao);
    EXPECT_EQ(pass->vbo[0], vbo);
    EXPECT_EQ(pass->vertexCount, 4);
}

TEST_F(LumoraPasses, OppositeDirectionsOfAStraightLine)
{
    const Inputs inputs;
    Textures textures(inputs);
    const auto run = [&](const char* key, const char* uniform, float direction) {
        PassPtr pass = make(key);
        Program(*pass)
            .image("inputTexture0", textures.a, 0)
            .set("radius", 5.f)
            .set("diffusion", 0.f)
            .set("imageSize", QVector2D(W, H))
            .set(uniform, direction);
        TSFbo target(W, H, GL_RGBA32F);
        return render(*pass, target);
    };
    // Directions 4 and 20 are 16 steps, half a turn, apart. The two-sided sum takes both halves of
    // the line and stays the same apart from rounding of the angle.
    EXPECT_LE(cv::norm(run("FastFlow", "currentdirection", 4), run("FastFlow", "currentdirection", 20), cv::NORM_INF),
              1e-5);
    // A backward line at 20 runs over the same points as a forward one at 4.
    EXPECT_LE(cv::norm(run("FastFlowA", "currdirection", 20), run("FastFlowB", "currdirection", 4), cv::NORM_INF), 1e-5)
        << "the one-sided programs sample opposite halves";
}

TEST_F(LumoraPasses, FlowRendersMergeByMinimumOrMaximumAndRestoreTheBlendState)
{
    const Inputs inputs;
    Textures textures(inputs);
    auto pass = make("FastFlow");
    auto& flowPass = static_cast<LumoraFlowPass&>(*pass);
    Program setup(*pass);
    setup.image("inputTexture0", textures.a, 0).set("radius", 4.f).set("diffusion", 0.2f).set("imageSize",
                                                                                               QVector2D(W, H));
    QOpenGLFunctions_3_3_Core* f = gl();

    // White is neutral for the minimum and black for the maximum, so the first direction comes
    // through unchanged.
    for (const bool minimum : {true, false}) {
        SCOPED_TRACE(minimum ? "minimum into white" : "maximum into black");
        // A blend state unlike the pass's, on and off.
        for (const bool enabled : {true, false}) {
            enabled ? f->glEnable(GL_BLEND) : f->glDisable(GL_BLEND);
            // Every value differs from GL's initial state, so a pass that resets to the defaults
            // instead of restoring the caller's state is caught too.
            f->glBlendEquationSeparate(GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT);
            f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_DST_COLOR);

            cv::Mat start(H, W, CV_32FC4, cv::Scalar::all(minimum ? 1.0 : 0.0));
            TSFbo target(start, GL_RGBA32F);
            flowPass.useMinBlend = minimum;
            pass->setVBO(target.size());
            // Both directions go into the same target with nothing reset between them, so the
            // second has to merge with the first.
            for (float direction : {2.f, 9.f}) {
                setup.set("currentdirection", direction);
                pass->render(target.size(), target);
            }
            const cv::Mat out = target.dataToMat(CV_32FC4);
            double worst = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const Vec4 a = flow(inputs.a, x, y, 4.f, 0.2f, 2.f, 0);
                    const Vec4 b = flow(inputs.a, x, y, 4.f, 0.2f, 9.f, 0);
                    const Vec4 got = out.at<Vec4>(y, x);
                    for (int i = 0; i < 3; ++i)
                        worst = std::max(worst, double(std::fabs((minimum ? std::min(a[i], b[i]) : std::max(a[i], b[i]))
                                                                 - got[i])));
                }
            EXPECT_LE(worst, 1e-3);

            GLint values[6];
            // Read in the order of the array: the two equations first, then source and destination
            // for RGB, then for alpha. The checks below index values accordingly.
            for (int i = 0; i < 6; ++i)
                f->glGetIntegerv(std::array<GLenum, 6>{GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA, GL_BLEND_SRC_RGB,
                                                       GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA}[i],
                                 &values[i]);
            EXPECT_EQ(bool(f->glIsEnabled(GL_BLEND)), enabled);
            EXPECT_EQ(values[0], GL_FUNC_SUBTRACT);
            EXPECT_EQ(values[1], GL_FUNC_REVERSE_SUBTRACT);
            EXPECT_EQ(values[2], GL_SRC_ALPHA);
            EXPECT_EQ(values[3], GL_ONE_MINUS_SRC_ALPHA);
            EXPECT_EQ(values[4], GL_ONE);
            EXPECT_EQ(values[5], GL_DST_COLOR);
        }
    }
    // Puts back GL's initial blend state, so nothing that follows inherits the values set in the
    // loop.
    f->glDisable(GL_BLEND);
    f->glBlendEquation(GL_FUNC_ADD);
    f->glBlendFunc(GL_ONE, GL_ZERO);
}

// The shared-sample pass against the three single passes: bit for bit, both
// merges, over two directions of a turning line; the caller's frame buffer
// stays bound.
TEST_F(LumoraPasses, SidesPassRendersWhatTheThreeFlowPassesRender)
{
    const Inputs inputs;
    Textures textures(inputs);
    const auto directions = {3.f, 12.f};
    for (const bool minimum : {true, false}) {
        SCOPED_TRACE(minimum ? "minimum" : "maximum");
        const cv::Mat start(H, W, CV_32FC4, cv::Scalar::all(minimum ? 1.0 : 0.0));
        // Renders the reference for one side: a single-program pass with the same input, uniforms,
        // merge and start image as the combined pass below.
        const auto single = [&](const char* key, const char* uniform) {
            PassPtr pass = make(key);
            static_cast<LumoraFlowPass&>(*pass).useMinBlend = minimum;
            Program setup(*pass);
            setup.image("inputTexture0", textures.a, 0).set("radius", 6.5f).set("diffusion", 0.4f).set(
                "imageSize", QVector2D(W, H));
            TSFbo target(start, GL_RGBA32F);
            pass->setVBO(target.size());
            for (float direction : directions) {
                setup.set(uniform, direction);
                pass->render(target.size(), target);
            }
            return target.dataToMat(CV_32FC4);
        };
        PassPtr pass = make("FastFlowSides");
        auto& sides = static_cast<GLFastFlowSides&>(*pass);
        sides.useMinBlend = minimum;
        Program setup(*pass);
        setup.image("inputTexture0", textures.a, 0).set("radius", 6.5f).set("diffusion", 0.4f).set(
            "imageSize", QVector2D(W, H));
        // Three targets, one for each result. They all begin with the start image, because the
        // merge takes the target's earlier content into account.
        TSFbo twoSided(start, GL_RGBA32F);
        sides.backward = TSFbo(start, GL_RGBA32F);
        sides.forward = TSFbo(start, GL_RGBA32F);
        // Stands for whatever the caller has bound; its name is compared after the renders to show
        // that the pass restores the binding.
        TSFbo caller(W, H, GL_RGBA8);
        caller.bind();
        pass->setVBO(twoSided.size());
        for (float direction : directions) {
            // One direction uniform serves all three outputs here, while the single one-sided
            // passes take it as currdirection.
            setup.set("currentdirection", direction);
            pass->render(twoSided.size(), twoSided);
        }
        // Queried before caller.release(), which would change the binding under test.
        GLint bound = 0;
        gl()->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(GLuint(bound), caller.fbo());
        caller.release();
        EXPECT_EQ(cv::norm(twoSided.dataToMat(CV_32FC4), single("FastFlow", "currentdirection"), cv::NORM_INF), 0.0);
        EXPECT_EQ(cv::norm(sides.backward.dataToMat(CV_32FC4), single("FastFlowA", "currdirection"), cv::NORM_INF), 0.0);
        EXPECT_EQ(cv::norm(sides.forward.dataToMat(CV_32FC4), single("FastFlowB", "currdirection"), cv::NORM_INF), 0.0);
    }
}
