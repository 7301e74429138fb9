// Display colour management: sRGB identity, a real profile, X11 display
// profiles, copies and concurrent use; image conversion against one plain
// float transform; profiles that describe sRGB taken as the working space.
#include "CameraStyleProfile.h"
#include "SrgbLikeProfiles.h"
#include "ColorManagementSystem.h"
#include "ImageIOManager.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <lcms2.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <thread>
#include <vector>

namespace {

// The three floats lie next to each other, so the address of r serves as an RGBFloat pixel, and a
// vector of Rgb as a whole buffer of them.
struct Rgb
{
    float r, g, b;
};

// sRGB colours and their Adobe RGB (1998) encodings, computed from the two
// spaces' primaries, white point and transfer curves. The tolerance covers the
// profiles' fixed-point matrices, which the steep pure-gamma curve of Adobe RGB
// magnifies near zero.
const struct { Rgb srgb; Rgb adobe; } kAdobeCases[] = {
    {{1, 0, 0}, {0.8586f, 0.0f, 0.0f}},
    {{0, 1, 0}, {0.5650f, 1.0f, 0.2344f}},
    {{0, 0, 1}, {0.0f, 0.0f, 0.9811f}},
    {{1, 1, 1}, {1.0f, 1.0f, 1.0f}},
    {{0.5f, 0.5f, 0.5f}, {0.4961f, 0.4961f, 0.4961f}},
};

// Works on its by-value copy, since convert overwrites the buffer it is given; the caller's colour
// stays as it was.
Rgb converted(const ColorManagementSystem& cms, Rgb colour)
{
    cms.convert(&colour.r, ColorManagementSystem::RGBFloat, 1);
    return colour;
}

// A tolerance of 0 asks for exact equality.
void expectNear(Rgb actual, Rgb expected, float tolerance)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST(ColorManagementSystem, DefaultAndSrgbDisplaysAreTheIdentity)
{
    ColorManagementSystem cms;
    std::vector<float> data(3 * 1000);
    // 997 is not a multiple of 3, so as the ramp from 0 to 1 repeats, each channel meets different
    // values of it.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = float(i % 997) / 996.f;
    const std::vector<float> original = data;

    // The buffer is not refilled between the two displays: the second round starts from the result
    // of the first, which must therefore equal the original exactly.
    for (const ColorProfile& display : {ColorProfile(), ColorProfile::sRGB()}) {
        cms.setDeviceColorProfile(display);
        cms.convert(data.data(), ColorManagementSystem::RGBFloat, 1000);
        // Compared without a tolerance: a real transform from sRGB to sRGB could shift the last
        // bits of a float, and that would count as a failure here.
        EXPECT_EQ(data, original);

        QImage image(7, 3, QImage::Format_ARGB32);
        // The alpha of 128 also shows up a conversion that touches or multiplies by alpha.
        image.fill(qRgba(200, 100, 50, 128));
        const QImage before = image;
        cms.convert(image);
        EXPECT_EQ(image, before);
    }
    EXPECT_EQ(cms.deviceColorProfile(), ColorProfile::sRGB());
}

TEST(ColorManagementSystem, ConvertsToARealDisplayProfile)
{
    const ColorProfile adobe = ColorProfile::fromName("Adobe RGB(1998)");
    ASSERT_TRUE(adobe.isValid());
    EXPECT_EQ(adobe.model(), ColorProfile::Model::Rgb);
    EXPECT_EQ(adobe.description(), "Adobe RGB(1998)");

    ColorManagementSystem cms;
    cms.setDeviceColorProfile(adobe);
    EXPECT_EQ(cms.deviceColorProfile(), adobe);
    // The saturated primaries exercise the matrix, while the mid grey isolates the transfer curve:
    // 0.5 must come out as 0.4961 in all three channels.
    for (const auto& c : kAdobeCases)
        expectNear(converted(cms, c.srgb), c.adobe, 0.008f);
}

TEST(ColorManagementSystem, ImagesConvertLikeFloatsAndKeepAlpha)
{
    ColorManagementSystem cms;
    cms.setDeviceColorProfile(ColorProfile::fromName("Adobe RGB(1998)"));
    for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_RGBA8888}) {
        // One row with one pixel for each Adobe case, so x is also the index into the table.
        QImage image(int(std::size(kAdobeCases)), 1, format);
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = kAdobeCases[x].srgb;
            image.setPixel(x, 0, qRgba(qRound(c.r * 255), qRound(c.g * 255), qRound(c.b * 255), 77));
        }
        cms.convert(image);
        EXPECT_EQ(image.format(), format);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, 0);
            const Rgb expected = kAdobeCases[x].adobe;
            // The 1.5 steps of 255 leave room for rounding the input, rounding the output and the
            // profile's own error. For example 0.5 is stored as 128, and the expected 0.4961 is
            // 126.5.
            EXPECT_NEAR(qRed(pixel), expected.r * 255, 1.5) << x;
            EXPECT_NEAR(qGreen(pixel), expected.g * 255, 1.5) << x;
            EXPECT_NEAR(qBlue(pixel), expected.b * 255, 1.5) << x;
            // RGB32 has no alpha of its own and reads back as 255; the other two formats must
            // still hold the 77 that was written.
            EXPECT_EQ(qAlpha(pixel), format == QImage::Format_RGB32 ? 255 : 77) << x;
        }
    }
}

