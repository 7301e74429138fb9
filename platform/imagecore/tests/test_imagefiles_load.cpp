// Reading image files: a table of real files made from the test photos (JPEG,
// PNG, 8- and 16-bit TIFF, grey, grey + alpha, palette, alpha, EXIF
// orientations, embedded ICC profiles) and of files that cannot be read,
// damaged profiles among them.
#include "ImageFileTestSupport.h"
#include "ImageIOManager.h"

#include <OpenImageIO/imagebufalgo.h>
#include <QDir>
#include <QColorSpace>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

using namespace filetest;

namespace {

// Each test gets a fixture of its own, and with it an empty temporary folder that is deleted,
// files included, when the test ends. path() is public because the functions in ReadCase take the
// fixture as an argument from outside the class.
class ImageFileLoad : public ::testing::Test
{
public:
    std::string path(const char* name) const { return QDir(m_dir.path()).filePath(name).toStdString(); }

protected:
    QTemporaryDir m_dir;
    ColorManagementSystem m_cms;
};

// The stored pixels for an orientation: what a camera writes when the upright
// picture is `upright` (the inverse of turning the stored image upright).
cv::Mat storedFor(const cv::Mat& upright, int orientation)
{
    cv::Mat out;
    // Orientations 2, 3, 4, 5 and 7 undo themselves, so storing uses the same step as turning
    // upright. 6 and 8 do not: a file marked 6 is turned clockwise to stand upright, so it is
    // stored turned counterclockwise. From 5 on, width and height change places.
    switch (orientation) {
    case 2: cv::flip(upright, out, 1); break;
    case 3: cv::flip(upright, out, -1); break;
    case 4: cv::flip(upright, out, 0); break;
    case 5: cv::transpose(upright, out); break;
    case 6: cv::rotate(upright, out, cv::ROTATE_90_COUNTERCLOCKWISE); break;
    case 7: {
        // A half turn followed by a transpose mirrors the picture about its other diagonal, from
        // top right to bottom left.
        cv::Mat t;
        cv::flip(upright, t, -1);
        cv::transpose(t, out);
        break;
    }
    case 8: cv::rotate(upright, out, cv::ROTATE_90_CLOCKWISE); break;
    // Orientation 1. The clone keeps the result from sharing pixels with upright.
    default: out = upright.clone();
    }
    return out;
}

// make both provides the file and fills in expected, so the two stay together in one place; it
// runs when its case is reached, not when the table is built.
struct ReadCase
{
    const char* name;
    // Makes the file, returns its path and the expected image.
    std::function<std::string(const ImageFileLoad&, cv::Mat& expected)> make;
    // 0 demands the exact samples; the JPEG case's 0.005 * 65535 allows about 328, or 1.3 levels
    // of 8 bits.
    double tolerance; // of 65535
};

} // namespace

