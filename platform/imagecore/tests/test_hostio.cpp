// The image-editing host's planes: 16-bit samples 0..32767, grey planes, the
// host's ICC profile, and arguments that do not fit.
#include "CvUtils.h"
#include "ImageIOManager.h"
#include "TestPhotos.h"

#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Three planes laid out as the host bridge does: rows of 16 * (width / 8 + 1)
// bytes, 64 spare bytes, everything filled with 0xFF before the host copies its
// (here black) pixels in: into all three planes, or into plane 0 for grey.
struct Planes
{
    // Neither load nor save passes the kind on, so the code under test can tell a grey image only
    // from the planes themselves: with Grey, planes 1 and 2 stay at 0xFF.
    enum Kind { Colour, Grey };

    int width;
    int height;
    // In bytes, not samples. The formula leaves 2 to 16 unused bytes at the end of each row: width
    // 37 gives 16 * 5 = 80 bytes with 74 in use, width 16 gives 48 with 32 in use.
    int rowBytes;
    // Vectors, so that copying a Planes copies the samples; the tests rely on this when they keep
    // an original to compare with.
    std::vector<uchar> data[3];

    Planes(int w, int h, Kind kind = Colour) : width(w), height(h), rowBytes(16 * (w / 8 + 1))
    {
        for (int p = 0; p < 3; ++p) {
            data[p].assign(size_t(rowBytes) * size_t(h) + 64, 0xFF);
            if (p == 0 || kind == Colour) {
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        setSample(p, x, y, 0);
            }
        }
    }
    // x and y count samples while the buffer holds bytes, hence 2 * x. The unaligned helpers read
    // and write native byte order without casting the address to quint16*.
    quint16 sample(int p, int x, int y) const { return qFromUnaligned<quint16>(&data[p][size_t(y) * rowBytes + 2 * x]); }
    void setSample(int p, int x, int y, quint16 v) { qToUnaligned(v, &data[p][size_t(y) * rowBytes + 2 * x]); }
    uchar* plane(int p) { return data[p].data(); }

    bool load(cv::Mat& out, const QByteArray& icc = {})
    {
        // The call wants a writable pointer, so it gets a local copy; data() detaches it and the
        // caller's profile stays as it was. With no profile the size is 0.
        QByteArray profile = icc;
        return ImageIOManager::loadFromPS(width, height, plane(0), plane(1), plane(2), rowBytes, 2,
                                          reinterpret_cast<uchar*>(profile.data()), profile.size(), out, cms);
    }
    bool save(const cv::Mat& image, const QByteArray& icc = {})
    {
        QByteArray profile = icc;
        return ImageIOManager::saveToPS(width, height, plane(0), plane(1), plane(2), rowBytes, 2,
                                        reinterpret_cast<uchar*>(profile.data()), profile.size(), image, cms);
    }

    ColorManagementSystem cms;
};

cv::Mat photo(const char* name)
{
    return zvtest::rgbPhoto(name);
}

cv::Mat to16(const cv::Mat& image8)
{
    cv::Mat image16;
    // 257 = 65535 / 255 maps the 8-bit range exactly onto the 16-bit one: 0 stays 0, 128 becomes
    // 32896, 255 becomes 65535.
    image8.convertTo(image16, CV_16U, 257.0);
    return image16;
}

cv::Mat to8(const cv::Mat& image16)
{
    cv::Mat image8;
    // convertTo rounds to nearest, so a 16-bit error of up to 128 still returns the same 8-bit
    // value: 32896 + 2 gives 128.008, which is 128.
    image16.convertTo(image8, CV_8U, 1.0 / 257.0);
    return image8;
}

double maxDifference(const cv::Mat& a, const cv::Mat& b)
{
    return cv::norm(a, b, cv::NORM_INF);
}

// Samples outside the image width and the spare bytes keep the host's fill.
void expectPaddingUntouched(const Planes& planes, int p)
{
    for (int y = 0; y < planes.height; ++y) {
        for (int x = planes.width; x < planes.rowBytes / 2; ++x)
            ASSERT_EQ(planes.sample(p, x, y), 0xFFFF) << "plane " << p << " row " << y;
    }
    const auto& bytes = planes.data[p];
    EXPECT_TRUE(std::all_of(bytes.end() - 64, bytes.end(), [](uchar b) { return b == 0xFF; }));
}

