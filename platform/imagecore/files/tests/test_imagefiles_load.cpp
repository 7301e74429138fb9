// Reading image files: a table of real files made from the test photos (JPEG,
// PNG, 8- and 16-bit TIFF, grey, grey + alpha, palette, alpha, EXIF
// orientations, embedded ICC profiles) and of files that cannot be read,
// damaged profiles among them.
#include "BoundedImageReader.h"
#include "EmbeddedProfiles.h"
#include "ImageFileTestSupport.h"
#include "ImageIOManager.h"
#include "PngCutShort.h"
#include "ResidentMemory.h"

#include <OpenImageIO/imagebufalgo.h>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QColorSpace>
#include <QImage>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtEndian>
#include <tiffio.h>

#include <cstdio>
#include <jpeglib.h>

using namespace filetest;
using zvtest::jpegWithProfile;
using zvtest::pngWithProfile;
using zvtest::profileTagData;

namespace {

// Makes image files in a temporary folder, loads them through ImageIOManager::loadFile and
// compares the pixels and the FileInfo record with values worked out apart from the loader.
// GoogleTest builds a new fixture for each test, so tests share neither folder nor colour
// management; within one test, later files often overwrite earlier ones of the same name. Helpers
// outside the class produce the fixtures: storedFor turns pixels, writeJpeg and writeClaimingRows
// choose codings OpenImageIO is not asked for. The tests of memory and time run their loads in a
// child process, where the peak address space can be compared before and after.
class ImageFileLoad : public ::testing::Test
{
public:
    // Public because the makers in the ReadCase table are plain lambdas that get the fixture by
    // reference. It only joins the name to the folder and creates nothing, so path("missing.png")
    // names a file that does not exist.
    std::string path(const char* name) const { return QDir(m_dir.path()).filePath(name).toStdString(); }

protected:
    // Deleted with its contents when the fixture goes, after each test.
    QTemporaryDir m_dir;
    ColorManagementSystem m_cms;
};

// The stored pixels for an orientation: what a camera writes when the upright
// picture is `upright` (the inverse of turning the stored image upright).
cv::Mat storedFor(const cv::Mat& upright, int orientation)
{
    cv::Mat out;
    // Orientations 5 to 8 swap the sides: an upright 451 x 300 picture is stored 300 x 451. Only 6
    // and 8 differ from their own inverse: a reader turns 6 clockwise, so it is stored turned
    // counterclockwise, and 8 the other way round. The mirrors, the half turn and the two
    // transposes undo themselves.
    switch (orientation) {
    case 2: cv::flip(upright, out, 1); break;
    case 3: cv::flip(upright, out, -1); break;
    case 4: cv::flip(upright, out, 0); break;
    case 5: cv::transpose(upright, out); break;
    case 6: cv::rotate(upright, out, cv::ROTATE_90_COUNTERCLOCKWISE); break;
    case 7: {
        // A half turn followed by a transpose mirrors the picture along its other diagonal: the
        // top left pixel ends at the bottom right.
        cv::Mat t;
        cv::flip(upright, t, -1);
        cv::transpose(t, out);
        break;
    }
    case 8: cv::rotate(upright, out, cv::ROTATE_90_CLOCKWISE); break;
    // Orientation 1, stored as it is. The clone gives the caller pixels of its own, as the other
    // cases do, instead of a second header on the data of `upright`.
    default: out = upright.clone();
    }
    return out;
}

// One row of the table below. `make` has to run before the load, as it both puts the file in place
// and fills `expected`, already in the form the loader should return: 16 bits, with three channels
// or four.
struct ReadCase
{
    const char* name;
    // Makes the file, returns its path and the expected image.
    std::function<std::string(const ImageFileLoad&, cv::Mat& expected)> make;
    // The largest difference allowed in any sample, in 16-bit levels: 0 asks for identical pixels,
    // 0.005 * 65535 allows about 328 levels.
    double tolerance; // of 65535
};

} // namespace

TEST_F(ImageFileLoad, ReadsEveryKindOfFileAsSixteenBitRgb)
{
    const std::vector<ReadCase> cases = {
        {"PNG 8-bit RGB",
         [](const ImageFileLoad&, cv::Mat& expected) {
             // Nothing is written here: the test photo itself is the file that is loaded.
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
             // LZW loses nothing, so the 16-bit samples must come back exactly.
             EXPECT_TRUE(writeWithOiio(p, expected, [](OIIO::ImageSpec& s) { s.attribute("compression", "lzw"); }));
             return p;
         },
         0},
        {"PNG 16-bit RGBA, straight alpha kept",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             // Four channels are expected back. The colour must not be multiplied by the alpha on
             // the way, which a tolerance of 0 would show wherever the ramp is below full.
             expected = withAlphaRamp(fine16("chelsea.png"));
             const std::string p = t.path("rgba16.png");
             EXPECT_TRUE(writeWithOiio(p, expected));
             return p;
         },
         0},
        {"TIFF 8-bit RGBA",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             // The ramp is added to the 8-bit photo and only then widened, so the expected image
             // holds the same rounded alpha as the file.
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
             // Grey files open as three equal channels, so the expected image is the grey plane
             // repeated.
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
             // Alpha runs against the grey (a grey of 200 gets an alpha of 55), so that channels
             // swapped or alpha taken for a colour would not pass.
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
             // One colour plane of the photo serves as a 16-bit grey image; it is the same plane
             // that is written to the file and repeated for the expected image.
             expected = greyToRgb(planes[1]);
             const std::string p = t.path("grey16.tif");
             EXPECT_TRUE(writeWithOiio(p, planes[1]));
             return p;
         },
         0},
        {"PNG palette",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             // The reduction to a palette changes colours, so the photo itself cannot be the
             // expected image. What is expected is taken from `indexed` after the reduction.
             QImage indexed = QImage(QString::fromStdString(photoPath("chelsea.png")))
                                  .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
             indexed.setColorSpace(QColorSpace()); // no profile: the palette is the expected sRGB

             const QImage rgb = indexed.convertToFormat(QImage::Format_RGB888);
             // The Mat only borrows the QImage's memory, whose rows are padded to four bytes: 451
             // pixels take 1353 bytes and the next row starts at 1356. Hence the explicit row
             // length, and a clone that packs the rows.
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
             // The photo carries its own profile, so the stored samples are converted here from
             // Adobe RGB to sRGB. The tolerance covers the difference between the two conversions.
             expected = convertAdobe(photo16("rocket.jpg"), false);
             return photoPath("rocket.jpg");
         },
         0.005 * 65535},
        {"TIFF 16-bit in Adobe RGB (1998)",
         [](const ImageFileLoad& t, cv::Mat& expected) {
             expected = fine16("coffee.png");
             const QByteArray icc = ColorProfile::fromName("Adobe RGB(1998)").icc();
             const std::string p = t.path("adobe16.tif");
             // The other direction: the sRGB pixels are converted to Adobe RGB for the file, and
             // the loader has to bring them back to the image they came from.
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
        // Fills `expected` as well as naming the file, so it must come before anything that looks
        // at either.
        const std::string p = c.make(*this, expected);
        cv::Mat image;
        Zanther::FileInfo info;
        ASSERT_TRUE(ImageIOManager::loadFile(p, image, info, m_cms));
        EXPECT_EQ(image.depth(), CV_16U);
        // Stops the test on a difference, since images with unequal channel counts cannot be
        // compared sample by sample.
        ASSERT_EQ(image.channels(), expected.channels());
        EXPECT_LE(maxDiff(image, expected), c.tolerance);
        EXPECT_EQ(info.path, p);
        // No file in this table carries an orientation that turns it, so the stored size in the
        // record and the size of the pixels are the same here.
        EXPECT_EQ(info.spec.width, expected.cols);
        EXPECT_EQ(info.spec.height, expected.rows);
        EXPECT_EQ(ImageIOManager::getImageSize(QString::fromStdString(p)), QSize(expected.cols, expected.rows));
    }
}