TEST_F(ImageFileLoad, ReadsEveryKindOfFileAsSixteenBitRgb)
{
    const std::vector<ReadCase> cases = {
        {"PNG 8-bit RGB",
         [](const ImageFileLoad&, cv::Mat& expected) {
             expected = photo16("coffee.png");
             return photoPath("coffee.png");
         },
         0},
        {"TIFF 8-bit RGB",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             expected = photo16("chelsea.png");
             const std::string p = t.path("rgb8.tif");
             EXPECT_TRUE(writeWithOiio(p, photo8("chelsea.png")));
             return p;
         },
         0},
        {"TIFF 16-bit RGB",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             expected = fine16("coffee.png");
             const std::string p = t.path("rgb16.tif");
             EXPECT_TRUE(writeWithOiio(p, expected, [](OIIO::ImageSpec& s) { s.attribute("compression", "lzw"); }));
             return p;
         },
         0},
        {"PNG 16-bit RGBA, straight alpha kept",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             expected = withAlphaRamp(fine16("chelsea.png"));
             const std::string p = t.path("rgba16.png");
             EXPECT_TRUE(writeWithOiio(p, expected));
             return p;
         },
         0},
        {"TIFF 8-bit RGBA",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             // The ramp is added in 8 bits and then scaled, so expected holds the alpha values the
             // file can store.
             const cv::Mat rgba8 = withAlphaRamp(photo8("coffee.png"));
             expected = to16(rgba8);
             const std::string p = t.path("rgba8.tif");
             EXPECT_TRUE(writeWithOiio(p, rgba8));
             return p;
         },
         0},
        {"PNG grey",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             const cv::Mat g = grey(photo8("astronaut.png"));
             expected = to16(greyToRgb(g));
             const std::string p = t.path("grey.png");
             EXPECT_TRUE(writeWithOiio(p, g));
             return p;
         },
         0},
        {"PNG grey + alpha",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             cv::Mat ga;
             const cv::Mat g = grey(photo8("chelsea.png"));
             // The inverse of the grey, which equals it at no pixel (g = 255 - g has no whole
             // solution), so swapped channels would show everywhere.
             const cv::Mat a = 255 - g;
             cv::merge(std::vector<cv::Mat>{g, a}, ga);
             expected = to16(greyToRgb(ga));
             const std::string p = t.path("greyalpha.png");
             EXPECT_TRUE(writeWithOiio(p, ga));
             return p;
         },
         0},
        {"TIFF 16-bit grey",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             std::vector<cv::Mat> planes;
             cv::split(fine16("coffee.png"), planes);
             expected = greyToRgb(planes[1]);
             const std::string p = t.path("grey16.tif");
             EXPECT_TRUE(writeWithOiio(p, planes[1]));
             return p;
         },
         0},
        {"PNG palette",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             // Reducing to 256 colours changes the photo, so expected is taken from the reduced
             // image and not from the original.
             QImage indexed = QImage(QString::fromStdString(photoPath("chelsea.png")))
                                  .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
             indexed.setColorSpace(QColorSpace()); // no profile: the palette is the expected sRGB

             const QImage rgb = indexed.convertToFormat(QImage::Format_RGB888);
             // This Mat borrows the QImage's memory, which is gone when the function returns,
             // hence the clone. bytesPerLine is needed as the step because QImage pads rows to 4
             // bytes: 451 * 3 = 1353 becomes 1356.
             expected = to16(cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                                     size_t(rgb.bytesPerLine()))
                                 .clone());
             const std::string p = t.path("palette.png");
             EXPECT_TRUE(indexed.save(QString::fromStdString(p), "PNG"));
             return p;
         },
         0},
        {"JPEG with an embedded Adobe RGB (1998) profile",
         [](const ImageFileLoad&, cv::Mat& expected) {
             // false converts stored Adobe RGB samples to sRGB; true, in the next case, converts
             // the other way.
             expected = convertAdobe(photo16("rocket.jpg"), false);
             return photoPath("rocket.jpg");
         },
         0.005 * 65535},
        {"TIFF 16-bit in Adobe RGB (1998)",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             // The reverse of the JPEG case: expected is sRGB, the file gets its Adobe RGB
             // version, and loading has to find the way back. The tolerance of about 262 leaves
             // room for the rounding of both conversions.
             expected = fine16("coffee.png");
             const QByteArray icc = ColorProfile::fromName("Adobe RGB(1998)").icc();
             const std::string p = t.path("adobe16.tif");
             EXPECT_TRUE(writeWithOiio(p, convertAdobe(expected, true), [&](OIIO::ImageSpec& s) {
                 s.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, icc.size()), icc.constData());
             }));
             return p;
         },
         0.004 * 65535},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        cv::Mat expected;
        // The file is made here, just before it is read; an ASSERT that fails below ends the whole
        // table, not just this case.
        const std::string p = c.make(*this, expected);
        cv::Mat image;
        Zanther::FileInfo info;
        ASSERT_TRUE(ImageIOManager::loadFile(p, image, info, m_cms));
        EXPECT_EQ(image.depth(), CV_16U);
        ASSERT_EQ(image.channels(), expected.channels());
        EXPECT_LE(maxDiff(image, expected), c.tolerance);
        EXPECT_EQ(info.path, p);
        EXPECT_EQ(info.spec.width, expected.cols);
        EXPECT_EQ(info.spec.height, expected.rows);
        EXPECT_EQ(ImageIOManager::getImageSize(QString::fromStdString(p)), QSize(expected.cols, expected.rows));
    }
}