TEST(HostPlanes, PhotoRoundTripsThroughSixteenBitPlanes)
{
    for (const char* name : {"coffee.png", "rocket.jpg"}) {
        const cv::Mat original = photo(name);
        ASSERT_FALSE(original.empty()) << name;
        Planes planes(original.cols, original.rows);

        ASSERT_TRUE(planes.save(CvUtils::convertC3ToC4(to16(original))));
        // at takes row then column, sample takes x then y, so (17, 23) here and (23, 17) below are
        // the same pixel.
        const cv::Vec3b pixel = original.at<cv::Vec3b>(17, 23);
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(planes.sample(p, 23, 17), qRound(pixel[p] * 32767.0 / 255.0)) << name;
            expectPaddingUntouched(planes, p);
        }
        cv::Mat maximum;
        cv::reduce(original.reshape(1), maximum, 0, cv::REDUCE_MAX);

        cv::Mat loaded;
        ASSERT_TRUE(planes.load(loaded));
        ASSERT_EQ(loaded.type(), CV_16UC3);
        ASSERT_EQ(loaded.size(), original.size());
        EXPECT_EQ(maxDifference(to8(loaded), original), 0) << name;
        // The host has 32768 levels for 65536, so a sample can come back one step of 65535 /
        // 32767, about 2, away; that is too small to change the 8-bit value checked above.
        EXPECT_LE(maxDifference(loaded, to16(original)), 2) << name; // one host step
    }
}

TEST(HostPlanes, HostSamplesSurviveLoadAndSaveExactly)
{
    Planes planes(37, 11); // width not a multiple of 8
    cv::RNG rng(7);
    // uniform excludes its upper bound, so the samples lie in 0 to 32767 and never exceed the
    // host's full scale.
    for (int p = 0; p < 3; ++p)
        for (int y = 0; y < planes.height; ++y)
            for (int x = 0; x < planes.width; ++x)
                planes.setSample(p, x, y, quint16(rng.uniform(0, 32768)));
    planes.setSample(0, 0, 0, 0);
    planes.setSample(1, 1, 0, 32767);
    const Planes original = planes;

    cv::Mat loaded;
    ASSERT_TRUE(planes.load(loaded));
    EXPECT_EQ(loaded.at<cv::Vec3w>(0, 0)[0], 0);
    EXPECT_EQ(loaded.at<cv::Vec3w>(0, 1)[1], 65535);
    planes.data[0].assign(original.data[0].size(), 0xFF); // save must write every sample
    ASSERT_TRUE(planes.save(loaded));
    // Whole buffers are compared, padding and spare bytes included. Exact equality is possible
    // because neighbouring host values lie about 2 apart in 16 bits, so rounding on the way back
    // finds the same one.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(planes.data[p], original.data[p]) << p;
}

TEST(HostPlanes, ConvertsToAndFromTheHostsProfile)
{
    const cv::Mat original = photo("chelsea.png");
    ASSERT_FALSE(original.empty());
    const QByteArray adobe = ColorProfile::fromName("Adobe RGB(1998)").icc();
    Planes plain(original.cols, original.rows);
    Planes managed(original.cols, original.rows);

    ASSERT_TRUE(plain.save(to16(original)));
    ASSERT_TRUE(managed.save(to16(original), adobe));
    EXPECT_NE(managed.data[0], plain.data[0]); // the profile was applied

    // A pure sRGB red lands where Adobe RGB encodes it.
    Planes red(1, 1);
    ASSERT_TRUE(red.save(cv::Mat(1, 1, CV_32FC3, cv::Scalar(1, 0, 0)), adobe));
    // sRGB red has a linear share of about 0.715 in Adobe RGB, and 0.715^(1/2.2) is about 0.8586.
    // The two spaces have the same red primary, so green stays near 0. The tolerance 0.008 is
    // about 262 host steps.
    EXPECT_NEAR(red.sample(0, 0, 0) / 32767.0, 0.8586, 0.008);
    EXPECT_NEAR(red.sample(1, 0, 0) / 32767.0, 0, 0.008);

    cv::Mat loaded;
    ASSERT_TRUE(managed.load(loaded, adobe));
    EXPECT_LE(maxDifference(to8(loaded), original), 1);

    // The working space's own profile changes nothing.
    Planes srgb(original.cols, original.rows);
    ASSERT_TRUE(srgb.save(to16(original), ColorProfile::sRGB().icc()));
    EXPECT_EQ(srgb.data[0], plain.data[0]);
    EXPECT_EQ(srgb.data[2], plain.data[2]);
}