// A TIFF with associated alpha (ExtraSamples 1) stores its colour
// premultiplied: it opens straight, and looks over white as the stored
// premultiplied colour does.
TEST_F(ImageFileLoad, AssociatedAlphaTiffOpensWithStraightColour)
{
    // Both depths are tried as the rounding differs: an 8-bit sample is 257 levels of the 16-bit
    // range wide, which the limits below take into account through `step`.
    for (const bool eightBit : {true, false}) {
        SCOPED_TRACE(eightBit ? "8 bits" : "16 bits");
        const cv::Mat straight = to16(withAlphaRamp(photo8("coffee.png")));
        cv::Mat alpha;
        cv::extractChannel(straight, alpha, 3);
        cv::Mat stored = straight.clone();
        // Multiplies the colour by the alpha and leaves the alpha alone: a colour of 40000 under
        // an alpha of 32768 is stored as 20000.
        for (int y = 0; y < stored.rows; ++y)
            for (int x = 0; x < stored.cols; ++x) {
                auto& p = stored.at<cv::Vec4w>(y, x);
                for (int c = 0; c < 3; ++c)
                    p[c] = ushort(std::lround(p[c] * (p[3] / 65535.0)));
            }
        // 65535 / 257 is 255, so this maps the full range onto 8 bits, rounding to the nearest:
        // 20000 becomes 78.
        if (eightBit)
            stored.convertTo(stored, CV_8U, 1.0 / 257.0);
        const std::string p = path("associated.tif");
        // Without this attribute OpenImageIO marks the extra channel as associated alpha. The
        // samples are premultiplied already, which is what that mark says of them.
        ASSERT_TRUE(writeWithOiio(p, stored, [](OIIO::ImageSpec& s) { s.erase_attribute("oiio:UnassociatedAlpha"); }));
        {
            // The tag is read back with libtiff itself, so that the test cannot pass on a file
            // with straight alpha. `kinds` points into memory of the open TIFF and is read before
            // TIFFClose.
            TIFF* tiff = TIFFOpen(p.c_str(), "r");
            ASSERT_NE(tiff, nullptr);
            uint16_t count = 0;
            uint16_t* kinds = nullptr;
            ASSERT_TRUE(TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds));
            ASSERT_EQ(count, 1);
            EXPECT_EQ(kinds[0], EXTRASAMPLE_ASSOCALPHA);
            TIFFClose(tiff);
        }

        cv::Mat image;
        Zanther::FileInfo info;
        ASSERT_TRUE(ImageIOManager::loadFile(p, image, info, m_cms));
        ASSERT_EQ(image.type(), CV_16UC4);
        cv::Mat loadedAlpha;
        cv::extractChannel(image, loadedAlpha, 3);
        const double step = eightBit ? 257.0 : 1.0;
        // Alpha is not divided by anything, so only the rounding to the stored depth may show:
        // half a step and one level, 129.5 levels for 8 bits.
        EXPECT_LE(cv::norm(loadedAlpha, alpha, cv::NORM_INF), step / 2 + 1);
        EXPECT_LE(maxDiff(ontoWhite(image), ontoWhite(straight)), 1.5 * step + 1) << "the look of the stored pixels";
        // Where the alpha leaves the colour enough levels, the colour itself.
        double worst = 0;
        // Dividing by the alpha enlarges the rounding error. From an alpha of 16384 on, a quarter
        // of the range, half a step grows to at most about two; the limit of four steps also
        // leaves room for the rounding of the alpha. Fainter pixels are judged only by their look
        // over white.
        for (int y = 0; y < image.rows; ++y)
            for (int x = 0; x < image.cols; ++x)
                if (alpha.at<ushort>(y, x) >= 16384)
                    for (int c = 0; c < 3; ++c)
                        worst = std::max(worst, std::abs(double(image.at<cv::Vec4w>(y, x)[c])
                                                         - straight.at<cv::Vec4w>(y, x)[c]));
        EXPECT_LE(worst, 4 * step + 1);
    }
}

TEST_F(ImageFileLoad, EmbeddedProfileIsConvertedAndKept)
{
    // Without the conversion the Adobe RGB samples would be far off.
    const cv::Mat stored = photo16("rocket.jpg");
    const cv::Mat expected = convertAdobe(stored, false);
    // Proves that the test can tell: the stored and converted pixels differ by more than 5 % of
    // the range somewhere, ten times the tolerance used for the loaded image below.
    EXPECT_GT(maxDiff(stored, expected), 0.05 * 65535);

    cv::Mat image;
    Zanther::FileInfo info;
    ASSERT_TRUE(ImageIOManager::loadFile(photoPath("rocket.jpg"), image, info, m_cms));
    EXPECT_EQ(info.format, "jpeg");
    // The record keeps the profile of the file although the pixels are sRGB by now; its
    // description shows that it is the embedded one and not the profile converted to.
    const ColorProfile profile(QByteArray(reinterpret_cast<const char*>(info.icc.data()), int(info.icc.size())));
    EXPECT_EQ(profile.description(), "Adobe RGB (1998)");
    EXPECT_LE(maxDiff(image, expected), 0.005 * 65535);

    // A file without a profile is sRGB: no conversion, no profile kept.
    ASSERT_TRUE(ImageIOManager::loadFile(photoPath("coffee.png"), image, info, m_cms));
    // `info` still held the Adobe RGB profile of the load before, so this also shows that a
    // successful load clears what an earlier one left.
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
        // The attribute only labels the file; the pixels were turned by storedFor. Both have to
        // use the same number, or the loader would rightly return another picture.
        ASSERT_TRUE(writeWithOiio(p, stored, [&](OIIO::ImageSpec& s) { s.attribute("Orientation", orientation); }));
        // The fixture agrees with OpenImageIO's reading of the EXIF orientation.
        const OIIO::ImageBuf turned = OIIO::ImageBufAlgo::reorient(OIIO::ImageBuf(p));
        // Only the size is compared, which catches a fixture with its sides the wrong way round:
        // for orientation 6 a stored 300 x 451 must turn into 451 x 300. The pixels are checked on
        // the loaded image.
        ASSERT_EQ(turned.spec().width, upright.cols);
        ASSERT_EQ(turned.spec().height, upright.rows);

        cv::Mat image;
        Zanther::FileInfo info;
        ASSERT_TRUE(ImageIOManager::loadFile(p, image, info, m_cms));
        EXPECT_EQ(maxDiff(image, upright), 0);
        // The record describes the file and not the image returned: for orientations 5 to 8 its
        // width and height are those of the image swapped, and the tag keeps its number.
        EXPECT_EQ(info.spec.width, stored.cols);
        EXPECT_EQ(info.spec.height, stored.rows);
        const OIIO::ParamValue* attr = info.spec.find_attribute("Orientation", OIIO::TypeUnknown, false);
        ASSERT_NE(attr, nullptr);
        EXPECT_EQ(*static_cast<const int*>(attr->data()), orientation);
        // Reading the size alone gives the stored size too, so a caller who wants the upright size
        // has to take the orientation into account.
        EXPECT_EQ(ImageIOManager::getImageSize(QString::fromStdString(p)), QSize(stored.cols, stored.rows));
    }
}