TEST_F(ImageFileLoad, EmbeddedProfileIsConvertedAndKept)
{
    // Without the conversion the Adobe RGB samples would be far off.
    const cv::Mat stored = photo16("rocket.jpg");
    const cv::Mat expected = convertAdobe(stored, false);
    // Ten times the tolerance used below (3277 against 328), so a load that skipped the conversion
    // could not pass.
    EXPECT_GT(maxDiff(stored, expected), 0.05 * 65535);

    cv::Mat image;
    Zanther::FileInfo info;
    ASSERT_TRUE(ImageIOManager::loadFile(photoPath("rocket.jpg"), image, info, m_cms));
    EXPECT_EQ(info.format, "jpeg");
    const ColorProfile profile(QByteArray(reinterpret_cast<const char*>(info.icc.data()), int(info.icc.size())));
    EXPECT_EQ(profile.description(), "Adobe RGB (1998)");
    EXPECT_LE(maxDiff(image, expected), 0.005 * 65535);

    // A file without a profile is sRGB: no conversion, no profile kept.
    ASSERT_TRUE(ImageIOManager::loadFile(photoPath("coffee.png"), image, info, m_cms));
    EXPECT_TRUE(info.icc.empty());
    EXPECT_EQ(maxDiff(image, photo16("coffee.png")), 0);
}

TEST_F(ImageFileLoad, OrientationIsAppliedWhileTheRecordKeepsTheStoredFile)
{
    const cv::Mat upright = fine16("chelsea.png"); // 451 x 300, no symmetry
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const std::string name = "orient" + std::to_string(orientation) + ".tif";
        const std::string p = path(name.c_str());
        const cv::Mat stored = storedFor(upright, orientation);
        ASSERT_TRUE(writeWithOiio(p, stored, [&](OIIO::ImageSpec& s) { s.attribute("Orientation", orientation); }));
        // The fixture agrees with OpenImageIO's reading of the EXIF orientation.
        const OIIO::ImageBuf turned = OIIO::ImageBufAlgo::reorient(OIIO::ImageBuf(p));
        ASSERT_EQ(turned.spec().width, upright.cols);
        ASSERT_EQ(turned.spec().height, upright.rows);

        cv::Mat image;
        Zanther::FileInfo info;
        ASSERT_TRUE(ImageIOManager::loadFile(p, image, info, m_cms));
        EXPECT_EQ(maxDiff(image, upright), 0);
        // The record describes the file and not the picture: for 5 to 8 it says 300 x 451 although
        // image is 451 x 300.
        EXPECT_EQ(info.spec.width, stored.cols);
        EXPECT_EQ(info.spec.height, stored.rows);
        const OIIO::ParamValue* attr = info.spec.find_attribute("Orientation", OIIO::TypeUnknown, false);
        ASSERT_NE(attr, nullptr);
        EXPECT_EQ(*static_cast<const int*>(attr->data()), orientation);
        EXPECT_EQ(ImageIOManager::getImageSize(QString::fromStdString(p)), QSize(stored.cols, stored.rows));
    }
}