TEST(HostPlanes, GreyHostImagesUsePlaneZeroOnly)
{
    const cv::Mat colour = photo("astronaut.png");
    ASSERT_FALSE(colour.empty());
    cv::Mat grey8;
    cv::cvtColor(colour, grey8, cv::COLOR_RGB2GRAY);
    Planes planes(grey8.cols, grey8.rows, Planes::Grey); // planes 1 and 2 keep their 0xFFFF fill
    for (int y = 0; y < grey8.rows; ++y)
        for (int x = 0; x < grey8.cols; ++x)
            planes.setSample(0, x, y, quint16(grey8.at<uchar>(y, x) * 128));
    const Planes original = planes;

    cv::Mat loaded;
    ASSERT_TRUE(planes.load(loaded));
    ASSERT_EQ(loaded.type(), CV_16UC3);
    cv::Mat channels[3];
    cv::split(loaded, channels);
    EXPECT_EQ(maxDifference(channels[0], channels[1]), 0);
    EXPECT_EQ(maxDifference(channels[0], channels[2]), 0);

    ASSERT_TRUE(planes.save(CvUtils::convertC3ToC4(loaded)));
    // Plane 0 must return exactly, and planes 1 and 2 must still hold their fill: save has to
    // leave them alone.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(planes.data[p], original.data[p]) << p;

    // A colour result goes back as its luminance.
    cv::Mat rgb(grey8.size(), CV_16UC3, cv::Scalar(65535, 0, 0));
    ASSERT_TRUE(planes.save(rgb));
    // Full red alone gives 0.2126 * 32767 = 6966, using the Rec. 709 weight of red.
    EXPECT_NEAR(planes.sample(0, 5, 5), 0.2126 * 32767, 1);
    EXPECT_EQ(planes.data[1], original.data[1]);
    EXPECT_EQ(planes.data[2], original.data[2]);
}

// A minimal ICC v2 grey display profile: D50 white point and a pure 2.2 gamma.
QByteArray greyGamma22Profile()
{
    // Layout in bytes: header 0 to 127, tag count at 128, two 12-byte tag entries at 132 and 144,
    // white point data at 156, curve data at 176. The curve ends at 190 and zeros fill up to 192.
    // An offset changed here must be changed in its tag entry too.
    QByteArray icc(192, '\0');
    auto put32 = [&icc](int offset, quint32 v) { qToBigEndian(v, icc.data() + offset); };
    auto putTag = [&icc](int offset, const char* sig) { std::memcpy(icc.data() + offset, sig, 4); };
    put32(0, 192);
    put32(8, 0x02100000);
    putTag(12, "mntr");
    putTag(16, "GRAY");
    putTag(20, "XYZ ");
    putTag(36, "acsp");
    // 0xF6D6 / 65536 = 0.9642 and 0xD32D / 65536 = 0.8249, with Y = 1 between them.
    put32(68, 0x0000F6D6); // D50 illuminant, s15Fixed16
    put32(72, 0x00010000);
    put32(76, 0x0000D32D);
    put32(128, 2); // tag count
    putTag(132, "wtpt");
    put32(136, 156);
    put32(140, 20);
    putTag(144, "kTRC");
    put32(148, 176);
    put32(152, 14);
    putTag(156, "XYZ ");
    put32(164, 0x0000F6D6);
    put32(168, 0x00010000);
    put32(172, 0x0000D32D);
    // A curve with a count of 1 holds a gamma value instead of a table: 12 bytes before it and 2
    // for the value (563 / 256 = 2.199) make the tag's 14.
    putTag(176, "curv");
    put32(184, 1);
    qToBigEndian(quint16(0x0233), icc.data() + 188); // gamma 2.2, u8Fixed8
    return icc;
}

TEST(HostPlanes, GreyHostProfileConvertsToNeutralWorkingGrey)
{
    const QByteArray grey = greyGamma22Profile();
    ASSERT_EQ(ColorProfile(grey).model(), ColorProfile::Model::Grey);
    Planes planes(8, 3, Planes::Grey);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            planes.setSample(0, x, y, 16384); // half intensity
    const Planes original = planes;

    cv::Mat loaded;
    ASSERT_TRUE(planes.load(loaded, grey));
    const cv::Vec3w pixel = loaded.at<cv::Vec3w>(1, 4);
    // Linear 0.5^2.2 = 0.2176 is sRGB 0.5038.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(pixel[c] / 65535.0, 0.5038, 0.01) << c;

    ASSERT_TRUE(planes.save(loaded, grey));
    for (int x = 0; x < 8; ++x)
        EXPECT_NEAR(planes.sample(0, x, 2), 16384, 8) << x;
    EXPECT_EQ(planes.data[1], original.data[1]);
    EXPECT_EQ(planes.data[2], original.data[2]);
}