TEST_F(ImageFileLoad, JpegFromACameraTurnedUpright)
{
    const cv::Mat upright = photo8("coffee.png");
    const std::string p = path("camera.jpg");
    // Orientation 6 makes the upright 600 x 400 picture a stored one of 400 x 600, as the size
    // checks below expect.
    ASSERT_TRUE(writeWithOiio(p, storedFor(upright, 6), [](OIIO::ImageSpec& s) {
        s.attribute("Orientation", 6);
        s.attribute("Compression", "jpeg:100");
        s.attribute("Make", "Test camera");
    }));
    cv::Mat image;
    Zanther::FileInfo info;
    ASSERT_TRUE(ImageIOManager::loadFile(p, image, info, m_cms));
    EXPECT_EQ(image.cols, 600);
    EXPECT_EQ(image.rows, 400);
    EXPECT_EQ(info.spec.width, 400);
    EXPECT_EQ(info.spec.height, 600);
    EXPECT_EQ(info.spec.get_int_attribute("Orientation"), 6);
    EXPECT_EQ(info.metadata.exif["Exif.Image.Make"].toString(), "Test camera");
    // JPEG at quality 100: close to the source, far from an unturned image.
    cv::Mat diff;
    cv::absdiff(image, to16(upright), diff);
    // The mean of the first channel, which must stay below two 8-bit levels (514 of 65535). A mean
    // is used because single JPEG samples may be further off.
    EXPECT_LT(cv::mean(diff)[0], 2.0 * 257);
}

TEST_F(ImageFileLoad, UnreadableFilesFailAndLeaveTheRecord)
{
    // The record of a good file; failures must not replace it.
    cv::Mat image;
    Zanther::FileInfo info;
    ASSERT_TRUE(ImageIOManager::loadFile(photoPath("coffee.png"), image, info, m_cms));
    // A clone, because the loads below are handed `image` itself: a plain copy would share its
    // pixels and change along with it.
    const cv::Mat before = image.clone();

    // Writes the first half of `source` under a new name and returns the new path, so that it can
    // be used directly in the table of cases.
    const auto truncated = [this](const char* name, const char* source) {
        const QByteArray bytes = fileBytes(QString::fromStdString(source));
        EXPECT_TRUE(writeBytes(QString::fromStdString(path(name)), bytes.left(bytes.size() / 2)));
        return path(name);
    };
    // Has to exist before the table is built, since the truncated TIFF is cut from it there.
    ASSERT_TRUE(writeWithOiio(path("whole.tif"), photo8("coffee.png")));
    ASSERT_TRUE(writeBytes(QString::fromStdString(path("text.png")), "This is not an image.\n"));
    ASSERT_TRUE(writeBytes(QString::fromStdString(path("empty.jpg")), QByteArray()));
    // The path exists and ends like an image, yet is a directory, so a check for existence alone
    // would let it through.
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
        // All the cases use the same image and record, so a single failure that touched either
        // would show in the checks after it.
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
            // Keeps the extension of the source, so the cut file goes by the same kind of name as
            // the whole one. The file is overwritten for each part.
            const std::string cut = path("cut") + source.substr(source.rfind('.'));
            ASSERT_TRUE(writeBytes(QString::fromStdString(cut), bytes.left(int(bytes.size() * part))));
            EXPECT_FALSE(ImageIOManager::loadFile(cut, image, info, m_cms));
            EXPECT_EQ(info.path, photoPath("coffee.png"));
        }
    }
    // A width and height of -1 are what a default QSize holds, so isValid() is false for them.
    for (const char* name : {"missing.png", "text.png", "empty.jpg", "folder.png"})
        EXPECT_EQ(ImageIOManager::getImageSize(QString::fromStdString(path(name))), QSize(-1, -1)) << name;
}

namespace {

// `rgb` as a JPEG of libjpeg's coding: sequential or progressive, Huffman or
// arithmetic, with a restart marker after every row of blocks or none.
bool writeJpeg(const std::string& file, const cv::Mat& rgb, bool progressive, bool arithmetic, bool restarts = false)
{
    // `rgb` must have 8 bits and three channels. The return value tells of a file that could not
    // be opened or closed; an error inside libjpeg ends the process, as its standard error handler
    // does.
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // Set before jpeg_create_compress, which may already report an error through it.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, out);
    jpeg.image_width = JDIMENSION(rgb.cols);
    jpeg.image_height = JDIMENSION(rgb.rows);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // Needs the number of components and the colour space above, and resets the other parameters.
    // The quality, arithmetic coding, restarts and progression are therefore set after it; earlier
    // they would be lost.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    jpeg.arith_code = arithmetic;
    jpeg.restart_in_rows = restarts ? 1 : 0;
    if (progressive)
        jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < rgb.rows; ++y) {
        // libjpeg's row type is not const, but the compressor only reads the row.
        JSAMPROW row = const_cast<uchar*>(rgb.ptr(y));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    // Writes out what is still buffered and the end marker, so it must come before the stream is
    // closed.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // Data still buffered by the stream is written here, so a disk that fills up at the last
    // moment is reported as a failure too.
    return std::fclose(out) == 0;
}

} // namespace

