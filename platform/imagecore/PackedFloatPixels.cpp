/*
 * Converts between ordinary pixels and the packed 32-bit texels of GL_R11F_G11F_B10F on the CPU,
 * spreading rows over threads. On the way up, packed() finds the nearest code for each channel,
 * through precomputed tables for 8- and 16-bit input and by direct calculation for floats. On the
 * way down, unpack() uses tables that the OpenGL driver itself filled once. uploads() and reads()
 * tell whether a format pair is covered and are to be asked first, because the converters do not
 * check.
 */
#include "PackedFloatPixels.h"

#include <QOpenGLFunctions_3_3_Core>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <type_traits>
#include <vector>

namespace {

// These floats have no sign bit: 5 exponent bits with 6 mantissa bits for red and green, 5 with 5
// for blue. That leaves few enough codes to tabulate them all.
constexpr int kRedGreenCodes = 1 << 11;
constexpr int kBlueCodes = 1 << 10;

// The layout of GL_UNSIGNED_INT_10F_11F_11F_REV: red in the low 11 bits, then
// green (11 bits), then blue (10 bits).
constexpr uint32_t texel(uint32_t r, uint32_t g, uint32_t b)
{
    // Nothing is masked, so each code must already fit its width. Codes 1, 1, 1 give 1 + 2048 +
    // 4194304 = 4196353.
    return r | (g << 11) | (b << 22);
}

// Packed code -> 16-bit value, per channel, as the driver converts them.
struct ReadTables
{
    std::vector<uint16_t> redValue, greenValue, blueValue;
};

// A scratch GL_R11F_G11F_B10F texture of width x 1 behind its own frame
// buffer; the caller's bindings and pixel store come back afterwards.
class ScratchTexture
{
public:
    ScratchTexture(QOpenGLFunctions_3_3_Core* f, int width, GLenum format, GLenum type, const void* data)
        : m_f(f)
    {
        f->glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_texture);
        f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_draw);
        f->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m_read);
        for (int i = 0; i < 2; ++i) {
            f->glGetIntegerv(kBuffers[i], &m_buffers[i]);
            f->glGetIntegerv(kAlignments[i], &m_alignments[i]);
            f->glGetIntegerv(kRowLengths[i], &m_rowLengths[i]);
            // With a pixel buffer bound, OpenGL would take the data pointers as offsets into that
            // buffer, so both are unbound during the transfers.
            f->glBindBuffer(kTargets[i], 0);
            f->glPixelStorei(kAlignments[i], 4);
            f->glPixelStorei(kRowLengths[i], 0);
        }
        f->glGenTextures(1, &m_scratch);
        f->glBindTexture(GL_TEXTURE_2D, m_scratch);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_R11F_G11F_B10F, width, 1, 0, format, type, data);
        f->glGenFramebuffers(1, &m_fbo);
        f->glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
        f->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_scratch, 0);
        f->glReadBuffer(GL_COLOR_ATTACHMENT0);
    }
    ~ScratchTexture()
    {
        // The caller's bindings come back before the deletes, since deleting a bound object resets
        // its binding to 0.
        m_f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(m_draw));
        m_f->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(m_read));
        m_f->glDeleteFramebuffers(1, &m_fbo);
        m_f->glBindTexture(GL_TEXTURE_2D, GLuint(m_texture));
        m_f->glDeleteTextures(1, &m_scratch);
        for (int i = 0; i < 2; ++i) {
            m_f->glBindBuffer(kTargets[i], GLuint(m_buffers[i]));
            m_f->glPixelStorei(kAlignments[i], m_alignments[i]);
            m_f->glPixelStorei(kRowLengths[i], m_rowLengths[i]);
        }
    }
    // A copy would delete the same OpenGL objects a second time.
    ScratchTexture(const ScratchTexture&) = delete;
    ScratchTexture& operator=(const ScratchTexture&) = delete;

    void read(int width, GLenum format, GLenum type, void* data)
    {
        m_f->glReadPixels(0, 0, width, 1, format, type, data);
    }

