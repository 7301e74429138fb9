#include "ColorManagementSystem.h"

#include "LcmsHandles.h"
#include "ReadProgress.h"

#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QReadLocker>
#include <QScreen>
#include <QWindow>
#include <QWriteLocker>
#include <dlfcn.h>
#include <lcms2.h>
#include <opencv2/core/utility.hpp>
#include <vector>
#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>

namespace {

using Imagecore::detail::ProfilePtr;
using Imagecore::detail::TransformPtr;

ProfilePtr openProfile(const ColorProfile& profile)
{
    const QByteArray icc = profile.icc();
    return ProfilePtr(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
}

TransformPtr makeTransform(const ColorProfile& from, cmsUInt32Number fromFormat, const ColorProfile& to,
                           cmsUInt32Number toFormat, cmsUInt32Number flags)
{
    const ProfilePtr source = openProfile(from);
    const ProfilePtr target = openProfile(to);
    if (!source || !target)
        return nullptr;
    return TransformPtr(cmsCreateTransform(source.get(), fromFormat, target.get(), toFormat, INTENT_PERCEPTUAL, flags));
}

double unitScale(int depth)
{
    switch (depth) {
    case CV_8U: return 1.0 / 255.0;
    case CV_16U: return 1.0 / 65535.0;
    default: return 1.0;
    }
}

// Converts a 1- or 3-channel image between two profiles in float into out
// (allocated, the input's depth, the transform's output channels). Bands of
// rows run in parallel, each with its own transform; every pixel goes
// through the same float pipeline as in one pass.
void transformRows(const cv::Mat& in, cv::Mat& out, const ColorProfile& from, cmsUInt32Number inFormat,
                   const ColorProfile& to, cmsUInt32Number outFormat)
{
    const double scale = unitScale(in.depth());
    const int rowsPerBand = std::max(1, 16384 / std::max(1, in.cols));
    const int bands = (in.rows + rowsPerBand - 1) / rowsPerBand;
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range& range) {
        const TransformPtr transform = makeTransform(from, inFormat, to, outFormat, 0);
        for (int band = range.start; band < range.end && transform; ++band) {
            const cv::Range rows(band * rowsPerBand, std::min(in.rows, (band + 1) * rowsPerBand));
            cv::Mat source;
            in.rowRange(rows).convertTo(source, CV_32F, scale);
            cv::Mat converted(source.size(), CV_32FC(out.channels()));
            cmsDoTransformLineStride(transform.get(), source.data, converted.data, cmsUInt32Number(source.cols),
                                     cmsUInt32Number(source.rows), cmsUInt32Number(source.step),
                                     cmsUInt32Number(converted.step), 0, 0);
            cv::Mat target = out.rowRange(rows);
            converted.convertTo(target, in.depth(), 1.0 / scale);
            Imagecore::detail::ReadProgress::advance();
        }
    });
}

// The distinct colours of a 16-bit RGB image whose samples all come from 8
// bits (v = 257 b), as a set of 24-bit keys with the rank of each; empty when
// a sample has no 8-bit origin.
class EightBitColours
{
public:
    explicit EightBitColours(const cv::Mat& rgb16)
        : m_bits(kWords, 0)
    {
        for (int y = 0; y < rgb16.rows; ++y) {
            Imagecore::detail::ReadProgress::advance();
            const auto* p = rgb16.ptr<cv::Vec3w>(y);
            for (int x = 0; x < rgb16.cols; ++x) {
                const cv::Vec3w v = p[x];
                if ((v[0] & 0xff) != (v[0] >> 8) || (v[1] & 0xff) != (v[1] >> 8) || (v[2] & 0xff) != (v[2] >> 8)) {
                    m_bits.clear();
                    return;
                }
                const uint32_t key = keyOf(v);
                m_bits[key >> 6] |= uint64_t(1) << (key & 63);
            }
        }
        m_ranks.resize(kWords);
        uint32_t count = 0;
        for (size_t w = 0; w < kWords; ++w) {
            m_ranks[w] = count;
            count += uint32_t(__builtin_popcountll(m_bits[w]));
        }
        m_count = count;
    }