// A file of each coding cut anywhere in its data, or just before its end
// (JPEG's EOI, PNG's IEND, the tail of a TIFF's directory), is refused as
// damaged, as a photo and as a picture, and so is a Huffman-coded JPEG cut in
// its last scan with its end put back; the same file whole opens with its
// pixels.
TEST_F(ImageFileLoad, FilesEndingBeforeTheirImageAreRefusedAsDamaged)
{
    const cv::Mat photo = photo8("coffee.png");
    struct Coded
    {
        const char* name;
        std::function<bool(const std::string&)> write;
        // Compared with the mean difference over all samples, not the largest: 0.05 allows 3277
        // levels on average for the lossy codings.
        double tolerance; // of 65535
        // Cutting this many bytes leaves the image data whole and takes only the end: 2 bytes for
        // a JPEG's end marker, 12 for a PNG's last chunk (length, type and checksum, with no
        // data).
        int end;          // the bytes of the end marker
        // Set for the codings that also get the test with the end marker put back.
        bool huffmanJpeg = false;
    };
    // Returns a writer that runs later, in the loop. `configure` is a parameter and is therefore
    // copied into it, while `photo` lives as long as the test and is used by reference.
    const auto oiio = [&](std::function<void(OIIO::ImageSpec&)> configure) {
        return [&, configure](const std::string& file) { return writeWithOiio(file, photo, configure); };
    };
    const auto tiff = [&](const char* compression, bool tiled) {
        // Captures by value, as this function outlives the call that makes it. Without `tiled` the
        // tile size is not touched and the TIFF is written in strips.
        return oiio([=](OIIO::ImageSpec& s) {
            s.attribute("compression", compression);
            if (tiled)
                s.tile_width = s.tile_height = 64;
        });
    };
    const auto jpeg = [&](bool progressive, bool arithmetic, bool restarts = false) {
        return [&, progressive, arithmetic, restarts](const std::string& file) {
            return writeJpeg(file, photo, progressive, arithmetic, restarts);
        };
    };
    const std::vector<Coded> codings = {
        {"baseline.jpg", jpeg(false, false), 0.05, 2, true},
        {"progressive.jpg", jpeg(true, false), 0.05, 2, true},
        {"arithmetic.jpg", jpeg(false, true), 0.05, 2},
        {"arithmetic-progressive.jpg", jpeg(true, true), 0.05, 2},
        {"baseline-restarts.jpg", jpeg(false, false, true), 0.05, 2, true},
        {"arithmetic-progressive-restarts.jpg", jpeg(true, true, true), 0.05, 2},
        {"plain.png", oiio({}), 0, 12},
        {"interlaced.png",
         [&](const std::string& file) {
             // Written by the program's own save, which takes 16-bit pixels and is asked for 8
             // bits and interlacing. The small tolerance, about 66 levels on average, is for that
             // way through.
             Zanther::FileInfo info;
             const std::map<std::string, std::string> interlaced = {{"PNG_INTERLACE", "INTERLACED"},
                                                                    {"PNG_BITDEPTH", "8 bit"}};
             return ImageIOManager::saveFile(file, to16(photo), info, m_cms, interlaced);
         },
         0.001, 12},
        {"strips-none.tif", tiff("none", false), 0, 2},
        {"strips-lzw.tif", tiff("lzw", false), 0, 2},
        {"strips-zip.tif", tiff("zip", false), 0, 2},
        {"strips-packbits.tif", tiff("packbits", false), 0, 2},
        {"strips-jpeg.tif", tiff("jpeg", false), 0.05, 2},
        {"tiles-none.tif", tiff("none", true), 0, 2},
        {"tiles-zip.tif", tiff("zip", true), 0, 2},
        {"tiles-lzw.tif", tiff("lzw", true), 0, 2},
        {"tiles-packbits.tif", tiff("packbits", true), 0, 2},
    };
    for (const Coded& coded : codings) {
        SCOPED_TRACE(coded.name);
        const std::string whole = path(coded.name);
        ASSERT_TRUE(coded.write(whole));
        cv::Mat image;
        Zanther::FileInfo info;
        std::string failure;
        // The whole file must open first; otherwise the refusals below would say nothing about the
        // cuts. It also fills the record that the failed loads must leave alone.
        ASSERT_TRUE(ImageIOManager::loadFile(whole, image, info, m_cms, failure)) << failure;
        // The sum of all differences divided by the number of samples: total() counts pixels, each
        // with three channels.
        EXPECT_LE(cv::norm(image, to16(photo), cv::NORM_L1) / double(image.total() * 3), coded.tolerance * 65535);
        const QByteArray bytes = fileBytes(QString::fromStdString(whole));
        const std::string cut = path("cut-") + coded.name;
        // The last size drops nothing but the end marker, the case a decoder that stops after its
        // last row would not notice.
        for (const int size : {int(bytes.size() * 0.1), int(bytes.size() * 0.3), int(bytes.size() * 0.6),
                               int(bytes.size() * 0.9), bytes.size() - coded.end}) {
            SCOPED_TRACE("cut at " + std::to_string(size) + " of " + std::to_string(bytes.size()));
            ASSERT_TRUE(writeBytes(QString::fromStdString(cut), bytes.left(size)));
            // Emptied before each load, so the reason compared below cannot be one left by the
            // load before.
            failure.clear();
            EXPECT_FALSE(ImageIOManager::loadFile(cut, image, info, m_cms, failure));
            EXPECT_EQ(failure, "the file is damaged or incomplete");
            EXPECT_EQ(info.path, whole);
            // The second way into the same file: the picture reader must refuse what the photo
            // loader refuses, and give the same reason.
            BoundedImageReader picture(QString::fromStdString(cut));
            EXPECT_TRUE(picture.read().isNull()) << "read as a picture";
            EXPECT_EQ(picture.errorString(), "the file is damaged or incomplete");
        }
        if (!coded.huffmanJpeg)
            continue;
        // Cut in its last scan, its end put back: libjpeg warns of the data
        // ending early, and pads it.
        ASSERT_TRUE(writeBytes(QString::fromStdString(cut), bytes.left(int(bytes.size() * 0.9)) + "\xFF\xD9"));
        failure.clear();
        EXPECT_FALSE(ImageIOManager::loadFile(cut, image, info, m_cms, failure)) << "cut in its last scan";
        EXPECT_EQ(failure, "the file is damaged or incomplete");
    }
}

namespace {

QByteArray profileFile(const char* name)
{
    return fileBytes(QString::fromStdString(photoPath("profiles/")) + name);
}

// What exiftool says of a file: its warning and the profile's description.
QJsonObject exiftoolProfile(const std::string& path)
{
    // exiftool answers with an array of one object per file. A program that does not start, runs
    // out of time or prints no JSON gives an empty object, which the caller asserts against, so it
    // cannot pass for a file without warnings.
    QProcess exiftool;
    exiftool.start("exiftool", {"-json", "-Warning", "-ProfileDescription", QString::fromStdString(path)});
    if (!exiftool.waitForFinished(30000))
        return {};
    return QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array().at(0).toObject();
}

} // namespace