private:
    // Four parallel arrays: index 0 is the pack side (reading), index 1 the unpack side
    // (uploading). Their order has to stay in step.
    static constexpr GLenum kTargets[2] = {GL_PIXEL_PACK_BUFFER, GL_PIXEL_UNPACK_BUFFER};
    static constexpr GLenum kBuffers[2] = {GL_PIXEL_PACK_BUFFER_BINDING, GL_PIXEL_UNPACK_BUFFER_BINDING};
    static constexpr GLenum kAlignments[2] = {GL_PACK_ALIGNMENT, GL_UNPACK_ALIGNMENT};
    static constexpr GLenum kRowLengths[2] = {GL_PACK_ROW_LENGTH, GL_UNPACK_ROW_LENGTH};

    QOpenGLFunctions_3_3_Core* m_f;
    GLuint m_scratch = 0;
    GLuint m_fbo = 0;
    GLint m_texture = 0, m_draw = 0, m_read = 0;
    GLint m_buffers[2] = {0, 0}, m_alignments[2] = {4, 4}, m_rowLengths[2] = {0, 0};
};

void fillReadTables(QOpenGLFunctions_3_3_Core* f, ReadTables& t)
{
    std::vector<uint32_t> codes(kRedGreenCodes);
    // One row holds every red and green code. Blue has half as many and repeats, so column 1500
    // carries blue code 476.
    for (uint32_t c = 0; c < uint32_t(kRedGreenCodes); ++c)
        codes[c] = texel(c, c, c % kBlueCodes);
    ScratchTexture scratch(f, kRedGreenCodes, GL_RGB, GL_UNSIGNED_INT_10F_11F_11F_REV, codes.data());
    std::vector<uint16_t> values(size_t(kRedGreenCodes) * 3);
    // Read as normalised 16-bit values: 1.0 gives 65535 and larger values are clamped to it. A row
    // is 2048 * 6 = 12288 bytes, a multiple of the pack alignment 4, so there is no padding to
    // skip.
    scratch.read(kRedGreenCodes, GL_RGB, GL_UNSIGNED_SHORT, values.data());
    t.redValue.resize(kRedGreenCodes);
    t.greenValue.resize(kRedGreenCodes);
    t.blueValue.resize(kBlueCodes);
    for (int c = 0; c < kRedGreenCodes; ++c) {
        t.redValue[size_t(c)] = values[size_t(c) * 3];
        t.greenValue[size_t(c)] = values[size_t(c) * 3 + 1];
        if (c < kBlueCodes)
            t.blueValue[size_t(c)] = values[size_t(c) * 3 + 2];
    }
}

const ReadTables& readTables(QOpenGLFunctions_3_3_Core* f)
{
    static ReadTables t;
    static std::once_flag filled;
    // Filled once per process by the first caller, whose OpenGL context must be current; callers
    // arriving meanwhile wait.
    std::call_once(filled, [f] { fillReadTables(f, t); });
    return t;
}

// Per channel, the code of every value of an 8- or 16-bit channel, shifted
// to the channel's place in the texel.
struct IntegerTables
{
    std::vector<uint32_t> red, green, blue;
};

IntegerTables integerTables(int levels)
{
    IntegerTables t;
    t.red.resize(size_t(levels));
    t.green.resize(size_t(levels));
    t.blue.resize(size_t(levels));
    for (int v = 0; v < levels; ++v) {
        // Dividing by levels - 1 maps the highest value to exactly 1.0, which is code 960 for red
        // and green.
        const double value = double(v) / double(levels - 1);
        const uint32_t redGreen = PackedFloatPixels::nearestCode(value, PackedFloatPixels::kRedGreenMantissa);
        t.red[size_t(v)] = texel(redGreen, 0, 0);
        t.green[size_t(v)] = texel(0, redGreen, 0);
        t.blue[size_t(v)] = texel(0, 0, PackedFloatPixels::nearestCode(value, PackedFloatPixels::kBlueMantissa));
    }
    return t;
}

const IntegerTables& tablesOf(int depth)
{
    // Both tables are built on the first call. Initialisation of local statics is thread-safe in
    // C++, which matters because packRows() gets here from several threads at once.
    static const IntegerTables eightBit = integerTables(1 << 8);
    static const IntegerTables sixteenBit = integerTables(1 << 16);
    return depth == CV_8U ? eightBit : sixteenBit;
}