    bool empty() const { return m_bits.empty(); }
    int count() const { return int(m_count); }

    // The colours in key order, row by row, rows of kRow (the last one
    // padded with black).
    cv::Mat colours() const
    {
        cv::Mat list = cv::Mat::zeros((count() + kRow - 1) / kRow, kRow, CV_16UC3);
        auto* out = list.ptr<cv::Vec3w>(0);
        for (size_t w = 0; w < kWords; ++w)
            for (uint64_t bits = m_bits[w]; bits; bits &= bits - 1) {
                const uint32_t key = uint32_t(w << 6) | uint32_t(__builtin_ctzll(bits));
                *out++ = cv::Vec3w(ushort(((key >> 16) & 0xff) * 257), ushort(((key >> 8) & 0xff) * 257),
                                   ushort((key & 0xff) * 257));
            }
        return list;
    }

    int rank(const cv::Vec3w& v) const
    {
        const uint32_t key = keyOf(v);
        const uint64_t below = m_bits[key >> 6] & ((uint64_t(1) << (key & 63)) - 1);
        return int(m_ranks[key >> 6] + uint32_t(__builtin_popcountll(below)));
    }

    static constexpr int kRow = 1024;

private:
    static constexpr size_t kWords = (size_t(1) << 24) / 64;
    static uint32_t keyOf(const cv::Vec3w& v) { return uint32_t(v[0] >> 8) << 16 | uint32_t(v[1] >> 8) << 8 | uint32_t(v[2] >> 8); }

    std::vector<uint64_t> m_bits;
    std::vector<uint32_t> m_ranks;
    uint32_t m_count = 0;
};

struct CurveDeleter
{
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};
using CurvePtr = std::unique_ptr<cmsToneCurve, CurveDeleter>;

// An RGB -> RGB float transform between two matrix-shaper profiles, taken
// apart: the source curves as tables of every 16-bit sample, the affine
// middle (matrices, black point compensation) probed from the transform
// between the same profiles with linear curves, and the target's inverse
// curves as fine tables (exact outside 0 to 1). Made only when it gives
// what the float transform gives, to 1/65535, on a set of probe colours.
class ShaperTransform
{
public:
    static std::unique_ptr<ShaperTransform> make(const ColorProfile& from, const ColorProfile& to)
    {
        const ProfilePtr source = openProfile(from);
        const ProfilePtr target = openProfile(to);
        if (!source || !target || !cmsIsMatrixShaper(source.get()) || !cmsIsMatrixShaper(target.get())
            || cmsGetColorSpace(source.get()) != cmsSigRgbData || cmsGetColorSpace(target.get()) != cmsSigRgbData)
            return nullptr;
        auto shaper = std::unique_ptr<ShaperTransform>(new ShaperTransform);
        if (!shaper->build(source.get(), target.get()) || !shaper->matches(from, to))
            return nullptr;
        return shaper;
    }

    cv::Vec3w apply(const cv::Vec3w& v) const
    {
        const double r = m_in[0][v[0]], g = m_in[1][v[1]], b = m_in[2][v[2]];
        cv::Vec3w out;
        for (int c = 0; c < 3; ++c) {
            const float x = float(m_matrix[c][0] * r + m_matrix[c][1] * g + m_matrix[c][2] * b + m_offset[c]);
            out[c] = cv::saturate_cast<ushort>(outputCurve(c, x) * 65535.f);
        }
        return out;
    }

private:
    static constexpr int kSteps = 1 << 16;
    static constexpr float kLowEnd = 1.f / 256.f; // the fine table's range

