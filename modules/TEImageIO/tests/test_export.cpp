// Image export on a real image server: every format and option of the export
// options map read back (depth, compression, interlace, alpha, profile,
// pixels), the size and orientation of the opened file, destinations given
// as URL or path, and failures that leave an existing file alone.
#include "ColorProfile.h"
#include "CvUtils.h"
#include "ImageIOManager.h"
#include "ImageIOTestSupport.h"
#include "LogRecorder.h"
#include "TImpServer.h"

#include <QFileInfo>
#include <QtEndian>
#include <cstdio>
#include <jpeglib.h>
#include <opencv2/imgproc.hpp>
#include <png.h>

using namespace filetest;
using namespace imageiotest;

namespace {

// What libjpeg reads from a JPEG's header.
struct JpegHeader
{
    bool ok = false;
    bool progressive = false;
    int lumaQuantisation = -1; // first entry of table 0
};

JpegHeader readJpegHeader(const QString& file)
{
    JpegHeader header;
    FILE* in = std::fopen(file.toLocal8Bit().constData(), "rb");
    if (!in)
        return header;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        header.ok = true;
        header.progressive = info.progressive_mode;
        if (info.quant_tbl_ptrs[0])
            header.lumaQuantisation = info.quant_tbl_ptrs[0]->quantval[0];
    }
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    return header;
}

// libjpeg's luminance table entry for a quality: the standard value 16 scaled.
int expectedLumaQuantisation(int quality)
{
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    return std::clamp((16 * scale + 50) / 100, 1, 255);
}

// What libpng reads from a PNG's header.
struct PngHeader
{
    bool ok = false;
    int bitDepth = 0;
    int interlace = -1;
};

PngHeader readPngHeader(const QString& file)
{
    PngHeader header;
    FILE* in = std::fopen(file.toLocal8Bit().constData(), "rb");
    if (!in)
        return header;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (!setjmp(png_jmpbuf(png))) {
        png_init_io(png, in);
        png_read_info(png, info);
        header = {true, png_get_bit_depth(png, info), png_get_interlace_type(png, info)};
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return header;
}

// The zlib level class of the first IDAT chunk (0 fastest .. 3 maximum) and
// the size of all IDAT data.
std::pair<int, int> pngDeflate(const QByteArray& png)
{
    int level = -1, size = 0;
    for (int at = 8; at + 12 <= png.size();) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + at));
        if (png.mid(at + 4, 4) == "IDAT") {
            if (level < 0)
                level = uchar(png[at + 9]) >> 6;
            size += length;
        }
        at += 12 + length;
    }
    return {level, size};
}

// Messages of the worker's finish line, from any thread.
QStringList takeFinishLines()
{
    QStringList lines;
    for (const QString& line : zvtest::LogRecorder::take(QtDebugMsg))
        if (line.startsWith("TImageExportWorker::procImp() - finish"))
            lines << line;
    return lines;
}

class ImageExport : public ImageIOTest
{
protected:
    void SetUp() override
    {
        ImageIOTest::SetUp();
        zvtest::LogRecorder::install();
        zvtest::LogRecorder::clear();
    }
    void TearDown() override { zvtest::LogRecorder::uninstall(); }

    // Saves image to name with the options (and "FILE_URL" as the save flows give it).
    Done save(const TSMat& image, const QString& destination, QVariantMap options)
    {
        options.insert("FILE_URL", QUrl::fromLocalFile(destination));
        m_export.setInput(image);
        m_export.setdestUrl(destination);
        m_export.setmetaData(options);
        return runOutput(m_export);
    }

    // The pixels of a saved file as the import gives them (RGB, working space).
    cv::Mat reread(const QString& file)
    {
        cv::Mat pixels;
        Zanther::FileInfo info;
        ColorManagementSystem cms;
        EXPECT_TRUE(ImageIOManager::loadFile(file.toStdString(), pixels, info, cms));
        return pixels.channels() == 4 ? CvUtils::convertC4ToC3(pixels) : pixels;
    }