// Damaged profiles in each format: a header whose size exceeds the profile,
// a tone curve that claims more entries than its tag holds, a text longer
// than its tag, a tag past the end, a JPEG profile with a segment missing.
// The photo opens as sRGB (no conversion, no profile kept, the record says
// one was left out), and no file saved from it carries the damaged profile.
TEST_F(ImageFileLoad, DamagedProfilesAreLeftOutAndThePhotoOpensAsSrgb)
{
    const QByteArray sound = profileFile("icc-profiles-free-sRGB-v2.icc");
    // The damage below is done at places worked out for this very profile, so another file under
    // its name has to stop the test.
    ASSERT_EQ(sound.size(), 6922);
    QByteArray longSize = sound;
    // The first four bytes of an ICC profile hold its size, big-endian: it now claims 74544 bytes
    // where 6922 follow. data() detaches the copy, so `sound` is unchanged.
    qToBigEndian<quint32>(74544, longSize.data());
    QByteArray longCurve = sound;
    // Gives where the tag's data starts. A curve has its type in the first 4 bytes, its count at
    // byte 8 and two bytes per entry from byte 12, so 1024 entries make 12 + 2048 = 2060 bytes.
    const int curve = profileTagData(sound, "gTRC");
    ASSERT_EQ(sound.mid(curve, 4), "curv");
    ASSERT_EQ(qFromBigEndian<quint32>(sound.constData() + curve + 8), 1024u); // a 2 060-byte tag
    // 100000 entries would need 200012 bytes, far more than the whole profile holds.
    qToBigEndian<quint32>(100000, longCurve.data() + curve + 8);
    QByteArray longText = ColorProfile::sRGB().icc();
    const int copyright = profileTagData(longText, "cprt");
    ASSERT_EQ(longText.mid(copyright, 4), "mluc");
    // The text's records start at byte 16 of the tag, and a record's length follows its two-byte
    // language and two-byte country. The value claims over 16 MB for a text of a few bytes.
    qToBigEndian<quint32>(0x01000030, longText.data() + copyright + 16 + 4); // the first record's length
    QByteArray pastTheEnd = sound;
    // The tag table starts at byte 132, after the 128-byte header and the count; an entry is a
    // signature, an offset and a size. This sets the first tag's offset to the profile's length,
    // one byte past its last.
    qToBigEndian<quint32>(quint32(sound.size()), pastTheEnd.data() + 132 + 4);

    ASSERT_TRUE(writeWithOiio(path("plain.jpg"), photo8("coffee.png"), [](OIIO::ImageSpec& s) {
        s.attribute("Compression", "jpeg:100");
    }));
    ASSERT_TRUE(writeWithOiio(path("plain.png"), photo8("coffee.png")));
    const QByteArray plainJpeg = fileBytes(QString::fromStdString(path("plain.jpg")));
    const QByteArray plainPng = fileBytes(QString::fromStdString(path("plain.png")));
    cv::Mat expected;
    Zanther::FileInfo plainInfo;
    // JPEG changes the pixels, so what a damaged profile should give is taken from the same JPEG
    // loaded without a profile and not from the photo.
    ASSERT_TRUE(ImageIOManager::loadFile(path("plain.jpg"), expected, plainInfo, m_cms));

    // With this choice the saved files carry the profile of the photo when it was sound and the
    // built-in sRGB when it was left out, as checked at the end of the loop.
    const std::map<std::string, std::string> defaultSpace = {{"COLOR_SPACE", "Default"}};
    const struct
    {
        const char* what;
        QByteArray icc;
        // Profile bytes per segment. 65519 is the most that fits, as a segment holds 65533 bytes
        // and 14 go to the ICC label and numbering; 4000 splits the 6922 bytes into two segments.
        int jpegChunk;
        // Counted from 1, and 0 drops none. Dropping 2 of the two segments leaves the first 4000
        // bytes of a sound profile.
        int droppedChunk;
        bool jpegOnly; // behind a segment whose length says 1, which libjpeg reads past
    } profiles[] = {
        {"sound", sound, 65519, 0, false},
        {"header size beyond the profile", longSize, 65519, 0, false},
        {"curve longer than its tag", longCurve, 65519, 0, false},
        {"text longer than its tag", longText, 65519, 0, false},
        {"tag past the end", pastTheEnd, 65519, 0, false},
        {"JPEG segment missing", sound, 4000, 2, true},
        {"text longer than its tag after a length of one", longText, 65519, 0, true},
    };
    for (const auto& profile : profiles) {
        for (const char* format : {"jpg", "png", "tif"}) {
            const bool jpeg = std::string(format) == "jpg";
            // Both cases concern the way a JPEG is cut into segments, which PNG and TIFF do not
            // have.
            if (profile.jpegOnly && !jpeg)
                continue;
            SCOPED_TRACE(std::string(format) + " " + profile.what);
            const std::string file = path("profiled.") + format;
            QByteArray profiledJpeg = jpegWithProfile(plainJpeg, profile.icc, profile.jpegChunk, profile.droppedChunk);
            // Goes in right after the two-byte start marker. A segment's length counts its own two
            // bytes, so 1 is less than any real one. The explicit size of 4 is needed because the
            // text holds a zero byte.
            if (profile.jpegOnly && !profile.droppedChunk)
                profiledJpeg.insert(2, QByteArray("\xFF\xED\x00\x01", 4));
            if (jpeg)
                ASSERT_TRUE(writeBytes(QString::fromStdString(file), profiledJpeg));
            else if (std::string(format) == "png")
                ASSERT_TRUE(writeBytes(QString::fromStdString(file), pngWithProfile(plainPng, profile.icc)));
            else
                ASSERT_TRUE(writeWithOiio(file, photo8("coffee.png"), [&](OIIO::ImageSpec& s) {
                    s.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, profile.icc.size()),
                                profile.icc.constData());
                }));
            // A sound profile also counts as damaged when one of its segments is dropped, since it
            // cannot be put together again.
            const bool damaged = profile.icc != sound || profile.droppedChunk;
            cv::Mat image;
            Zanther::FileInfo info;
            std::string failure;
            ASSERT_TRUE(ImageIOManager::loadFile(file, image, info, m_cms, failure)) << failure;
            EXPECT_EQ(info.iccLeftOut, damaged);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(info.icc.data()), int(info.icc.size())),
                      damaged ? QByteArray() : sound);
            // No difference is allowed for the sound profile either: it describes sRGB, so
            // converting from it must not move a pixel.
            EXPECT_EQ(maxDiff(image, jpeg ? expected : photo16("coffee.png")), 0);
            EXPECT_EQ(ImageIOManager::getImageSize(QString::fromStdString(file)), QSize(600, 400));
            // The saves start from the record of the load above, the only way a damaged profile
            // could reach a new file.
            for (const char* saved : {"saved.jpg", "saved.png", "saved.tif"}) {
                SCOPED_TRACE(saved);
                ASSERT_TRUE(ImageIOManager::saveFile(path(saved), image, info, m_cms, defaultSpace));
                const std::vector<unsigned char> icc = iccOf(readRaw(path(saved)).spec);
                EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(icc.data()), int(icc.size())),
                          damaged ? ColorProfile::sRGB().icc() : sound);
                // A reader that shares no code with the program judges the saved file, so a
                // profile that both its load and its save misread would still be seen.
                const QJsonObject outside = exiftoolProfile(path(saved));
                ASSERT_FALSE(outside.isEmpty()) << "exiftool (libimage-exiftool-perl) does not read the file";
                EXPECT_FALSE(outside.contains("Warning")) << outside["Warning"].toString().toStdString();
                EXPECT_EQ(outside["ProfileDescription"].toString(), damaged ? "sRGB built-in" : "sRGB");
            }
        }
    }
}

// A multi-picture JPEG: a second JPEG with its own profile after the first
// one's end. The first picture opens with its own profile, whatever the
// second one carries.
TEST_F(ImageFileLoad, MultiPictureJpegOpensWithTheFirstPicturesProfile)
{
    const QByteArray adobe = ColorProfile::fromName("Adobe RGB(1998)").icc();
    const QByteArray srgb = profileFile("ghostscript-srgb-v2.icc");
    // The header's size again claims more than the profile holds, the damage that makes a profile
    // be left out when it belongs to the photo itself.
    QByteArray damaged = srgb;
    qToBigEndian<quint32>(74544, damaged.data());
    ASSERT_TRUE(writeWithOiio(path("first.jpg"), photo8("coffee.png")));
    ASSERT_TRUE(writeWithOiio(path("second.jpg"), photo8("chelsea.png")));
    const QByteArray first = jpegWithProfile(fileBytes(QString::fromStdString(path("first.jpg"))), adobe);
    const QByteArray second = fileBytes(QString::fromStdString(path("second.jpg")));
    cv::Mat expected;
    Zanther::FileInfo info;
    ASSERT_TRUE(writeBytes(QString::fromStdString(path("first-alone.jpg")), first));
    // The first picture on its own gives the reference: appending a second one must change neither
    // its pixels nor its profile.
    ASSERT_TRUE(ImageIOManager::loadFile(path("first-alone.jpg"), expected, info, m_cms));
    for (const QByteArray& secondProfile : {srgb, damaged}) {
        SCOPED_TRACE(secondProfile == srgb ? "second picture's profile sound" : "second picture's profile damaged");
        // The second JPEG simply follows the first one's end marker. A search for profile segments
        // that ran on past that marker would meet the second picture's profile.
        ASSERT_TRUE(writeBytes(QString::fromStdString(path("pictures.jpg")), first + jpegWithProfile(second, secondProfile)));
        cv::Mat image;
        std::string failure;
        ASSERT_TRUE(ImageIOManager::loadFile(path("pictures.jpg"), image, info, m_cms, failure)) << failure;
        // False for the damaged second profile too, as that one says nothing about the picture
        // opened.
        EXPECT_FALSE(info.iccLeftOut);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(info.icc.data()), int(info.icc.size())), adobe);
        EXPECT_EQ(maxDiff(image, expected), 0);
    }
}