    static const cmsTagSignature* trcTags()
    {
        static const cmsTagSignature tags[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
        return tags;
    }

    bool build(cmsHPROFILE source, cmsHPROFILE target)
    {
        for (int c = 0; c < 3; ++c) {
            const auto* in = static_cast<const cmsToneCurve*>(cmsReadTag(source, trcTags()[c]));
            const auto* out = static_cast<const cmsToneCurve*>(cmsReadTag(target, trcTags()[c]));
            if (!in || !out)
                return false;
            m_reversed[c] = CurvePtr(cmsReverseToneCurve(out));
            if (!m_reversed[c])
                return false;
            m_in[c].resize(kSteps);
            for (int v = 0; v < kSteps; ++v)
                m_in[c][size_t(v)] = cmsEvalToneCurveFloat(in, float(v) * (1.f / 65535.f));
            m_out[c].resize(kSteps + 1);
            m_low[c].resize(kSteps + 1);
            for (int i = 0; i <= kSteps; ++i) {
                m_out[c][size_t(i)] = cmsEvalToneCurveFloat(m_reversed[c].get(), float(double(i) / kSteps));
                m_low[c][size_t(i)] = cmsEvalToneCurveFloat(m_reversed[c].get(), float(double(i) / kSteps * kLowEnd));
            }
        }
        return probeMiddle(source, target);
    }

    // The transform between the profiles with linear curves is the middle.
    bool probeMiddle(cmsHPROFILE source, cmsHPROFILE target)
    {
        const CurvePtr linear(cmsBuildGamma(nullptr, 1.0));
        for (int c = 0; c < 3; ++c)
            if (!cmsWriteTag(source, trcTags()[c], linear.get()) || !cmsWriteTag(target, trcTags()[c], linear.get()))
                return false;
        const TransformPtr middle(cmsCreateTransform(source, TYPE_RGB_FLT, target, TYPE_RGB_FLT, INTENT_PERCEPTUAL, 0));
        if (!middle)
            return false;
        const float probes[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        float results[4][3];
        cmsDoTransform(middle.get(), probes, results, 4);
        for (int c = 0; c < 3; ++c) {
            m_offset[c] = results[0][c];
            for (int k = 0; k < 3; ++k)
                m_matrix[c][k] = double(results[k + 1][c]) - double(results[0][c]);
        }
        return true;
    }

    float outputCurve(int c, float x) const
    {
        if (!(x >= 0.f && x <= 1.f))
            return cmsEvalToneCurveFloat(m_reversed[c].get(), x);
        const std::vector<float>& table = x < kLowEnd ? m_low[c] : m_out[c];
        const float position = (x < kLowEnd ? x / kLowEnd : x) * float(kSteps);
        const int i = std::min(int(position), kSteps - 1);
        const float t = position - float(i);
        return table[size_t(i)] + t * (table[size_t(i) + 1] - table[size_t(i)]);
    }

    // Probe colours: the corners of the cube, a grey ramp, and spread colours.
    bool matches(const ColorProfile& from, const ColorProfile& to) const
    {
        cv::Mat probes(1, 4096 + 256 + 8, CV_16UC3);
        auto* p = probes.ptr<cv::Vec3w>(0);
        uint32_t seed = 12345;
        const auto next = [&] { return ushort((seed = seed * 1664525u + 1013904223u) >> 16); };
        int n = 0;
        for (int corner = 0; corner < 8; ++corner)
            p[n++] = cv::Vec3w(corner & 1 ? 65535 : 0, corner & 2 ? 65535 : 0, corner & 4 ? 65535 : 0);
        for (int i = 0; i < 256; ++i)
            p[n++] = cv::Vec3w::all(ushort(i * i));
        for (; n < probes.cols; ++n) {
            const int shift = (n % 4) * 4; // dark colours as well
            p[n] = cv::Vec3w(ushort(next() >> shift), next(), next());
        }
        cv::Mat reference(probes.size(), probes.type());
        transformRows(probes, reference, from, TYPE_RGB_FLT, to, TYPE_RGB_FLT);
        const auto* expected = reference.ptr<cv::Vec3w>(0);
        for (int i = 0; i < probes.cols; ++i) {
            const cv::Vec3w actual = apply(p[i]);
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(actual[c]) - int(expected[i][c])) > 1)
                    return false;
        }
        return true;
    }

    std::vector<float> m_in[3];
    std::vector<float> m_out[3];
    std::vector<float> m_low[3];
    CurvePtr m_reversed[3];
    double m_matrix[3][3] = {};
    double m_offset[3] = {};
};