    TImageExport m_export;
};

double meanDiff(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    const cv::Scalar mean = cv::mean(diff);
    return (mean[0] + mean[1] + mean[2]) / 3;
}

const char* const kSpaces[] = {"sRGB IEC61966-2.1", "ProPhoto RGB", "Adobe RGB(1998)", "Apple RGB", "Wide Gamut RGB"};

} // namespace

// Every format with every option value of the map (the others at the save
// dialogs' first choice), after opening a photo: each file reads back with
// what was chosen, at the opened file's size, with matching pixels.
TEST_F(ImageExport, EveryFormatAndOptionReadsBack)
{
    ASSERT_TRUE(open(QUrl::fromLocalFile(QString::fromStdString(photoPath("coffee.png")))).ok);
    const TSMat opened = m_import.output();
    const TSMat withAlpha(withAlphaRamp(opened.mat()), TUid().uid());

    struct Row
    {
        QString file;
        QVariantMap options;
        bool alpha = false; // save an RGBA image
    };
    QList<Row> rows;
    const QVariantMap jpeg{{"IMAGE_FORMAT", "JPEG"}, {"COLOR_SPACE", "Default"}, {"JPEG_FORMAT", "Optimized"},
                           {"JPEG_QUALITY", "Maximum"}};
    const QVariantMap tiff{{"IMAGE_FORMAT", "TIFF"}, {"COLOR_SPACE", "DEFAULT"}, {"SAVE_ALPHA", "true"},
                           {"TIFF_BITDEPTH", "16 bits"}, {"TIFF_COMPRESSION", "NONE"}};
    const QVariantMap png{{"IMAGE_FORMAT", "PNG"}, {"COLOR_SPACE", "sRGB IEC61966-2.1"}, {"PNG_BITDEPTH", "16 bits"},
                          {"PNG_COMPRESSION", "DEFAULT"}, {"PNG_INTERLACE", "NONE"}};
    const auto vary = [&](const QString& ext, const QVariantMap& base, const QString& key, const QStringList& values,
                          bool alpha = false) {
        for (const QString& value : values) {
            QVariantMap options = base;
            options.insert(key, value);
            rows.append({QString("%1 %2.%3").arg(key, value, ext).remove('(').remove(')'), options, alpha});
        }
    };
    vary("jpg", jpeg, "JPEG_QUALITY", {"Low", "Medium", "Normal", "High", "Maximum"});
    vary("jpeg", jpeg, "JPEG_FORMAT", {"Optimized", "Progressive"});
    vary("jpg", jpeg, "COLOR_SPACE", {"Default", kSpaces[0], kSpaces[1], kSpaces[2], kSpaces[3], kSpaces[4]});
    vary("tif", tiff, "TIFF_BITDEPTH", {"8 bits", "16 bits"});
    vary("tiff", tiff, "TIFF_COMPRESSION", {"NONE", "ADOBE_DEFLATE", "LZW"});
    vary("tif", tiff, "SAVE_ALPHA", {"true", "false"}, true);
    vary("tif", tiff, "COLOR_SPACE", {"DEFAULT", kSpaces[0], kSpaces[1], kSpaces[2], kSpaces[3], kSpaces[4]});
    vary("png", png, "PNG_BITDEPTH", {"8 bits", "16 bits"});
    vary("png", png, "PNG_COMPRESSION",
         {"DEFAULT", "Best Speed", "Default Compression", "Best Compression", "No Compression"});
    vary("png", png, "PNG_INTERLACE", {"NONE", "INTERLACED"});
    vary("png", png, "COLOR_SPACE", {kSpaces[0], kSpaces[1], kSpaces[2], kSpaces[3], kSpaces[4]});
    QVariantMap eightInterlaced = png;
    eightInterlaced.insert("PNG_BITDEPTH", "8 bits");
    eightInterlaced.insert("PNG_INTERLACE", "INTERLACED");
    rows.append({"8-bit interlaced.png", eightInterlaced});

    const QMap<QString, int> qualities{{"Low", 30}, {"Medium", 50}, {"Normal", 70}, {"High", 85}, {"Maximum", 100}};
    // Mean error allowed per quality, in 8-bit levels.
    const QMap<int, double> jpegLevels{{30, 8}, {50, 7}, {70, 6}, {85, 5}, {100, 3}};
    const QMap<QString, QString> tiffCompressions{{"NONE", "none"}, {"ADOBE_DEFLATE", "zip"}, {"LZW", "lzw"}};
    const QMap<QString, int> zlibLevels{{"DEFAULT", 2}, {"Best Speed", 0}, {"Default Compression", 2},
                                        {"Best Compression", 3}, {"No Compression", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        const QString file = qpath(row.file);
        const Done done = save(row.alpha ? withAlpha : opened, file, row.options);
        ASSERT_TRUE(done.ok) << done.msg.toStdString();
        const RawFile raw = readRaw(file.toStdString());
        ASSERT_TRUE(raw.ok);
        EXPECT_EQ(raw.spec.width, 600);
        EXPECT_EQ(raw.spec.height, 400);
        const QString format = row.options.value("IMAGE_FORMAT").toString();

        // Colour profile: "Default" is the opened file's (coffee.png has none: sRGB).
        const QString space = row.options.value("COLOR_SPACE").toString();
        const bool defaultSpace = space.compare("Default", Qt::CaseInsensitive) == 0;
        const ColorProfile expectedProfile = defaultSpace ? ColorProfile::sRGB() : ColorProfile::fromName(space);
        const std::vector<unsigned char> icc = iccOf(raw.spec);
        const ColorProfile embedded(QByteArray(reinterpret_cast<const char*>(icc.data()), int(icc.size())));
        EXPECT_EQ(embedded.description(), expectedProfile.description());

        bool eightBit = true;
        double tolerance = 0; // of the mean difference, in 16-bit units
        if (format == "JPEG") {
            const JpegHeader header = readJpegHeader(file);
            ASSERT_TRUE(header.ok);
            EXPECT_EQ(header.progressive, row.options.value("JPEG_FORMAT") == "Progressive");
            const int quality = qualities.value(row.options.value("JPEG_QUALITY").toString());
            EXPECT_EQ(header.lumaQuantisation, expectedLumaQuantisation(quality));
            EXPECT_EQ(raw.spec.nchannels, 3);
            tolerance = jpegLevels.value(quality) * 257;
        } else if (format == "TIFF") {
            eightBit = row.options.value("TIFF_BITDEPTH") == "8 bits";
            EXPECT_EQ(QString::fromStdString(raw.spec.get_string_attribute("compression")),
                      tiffCompressions.value(row.options.value("TIFF_COMPRESSION").toString()));
            EXPECT_EQ(raw.spec.nchannels, row.alpha && row.options.value("SAVE_ALPHA") == "true" ? 4 : 3);
        } else {
            const PngHeader header = readPngHeader(file);
            ASSERT_TRUE(header.ok);
            eightBit = row.options.value("PNG_BITDEPTH") == "8 bits";
            EXPECT_EQ(header.bitDepth, eightBit ? 8 : 16);
            EXPECT_EQ(header.interlace, row.options.value("PNG_INTERLACE") == "INTERLACED" ? PNG_INTERLACE_ADAM7
                                                                                           : PNG_INTERLACE_NONE);
            const auto [level, dataSize] = pngDeflate(fileBytes(file));
            EXPECT_EQ(level, zlibLevels.value(row.options.value("PNG_COMPRESSION").toString()));
            if (row.options.value("PNG_COMPRESSION") == "No Compression")
                EXPECT_GE(dataSize, 600 * 400 * 3 * (eightBit ? 1 : 2));
        }
        if (format != "JPEG")
            EXPECT_EQ(raw.spec.format, eightBit ? OIIO::TypeDesc::UINT8 : OIIO::TypeDesc::UINT16);

        // Pixels: the photo is 8-bit, so sRGB files give it back exactly;
        // other spaces round through the profile, and Apple RGB, smaller
        // than sRGB, clips the photo's most saturated colours.
        const cv::Mat back = reread(file);
        // A cut-out saved without its alpha shows over white.
        const bool flattened = row.alpha && raw.spec.nchannels == 3;
        if (format == "JPEG") {
            EXPECT_LT(meanDiff(back, opened.mat()), tolerance);
        } else if (flattened) {
            EXPECT_LE(maxDiff(back, ontoWhite(withAlpha.mat())), eightBit ? 257 : 1);
        } else if (expectedProfile == ColorProfile::sRGB()) {
            EXPECT_LE(maxDiff(back, opened.mat()), eightBit ? 0 : 1);
        } else {
            EXPECT_LT(meanDiff(back, opened.mat()), eightBit ? 257 : 32);
            if (space != "Apple RGB")
                EXPECT_LE(maxDiff(back, opened.mat()), eightBit ? 3 * 257 : 64);
        }
    }
    EXPECT_EQ(takeFinishLines().size(), rows.size());
}

TEST(ImageExportSize, FollowsTheOpenedFileWhenTheAspectFits)
{
    struct Case
    {
        const char* what;
        QSize image, record;
        int orientation;
        QSize written;
    };
    const Case cases[] = {
        {"capped photo", {4000, 2667}, {6000, 4000}, 1, {6000, 4000}},
        {"turned file", {4000, 2667}, {4000, 6000}, 6, {6000, 4000}},
        {"upside down", {2667, 4000}, {4000, 6000}, 3, {4000, 6000}},
        {"orientation 5", {4000, 2667}, {4000, 6000}, 5, {6000, 4000}},
        {"orientation 7", {4000, 2667}, {4000, 6000}, 7, {6000, 4000}},
        {"orientation 8", {4000, 2667}, {4000, 6000}, 8, {6000, 4000}},
        {"orientation 2", {2667, 4000}, {4000, 6000}, 2, {4000, 6000}},
        {"orientation 4", {2667, 4000}, {4000, 6000}, 4, {4000, 6000}},
        {"already at size", {600, 400}, {600, 400}, 1, {600, 400}},
        {"one pixel off", {4001, 2666}, {6000, 4000}, 1, {6000, 4000}},
        {"grown", {12000, 8000}, {6000, 4000}, 1, {6000, 4000}},
        {"wide strip", {8000, 229}, {10500, 300}, 1, {10500, 300}},
        {"two pixels off", {4000, 2669}, {6000, 4000}, 1, {4000, 2669}},
        {"cropped", {3000, 3000}, {6000, 4000}, 1, {3000, 3000}},
        {"turned by an effect", {2667, 4000}, {6000, 4000}, 1, {2667, 4000}},
        {"not turned though the file says so", {4000, 6000}, {4000, 6000}, 6, {4000, 6000}},
        {"no file opened", {600, 400}, {0, 0}, 1, {600, 400}},
        {"record without height", {600, 400}, {600, 0}, 1, {600, 400}},
        {"empty image", {0, 0}, {6000, 4000}, 1, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TImageExportWorker::exportSize(c.image, c.record, c.orientation), c.written) << c.what;
}

// Opened, capped by the import and saved: the file has the opened file's size
// (orientation applied) again, also after a failed read in between.
TEST_F(ImageExport, CappedImageIsSavedAtTheOpenedFilesSize)
{
    const int limit = TImageImportWorker::sizeLimitFor(TImpServer::gpuRenderer(), TImpServer::glMaxTextureSize(),
                                                       TImpServer::cpuRamKB());
    cv::Mat stored(limit + 700, 300, CV_8UC3);
    cv::randu(stored, cv::Scalar::all(0), cv::Scalar::all(255));
    cv::GaussianBlur(stored, stored, cv::Size(0, 0), 3);
    ASSERT_TRUE(writeWithOiio(path("tall.jpg"), stored, [](OIIO::ImageSpec& spec) { spec.attribute("Orientation", 6); }));
    ASSERT_TRUE(open(url("tall.jpg")).ok);
    EXPECT_EQ(m_import.output().mat().cols, limit); // upright: wide
    EXPECT_FALSE(open(url("missing.jpg")).ok);

    const QString file = qpath("saved.jpg");
    ASSERT_TRUE(save(m_import.output(), file, {{"IMAGE_FORMAT", "JPEG"}}).ok);
    const RawFile raw = readRaw(file.toStdString());
    EXPECT_EQ(raw.spec.width, limit + 700);
    EXPECT_EQ(raw.spec.height, 300);
    EXPECT_EQ(raw.spec.get_int_attribute("Orientation", 1), 1);
    cv::Mat upright;
    cv::rotate(readRaw(path("tall.jpg")).pixels, upright, cv::ROTATE_90_CLOCKWISE);
    EXPECT_LT(meanDiff(raw.pixels, upright), 4 * 257);
}

// Before any file was opened the image is written at its own size.
TEST_F(ImageExport, WithoutAnOpenedFileTheImageKeepsItsSize)
{
    const QString file = qpath("new.png");
    const TSMat image(photo16("chelsea.png"), TUid().uid());
    ASSERT_TRUE(save(image, file, {}).ok);
    EXPECT_EQ(maxDiff(reread(file), image.mat()), 0);
}

// The destination as a "file" URL (encoded or not) or as a path names the
// same decoded file; other schemes are refused.
TEST_F(ImageExport, DestinationAsUrlOrPath)
{
    const TSMat image(photo16("chelsea.png"), TUid().uid());
    const QString expected = qpath("my photo.png");
    const QStringList destinations{QUrl::fromLocalFile(expected).toString(QUrl::FullyEncoded),
                                   QUrl::fromLocalFile(expected).toString(), expected};
    for (const QString& destination : destinations) {
        SCOPED_TRACE(destination.toStdString());
        QFile::remove(expected);
        ASSERT_TRUE(save(image, destination, {{"IMAGE_FORMAT", "PNG"}}).ok);
        EXPECT_TRUE(QFileInfo::exists(expected));
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"my photo.png"});
    }
    const Done refused = save(image, "http://example.invalid/my photo.png", {});
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.msg.isEmpty());
}