// A damaged PNG profile behind a chunk larger than any profile (65 MB of a
// private chunk, written sparse): still found, and the photo opens as sRGB.
TEST_F(ImageFileLoad, DamagedPngProfileBehindAChunkLargerThanAnyProfileIsLeftOut)
{
    QByteArray damaged = profileFile("icc-profiles-free-sRGB-v2.icc");
    qToBigEndian<quint32>(74544, damaged.data());
    ASSERT_TRUE(writeWithOiio(path("plain.png"), photo8("coffee.png")));
    const QByteArray profiled = pngWithProfile(fileBytes(QString::fromStdString(path("plain.png"))), damaged);
    const quint32 bodyBytes = 65u << 20;
    // A chunk starts with the length of its data, big-endian, and its type. The small first letter
    // marks it as one a decoder may skip, so the photo stays readable.
    QByteArray head(4, '\0');
    qToBigEndian<quint32>(bodyBytes, head.data());
    head += "zvLg";
    const QByteArray zeros(1 << 20, '\0');
    // A PNG checksum covers the type and the data but not the length, so it starts at byte 4 of
    // `head`.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(head.constData() + 4), 4);
    // Runs over the same 1 MB of zeros 65 times, which gives the checksum of the whole body
    // without holding it in memory.
    for (quint32 done = 0; done < bodyBytes; done += quint32(zeros.size()))
        crc = crc32(crc, reinterpret_cast<const Bytef*>(zeros.constData()), uInt(zeros.size()));
    QByteArray checksum(4, '\0');
    qToBigEndian<quint32>(quint32(crc), checksum.data());
    // The 8-byte signature and the header chunk (4 length, 4 type, 13 data, 4 checksum). The
    // header must stay first, so the large chunk goes in right behind it and before the profile.
    const int afterHeader = 8 + 25;
    QFile file(QString::fromStdString(path("large.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(profiled.left(afterHeader) + head);
    // Moves past the body without writing it. The checksum written next extends the file, and the
    // gap reads back as the zeros the checksum was worked out for.
    ASSERT_TRUE(file.seek(file.pos() + bodyBytes));
    file.write(checksum + profiled.mid(afterHeader));
    file.close();

    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    ASSERT_TRUE(ImageIOManager::loadFile(path("large.png"), image, info, m_cms, failure)) << failure;
    EXPECT_TRUE(info.iccLeftOut);
    EXPECT_TRUE(info.icc.empty());
    EXPECT_EQ(maxDiff(image, photo16("coffee.png")), 0);
}

// A PNG whose text, profile or EXIF chunk claims 2 GB where the file holds
// 100 bytes: it fails to open as a file cut short does, and the reader never
// asks for the claimed bytes (run in a process of its own, whose address
// space at its peak tells).
TEST_F(ImageFileLoad, AChunkClaimingMoreThanTheFileCostsNoMoreThanTheFile)
{
    ASSERT_TRUE(writeWithOiio(path("plain.png"), photo8("coffee.png")));
    const QByteArray plain = fileBytes(QString::fromStdString(path("plain.png")));
    // The last one is a private type, for chunks the reader has no use for.
    const char* const types[] = {"tEXt", "zTXt", "iTXt", "iCCP", "eXIf", "zvPr"};
    const auto cutPath = [this](const char* type) { return path(type) + ".png"; };
    for (const char* type : types)
        ASSERT_TRUE(writeBytes(QString::fromStdString(cutPath(type)), zvtest::pngWithChunkCutShort(plain, type)));
    // In this style the child runs the program anew and this test from its start, so it writes its
    // own files in its own folder, and its memory does not include what earlier tests mapped.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cv::Mat image;
            Zanther::FileInfo info;
            std::string failure;
            // The readers' libraries loaded first.
            if (!ImageIOManager::loadFile(path("plain.png"), image, info, m_cms, failure))
                std::exit(3);
            const double before = zvtest::statusMB("VmPeak");
            for (const char* type : types) {
                // The check after the load asks for a reason, so one left from the previous type
                // must not stand in for it.
                failure.clear();
                // Opening the file and failing without a reason both end with code 2. The peak
                // compared after the loop never falls, so a claimed length set aside and freed at
                // once would still show.
                if (ImageIOManager::loadFile(cutPath(type), image, info, m_cms, failure) || failure.empty())
                    std::exit(2);
            }
            std::exit(zvtest::statusMB("VmPeak") - before < 512 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "1: the address space grew by the claimed length; 2: a file cut short opened, or failed unsaid; "
           "3: the whole file did not open";
}

// A one-row zip-compressed RGB TIFF of the row's samples in their order (as
// the reader gives them back), written by libtiff itself with the rows per
// strip it is given, whatever the image holds.
bool writeClaimingRows(const std::string& file, const cv::Mat& rgb, uint32_t rowsPerStrip)
{
    // `rgb` must be one row of 8-bit RGB, as its data is handed over as a single scanline. Success
    // means more than written: the file must also say the wanted rows per strip when opened again.
    TIFF* tiff = TIFFOpen(file.c_str(), "w");
    if (!tiff)
        return false;
    // The chain stops at the first field that is refused, so the row is written only with all of
    // them set. The image has one row whatever `rowsPerStrip` says.
    const bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(rgb.cols)) && TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 1u)
        && TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3)
        && TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB)
        && TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG)
        && TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE)
        && TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rowsPerStrip) && TIFFWriteScanline(tiff, rgb.data, 0) == 1;
    // Writes the strip and the directory, so it has to come before the file is opened again to be
    // read.
    TIFFClose(tiff);
    // As libtiff reads it back: the claim kept.
    tiff = ok ? TIFFOpen(file.c_str(), "r") : nullptr;
    uint32_t kept = 0;
    const bool read = tiff && TIFFGetField(tiff, TIFFTAG_ROWSPERSTRIP, &kept);
    if (tiff)
        TIFFClose(tiff);
    // False if the number came back changed, in which case the test would not meet the size it is
    // about.
    return read && kept == rowsPerStrip;
}