// Converts a 1- or 3-channel image between two profiles in float; the result
// keeps the input's depth and has outChannels channels. Empty on failure.
// A 16-bit RGB image of 8-bit samples converts each distinct colour once;
// other 16-bit RGB images between matrix-shaper profiles go through their
// curves and matrices where that gives the float transform's result. Each
// row or band is progress (ReadProgress).
cv::Mat transformImage(const cv::Mat& in, const ColorProfile& from, const ColorProfile& to, int outChannels)
{
    const cmsUInt32Number inFormat = in.channels() == 1 ? TYPE_GRAY_FLT : TYPE_RGB_FLT;
    const cmsUInt32Number outFormat = outChannels == 1 ? TYPE_GRAY_FLT : TYPE_RGB_FLT;
    if (!makeTransform(from, inFormat, to, outFormat, 0)) {
        qWarning() << "ColorManagementSystem - cannot convert from" << from.description() << "to" << to.description();
        return cv::Mat();
    }
    cv::Mat out(in.size(), CV_MAKETYPE(in.depth(), outChannels));
    if (in.type() == CV_16UC3 && outChannels == 3) {
        const EightBitColours colours(in);
        if (!colours.empty()) {
            if (colours.count() == 0)
                return out;
            const cv::Mat list = colours.colours();
            cv::Mat converted(list.size(), list.type());
            transformRows(list, converted, from, inFormat, to, outFormat);
            const auto* table = converted.ptr<cv::Vec3w>(0);
            cv::parallel_for_(cv::Range(0, in.rows), [&](const cv::Range& rows) {
                for (int y = rows.start; y < rows.end; ++y) {
                    const auto* p = in.ptr<cv::Vec3w>(y);
                    auto* q = out.ptr<cv::Vec3w>(y);
                    for (int x = 0; x < in.cols; ++x)
                        q[x] = table[colours.rank(p[x])];
                    Imagecore::detail::ReadProgress::advance();
                }
            });
            return out;
        }
        if (const auto shaper = ShaperTransform::make(from, to)) {
            cv::parallel_for_(cv::Range(0, in.rows), [&](const cv::Range& rows) {
                for (int y = rows.start; y < rows.end; ++y) {
                    const auto* p = in.ptr<cv::Vec3w>(y);
                    auto* q = out.ptr<cv::Vec3w>(y);
                    for (int x = 0; x < in.cols; ++x)
                        q[x] = shaper->apply(p[x]);
                    Imagecore::detail::ReadProgress::advance();
                }
            });
            return out;
        }
    }
    transformRows(in, out, from, inFormat, to, outFormat);
    return out;
}

cv::Mat expandGrey(const cv::Mat& grey)
{
    cv::Mat rgb;
    const cv::Mat planes[] = {grey, grey, grey};
    cv::merge(planes, 3, rgb);
    return rgb;
}

// BT.709 weights, as the core's GPU luminance.
cv::Mat luminance(const cv::Mat& rgb)
{
    cv::Mat grey;
    cv::transform(rgb, grey, cv::Matx13f(0.2126f, 0.7152f, 0.0722f));
    return grey;
}

bool fits(const ColorProfile& profile, int channels)
{
    return (profile.model() == ColorProfile::Model::Rgb && channels == 3)
        || (profile.model() == ColorProfile::Model::Grey && channels == 1);
}

// libxcb is resolved at run time: the xcb platform plug-in has it loaded
// whenever there is an X11 display, and the library needs no link to it.
struct XcbApi
{
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_get_property) getProperty = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&xcb_get_property_value) propertyValue = nullptr;
    decltype(&xcb_get_property_value_length) propertyValueLength = nullptr;

    static const XcbApi* instance()
    {
        static const XcbApi api = load();
        return api.propertyValueLength ? &api : nullptr;
    }