TEST(ColorManagementSystem, CopiesKeepTheTransformTheyWereMadeWith)
{
    ColorManagementSystem cms;
    cms.setDeviceColorProfile(ColorProfile::fromName("Adobe RGB(1998)"));
    const ColorManagementSystem copy = cms;
    ColorManagementSystem assigned;
    assigned = cms;
    // Changed only after both copies exist. If they shared the transform with the source instead
    // of holding on to theirs, they would turn to the identity here and miss the Adobe red below.
    cms.setDeviceColorProfile(ColorProfile::sRGB());

    expectNear(converted(cms, {1, 0, 0}), {1, 0, 0}, 0);
    expectNear(converted(copy, {1, 0, 0}), kAdobeCases[0].adobe, 0.008f);
    expectNear(converted(assigned, {1, 0, 0}), kAdobeCases[0].adobe, 0.008f);
}

TEST(ColorManagementSystem, ConvertsWhileAnotherThreadChangesTheProfile)
{
    ColorManagementSystem cms;
    const ColorProfile adobe = ColorProfile::fromName("Adobe RGB(1998)");
    std::atomic_bool stop{false};
    std::atomic_int wrong{0};
    // The thread uses cms by reference, with no lock on the test's side, so any locking has to
    // happen inside the class.
    std::thread render([&] {
        while (!stop) {
            // A fresh table for every round, because convert writes its result over the input.
            std::vector<Rgb> lut(4096, Rgb{1, 0, 0});
            cms.convert(&lut[0].r, ColorManagementSystem::RGBFloat, int(lut.size()));
            // A whole call sees one transform: all identity or all Adobe.
            for (const Rgb& c : lut) {
                // The first test catches a table whose pixels differ among themselves, that is a
                // transform swapped in mid-call. The second catches a uniform table that is
                // neither red 1 (identity) nor red 0.8586 (Adobe).
                if (std::abs(c.r - lut[0].r) > 1e-6f || (std::abs(c.r - 1) > 1e-6f && std::abs(c.r - kAdobeCases[0].adobe.r) > 0.008f))
                    ++wrong;
            }
        }
    });
    // Even rounds set Adobe and odd ones sRGB, so every call really changes the profile.
    for (int i = 0; i < 200; ++i)
        cms.setDeviceColorProfile(i % 2 ? ColorProfile::sRGB() : adobe);
    stop = true;
    // Joined before cms goes out of scope and before the count is read, so no round is still
    // running at the check.
    render.join();
    EXPECT_EQ(wrong, 0);
}

TEST(ColorManagementSystem, RejectsWhatIsNotAProfile)
{
    const QByteArray garbage(300, '\x42');
    EXPECT_FALSE(ColorProfile(garbage).isValid());
    EXPECT_FALSE(ColorProfile::fromName("No Such Space").isValid());
    for (const char* name : {"sRGB IEC61966-2.1", "Adobe RGB(1998)", "ProPhoto RGB", "Apple RGB", "Wide Gamut RGB"})
        EXPECT_TRUE(ColorProfile::fromName(name).isValid()) << name;

    ColorManagementSystem cms;
    // An invalid profile must leave the display at sRGB, hence the exact comparison.
    cms.setDeviceColorProfile(ColorProfile(garbage));
    expectNear(converted(cms, {0.3f, 0.6f, 0.9f}), {0.3f, 0.6f, 0.9f}, 0);
    float unchanged[3] = {0.1f, 0.2f, 0.3f};
    cms.convert(unchanged, 7, 1); // unknown format: nothing happens
    EXPECT_EQ(unchanged[0], 0.1f);
    // There is no value to check: the test is that a null buffer with a count of 5 does not crash.
    cms.convert(nullptr, ColorManagementSystem::RGBFloat, 5);
}