// One-row TIFFs whose reads a reader would size by more rows than the image
// has: 70000 pixels in strips said to be of 8192 rows, and 2.4 million pixels
// (read at least 256 rows at a time). Each opens with its pixels, and its
// read never sets aside rows beyond the image's (in a process of its own,
// whose address space at its peak tells).
TEST_F(ImageFileLoad, OneRowImagesCostNoMoreThanTheirRow)
{
    // Sized by the claim, the first would take 70000 * 3 * 8192 bytes, about 1.7 GB, and the
    // second at 256 rows about 1.9 GB. Both are far above the 512 MB the child may grow by.
    const struct
    {
        int width;
        quint64 rowsPerStrip; // 0: as written
    } cases[] = {{70000, 8192}, {2429296, 0}};
    std::vector<cv::Mat> rows;
    for (const auto& c : cases) {
        rows.emplace_back(1, c.width, CV_8UC3, cv::Scalar(40, 120, 200));
        const std::string file = path(std::to_string(c.width).c_str()) + ".tif";
        // Without a claim OpenImageIO writes the file with its own choice of strip: the width
        // alone is the point of this case.
        if (c.rowsPerStrip == 0)
            ASSERT_TRUE(writeWithOiio(file, rows.back(), [](OIIO::ImageSpec& s) { s.attribute("compression", "zip"); }));
        else
            ASSERT_TRUE(writeClaimingRows(file, rows.back(), uint32_t(c.rowsPerStrip)));
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cv::Mat image;
            Zanther::FileInfo info;
            std::string failure;
            if (!ImageIOManager::loadFile(photoPath("coffee.png"), image, info, m_cms)) // the readers loaded first
                std::exit(3);
            const double before = zvtest::statusMB("VmPeak");
            for (size_t i = 0; i < rows.size(); ++i) {
                const std::string file = path(std::to_string(cases[i].width).c_str()) + ".tif";
                // A difference of up to 257 is one 8-bit level. A refusal and wrong pixels share
                // code 2.
                if (!ImageIOManager::loadFile(file, image, info, m_cms, failure) || maxDiff(image, to16(rows[i])) > 257)
                    std::exit(2);
            }
            std::exit(zvtest::statusMB("VmPeak") - before < 512 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "1: the address space grew by rows the images do not have; 2: a row did not open as written; "
           "3: the photo did not open";
}

// Outside files made to end, freeze or swell a reader (fuzz/reader_seeds.py
// writes them, each also at a quarter and a sixteenth of its size): each
// opens with its pixels and what of its metadata is within bounds, or is
// refused with a reason.
namespace {

// What the loader must make of one file. The three fields after `opens` are checked only for files
// that open, so refused ones carry values that are never looked at.
struct OutsideFile
{
    const char* name;
    bool opens;
    // An exact count. 0 for a file that holds thousands means that its properties are left out
    // altogether, not cut down to a limit.
    int xmpProperties;   // -1: not checked
    int comments;        // -1: not checked
    bool profileLeftOut;
};

// The smaller copies show on which side of a bound a file falls. 13125 XMP properties are all
// read, 52500 and 210000 give none; 15000 and 240000 comments both stop at 1024; a profile
// inflating to 4 MB is kept, while one of 16 MB is left out.
const OutsideFile kOutsideFiles[] = {
    {"png-xmp-nested-100000-deep.png", true, 0, -1, false},
    {"png-xmp-nested-6250-deep-sixteenth.png", true, 0, -1, false},
    {"tiff-xmp-nested-100000-deep.tif", true, 0, -1, false},
    {"tiff-xmp-nested-25000-deep-quarter.tif", true, 0, -1, false},
    {"png-compressed-xmp-of-210000-properties.png", true, 0, -1, false},
    {"png-compressed-xmp-of-13125-properties-sixteenth.png", true, 13125, -1, false},
    {"jpeg-extended-xmp-of-210000-properties.jpg", true, 0, -1, false},
    {"jpeg-extended-xmp-of-52500-properties-quarter.jpg", true, 0, -1, false},
    {"jpeg-extended-xmp-of-13125-properties-sixteenth.jpg", true, 13125, -1, false},
    {"jpeg-240000-empty-app5-segments.jpg", true, -1, 0, false},
    {"jpeg-240000-comments.jpg", true, -1, 1024, false},
    {"jpeg-15000-comments-sixteenth.jpg", true, -1, 1024, false},
    {"tiff-one-tile-declared-32752-square.tif", false, -1, -1, false},
    {"tiff-one-tile-declared-8188-square-quarter.tif", false, -1, -1, false},
    {"tiff-one-tile-declared-2047-square-sixteenth.tif", false, -1, -1, false},
    {"jpeg-965-bytes-declaring-10000-square.jpg", false, -1, -1, false},
    {"jpeg-965-bytes-declaring-625-square-sixteenth.jpg", false, -1, -1, false},
    {"png-profile-inflating-to-67108864-bytes.png", true, -1, -1, true},
    {"png-profile-inflating-to-16777216-bytes-quarter.png", true, -1, -1, true},
    {"png-profile-inflating-to-4194304-bytes-sixteenth.png", true, -1, -1, false},
    {"png-profile-grid-of-255-points-a-side.png", true, -1, -1, true},
    {"png-profile-grid-of-15-points-a-side-sixteenth.png", true, -1, -1, true},
    {"jpeg-arithmetic-10000-square-cut-in-a-scan.jpg", false, -1, -1, false},
    {"jpeg-arithmetic-625-square-cut-in-a-scan-sixteenth.jpg", false, -1, -1, false},
    {"jpeg-arithmetic-progressive-10000-square-cut-in-a-scan.jpg", false, -1, -1, false},
    {"jpeg-arithmetic-progressive-625-square-cut-in-a-scan-sixteenth.jpg", false, -1, -1, false},
    {"jpeg-baseline-10000-square-cut-in-a-scan.jpg", false, -1, -1, false},
    {"jpeg-baseline-625-square-cut-in-a-scan-sixteenth.jpg", false, -1, -1, false},
    {"jpeg-progressive-10000-square-cut-in-a-scan.jpg", false, -1, -1, false},
    {"jpeg-progressive-625-square-cut-in-a-scan-sixteenth.jpg", false, -1, -1, false},
    {"png-10000-square-cut-in-its-data.png", false, -1, -1, false},
    {"png-625-square-cut-in-its-data-sixteenth.png", false, -1, -1, false},
    {"png-interlaced-10000-square-cut-in-its-data.png", false, -1, -1, false},
    {"png-interlaced-625-square-cut-in-its-data-sixteenth.png", false, -1, -1, false},
    {"tiff-deflate-strips-10000-square-cut-in-its-data.tif", false, -1, -1, false},
    {"tiff-deflate-strips-625-square-cut-in-its-data-sixteenth.tif", false, -1, -1, false},
    {"tiff-deflate-tiles-10000-square-cut-in-its-data.tif", false, -1, -1, false},
    {"tiff-deflate-tiles-625-square-cut-in-its-data-sixteenth.tif", false, -1, -1, false},
    {"tiff-jpeg-strips-256-square-cut-in-its-data.tif", false, -1, -1, false},
    {"tiff-jpeg-tiles-256-square-cut-in-its-data.tif", false, -1, -1, false},
    {"tiff-lzw-strips-256-square-cut-in-its-data.tif", false, -1, -1, false},
    {"tiff-lzw-tiles-256-square-cut-in-its-data.tif", false, -1, -1, false},
    {"tiff-none-strips-256-square-cut-in-its-data.tif", false, -1, -1, false},
    {"tiff-none-tiles-256-square-cut-in-its-data.tif", false, -1, -1, false},
    {"tiff-packbits-strips-256-square-cut-in-its-data.tif", false, -1, -1, false},
    {"tiff-packbits-tiles-256-square-cut-in-its-data.tif", false, -1, -1, false},
};

// The folder is fixed when the tests are built. The name is only joined to it; whether the file
// exists shows in the load.
std::string outsideFile(const char* name)
{
    return QDir(QStringLiteral(OUTSIDE_FILES)).filePath(name).toStdString();
}

} // namespace

TEST_F(ImageFileLoad, OutsideFilesOpenWithinBoundsOrAreRefusedWithAReason)
{
    for (const OutsideFile& c : kOutsideFiles) {
        SCOPED_TRACE(c.name);
        cv::Mat image;
        Zanther::FileInfo info;
        std::string failure;
        // An unexpected result ends the whole test and prints the reason given by the loader,
        // since the checks after it depend on the outcome.
        ASSERT_EQ(ImageIOManager::loadFile(outsideFile(c.name), image, info, m_cms, failure), c.opens) << failure;
        if (!c.opens) {
            // A refusal has to say why; the wording is left open here, as these files are refused
            // for different reasons.
            EXPECT_FALSE(failure.empty());
            continue;
        }
        EXPECT_FALSE(image.empty());
        if (c.xmpProperties >= 0)
            EXPECT_EQ(info.metadata.xmp.count(), c.xmpProperties);
        if (c.comments >= 0)
            EXPECT_EQ(int(info.metadata.comments.size()), c.comments);
        // Checked for all files that open, so a sound profile wrongly dropped fails as much as a
        // damaged one kept.
        EXPECT_EQ(info.iccLeftOut, c.profileLeftOut);
    }
}

// Each of them within 10 s and 300 MB of address space beyond the plain
// photo's opens as JPEG, PNG and TIFF (in a process of its own, whose peak tells); a line each
// on a failure.
TEST_F(ImageFileLoad, OutsideFilesCostNoMoreThanAPhoto)
{
    const cv::Mat photo = photo8("coffee.png");
    const char* const plainFiles[] = {"plain.png", "plain.jpg", "plain.tif"};
    // One file of each format, so the address space that the three readers need anyway is part of
    // the baseline and not charged to the first outside file.
    for (const char* name : plainFiles)
        ASSERT_TRUE(writeWithOiio(path(name), photo));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cv::Mat image;
            Zanther::FileInfo info;
            std::string failure;
            for (const char* name : plainFiles) { // the readers loaded first
                if (!ImageIOManager::loadFile(path(name), image, info, m_cms))
                    std::exit(3);
            }
            const double plain = zvtest::statusMB("VmPeak");
            int code = 0;
            for (const OutsideFile& c : kOutsideFiles) {
                QElapsedTimer timer;
                timer.start();
                // The result is not looked at, as the test above checks it; only the cost counts
                // here, for refused files as well.
                ImageIOManager::loadFile(outsideFile(c.name), image, info, m_cms, failure);
                const double seconds = timer.elapsed() / 1000.0;
                // The peak only ever rises, so this is the growth since the plain photos and not
                // that of this file alone. Once a file has gone over the limit, those after it are
                // reported too; the first line printed names the one to look at.
                const double grown = zvtest::statusMB("VmPeak") - plain;
                if (seconds >= 10 || grown >= 300) {
                    std::fprintf(stderr, "%s: %.1f s, %.0f MB\n", c.name, seconds, grown);
                    // Goes on with the rest instead of leaving at once, so that one run lists all
                    // the files over a limit.
                    code = 1;
                }
            }
            std::exit(code);
        },
        ::testing::ExitedWithCode(0), "")
        << "1: a file took 10 s or more, or 300 MB beyond the photo; 3: the photo did not open";
}