TEST_F(ImageFileLoad, JpegFromACameraTurnedUpright)
{
    const cv::Mat upright = photo8("coffee.png");
    const std::string p = path("camera.jpg");
    ASSERT_TRUE(writeWithOiio(p, storedFor(upright, 6), [](OIIO::ImageSpec& s) {
        s.attribute("Orientation", 6);
        s.attribute("Compression", "jpeg:100");
        s.attribute("Make", "Test camera");
    }));
    cv::Mat image;
    Zanther::FileInfo info;
    ASSERT_TRUE(ImageIOManager::loadFile(p, image, info, m_cms));
    // The file is stored 400 wide and 600 high; orientation 6 makes the picture 600 x 400, while
    // the record keeps the stored size.
    EXPECT_EQ(image.cols, 600);
    EXPECT_EQ(image.rows, 400);
    EXPECT_EQ(info.spec.width, 400);
    EXPECT_EQ(info.spec.height, 600);
    EXPECT_EQ(info.spec.get_string_attribute("Make"), "Test camera");
    // JPEG at quality 100: close to the source, far from an unturned image.
    cv::Mat diff;
    cv::absdiff(image, to16(upright), diff);
    // JPEG is lossy even at 100, so the mean is tested rather than the largest difference: under
    // 514, two levels of 8 bits. Index 0 is the first channel; the others are not looked at.
    EXPECT_LT(cv::mean(diff)[0], 2.0 * 257);
}