template <typename T>
void packRows(const cv::Mat& image, cv::Mat& texels, const cv::Range& rows)
{
    const int channels = image.channels();
    for (int y = rows.start; y < rows.end; ++y) {
        const T* in = image.ptr<T>(y);
        uint32_t* out = texels.ptr<uint32_t>(y);
        if constexpr (std::is_same_v<T, float>) {
            using PackedFloatPixels::nearestCode;
            // The step is the channel count, so a fourth channel is passed over. Channel 0 goes to
            // red, so the input is in RGB order.
            for (int x = 0; x < image.cols; ++x, in += channels)
                out[x] = texel(nearestCode(in[0], PackedFloatPixels::kRedGreenMantissa),
                               nearestCode(in[1], PackedFloatPixels::kRedGreenMantissa),
                               nearestCode(in[2], PackedFloatPixels::kBlueMantissa));
        } else {
            const IntegerTables& t = tablesOf(image.depth());
            // The entries are already shifted to their places, so combining them takes no more
            // than an OR.
            for (int x = 0; x < image.cols; ++x, in += channels)
                out[x] = t.red[in[0]] | t.green[in[1]] | t.blue[in[2]];
        }
    }
}

} // namespace

namespace PackedFloatPixels {

uint32_t nearestCode(double v, int mantissaBits)
{
    constexpr int kMinExponent = -14;
    constexpr uint32_t kInfinityExponent = 31;
    const uint32_t infinity = kInfinityExponent << mantissaBits;
    if (std::isinf(v) && v > 0)
        return infinity;
    // Written as a negation so that NaN ends here too, along with zero and the negative values the
    // format cannot hold.
    if (!(v > 0))
        return 0;
    // v = (2^m + mantissa) * step for a normal value, mantissa * step for a
    // denormal one, whose exponent is the smallest: the code is
    // (exponent - kMinExponent) * 2^m + q either way, a carry of the rounding
    // into the next exponent included.
    int binary = 0;
    std::frexp(v, &binary);
    // frexp() gives a fraction in [0.5, 1), so the exponent of the form 1.x is one lower. For v =
    // 1 and 6 mantissa bits it is 0, q is 64 and the code 14 * 64 + 64 = 960. For 2^-20 it is held
    // at -14, q is 1 and the code is 1, a denormal.
    const int exponent = std::max(binary - 1, kMinExponent);
    // Halves go to the even neighbour in the default rounding mode. A carry needs no special case:
    // 1.999 gives q = 128 and code 1024, which is 2.0.
    const double q = std::nearbyint(std::ldexp(v, mantissaBits - exponent));
    const double code = std::ldexp(double(exponent - kMinExponent), mantissaBits) + q;
    // Finite values too large for the format become its largest finite one, not infinity: 1e6 with
    // 6 mantissa bits ends at code 1983, which is 65024.
    return uint32_t(std::min(code, double(infinity - 1)));
}

bool uploads(const cv::Mat& image, GLenum internalFormat)
{
    const int depth = image.depth();
    return internalFormat == GL_R11F_G11F_B10F && (image.channels() == 3 || image.channels() == 4)
        && (depth == CV_8U || depth == CV_16U || depth == CV_32F);
}

cv::Mat packed(const cv::Mat& image)
{
    // A signed type serves as the 32-bit container; packRows() writes it as uint32_t.
    cv::Mat texels(image.rows, image.cols, CV_32SC1);
    cv::parallel_for_(cv::Range(0, image.rows), [&](const cv::Range& rows) {
        switch (image.depth()) {
        case CV_8U: packRows<uint8_t>(image, texels, rows); break;
        case CV_16U: packRows<uint16_t>(image, texels, rows); break;
        // Every other depth is read as float, which relies on uploads() having let only CV_32F
        // through besides the two integer depths.
        default: packRows<float>(image, texels, rows); break;
        }
    });
    return texels;
}

bool reads(GLenum internalFormat, int cvType)
{
    return internalFormat == GL_R11F_G11F_B10F && cvType == CV_16UC3;
}

void unpack(QOpenGLFunctions_3_3_Core* f, const cv::Mat& texels, cv::Mat& out)
{
    // Fetched before the parallel part, because filling the tables makes OpenGL calls and the
    // worker threads have no current context. out must already be allocated as CV_16UC3 and cover
    // the size of texels.
    const ReadTables& t = readTables(f);
    cv::parallel_for_(cv::Range(0, texels.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uint32_t* in = texels.ptr<uint32_t>(y);
            uint16_t* pixel = out.ptr<uint16_t>(y);
            for (int x = 0; x < texels.cols; ++x, pixel += 3) {
                const uint32_t c = in[x];
                pixel[0] = t.redValue[c & 0x7ffu];
                pixel[1] = t.greenValue[(c >> 11) & 0x7ffu];
                // Blue needs no mask: the unsigned shift leaves just its 10 bits.
                pixel[2] = t.blueValue[c >> 22];
            }
        }
    });
}

} // namespace PackedFloatPixels