// Publishes a display profile on the X11 root window the way colour managers do.
class X11RootProfile
{
public:
    X11RootProfile()
    {
        // Xlib is loaded at run time, so the test binary needs neither its headers nor a link to
        // it. If the library or one of the functions is absent, m_display stays null and isValid
        // reports it.
        m_lib = dlopen("libX11.so.6", RTLD_NOW);
        if (!m_lib)
            return;
        m_open = reinterpret_cast<Display* (*)(const char*)>(dlsym(m_lib, "XOpenDisplay"));
        m_root = reinterpret_cast<unsigned long (*)(Display*)>(dlsym(m_lib, "XDefaultRootWindow"));
        m_atom = reinterpret_cast<unsigned long (*)(Display*, const char*, int)>(dlsym(m_lib, "XInternAtom"));
        m_change = reinterpret_cast<int (*)(Display*, unsigned long, unsigned long, unsigned long, int, int,
                                            const unsigned char*, int)>(dlsym(m_lib, "XChangeProperty"));
        m_delete = reinterpret_cast<int (*)(Display*, unsigned long, unsigned long)>(dlsym(m_lib, "XDeleteProperty"));
        m_sync = reinterpret_cast<int (*)(Display*, int)>(dlsym(m_lib, "XSync"));
        m_close = reinterpret_cast<int (*)(Display*)>(dlsym(m_lib, "XCloseDisplay"));
        if (m_open && m_root && m_atom && m_change && m_delete && m_sync && m_close)
            m_display = m_open(nullptr);
    }
    ~X11RootProfile()
    {
        // The property lives on the X server and would outlast the test, so it is removed first.
        // The library is unloaded last because m_close points into it.
        if (m_display) {
            clear();
            m_close(m_display);
        }
        if (m_lib)
            dlclose(m_lib);
    }
    bool isValid() const { return m_display; }

    // Needs isValid() to be true, as the function pointers are called unchecked. Items are 8 bits
    // wide, so the length is the number of bytes, and an earlier profile is replaced.
    void set(const QByteArray& icc)
    {
        const unsigned long cardinal = 6; // XA_CARDINAL
        m_change(m_display, m_root(m_display), m_atom(m_display, "_ICC_PROFILE", 0), cardinal, 8, 0 /*replace*/,
                 reinterpret_cast<const unsigned char*>(icc.constData()), icc.size());
        // Xlib only queues the change. The sync waits until the server has handled it, so that a
        // reader on another connection, such as Qt's, finds the new value.
        m_sync(m_display, 0);
    }
    // Deleting a property that is not there has no effect, so this can be called before any set().
    void clear()
    {
        m_delete(m_display, m_root(m_display), m_atom(m_display, "_ICC_PROFILE", 0));
        m_sync(m_display, 0);
    }

private:
    // Only declared: the pointer is handed back to Xlib and never looked into.
    struct Display;
    void* m_lib = nullptr;
    Display* m_display = nullptr;
    Display* (*m_open)(const char*) = nullptr;
    unsigned long (*m_root)(Display*) = nullptr;
    unsigned long (*m_atom)(Display*, const char*, int) = nullptr;
    int (*m_change)(Display*, unsigned long, unsigned long, unsigned long, int, int, const unsigned char*, int) = nullptr;
    int (*m_delete)(Display*, unsigned long, unsigned long) = nullptr;
    int (*m_sync)(Display*, int) = nullptr;
    int (*m_close)(Display*) = nullptr;
};

TEST(ColorManagementSystem, TakesTheDisplayProfileOfTheWindowsScreen)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X11 display";
    X11RootProfile root;
    ASSERT_TRUE(root.isValid());
    QWindow window;

    ColorManagementSystem cms;
    // The desktop may have published a profile of its own, which would spoil the sRGB expectation.
    root.clear();
    cms.setDeviceColorProfile(&window);
    EXPECT_EQ(cms.deviceColorProfile(), ColorProfile::sRGB());

    const ColorProfile adobe = ColorProfile::fromName("Adobe RGB(1998)");
    root.set(adobe.icc());
    // The profile is looked up again by this call, so it has to follow root.set().
    cms.setDeviceColorProfile(&window);
    EXPECT_EQ(cms.deviceColorProfile(), adobe);
    expectNear(converted(cms, {1, 0, 0}), kAdobeCases[0].adobe, 0.008f);

    // Comes after Adobe on purpose: a class that merely ignored the broken bytes would still
    // report Adobe.
    root.set(QByteArray(200, '\x01')); // a broken profile falls back to sRGB
    cms.setDeviceColorProfile(&window);
    EXPECT_EQ(cms.deviceColorProfile(), ColorProfile::sRGB());

    cms.setDeviceColorProfile(static_cast<QWindow*>(nullptr)); // primary screen
    EXPECT_EQ(cms.deviceColorProfile(), ColorProfile::sRGB());
}

} // namespace