// A save that fails is a failed request whose message says why, with the finish line
// "false", and an existing file at the destination stays as it was.
TEST_F(ImageExport, FailuresAreReportedAndKeepTheExistingFile)
{
    const QString existing = qpath("existing.jpg");
    ASSERT_TRUE(writeWithOiio(existing.toStdString(), photo8("coffee.png")));
    const QByteArray before = fileBytes(existing);
    const TSMat image(photo16("chelsea.png"), TUid().uid());

    struct Case
    {
        const char* what;
        TSMat image;
        QString destination;
        const char* reason; // as the person is told
    };
    const Case cases[] = {
        {"empty image", TSMat(), existing, "There is no image to save."},
        {"unknown format", image, qpath("existing.bmp"), "The file name does not end in .jpg, .tif or .png."},
        {"missing folder", image, qpath("no such folder/out.jpg"), "The folder does not exist."},
        {"no destination", image, QString(), "The destination is not a file on this computer."},
    };
    ASSERT_TRUE(writeBytes(qpath("existing.bmp"), "kept"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Done done = save(c.image, c.destination, {});
        EXPECT_FALSE(done.ok);
        EXPECT_EQ(done.msg, c.reason);
        EXPECT_EQ(takeFinishLines(), QStringList{"TImageExportWorker::procImp() - finish false"});
    }
    EXPECT_EQ(fileBytes(existing), before);
    EXPECT_EQ(fileBytes(qpath("existing.bmp")), QByteArray("kept"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2); // no temporary left behind

    ASSERT_TRUE(save(image, existing, {{"IMAGE_FORMAT", "JPEG"}}).ok);
    EXPECT_EQ(takeFinishLines(), QStringList{"TImageExportWorker::procImp() - finish true"});
    EXPECT_NE(fileBytes(existing), before);
}