private:
    static XcbApi load()
    {
        XcbApi api;
        void* lib = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!lib)
            return api;
        api.internAtom = reinterpret_cast<decltype(api.internAtom)>(dlsym(lib, "xcb_intern_atom"));
        api.internAtomReply = reinterpret_cast<decltype(api.internAtomReply)>(dlsym(lib, "xcb_intern_atom_reply"));
        api.getProperty = reinterpret_cast<decltype(api.getProperty)>(dlsym(lib, "xcb_get_property"));
        api.getPropertyReply = reinterpret_cast<decltype(api.getPropertyReply)>(dlsym(lib, "xcb_get_property_reply"));
        api.propertyValue = reinterpret_cast<decltype(api.propertyValue)>(dlsym(lib, "xcb_get_property_value"));
        const auto length = reinterpret_cast<decltype(api.propertyValueLength)>(dlsym(lib, "xcb_get_property_value_length"));
        if (api.internAtom && api.internAtomReply && api.getProperty && api.getPropertyReply && api.propertyValue)
            api.propertyValueLength = length;
        return api;
    }
};

QByteArray readRootProperty(const XcbApi& xcb, xcb_connection_t* connection, xcb_window_t root, const QByteArray& name)
{
    const xcb_intern_atom_cookie_t atomCookie = xcb.internAtom(connection, 1, uint16_t(name.size()), name.constData());
    xcb_intern_atom_reply_t* atomReply = xcb.internAtomReply(connection, atomCookie, nullptr);
    if (!atomReply)
        return {};
    const xcb_atom_t atom = atomReply->atom;
    free(atomReply);
    if (atom == XCB_ATOM_NONE)
        return {};
    const uint32_t maxWords = 16u << 20; // 64 MB, far above any display profile
    const xcb_get_property_cookie_t cookie =
        xcb.getProperty(connection, 0, root, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, maxWords);
    xcb_get_property_reply_t* reply = xcb.getPropertyReply(connection, cookie, nullptr);
    if (!reply)
        return {};
    QByteArray bytes;
    if (reply->format == 8)
        bytes = QByteArray(static_cast<const char*>(xcb.propertyValue(reply)), xcb.propertyValueLength(reply));
    free(reply);
    return bytes;
}

// The profile an X11 colour manager published for the screen, empty when none.
QByteArray x11DisplayProfile(QScreen* screen)
{
    const XcbApi* xcb = XcbApi::instance();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!xcb || !screen || !native || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto* connection = static_cast<xcb_connection_t*>(native->nativeResourceForIntegration("connection"));
    const auto root = xcb_window_t(quintptr(native->nativeResourceForScreen("rootwindow", screen)));
    if (!connection || !root)
        return {};
    // Screen n > 0 publishes its profile as "_ICC_PROFILE_<n>".
    const int index = QGuiApplication::screens().indexOf(screen);
    const QByteArray atom = index > 0 ? "_ICC_PROFILE_" + QByteArray::number(index) : QByteArray("_ICC_PROFILE");
    return readRootProperty(*xcb, connection, root, atom);
}

} // namespace

// Working space -> display; null transforms mean identity (sRGB display).
struct ColorManagementSystem::DisplayTransform
{
    ColorProfile profile;
    TransformPtr floatTransform;
    TransformPtr imageTransform;
};

ColorManagementSystem::ColorManagementSystem()
    : m_display(std::make_shared<DisplayTransform>())
{
}

ColorManagementSystem::ColorManagementSystem(const ColorManagementSystem& other)
    : m_display(other.displayTransform())
{
}

ColorManagementSystem& ColorManagementSystem::operator=(const ColorManagementSystem& other)
{
    if (this != &other) {
        auto display = other.displayTransform();
        QWriteLocker lock(&m_lock);
        m_display = std::move(display);
    }
    return *this;
}

ColorManagementSystem::~ColorManagementSystem() = default;

std::shared_ptr<const ColorManagementSystem::DisplayTransform> ColorManagementSystem::displayTransform() const
{
    QReadLocker lock(&m_lock);
    return m_display;
}

void ColorManagementSystem::setDeviceColorProfile(QWindow* window)
{
    QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    setDeviceColorProfile(ColorProfile(x11DisplayProfile(screen)));
}