// A progressive JPEG with a comment and application segments between its
// scans (the decoder is shown the scans, not those segments) opens with the
// pixels of the same file without them.
TEST_F(ImageFileLoad, ProgressiveJpegOpensWhateverLiesBetweenItsScans)
{
    ASSERT_TRUE(writeWithOiio(path("plain.jpg"), photo8("coffee.png"),
                              [](OIIO::ImageSpec& s) { s.attribute("jpeg:progressive", 1); }));
    const QByteArray plain = fileBytes(QString::fromStdString(path("plain.jpg")));
    const int firstScan = plain.indexOf(QByteArray("\xFF\xDA", 2));
    // Starts behind the first marker, or it would be found again. Inside a scan's data an FF byte
    // is followed by a stuffed zero or a restart marker, so the data cannot be taken for the start
    // of a scan.
    const int secondScan = plain.indexOf(QByteArray("\xFF\xDA", 2), firstScan + 2);
    ASSERT_GT(firstScan, 0);
    ASSERT_GT(secondScan, firstScan) << "a progressive JPEG has more than one scan";
    // Builds a marker, a length and the data. The length counts its own two bytes, so an empty
    // segment says 2 and the 17-byte comment says 19.
    const auto segment = [](char marker, const QByteArray& data) {
        QByteArray head("\xFF\0\0\0", 4);
        head[1] = marker;
        qToBigEndian<quint16>(quint16(data.size() + 2), head.data() + 2);
        return head + data;
    };
    QByteArray between = segment('\xFE', "between the scans");
    for (int i = 0; i < 1000; ++i)
        between += segment('\xE5', QByteArray());
    // An XMP label, its closing zero and text that is no XML: 29 + 8 = 37 bytes, given explicitly
    // because of the zero inside. Metadata that cannot be parsed must not keep the photo from
    // opening.
    between += segment('\xE1', QByteArray("http://ns.adobe.com/xap/1.0/\0<not xml", 37));
    ASSERT_TRUE(writeBytes(QString::fromStdString(path("between.jpg")),
                           plain.left(secondScan) + between + plain.mid(secondScan)));
    cv::Mat expected, image;
    Zanther::FileInfo info;
    ASSERT_TRUE(ImageIOManager::loadFile(path("plain.jpg"), expected, info, m_cms));
    ASSERT_TRUE(ImageIOManager::loadFile(path("between.jpg"), image, info, m_cms));
    // Both files hold the same coded scans, so even for a lossy format the pixels must be
    // identical.
    EXPECT_EQ(maxDiff(image, expected), 0);
}

// A photo taller than the bands it is decoded in (strips and tiles that do
// not divide a band among them) opens with the pixels OpenImageIO gives for
// the whole image read at once.
TEST_F(ImageFileLoad, PhotosReadInBandsMatchAWholeRead)
{
    // Enlarged to 3100 rows so that it takes more than one band. The last units are partial ones
    // as well: strips of 7 rows leave 6 for the last, tiles of 48 leave 28.
    cv::Mat tall;
    cv::resize(photo8("coffee.png"), tall, cv::Size(1400, 3100), 0, 0, cv::INTER_CUBIC);
    // Returns a function that sets up the file. 0 rows per strip keeps the writer's own choice,
    // and a tile size of 0 writes strips.
    const auto options = [](const char* compression, int rowsPerStrip, int tile) {
        return [=](OIIO::ImageSpec& s) {
            s.attribute("compression", compression);
            if (rowsPerStrip > 0)
                s.attribute("tiff:RowsPerStrip", rowsPerStrip);
            s.tile_width = s.tile_height = tile;
        };
    };
    const struct
    {
        const char* name;
        cv::Mat pixels;
        std::function<void(OIIO::ImageSpec&)> configure;
    } files[] = {
        {"baseline.jpg", tall, [](OIIO::ImageSpec& s) { s.attribute("Compression", "jpeg:90"); }},
        {"progressive.jpg", tall, [](OIIO::ImageSpec& s) { s.attribute("jpeg:progressive", 1); }},
        {"plain.png", tall, {}},
        {"sixteen.png", to16(tall), {}},
        {"strips7.tif", tall, options("lzw", 7, 0)},
        {"strips-sixteen.tif", to16(tall), options("zip", 0, 0)},
        {"tiles48.tif", tall, options("none", 0, 48)},
        {"tiles-sixteen.tif", to16(tall), options("zip", 0, 64)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(writeWithOiio(path(file.name), file.pixels, file.configure));
        auto input = OIIO::ImageInput::open(path(file.name));
        ASSERT_TRUE(input);
        const OIIO::ImageSpec spec = input->spec();
        cv::Mat whole(spec.height, spec.width, CV_16UC(spec.nchannels));
        // OpenImageIO converts to 16 bits on its own here, without the loader's bands. A newly
        // made Mat has no gaps between its rows, so the call's default spacing fits it.
        ASSERT_TRUE(input->read_image(0, 0, 0, spec.nchannels, OIIO::TypeDesc::UINT16, whole.data));
        cv::Mat image;
        Zanther::FileInfo info;
        ASSERT_TRUE(ImageIOManager::loadFile(path(file.name), image, info, m_cms));
        // No tolerance, for JPEG either: reading in bands may not change a pixel, and a seam
        // between two bands would show here.
        EXPECT_EQ(maxDiff(image, whole), 0);
    }
}