TEST(HostPlanes, BadArgumentsFailWithoutTouchingAnything)
{
    Planes planes(16, 4);
    // Same size as the planes and a type that save accepts, so each case fails for its own bad
    // argument.
    const cv::Mat image(4, 16, CV_16UC4, cv::Scalar(1000, 2000, 3000, 65535));
    uchar* p0 = planes.plane(0);
    uchar* p1 = planes.plane(1);
    uchar* p2 = planes.plane(2);
    ColorManagementSystem& cms = planes.cms;
    // Each row spoils one value of an otherwise valid call. Width 16 needs 32 bytes a row, so a
    // rowBytes of 16 is too short; -48 is the right stride with the sign turned.
    const struct { const char* what; int w, h; uchar *a, *b, *c; int rowBytes, sampleBytes; } cases[] = {
        {"null plane 0", 16, 4, nullptr, p1, p2, planes.rowBytes, 2},
        {"null plane 1", 16, 4, p0, nullptr, p2, planes.rowBytes, 2},
        {"null plane 2", 16, 4, p0, p1, nullptr, planes.rowBytes, 2},
        {"zero width", 0, 4, p0, p1, p2, planes.rowBytes, 2},
        {"negative height", 16, -4, p0, p1, p2, planes.rowBytes, 2},
        {"rows shorter than the width", 16, 4, p0, p1, p2, 16, 2},
        {"negative rowBytes", 16, 4, p0, p1, p2, -48, 2},
        {"8-bit samples", 16, 4, p0, p1, p2, planes.rowBytes, 1},
    };
    const Planes original = planes;
    for (const auto& c : cases) {
        // A marker image: its type would change if a failing load put a 16-bit picture in out.
        cv::Mat out(2, 2, CV_8UC1, cv::Scalar(9));
        EXPECT_FALSE(ImageIOManager::loadFromPS(c.w, c.h, c.a, c.b, c.c, c.rowBytes, c.sampleBytes, nullptr, 0, out, cms))
            << c.what;
        EXPECT_EQ(out.type(), CV_8UC1) << c.what;
        EXPECT_FALSE(ImageIOManager::saveToPS(c.w, c.h, c.a, c.b, c.c, c.rowBytes, c.sampleBytes, nullptr, 0, image, cms))
            << c.what;
    }
    // Mat takes rows first: an empty image, one column too few, one row too many, two channels,
    // and 64-bit floats.
    for (const cv::Mat& wrong : {cv::Mat(), cv::Mat(4, 15, CV_16UC4), cv::Mat(5, 16, CV_16UC4), cv::Mat(4, 16, CV_16UC2),
                                 cv::Mat(4, 16, CV_64FC3)})
        EXPECT_FALSE(planes.save(wrong)) << wrong.cols << "x" << wrong.rows << " type " << wrong.type();
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(planes.data[p], original.data[p]) << p;
}

TEST(HostPlanes, UnusableProfilesAndOutOfRangeSamplesAreTolerated)
{
    Planes planes(8, 2);
    for (int x = 0; x < 8; ++x) {
        planes.setSample(0, x, 0, 32767);
        planes.setSample(1, x, 0, 40000); // above full scale
        planes.setSample(2, x, 0, 100);
    }
    cv::Mat plain;
    ASSERT_TRUE(planes.load(plain));
    // 100 * 65535 / 32767 = 200.003 becomes 200, and 40000 is clamped to full scale instead of
    // wrapping round.
    EXPECT_EQ(plain.at<cv::Vec3w>(0, 3), cv::Vec3w(65535, 65535, 200));

    const QByteArray garbage(500, '\x13');
    cv::Mat withGarbage;
    ASSERT_TRUE(planes.load(withGarbage, garbage));
    EXPECT_EQ(maxDifference(withGarbage, plain), 0);

    // A profile pointer with a size but no bytes counts as none.
    cv::Mat noBytes;
    // Called directly, because the load helper passes the data pointer of a QByteArray, which is
    // not null even when empty.
    ASSERT_TRUE(ImageIOManager::loadFromPS(8, 2, planes.plane(0), planes.plane(1), planes.plane(2), planes.rowBytes, 2,
                                           nullptr, 1000, noBytes, planes.cms));
    EXPECT_EQ(maxDifference(noBytes, plain), 0);
}

} // namespace