void ColorManagementSystem::setDeviceColorProfile(const ColorProfile& profile)
{
    auto display = std::make_shared<DisplayTransform>();
    const ColorProfile working = ColorProfile::sRGB();
    if (profile.model() == ColorProfile::Model::Rgb && !profile.describesSRGB()) {
        // Shared by threads: the one-pixel cache must be off.
        const cmsUInt32Number imageFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TYPE_BGRA_8 : TYPE_ARGB_8;
        display->floatTransform = makeTransform(working, TYPE_RGB_FLT, profile, TYPE_RGB_FLT, cmsFLAGS_NOCACHE);
        display->imageTransform =
            makeTransform(working, imageFormat, profile, imageFormat, cmsFLAGS_NOCACHE | cmsFLAGS_COPY_ALPHA);
        if (display->floatTransform && display->imageTransform)
            display->profile = profile;
        else
            display = std::make_shared<DisplayTransform>();
    }
    if (profile.isValid() && !display->profile.isValid() && !profile.describesSRGB())
        qWarning() << "ColorManagementSystem::setDeviceColorProfile() - cannot use" << profile.description() << ", sRGB assumed";
    qDebug() << "ColorManagementSystem::setDeviceColorProfile() -"
             << (display->profile.isValid() ? display->profile.description() : QStringLiteral("sRGB"));
    QWriteLocker lock(&m_lock);
    m_display = std::move(display);
}

ColorProfile ColorManagementSystem::deviceColorProfile() const
{
    const auto display = displayTransform();
    return display->profile.isValid() ? display->profile : ColorProfile::sRGB();
}

void ColorManagementSystem::convert(float* data, int format, int count) const
{
    if (format != RGBFloat) {
        qWarning() << "ColorManagementSystem::convert() - unknown format" << format;
        return;
    }
    const auto display = displayTransform();
    if (data && count > 0 && display->floatTransform)
        cmsDoTransform(display->floatTransform.get(), data, data, cmsUInt32Number(count));
}

void ColorManagementSystem::convert(QImage& image) const
{
    const auto display = displayTransform();
    if (image.isNull() || !display->imageTransform)
        return;
    const QImage::Format format = image.format();
    const bool direct = format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
    if (!direct)
        image = image.convertToFormat(QImage::Format_ARGB32);
    uchar* bits = image.bits(); // detaches
    cmsDoTransformLineStride(display->imageTransform.get(), bits, bits, cmsUInt32Number(image.width()),
                             cmsUInt32Number(image.height()), cmsUInt32Number(image.bytesPerLine()),
                             cmsUInt32Number(image.bytesPerLine()), 0, 0);
    if (!direct)
        image = image.convertToFormat(format);
}

cv::Mat ColorManagementSystem::toWorkingSpace(const cv::Mat& image, const ColorProfile& source) const
{
    cv::Mat in = image;
    if (in.channels() == 1 && source.model() == ColorProfile::Model::Rgb)
        in = expandGrey(in);
    cv::Mat converted;
    if (fits(source, in.channels()) && !source.describesSRGB())
        converted = transformImage(in, source, ColorProfile::sRGB(), 3);
    else if (source.isValid() && !fits(source, in.channels()))
        qWarning() << "ColorManagementSystem::toWorkingSpace() - profile" << source.description()
                   << "does not fit" << in.channels() << "channels, not converted";
    if (converted.empty())
        converted = in.channels() == 1 ? expandGrey(in) : in;
    return converted;
}

cv::Mat ColorManagementSystem::fromWorkingSpace(const cv::Mat& rgb, const ColorProfile& target, bool grey) const
{
    const ColorProfile working = ColorProfile::sRGB();
    if (grey && target.model() == ColorProfile::Model::Grey) {
        const cv::Mat converted = transformImage(rgb, working, target, 1);
        if (!converted.empty())
            return converted;
    }
    cv::Mat converted;
    if (target.model() == ColorProfile::Model::Rgb && !target.describesSRGB())
        converted = transformImage(rgb, working, target, 3);
    else if (target.model() == ColorProfile::Model::Grey && !grey)
        qWarning() << "ColorManagementSystem::fromWorkingSpace() - grey profile" << target.description()
                   << "for a colour image, not converted";
    if (converted.empty())
        converted = rgb;
    return grey ? luminance(converted) : converted;
}