namespace {

// The image through one float transform over all its pixels, back at 16 bits.
cv::Mat singlePassReference(const cv::Mat& rgb16, const ColorProfile& from, const ColorProfile& to)
{
    // Named variables, so that the bytes outlive the calls that receive pointers to them.
    const QByteArray fromIcc = from.icc();
    const QByteArray toIcc = to.icc();
    cmsHPROFILE source = cmsOpenProfileFromMem(fromIcc.constData(), cmsUInt32Number(fromIcc.size()));
    cmsHPROFILE target = cmsOpenProfileFromMem(toIcc.constData(), cmsUInt32Number(toIcc.size()));
    cmsHTRANSFORM transform = cmsCreateTransform(source, TYPE_RGB_FLT, target, TYPE_RGB_FLT, INTENT_PERCEPTUAL, 0);
    cv::Mat in;
    rgb16.convertTo(in, CV_32F, 1.0 / 65535.0);
    cv::Mat out(in.size(), CV_32FC3);
    // Takes the image as one run of pixels. That needs rows without gaps, which both freshly
    // allocated matrices have.
    cmsDoTransform(transform, in.data, out.data, cmsUInt32Number(in.total()));
    cmsDeleteTransform(transform);
    cmsCloseProfile(source);
    cmsCloseProfile(target);
    cv::Mat out16;
    // convertTo rounds and saturates, so colours outside the target's gamut end at 0 or 65535 and
    // do not wrap.
    out.convertTo(out16, CV_16U, 65535.0);
    return out16;
}

} // namespace

// A photo taller than many bands of rows, with an odd height, as 8-bit
// samples (each distinct colour converted once) and with samples that are
// not 8-bit ones, both ways between sRGB and a profile.
TEST(ColorManagementSystem, ImagesConvertAsOneFloatTransformWould)
{
    cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/rocket.jpg", cv::IMREAD_COLOR);
    // The channels stay in BGR order. Both sides of the comparison read them alike, so it does not
    // affect the result.
    cv::resize(bgr, bgr, cv::Size(611, 1001), 0, 0, cv::INTER_CUBIC);
    cv::Mat eightBit;
    // 257 maps 8 bits onto 16 exactly: 255 becomes 65535 and 200 becomes 51400.
    bgr.convertTo(eightBit, CV_16U, 257.0);
    // A deep copy, as a plain assignment would share the pixels and change eightBit too. The loop
    // adds 0 to 249 to the middle channel, less than one 8-bit step, so many samples are no longer
    // multiples of 257.
    cv::Mat fine = eightBit.clone();
    for (int y = 0; y < fine.rows; ++y)
        for (int x = 0; x < fine.cols; ++x)
            fine.at<cv::Vec3w>(y, x)[1] = ushort(std::min(65535, fine.at<cv::Vec3w>(y, x)[1] + (x * 7 + y) % 250));

    const ColorManagementSystem cms;
    const ColorProfile srgb = ColorProfile::sRGB();
    for (const ColorProfile& profile : {ColorProfile::fromName("Adobe RGB(1998)"), ColorProfile(zvtest::cameraStyleProfile())}) {
        ASSERT_TRUE(profile.isValid());
        for (const cv::Mat& image : {eightBit, fine}) {
            // The list holds matrix headers that share their pixels, so the data pointer tells
            // which image this is.
            const std::string what = profile.description().toStdString() + (image.data == fine.data ? ", fine" : ", 8-bit");
            const cv::Mat toWorking = cms.toWorkingSpace(image, profile);
            const cv::Mat fromWorking = cms.fromWorkingSpace(image, profile, false);
            ASSERT_EQ(toWorking.type(), CV_16UC3);
            ASSERT_EQ(fromWorking.type(), CV_16UC3);
            // NORM_INF is the largest difference of any sample: at most one step of 65535 may
            // separate the two ways.
            EXPECT_LE(cv::norm(toWorking, singlePassReference(image, profile, srgb), cv::NORM_INF), 1.0) << what;
            EXPECT_LE(cv::norm(fromWorking, singlePassReference(image, srgb, profile), cv::NORM_INF), 1.0) << what;
            // Guards against a trivial pass, where neither side moved the colours.
            EXPECT_GT(cv::norm(toWorking, image, cv::NORM_INF), 1000.0) << what << ": not converted";
        }
    }
}