TEST_F(ImageFileLoad, UnreadableFilesFailAndLeaveTheRecord)
{
    // The record of a good file; failures must not replace it.
    cv::Mat image;
    Zanther::FileInfo info;
    ASSERT_TRUE(ImageIOManager::loadFile(photoPath("coffee.png"), image, info, m_cms));
    // A deep copy; a plain assignment would share pixels with image and could change along with
    // it.
    const cv::Mat before = image.clone();

    // Writes the first half of source under a new name and returns its path, so a truncated file
    // exists as soon as the table below is built.
    const auto truncated = [this](const char* name, const char* source) {
        const QByteArray bytes = fileBytes(QString::fromStdString(source));
        EXPECT_TRUE(writeBytes(QString::fromStdString(path(name)), bytes.left(bytes.size() / 2)));
        return path(name);
    };
    // Must be written before the table, whose last entry cuts it in half.
    ASSERT_TRUE(writeWithOiio(path("whole.tif"), photo8("coffee.png")));
    ASSERT_TRUE(writeBytes(QString::fromStdString(path("text.png")), "This is not an image.\n"));
    ASSERT_TRUE(writeBytes(QString::fromStdString(path("empty.jpg")), QByteArray()));
    // A folder with an image's extension: the name alone must not decide.
    QDir(m_dir.path()).mkdir("folder.png");

    const std::vector<std::pair<const char*, std::string>> cases = {
        {"missing", path("missing.png")},
        {"not an image", path("text.png")},
        {"empty file", path("empty.jpg")},
        {"folder", path("folder.png")},
        {"truncated PNG", truncated("cut.png", photoPath("coffee.png").c_str())},
        {"truncated JPEG", truncated("cut.jpg", photoPath("rocket.jpg").c_str())},
        {"truncated TIFF", truncated("cut.tif", path("whole.tif").c_str())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // image and info carry on from case to case, still holding the good photo, so a change
        // made by a failing load is seen at once.
        EXPECT_FALSE(ImageIOManager::loadFile(c.second, image, info, m_cms));
        EXPECT_EQ(info.path, photoPath("coffee.png"));
        EXPECT_EQ(info.spec.width, 600);
        EXPECT_EQ(maxDiff(image, before), 0);
    }
    // Cut anywhere in the pixel data.
    for (const std::string& source : {photoPath("coffee.png"), photoPath("rocket.jpg"), path("whole.tif")}) {
        const QByteArray bytes = fileBytes(QString::fromStdString(source));
        for (const double part : {0.1, 0.3, 0.6, 0.9}) {
            SCOPED_TRACE(source + " cut at " + std::to_string(part));
            // Keeps the source's extension, as in cut.png; the cuts of one source overwrite each
            // other.
            const std::string cut = path("cut") + source.substr(source.rfind('.'));
            // Even with 90 percent of the bytes present, loading has to fail rather than return a
            // partly filled picture.
            ASSERT_TRUE(writeBytes(QString::fromStdString(cut), bytes.left(int(bytes.size() * part))));
            EXPECT_FALSE(ImageIOManager::loadFile(cut, image, info, m_cms));
            EXPECT_EQ(info.path, photoPath("coffee.png"));
        }
    }
    // QSize(-1, -1) is Qt's invalid size, so callers can test the result with isValid().
    for (const char* name : {"missing.png", "text.png", "empty.jpg", "folder.png"})
        EXPECT_EQ(ImageIOManager::getImageSize(QString::fromStdString(path(name))), QSize(-1, -1)) << name;
}

// A profile whose text tag claims more than it holds (a copyright record
// 16 MB long) or whose tag table points past its end, in each format: the
// file is refused as damaged before OpenImageIO decodes the profile (it would
// read past its buffer), and the intact profile still opens.
TEST_F(ImageFileLoad, DamagedProfilesAreRefusedBeforeTheyAreDecoded)
{
    const QByteArray intact = ColorProfile::sRGB().icc();
    // Finds a tag in the profile's table: the count is at byte 128, and 12-byte entries
    // (signature, data offset, data size) follow from 132. It returns the position of the entry,
    // not of the data, so t = 2 gives 132 + 24 = 156; -1 means not found.
    const auto tagAt = [&](const char* signature) {
        const int tags = int(qFromBigEndian<quint32>(intact.constData() + 128));
        for (int t = 0; t < tags; ++t)
            if (intact.mid(132 + 12 * t, 4) == signature)
                return 132 + 12 * t;
        return -1;
    };
    const int copyright = tagAt("cprt");
    ASSERT_GT(copyright, 0);
    const int copyrightData = int(qFromBigEndian<quint32>(intact.constData() + copyright + 4));
    ASSERT_EQ(intact.mid(copyrightData, 4), "mluc");
    QByteArray longText = intact;
    // An mluc tag has 16 bytes before its first record, and the record starts with 4 bytes of
    // language and country, so the length is at 20. 0x01000030 is 16777264 bytes, far more than
    // the tag holds. data() detaches the copy, so intact keeps its bytes.
    qToBigEndian<quint32>(0x01000030, longText.data() + copyrightData + 16 + 4); // the first record's length
    QByteArray pastTheEnd = intact;
    // Overwrites the entry's offset field, so the tag's data now begins right after the profile's
    // last byte.
    qToBigEndian<quint32>(quint32(intact.size()), pastTheEnd.data() + copyright + 4);

    const std::vector<std::pair<const char*, QByteArray>> profiles = {
        {"intact", intact}, {"text longer than its tag", longText}, {"tag past the end", pastTheEnd}};
    for (const char* format : {"jpg", "png", "tif"}) {
        for (const auto& profile : profiles) {
            SCOPED_TRACE(std::string(format) + " " + profile.first);
            const std::string file = path("profiled.") + format;
            // libpng itself refuses a tag table past the profile's end.
            if (std::string(format) == "png" && profile.second == pastTheEnd)
                continue;
            ASSERT_TRUE(writeWithOiio(file, photo8("coffee.png"), [&](OIIO::ImageSpec& s) {
                s.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, profile.second.size()),
                            profile.second.constData());
            }));
            // Only the intact profile may load; for the others the size query has to refuse as
            // well, though it returns no pixels.
            const bool sound = profile.second == intact;
            cv::Mat image;
            Zanther::FileInfo info;
            std::string failure;
            EXPECT_EQ(ImageIOManager::loadFile(file, image, info, m_cms, failure), sound);
            EXPECT_EQ(failure, sound ? "" : "the file is damaged or incomplete");
            EXPECT_EQ(ImageIOManager::getImageSize(QString::fromStdString(file)).isValid(), sound);
        }
    }
}