namespace {

using zvtest::describedAs;
using zvtest::srgbPrimariesWithCurve;

// A file that cannot be read gives an empty array, which the caller's validity check then reports.
QByteArray profileFile(const char* name)
{
    QFile file(ZV_TESTDATA_DIR "/profiles/" + QString(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray embeddedProfile(const char* photo)
{
    cv::Mat image;
    Zanther::FileInfo info;
    ColorManagementSystem cms;
    if (!ImageIOManager::loadFile(ZV_TESTDATA_DIR "/" + std::string(photo), image, info, cms))
        return {};
    // This constructor copies the bytes, so the result does not depend on info, which ends with
    // the function.
    return QByteArray(reinterpret_cast<const char*>(info.icc.data()), int(info.icc.size()));
}

} // namespace

// A profile that describes sRGB, whatever its description and bytes, is the
// working space: an 8-bit photo's samples (k x 257) pass to and from it, and
// to a display in it, unchanged. Wider spaces and a near miss convert.
TEST(ColorManagementSystem, ProfilesThatDescribeSrgbAreTheWorkingSpace)
{
    const struct
    {
        const char* what;
        QByteArray icc;
        // The expected answer of describesSRGB(), which also decides whether the conversions below
        // must do nothing or something.
        bool srgb;
    } cases[] = {
        {"the working profile", ColorProfile::sRGB().icc(), true},
        {"a photo's own sRGB IEC61966-2.1", embeddedProfile("chelsea.png"), true},
        {"sRGB under another description", describedAs(cmsCreate_sRGBProfile(), "Office monitor"), true},
        {"sRGB with 1024-entry curves", srgbPrimariesWithCurve(1024, 0, "sRGB built-in"), true},
        {"sRGB with 26-entry curves", srgbPrimariesWithCurve(26, 0, "sRGB small"), true},
        {"colord's sRGB (version 4)", profileFile("colord-sRGB-v4.icc"), true},
        {"icc-profiles-free's sRGB (version 2)", profileFile("icc-profiles-free-sRGB-v2.icc"), true},
        {"Ghostscript's sRGB (version 2)", profileFile("ghostscript-srgb-v2.icc"), true},
        {"Adobe RGB(1998)", ColorProfile::fromName("Adobe RGB(1998)").icc(), false},
        {"a photo's own Adobe RGB (1998)", embeddedProfile("rocket.jpg"), false},
        {"ProPhoto RGB", ColorProfile::fromName("ProPhoto RGB").icc(), false},
        {"sRGB's primaries with a pure 2.2 gamma", srgbPrimariesWithCurve(4096, 2.2, "sRGB gamma 2.2"), false},
    };
    const cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/rocket.jpg", cv::IMREAD_COLOR);
    cv::Mat photo;
    bgr.convertTo(photo, CV_16U, 257.0);
    const ColorManagementSystem files;
    for (const auto& c : cases) {
        // Names the case in every failure, which matters as the checks below are shared by all of
        // them.
        SCOPED_TRACE(c.what);
        const ColorProfile profile(c.icc);
        ASSERT_TRUE(profile.isValid());
        EXPECT_EQ(profile.describesSRGB(), c.srgb);
        ColorManagementSystem display;
        display.setDeviceColorProfile(profile);
        // The dark 0.02 separates the pure 2.2 gamma from sRGB: it moves to about 0.053, over 2000
        // steps of 65535, while 0.5 moves by fewer than 257.
        const Rgb colour{0.02f, 0.5f, 0.9f};
        const Rgb shown = converted(display, colour);
        // The largest change of each route, all in steps of 65535: to the working space, from it,
        // and to a display.
        const double moved[] = {
            cv::norm(files.toWorkingSpace(photo, profile), photo, cv::NORM_INF),
            cv::norm(files.fromWorkingSpace(photo, profile, false), photo, cv::NORM_INF),
            65535.0
                * std::max({std::abs(shown.r - colour.r), std::abs(shown.g - colour.g), std::abs(shown.b - colour.b)})};
        // For sRGB not one step is allowed; for the others the change must exceed one 8-bit step.
        for (double m : moved) {
            if (c.srgb)
                EXPECT_EQ(m, 0.0);
            else
                EXPECT_GT(m, 257.0) << "not converted";
        }
    }
}
