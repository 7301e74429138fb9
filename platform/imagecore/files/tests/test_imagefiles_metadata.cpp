// The metadata a saved file carries, read back by an outside reader
// (exiftool): each field of a JPEG, TIFF or PNG photo kept where the saved
// format holds it, with no validation warning the photo lacks, from camera
// photos, 16-bit TIFFs, PNG texts and photos with no metadata alike; texts
// blank, empty, in Latin-1, written as people write them, compressed, after
// stray bytes, or larger than any segment (an XMP as Extended XMP, an edit
// history moved whole, IPTC over several segments); the resolution kept, in
// the format's own header too; the JPEG's segments fitted one by one without
// touching the encoder's settings.
#include "EditHistoryXmp.h"
#include "EmbeddedProfiles.h"
#include "ExiftoolFiles.h"
#include "ImageFileTestSupport.h"
#include "ImageIOManager.h"
#include "LogRecorder.h"
#include "MetadataReader.h"
#include "SavedMetadata.h"
#include "WrittenFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtEndian>

using namespace filetest;

namespace {

using Options = std::map<std::string, std::string>;
using zvtest::cameraFields;
using zvtest::Field;
using zvtest::names;

// Every writer and encoding, with what its format holds.
struct Save
{
    const char* name;
    Options options;
    int quality; // of a JPEG; 0 otherwise
    bool halvedChroma;
};

const Save kSaves[] = {
    {"low.jpg", {{"JPEG_QUALITY", "Low"}, {"JPEG_FORMAT", "Optimized"}}, 30, true},
    {"maximum.jpg", {{"JPEG_QUALITY", "Maximum"}, {"JPEG_FORMAT", "Progressive"}}, 100, false},
    {"eight.tif", {{"TIFF_BITDEPTH", "8 bits"}, {"TIFF_COMPRESSION", "LZW"}}, 0, false},
    {"sixteen.tif", {{"TIFF_BITDEPTH", "16 bits"}, {"TIFF_COMPRESSION", "NONE"}}, 0, false},
    {"plain.png", {{"PNG_BITDEPTH", "8 bits"}}, 0, false},
    {"interlaced.png", {{"PNG_BITDEPTH", "16 bits"}, {"PNG_INTERLACE", "INTERLACED"}}, 0, false},
};

class ImageFileMetadata : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (runExiftoolVersion().isEmpty())
            FAIL() << "exiftool (libimage-exiftool-perl) does not run";
        cv::resize(photo8("coffee.png"), m_pixels, cv::Size(96, 64), 0, 0, cv::INTER_AREA);
    }
    static QByteArray runExiftoolVersion() { return zvtest::runExiftool({"-ver"}); }

    std::string path(const QString& name) const { return QDir(m_dir.path()).filePath(name).toStdString(); }

    // A photo of the extension's format, pixels only, then given `tags` by exiftool.
    std::string photo(const QString& name, const QStringList& tags)
    {
        const std::string file = path(name);
        EXPECT_TRUE(writeWithOiio(file, m_pixels));
        EXPECT_TRUE(tags.isEmpty() || zvtest::exiftoolWrite(file, tags)) << name.toStdString();
        return file;
    }

    bool open(const std::string& file)
    {
        return ImageIOManager::loadFile(file, m_image, m_info, m_cms);
    }

    bool save(const std::string& file, const Options& options, std::string& failure)
    {
        return ImageIOManager::saveFile(file, m_image, m_info, m_cms, options, failure);
    }

    // The encoder's settings the person chose, whatever the metadata.
    static void expectJpegSettings(const std::string& file, const Save& save)
    {
        const auto segments = zvtest::jpegHeader(fileBytes(QString::fromStdString(file)));
        EXPECT_EQ(zvtest::lumaQuantisation(segments), zvtest::expectedLumaQuantisation(save.quality));
        const std::vector<int> full = {0x11, 0x11, 0x11}, halved = {0x22, 0x11, 0x11};
        EXPECT_EQ(zvtest::samplingFactors(segments), save.halvedChroma ? halved : full);
        for (const zvtest::JpegSegment& segment : segments)
            EXPECT_LE(segment.data.size() + 2, 65535) << int(segment.marker);
    }

    // The JPEG's EXIF segments.
    static int exifSegments(const std::string& file)
    {
        int count = 0;
        for (const zvtest::JpegSegment& s : zvtest::jpegHeader(fileBytes(QString::fromStdString(file))))
            count += s.marker == 0xE1 && s.data.startsWith(QByteArray("Exif\0\0", 6));
        return count;
    }

    // A photo of the extension's format with no metadata at all.
    std::string bare(const QString& name, const cv::Mat& pixels)
    {
        const std::string file = path(name);
        EXPECT_TRUE(writeWithOiio(file, pixels));
        zvtest::exiftoolWrite(file, {"-all="}); // a TIFF keeps its main directory
        return file;
    }

    QTemporaryDir m_dir;
    cv::Mat m_pixels;
    cv::Mat m_image;
    Zanther::FileInfo m_info;
    ColorManagementSystem m_cms;
};

// A camera's fields in a JPEG, TIFF and PNG photo, saved by every writer:
// each is read back as it was, the saved file has no validation warning that
// the photo lacks, and a JPEG keeps the chosen quality and chroma sampling.
TEST_F(ImageFileMetadata, EveryFieldKeptInEveryFormat)
{
    QStringList tags;
    for (const Field& f : cameraFields())
        tags << f.written;
    std::map<QString, std::string> sources;
    std::map<QString, QSet<QString>> warningsOf;
    for (const char* extension : {"jpg", "tif", "png"}) {
        sources[extension] = photo(QString("source.%1").arg(extension), tags);
        warningsOf[extension] = zvtest::validationWarnings(sources[extension]);
        const QJsonObject read = zvtest::exiftoolRead(sources[extension], names(cameraFields()));
        for (const Field& f : cameraFields())
            ASSERT_EQ(read[f.tag], f.value) << extension << " source lacks " << f.tag;
    }
    for (const auto& source : sources) {
        ASSERT_TRUE(open(source.second));
        for (const Save& s : kSaves) {
            SCOPED_TRACE(source.first.toStdString() + " saved as " + s.name);
            const std::string saved = path(s.name);
            std::string failure;
            ASSERT_TRUE(save(saved, s.options, failure)) << failure;
            const QJsonObject read = zvtest::exiftoolRead(saved, names(cameraFields()) << "Orientation");
            for (const Field& f : cameraFields())
                EXPECT_EQ(read[f.tag], f.value) << f.tag;
            EXPECT_EQ(read["Orientation"].toInt(), 1);
            EXPECT_EQ(zvtest::warningsBeyond(saved, warningsOf[source.first]), "");
            if (s.quality)
                expectJpegSettings(saved, s);
        }
    }
}

// Every kind of source into every writer: a camera JPEG (versions, resolution
// of 300 dpi, interoperability), a 16-bit TIFF of 300 dpi, a PNG whose texts
// name EXIF tags, ImageMagick's PNG of a camera JPEG, a JPEG and a PNG with
// IPTC or XMP but no EXIF, and a JPEG, 16-bit TIFF and PNG with no metadata.
// No saved file has a validation warning its source lacks (a TIFF's EXIF
// directory has the colour space it requires); a JPEG has one EXIF segment
// at most, none without EXIF; a TIFF has the source's resolution, 72 dpi
// without one.
TEST_F(ImageFileMetadata, EverySourceValidatesInEveryFormat)
{
    const QStringList camera = {"-XResolution=300", "-YResolution=300", "-ResolutionUnit=inches",
                                "-YCbCrPositioning=Centered", "-ExifVersion=0232", "-FlashpixVersion=0100",
                                "-ComponentsConfiguration#=1 2 3 0", "-ColorSpace=sRGB", "-ExifImageWidth=96",
                                "-ExifImageHeight=64", "-InteropIndex=R98", "-Make=Zanther Test Optics",
                                "-GPSLatitude=48.858", "-GPSLatitudeRef=N"};
    const std::string sixteen = path("sixteen.tif");
    ASSERT_TRUE(writeWithOiio(sixteen, to16(m_pixels)));
    ASSERT_TRUE(zvtest::exiftoolWrite(sixteen, {"-XResolution=300", "-YResolution=300", "-Artist=A. Person"}));
    const std::string texts = path("texts.png");
    ASSERT_TRUE(writeWithOiio(texts, m_pixels, [](OIIO::ImageSpec& s) {
        s.attribute("GPS:Latitude", "52.3702");
        s.attribute("Exif:FNumber", "2.8");
        s.attribute("Make", "Zanther Test Optics");
    }));
    const struct
    {
        const char* what;
        std::string source;
        double resolution;
        bool exif;
    } sources[] = {
        {"camera JPEG", photo("camera.jpg", camera), 300, true},
        {"16-bit TIFF", sixteen, 300, true},
        {"PNG texts", texts, 72, true},
        {"ImageMagick's PNG", photoPath("magick-texts.png"), 240, true},
        {"JPEG with IPTC and XMP only", photo("iptcxmp.jpg", {"-IPTC:Keywords=rocket", "-XMP:Subject=launch"}), 72,
         false},
        {"JPEG with IPTC only", photo("iptc.jpg", {"-IPTC:City=Kourou"}), 72, false},
        {"PNG with XMP only", photo("xmp.png", {"-XMP:Rating=4"}), 72, false},
        {"bare JPEG", bare("bare.jpg", m_pixels), 72, false},
        {"bare 16-bit TIFF", bare("bare.tif", to16(m_pixels)), 72, true}, // its own main directory
        {"bare PNG", bare("bare.png", m_pixels), 72, false},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.what);
        const QSet<QString> ofSource = zvtest::validationWarnings(source.source);
        ASSERT_TRUE(open(source.source));
        for (const Save& s : kSaves) {
            SCOPED_TRACE(s.name);
            const std::string saved = path(s.name);
            std::string failure;
            ASSERT_TRUE(save(saved, s.options, failure)) << failure;
            EXPECT_EQ(zvtest::warningsBeyond(saved, ofSource), "");
            const QJsonObject read = zvtest::exiftoolRead(saved, {"IFD0:XResolution", "IFD0:YResolution"});
            if (s.quality)
                EXPECT_EQ(exifSegments(saved), source.exif ? 1 : 0);
            if (s.quality ? source.exif : QString(s.name).endsWith(".tif")) {
                EXPECT_EQ(read["XResolution"].toDouble(), source.resolution);
                EXPECT_EQ(read["YResolution"].toDouble(), source.resolution);
            }
        }
    }
}

// Texts that reach a saved file only when read and written with care, each
// read back by exiftool from a JPEG, TIFF and PNG save: PNG texts naming EXIF
// tags with values as people write them, a position's reference where only
// its sign tells it, ImageMagick's lower-case EXIF names; the JPEG's comment beside a blank
// user comment (a TIFF's user comment); a Latin-1 comment (UTF-8 in a PNG
// and TIFF); an empty comment (kept in a JPEG); a resolution missing one of
// its three tags (the others kept, the missing one filled).
TEST_F(ImageFileMetadata, TextsKeptAsExiftoolReadsThem)
{
    const std::string texts = path("texts.png");
    ASSERT_TRUE(writeWithOiio(texts, m_pixels, [](OIIO::ImageSpec& s) {
        s.attribute("GPS:Latitude", "52.3702");
        s.attribute("GPS:Longitude", "-4.8952");
        s.attribute("GPS:DestLatitude", "52 deg 22' 12.7\" N");
        s.attribute("GPS:Altitude", "-12.5");
        s.attribute("Exif:FNumber", "2.8");
        s.attribute("Exif:ExposureTime", "1/250");
        s.attribute("Exif:ExposureBiasValue", "-0.7");
    }));
    const auto withComment = [&](const char* name, const QByteArray& comment, const QStringList& tags) {
        const std::string file = photo(name, tags);
        QByteArray bytes = fileBytes(QString::fromStdString(file));
        const int length = comment.size() + 2;
        bytes.insert(2, QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + comment);
        EXPECT_TRUE(writeBytes(QString::fromStdString(file), bytes));
        return file;
    };
    const std::string blankUserComment = withComment("blank.jpg", "from the JPEG", {"-UserComment=   "});
    const std::string latin1 = withComment("latin1.jpg", "caf\xE9 cr\xE8me", {"-Make=Zanther Test Optics"});
    const std::string empty = withComment("empty.jpg", "", {"-Make=Zanther Test Optics"});
    // ImageMagick's texts: lower-case EXIF names, values as it writes them.
    const std::string magick = path("magick.png");
    {
        QByteArray chunks;
        for (const auto& text : {std::make_pair("exif:Make", "Zanther Test Optics"),
                                 std::make_pair("exif:DateTimeOriginal", "2021:05:04 10:11:12"),
                                 std::make_pair("exif:FNumber", "28/10"),
                                 std::make_pair("exif:GPSLatitude", "52/1, 22/1, 1270/100"),
                                 std::make_pair("exif:GPSLatitudeRef", "S")})
            chunks += zvtest::pngChunk("tEXt", QByteArray(text.first) + '\0' + text.second);
        ASSERT_TRUE(writeBytes(QString::fromStdString(magick),
                               zvtest::pngWithChunks(fileBytes(QString::fromStdString(photo("magick-plain.png", {}))),
                                                     chunks)));
    }
    const std::string noUnit = photo("nounit.tif", {"-XResolution=300", "-YResolution=300"});
    ASSERT_TRUE(zvtest::exiftoolWrite(noUnit, {"-ResolutionUnit="}));
    const std::string onlyX = photo("onlyx.jpg", {"-IFD0:XResolution=300"});
    ASSERT_TRUE(zvtest::exiftoolWrite(onlyX, {"-IFD0:YResolution=", "-IFD0:ResolutionUnit="}));
    const QJsonValue unchecked(QJsonValue::Undefined);
    const struct
    {
        const char* what;
        std::string source;
        const char* tag;
        QJsonValue jpg, tif, png;
    } cases[] = {
        {"latitude as a decimal", texts, "GPSLatitude", 52.3702, 52.3702, 52.3702},
        {"a plain latitude is north", texts, "GPSLatitudeRef", "N", "N", "N"},
        {"a negative longitude is west", texts, "GPSLongitudeRef", "W", "W", "W"},
        {"an altitude below sea level", texts, "GPSAltitudeRef", 1, 1, 1},
        {"ImageMagick's make", magick, "Make", "Zanther Test Optics", "Zanther Test Optics", "Zanther Test Optics"},
        {"ImageMagick's date taken", magick, "DateTimeOriginal", "2021:05:04 10:11:12", "2021:05:04 10:11:12",
         "2021:05:04 10:11:12"},
        {"ImageMagick's f-number", magick, "FNumber", 2.8, 2.8, 2.8},
        {"ImageMagick's latitude, south by its reference", magick, "GPSLatitude", -52.370194, -52.370194, -52.370194},
        {"longitude west by its sign", texts, "GPSLongitude", -4.8952, -4.8952, -4.8952},
        {"latitude in degrees, minutes and seconds", texts, "GPSDestLatitude", 52.370194, 52.370194, 52.370194},
        {"altitude below sea level", texts, "GPSAltitude", -12.5, -12.5, -12.5},
        {"f-number as a decimal", texts, "FNumber", 2.8, 2.8, 2.8},
        {"exposure time as a fraction", texts, "ExposureTime", 0.004, 0.004, 0.004},
        {"signed exposure bias", texts, "ExposureCompensation", -0.7, -0.7, -0.7},
        {"comment beside a blank user comment", blankUserComment, "UserComment", unchecked, "from the JPEG",
         unchecked},
        {"Latin-1 comment", latin1, "Comment", unchecked, unchecked, "caf\u00E9 cr\u00E8me"},
        {"Latin-1 comment as the user comment", latin1, "UserComment", unchecked, "caf\u00E9 cr\u00E8me", unchecked},
        {"empty comment", empty, "Comment", "", unchecked, unchecked},
        {"resolution without its unit", noUnit, "IFD0:XResolution", 300, 300, unchecked},
        {"unit where it was missing", noUnit, "IFD0:ResolutionUnit", 2, 2, unchecked},
        {"Y resolution from X", onlyX, "IFD0:YResolution", 300, 300, unchecked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open(c.source));
        for (const auto& format : {std::make_pair("out.jpg", c.jpg), std::make_pair("out.tif", c.tif),
                                   std::make_pair("out.png", c.png)}) {
            if (format.second.isUndefined())
                continue;
            SCOPED_TRACE(format.first);
            std::string failure;
            ASSERT_TRUE(save(path(format.first), {}, failure)) << failure;
            const QJsonValue read = zvtest::exiftoolRead(path(format.first), {c.tag})[QString(c.tag).section(':', -1)];
            if (format.second.isDouble())
                EXPECT_NEAR(read.toDouble(-1000), format.second.toDouble(), 1e-6) << c.tag;
            else
                EXPECT_EQ(read, format.second) << c.tag;
        }
    }
}

// ImageMagick's PNG of a camera JPEG, whose EXIF is only in its "exif:"
// texts (lists of numbers, comments as their bytes, ImageMagick's own names
// for a few tags), its XMP in a profile text and its resolution only in its
// pHYs: every save holds the camera's EXIF and XMP, read by exiftool tag for
// tag as the camera JPEG has them, but for what a TIFF does not allow and the
// chroma positioning of a JPEG's own pixels.
TEST_F(ImageFileMetadata, ImageMagicksTextsKeptInEveryFormat)
{
    const QSet<QString> notInTiff = {"ComponentsConfiguration", "ExifImageWidth", "ExifImageHeight", "InteropIndex",
                                     "YCbCrPositioning"};
    const QStringList read = {"EXIF:all", "XMP:Subject", "XMP:Rating"};
    const QJsonObject camera = zvtest::exiftoolRead(photoPath("magick-texts-source.jpg"), read);
    ASSERT_GT(camera.size(), 100);
    ASSERT_TRUE(camera.contains("Subject") && camera.contains("Rating"));
    ASSERT_TRUE(open(photoPath("magick-texts.png")));
    const auto text = [](const QJsonValue& v) {
        return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
    };
    for (const Save& s : kSaves) {
        SCOPED_TRACE(s.name);
        const std::string saved = path(s.name);
        std::string failure;
        ASSERT_TRUE(save(saved, s.options, failure)) << failure;
        const QJsonObject tags = zvtest::exiftoolRead(saved, read);
        const bool tiff = QString(s.name).endsWith(".tif"), png = QString(s.name).endsWith(".png");
        for (auto tag = camera.begin(); tag != camera.end(); ++tag) {
            if (tag.key() == "SourceFile" || (tiff && notInTiff.contains(tag.key()))
                || (png && tag.key() == "YCbCrPositioning"))
                continue;
            EXPECT_EQ(text(tags[tag.key()]), text(tag.value())) << tag.key().toStdString();
        }
    }
}

// A list in an ImageMagick text is read up to the parts of a 64 KB comment;
// one beyond that is no value and left out, the other texts kept.
TEST_F(ImageFileMetadata, ImageMagicksListsReadUpToAComment)
{
    const auto list = [](int parts) {
        QByteArray text = "65, 83, 67, 73, 73, 0, 0, 0";
        for (int i = 8; i < parts; ++i)
            text += ", 65";
        return text;
    };
    for (const int parts : {65536, 65537}) {
        SCOPED_TRACE(parts);
        const QString file = QString::fromStdString(path("lists.png"));
        const QByteArray chunks = zvtest::pngChunk("tEXt", "exif:UserComment" + QByteArray(1, '\0') + list(parts))
            + zvtest::pngChunk("tEXt", QByteArray("exif:SubjectArea\0" "10, 20", 23))
            + zvtest::pngChunk("tEXt", QByteArray("exif:Model\0" "ZT-1", 15));
        ASSERT_TRUE(writeBytes(file, zvtest::pngWithChunks(fileBytes(QString::fromStdString(bare("plain.png", m_pixels))),
                                                          chunks)));
        const Exiv2::ExifData exif = Imagecore::detail::MetadataReader::read(file.toStdString()).exif;
        const auto comment = exif.findKey(Exiv2::ExifKey("Exif.Photo.UserComment"));
        EXPECT_EQ(comment == exif.end() ? 0 : comment->size(), parts == 65536 ? 65536 : 0);
        EXPECT_EQ(exif.findKey(Exiv2::ExifKey("Exif.Photo.SubjectArea"))->count(), 2);
        EXPECT_EQ(exif.findKey(Exiv2::ExifKey("Exif.Image.Model"))->toString(), "ZT-1");
    }
}

// Blank and empty texts of every kind, as a camera with no owner set writes
// them (64 NUL bytes), and an empty comment: every save is written.
TEST_F(ImageFileMetadata, BlankTextsSaveInEveryFormat)
{
    const QString nul = QString::fromStdString(path("nul64.bin"));
    ASSERT_TRUE(writeBytes(nul, QByteArray(64, '\0')));
    const QStringList blanks = {"-Make=Zanther Test Optics", "-Artist<=" + nul, "-Copyright<=" + nul,
                                "-ImageDescription^=", "-UserComment^=", "-IPTC:Caption-Abstract^=",
                                "-IPTC:By-line^=", "-IPTC:City^=", "-IPTC:Keywords^=", "-XMP:Description^=",
                                "-XMP:Subject^=", "-XMP:Creator^="};
    const struct
    {
        const char* name;
        QStringList tags;
    } sources[] = {
        {"blank-owner.jpg (kept photo)", {}},
        {"blank.jpg", blanks + QStringList{"-Comment^="}},
        {"blank.tif", blanks},
        {"blank.png", blanks + QStringList{"-PNG:Comment^="}},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        const std::string file = source.tags.isEmpty() ? photoPath("blank-owner.jpg") : photo(source.name, source.tags);
        ASSERT_TRUE(open(file));
        for (const Save& s : kSaves) {
            SCOPED_TRACE(s.name);
            std::string failure;
            ASSERT_TRUE(save(path(s.name), s.options, failure)) << failure;
            EXPECT_EQ(zvtest::exiftoolRead(path(s.name), {"Make"})["Make"], "Zanther Test Optics");
            EXPECT_TRUE(readRaw(path(s.name)).ok);
        }
    }
}

// What only a reader of the file's own structure sees: two JPEG comments, an
// Extended XMP packet, a PNG's Comment text and texts named as EXIF tags,
// compressed or not, a TIFF text over 65 536 characters, a JPEG comment and
// Extended XMP part after stray bytes between segments, a PNG's IPTC and XMP
// beside a broken eXIf chunk; each as exiftool reads the photo, kept whole
// where the saved format holds it; an XMP description beside the EXIF one
// replaces neither.
TEST_F(ImageFileMetadata, CommentsExtendedXmpAndLongTextsKeptWhole)
{
    const std::string longText(70000, 'x');
    const QString longFile = QString::fromStdString(path("long.txt"));
    ASSERT_TRUE(writeBytes(longFile, QByteArray::fromStdString(longText)));
    // Two comment segments: the second added after exiftool wrote the first.
    const std::string twoComments = photo("comments.jpg", {"-Comment=first comment"});
    {
        QByteArray bytes = fileBytes(QString::fromStdString(twoComments));
        const QByteArray second = QByteArray("\xFF\xFE\x00\x10", 4) + "second comment";
        bytes.insert(2, second);
        ASSERT_TRUE(writeBytes(QString::fromStdString(twoComments), bytes));
    }
    // A PNG whose writer keeps EXIF names as its texts.
    const std::string texts = path("texts.png");
    ASSERT_TRUE(writeWithOiio(texts, m_pixels, [](OIIO::ImageSpec& s) {
        s.attribute("Make", "Zanther Test Optics");
        s.attribute("Exif:DateTimeOriginal", "2021:05:04 10:11:12");
    }));
    // A PNG's comment in a zTXt chunk and its description in a compressed iTXt one.
    std::string comment = "a comment worth compressing", description = "a rocket at dusk, caf\u00e9";
    for (int i = 0; i < 3; ++i) {
        comment += " " + comment;
        description += ", " + description;
    }
    const std::string compressed =
        photo("compressed.png", {"-z", QString::fromStdString("-PNG:Comment=" + comment),
                                 QString::fromStdString("-PNG:Description=" + description)});
    {
        const QByteArray bytes = fileBytes(QString::fromStdString(compressed));
        ASSERT_TRUE(bytes.contains("zTXtComment")) << "exiftool wrote no zTXt comment";
        ASSERT_TRUE(bytes.contains(QByteArray("iTXtDescription\0\1", 17))) << "exiftool wrote no compressed iTXt";
    }
    // Bytes that are not a marker (and a fill byte) before a comment after
    // the first segment, and before an Extended XMP part.
    const std::string strayComment = photo("stray-comment.jpg", {});
    {
        QByteArray bytes = fileBytes(QString::fromStdString(strayComment));
        const int afterFirst = 2 + 2 + qFromBigEndian<quint16>(bytes.constData() + 4);
        bytes.insert(afterFirst, QByteArray("\x00\x20\xFF\xFF\xFE\x00\x14", 7) + "after a stray byte");
        ASSERT_TRUE(writeBytes(QString::fromStdString(strayComment), bytes));
    }
    const std::string strayExtended = photo("stray-extended.jpg", {"-XMP:Description<=" + longFile});
    {
        QByteArray bytes = fileBytes(QString::fromStdString(strayExtended));
        const int part = bytes.indexOf("http://ns.adobe.com/xmp/extension/");
        ASSERT_GT(part, 0);
        bytes.insert(part - 4, '\x20');
        ASSERT_TRUE(writeBytes(QString::fromStdString(strayExtended), bytes));
    }
    // A PNG's IPTC and XMP beside an eXIf chunk cut short after its byte order.
    const std::string brokenExif =
        photo("broken-exif.png", {"-XMP:Subject=harbour", "-IPTC:Caption-Abstract=from the IPTC"});
    ASSERT_TRUE(writeBytes(QString::fromStdString(brokenExif),
                           zvtest::pngWithChunks(fileBytes(QString::fromStdString(brokenExif)),
                                                 zvtest::pngChunk("eXIf", "II*\0"))));
    // A PNG's IPTC and XMP beside a compressed comment of 300 KB, and beside
    // a text that is no zlib stream.
    const QString bigFile = QString::fromStdString(path("big.txt"));
    ASSERT_TRUE(writeBytes(bigFile, QByteArray(300000, 'c')));
    const std::string bigComment = photo("big-comment.png", {"-z", "-PNG:Comment<=" + bigFile, "-XMP:Subject=harbour",
                                                             "-IPTC:Caption-Abstract=from the IPTC"});
    const std::string brokenText =
        photo("broken-text.png", {"-XMP:Subject=harbour", "-IPTC:Caption-Abstract=from the IPTC"});
    ASSERT_TRUE(writeBytes(QString::fromStdString(brokenText),
                           zvtest::pngWithChunks(fileBytes(QString::fromStdString(brokenText)),
                                                 zvtest::pngChunk("zTXt", QByteArray("Software\0\0no zlib", 18)))));
    // A PNG whose XMP, in UTF-8, sits in a tEXt chunk.
    const std::string xmpInText = path("xmp-in-text.png");
    ASSERT_TRUE(writeBytes(
        QString::fromStdString(xmpInText),
        zvtest::pngWithChunks(
            fileBytes(QString::fromStdString(photo("plain-for-xmp.png", {}))),
            zvtest::pngChunk("tEXt", QByteArray("XML:com.adobe.xmp\0", 18)
                                         + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                                           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                                           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                                           "<dc:subject><rdf:Bag><rdf:li>caf\u00e9</rdf:li></rdf:Bag></dc:subject>"
                                           "</rdf:Description></rdf:RDF></x:xmpmeta>"))));
    // A PNG whose EXIF is a compressed profile text of hexadecimal digits.
    const std::string exifProfile = path("exif-profile.png");
    {
        const QByteArray tiff = zvtest::runExiftool(
            {"-b", "-EXIF", QString::fromStdString(photo("exif-source.jpg", {"-Make=Zanther Profile Optics"}))});
        ASSERT_TRUE(tiff.startsWith("II") || tiff.startsWith("MM"));
        QByteArray digits = (QByteArray("Exif\0\0", 6) + tiff).toHex(), text = "\nexif\n";
        text += QByteArray::number(digits.size() / 2).rightJustified(8) + '\n';
        for (int at = 0; at < digits.size(); at += 72)
            text += digits.mid(at, 72) + '\n';
        const QByteArray chunk = QByteArray("Raw profile type exif\0\0", 23) + qCompress(text).mid(4);
        ASSERT_TRUE(writeBytes(QString::fromStdString(exifProfile),
                               zvtest::pngWithChunks(fileBytes(QString::fromStdString(photo("plain.png", {}))),
                                                     zvtest::pngChunk("zTXt", chunk))));
    }
    const struct
    {
        const char* what;
        std::string source;
        const char* tag;
        std::string value;
        const char* lostIn;    // the format that cannot hold it
        const char* sourceTag; // as exiftool reads it in the photo, where it reads it as the reader does
    } cases[] = {
        {"two comments", twoComments, "Comment", "second comment\nfirst comment", ""}, // one text in PNG, TIFF
        {"extended XMP", photo("extended.jpg", {"-XMP:Description<=" + longFile}), "Description", longText, ""},
        {"PNG comment", photo("comment.png", {"-PNG:Comment=from the PNG"}), "Comment", "from the PNG", ""},
        {"PNG texts of EXIF names", texts, "DateTimeOriginal", "2021:05:04 10:11:12", ""},
        {"long TIFF text", photo("long.tif", {"-ImageDescription<=" + longFile}), "ImageDescription", longText,
         "jpg"},
        {"PNG zTXt comment", compressed, "Comment", comment, "", "Comment"},
        {"PNG compressed iTXt description", compressed, "ImageDescription", description, "", "Description"},
        {"JPEG comment after stray bytes", strayComment, "Comment", "after a stray byte", "", "Comment"},
        {"Extended XMP after a stray byte", strayExtended, "Description", longText, "", "Description"},
        {"PNG IPTC beside a broken eXIf", brokenExif, "Caption-Abstract", "from the IPTC", "", "Caption-Abstract"},
        {"PNG XMP beside a broken eXIf", brokenExif, "Subject", "harbour", "", "Subject"},
        {"PNG IPTC beside a long compressed comment", bigComment, "Caption-Abstract", "from the IPTC", "",
         "Caption-Abstract"},
        {"PNG XMP beside a long compressed comment", bigComment, "Subject", "harbour", "", "Subject"},
        {"PNG IPTC beside a text that is no zlib stream", brokenText, "Caption-Abstract", "from the IPTC", "",
         "Caption-Abstract"},
        {"PNG XMP beside a text that is no zlib stream", brokenText, "Subject", "harbour", "", "Subject"},
        {"PNG EXIF in a profile text", exifProfile, "Make", "Zanther Profile Optics", "", "Make"},
        {"PNG XMP in UTF-8 in a tEXt chunk", xmpInText, "Subject", "caf\u00e9", "", "Subject"},
        {"EXIF and XMP descriptions",
         photo("descriptions.jpg", {"-ImageDescription=A rocket at dusk", "-XMP:Description=the XMP text"}),
         "ImageDescription", "A rocket at dusk", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.sourceTag)
            ASSERT_EQ(zvtest::exiftoolRead(c.source, {c.sourceTag})[c.sourceTag].toString().toStdString(), c.value);
        ASSERT_TRUE(open(c.source));
        for (const char* name : {"out.jpg", "out.tif", "out.png"}) {
            SCOPED_TRACE(name);
            std::string failure;
            ASSERT_TRUE(save(path(name), {}, failure)) << failure;
            const QJsonObject read = zvtest::exiftoolRead(path(name), {c.tag, "UserComment", "Caption-Abstract"});
            const bool lost = QString(name).endsWith(c.lostIn) && *c.lostIn;
            const bool comment = std::string(c.tag) == "Comment";
            // A TIFF has no comment: the comments become its user comment.
            const char* tag = QString(name).endsWith("tif") && comment ? "UserComment" : c.tag;
            if (comment && QString(name).endsWith("jpg")) {
                // A JPEG keeps each comment in a segment of its own.
                std::string comments;
                for (const zvtest::JpegSegment& s : zvtest::jpegHeader(fileBytes(QString::fromStdString(path(name)))))
                    if (s.marker == 0xFE)
                        comments += (comments.empty() ? "" : "\n") + s.data.toStdString();
                EXPECT_EQ(comments, c.value);
            } else {
                EXPECT_EQ(read[tag].toString().toStdString(), lost ? std::string() : c.value);
            }
        }
    }
}

// 10 000 IPTC keywords and an XMP subject through a PNG and its PNG again:
// the IPTC text the PNG holds them in inflates far beyond 128 KB.
TEST_F(ImageFileMetadata, PngOfTenThousandKeywordsReadAgainWhole)
{
    const int count = 10000;
    QStringList keywords;
    for (int i = 0; i < count; ++i)
        keywords << QString("keyword %1").arg(i);
    const QString list = QString::fromStdString(path("keywords.txt"));
    ASSERT_TRUE(writeBytes(list, keywords.join(',').toUtf8()));
    std::string source = photo("keywords.png", {"-sep", ",", "-IPTC:Keywords<=" + list, "-XMP:Subject=harbour"});
    for (const char* generation : {"first.png", "second.png"}) {
        SCOPED_TRACE(generation);
        const Zanther::PhotoMetadata read = Imagecore::detail::MetadataReader::read(source);
        const auto isKeyword = [](const Exiv2::Iptcdatum& d) { return d.key() == "Iptc.Application2.Keywords"; };
        EXPECT_EQ(std::count_if(read.iptc.begin(), read.iptc.end(), isKeyword), count);
        EXPECT_EQ(read.xmp.count(), 1);
        ASSERT_TRUE(open(source));
        std::string failure;
        ASSERT_TRUE(save(path(generation), {}, failure)) << failure;
        const QJsonObject saved = zvtest::exiftoolRead(path(generation), {"Keywords", "Subject"});
        EXPECT_EQ(saved["Keywords"].toArray().size(), count);
        EXPECT_EQ(saved["Subject"].toString(), "harbour");
        source = path(generation);
    }
}

namespace {

// A JPEG segment of `marker` holding `data`.
QByteArray jpegSegment(unsigned char marker, const QByteArray& data)
{
    QByteArray head("\xFF\0\0\0", 4);
    head[1] = char(marker);
    qToBigEndian<quint16>(quint16(data.size() + 2), head.data() + 2);
    return head + data;
}

} // namespace

// What the reader cannot decode, or that would cost more than its file
// warrants, is left out and logged, and the photo's other texts kept: a
// zTXt that is no zlib stream, a compressed comment that inflates beyond
// 16 MB, and texts that do so together, an eXIf chunk cut short, an Extended XMP packet larger than its
// file, parts of an Extended XMP packet the main one does not name.
TEST_F(ImageFileMetadata, WhatCannotBeReadIsLoggedAndTheRestKept)
{
    const QByteArray png = fileBytes(QString::fromStdString(photo("plain.png", {})));
    const QByteArray jpeg = fileBytes(QString::fromStdString(photo("plain.jpg", {})));
    const QByteArray pngComment = zvtest::pngChunk("tEXt", QByteArray("Comment\0kept", 12));
    const QByteArray jpegComment = jpegSegment(0xFE, "kept");
    const QByteArray guid(32, 'A'), otherGuid(32, 'B');
    const QByteArray mainXmp = jpegSegment(
        0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
                  + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                    "<rdf:Description rdf:about=\"\" xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" xmpNote:HasExtendedXMP=\""
                  + guid + "\"/></rdf:RDF></x:xmpmeta>");
    const auto extendedPart = [](const QByteArray& id, quint32 full) {
        QByteArray sizes(8, '\0');
        qToBigEndian<quint32>(full, sizes.data());
        return jpegSegment(0xE1, QByteArray("http://ns.adobe.com/xmp/extension/\0", 35) + id + sizes + "<x:xmpmeta");
    };
    const struct
    {
        const char* what;
        QByteArray file;
        const char* extension;
        const char* logged;
    } cases[] = {
        {"zTXt not a zlib stream",
         zvtest::pngWithChunks(png, pngComment + zvtest::pngChunk("zTXt", QByteArray("Software\0\0no zlib stream", 24))),
         "png", "the PNG text \"Software\""},
        {"iTXt inflating beyond 16 MB",
         zvtest::pngWithChunks(png, pngComment + zvtest::pngChunk("iTXt", QByteArray("Comment\0\1\0\0\0", 12)
                                                                               + qCompress(QByteArray(17 << 20, ' ')).mid(4))),
         "png", "the PNG text \"Comment\""},
        {"texts inflating beyond 16 MB in all",
         zvtest::pngWithChunks(png, pngComment
                                        + zvtest::pngChunk("iTXt", QByteArray("Copyright\0\1\0\0\0", 14)
                                                                       + qCompress(QByteArray(9 << 20, 'c')).mid(4))
                                        + zvtest::pngChunk("iTXt", QByteArray("Artist\0\1\0\0\0", 11)
                                                                       + qCompress(QByteArray(9 << 20, 'a')).mid(4))),
         "png", "the PNG text \"Artist\""},
        {"eXIf cut short", zvtest::pngWithChunks(png, pngComment + zvtest::pngChunk("eXIf", QByteArray("II*\0", 4))), "png",
         "the PNG's EXIF"},
        {"Extended XMP larger than its file",
         jpeg.left(2) + jpegComment + mainXmp + extendedPart(guid, quint32(jpeg.size() * 4)) + jpeg.mid(2), "jpg",
         "the Extended XMP"},
        {"Extended XMP parts of another GUID only",
         jpeg.left(2) + jpegComment + mainXmp + extendedPart(otherGuid, 10) + jpeg.mid(2), "jpg", "the Extended XMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = path(QString("unreadable.") + c.extension);
        ASSERT_TRUE(writeBytes(QString::fromStdString(file), c.file));
        const zvtest::LogRecorder::Scope log(zvtest::LogRecorder::Output::Quiet);
        const Zanther::PhotoMetadata read = Imagecore::detail::MetadataReader::read(file);
        EXPECT_EQ(read.comments, std::vector<std::string>{"kept"});
        EXPECT_EQ(zvtest::LogRecorder::count(c.logged), 1) << zvtest::LogRecorder::lines().join('\n').toStdString();
    }
}

// An XMP over one JPEG segment goes into the JPEG as Extended XMP: an
// 80 000-character description moved whole, and 20 000 small properties of a
// TIFF, those that overflow the main packet moved. exiftool reads every
// property, and so does the reader (Exiv2 and the joined parts), in the saved
// JPEG and in a JPEG saved again from it; every segment within its size.
TEST_F(ImageFileMetadata, LongXmpWrittenAsExtendedXmp)
{
    const QString longFile = QString::fromStdString(path("long.txt"));
    const std::string longText(80000, 'x');
    ASSERT_TRUE(writeBytes(longFile, QByteArray::fromStdString(longText)));
    QByteArray many = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                      "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                      "xmlns:zt=\"http://zanther.test/many/\"";
    const int count = 20000;
    for (int i = 0; i < count; ++i)
        many += QString(" zt:p%1=\"value %2\"").arg(i).arg(i % 97).toUtf8();
    many += "/></rdf:RDF></x:xmpmeta>";
    const QString manyFile = QString::fromStdString(path("many.xmp"));
    ASSERT_TRUE(writeBytes(manyFile, many));
    const struct
    {
        const char* what;
        std::string source;
        const char* group; // of exiftool's names
        int properties;
        std::string key;
        std::string value;
    } cases[] = {
        {"long description", photo("long.png", {"-XMP:Description<=" + longFile}), "XMP-dc", 1,
         "Xmp.dc.description", "lang=\"x-default\" " + longText},
        {"20 000 properties", photo("many.tif", {"-XMP<=" + manyFile}), "XMP-zt", count, "Xmp.zt.p19999",
         "value " + std::to_string(19999 % 97)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open(c.source));
        for (const char* name : {"first.jpg", "second.jpg"}) {
            SCOPED_TRACE(name);
            std::string failure;
            ASSERT_TRUE(save(path(name), {}, failure)) << failure;
            for (const zvtest::JpegSegment& segment : zvtest::jpegHeader(fileBytes(QString::fromStdString(path(name)))))
                EXPECT_LE(segment.data.size() + 2, 65535) << int(segment.marker);
            const QJsonObject read = zvtest::exiftoolRead(path(name), {"G1", QString(c.group) + ":all"});
            EXPECT_EQ(read.size() - 1, c.properties); // beside the file's name
            EXPECT_EQ(zvtest::warningsBeyond(path(name), {}), "");
            ASSERT_TRUE(open(path(name))); // the next save's source
            const auto datum = m_info.metadata.xmp.findKey(Exiv2::XmpKey(c.key));
            ASSERT_NE(datum, m_info.metadata.xmp.end());
            EXPECT_EQ(datum->toString(), c.value);
            EXPECT_EQ(m_info.metadata.xmp.count(), c.properties);
        }
    }
}

// The JPEG's segments fitted one by one: a Make that nearly fills the EXIF
// segment beside 900 keywords that nearly fill the IPTC one keeps both and
// the chosen quality; a Make beyond any segment is left out, not the save.
TEST_F(ImageFileMetadata, JpegSegmentsFittedOneByOne)
{
    QStringList keywords;
    for (int i = 0; i < 900; ++i)
        keywords << QString("-IPTC:Keywords=keyword %1 %2").arg(i, 4, 10, QChar('0')).arg(QString(48, 'k'));
    const struct
    {
        const char* what;
        int makeLength;
        bool makeKept;
    } cases[] = {{"Make of 60 000 characters", 60000, true}, {"Make of 70 000 characters", 70000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString makeFile = QString::fromStdString(path("make.txt"));
        const std::string make(size_t(c.makeLength), 'm');
        ASSERT_TRUE(writeBytes(makeFile, QByteArray::fromStdString(make)));
        ASSERT_TRUE(open(photo("crowded.tif", QStringList{"-Make<=" + makeFile, "-Model=ZT-6"} + keywords)));
        const Save& low = kSaves[0];
        std::string failure;
        ASSERT_TRUE(save(path("crowded.jpg"), low.options, failure)) << failure;
        expectJpegSettings(path("crowded.jpg"), low);
        const QJsonObject read = zvtest::exiftoolRead(path("crowded.jpg"), {"Make", "Model", "Keywords"});
        EXPECT_EQ(read["Make"].toString().toStdString(), c.makeKept ? make : std::string());
        EXPECT_EQ(read["Model"], "ZT-6");
        EXPECT_EQ(read["Keywords"].toArray().size(), 900);
    }
}

} // namespace

// An editor's edit history of 400 events (an array of structures) beside 40
// keywords, in a TIFF and a PNG, beyond one JPEG segment: each JPEG
// saved, and saved again from it, keeps every event's fields in order and
// every keyword, the history moved whole into the Extended XMP.
TEST_F(ImageFileMetadata, EditHistoryKeptWholeInExtendedXmp)
{
    const int events = 400, keywords = 40;
    const QString xmpFile = QString::fromStdString(path("history.xmp"));
    ASSERT_TRUE(writeBytes(xmpFile, zvtest::editHistoryXmp(events, keywords)));
    const QStringList fields = zvtest::editHistoryFields();
    for (const char* extension : {"tif", "png"}) {
        SCOPED_TRACE(extension);
        std::string source = photo(QString("history.%1").arg(extension), {"-XMP<=" + xmpFile});
        const QJsonObject written = zvtest::exiftoolRead(source, fields + QStringList{"Subject", "CreatorTool"});
        for (const QString& field : fields)
            ASSERT_EQ(written[field].toArray().size(), events) << field.toStdString();
        for (const char* generation : {"first.jpg", "second.jpg"}) {
            SCOPED_TRACE(generation);
            ASSERT_TRUE(open(source));
            std::string failure;
            ASSERT_TRUE(save(path(generation), {}, failure)) << failure;
            const QByteArray bytes = fileBytes(QString::fromStdString(path(generation)));
            EXPECT_TRUE(bytes.contains("http://ns.adobe.com/xmp/extension/")) << "no Extended XMP";
            const QJsonObject read = zvtest::exiftoolRead(path(generation), fields + QStringList{"Subject", "CreatorTool"});
            for (const QString& field : fields) {
                EXPECT_EQ(read[field].toArray().size(), events) << field.toStdString();
                EXPECT_TRUE(read[field] == written[field]) << field.toStdString();
            }
            EXPECT_EQ(read["Subject"].toArray().size(), keywords);
            EXPECT_EQ(read["CreatorTool"], "Zanther Test Editor 4.2");
            EXPECT_EQ(zvtest::warningsBeyond(path(generation), {}), "");
            source = path(generation);
        }
    }
}

// A property the XMP toolkit cannot encode (an array's item without its
// array) is left out alone and logged; the packet keeps the others, in
// every part of a large XMP.
TEST_F(ImageFileMetadata, UnencodableXmpPropertyLeftOutAlone)
{
    using Imagecore::detail::SavedMetadata;
    Exiv2::XmpData xmp;
    xmp["Xmp.dc.title"] = "lang=x-default kept title";
    Exiv2::XmpTextValue item("lost");
    xmp.add(Exiv2::XmpKey("Xmp.xmpMM.History[2]/stEvt:action"), &item);
    for (int i = 0; i < 1200; ++i)
        xmp[QString("Xmp.xmp.Label%1").arg(i).toStdString()] = "kept";
    ASSERT_TRUE(xmp.findKey(Exiv2::XmpKey("Xmp.xmp.Label1199")) != xmp.end());
    const zvtest::LogRecorder::Scope log(zvtest::LogRecorder::Output::Quiet);
    const std::string packet = SavedMetadata::xmpPacket(xmp);
    EXPECT_NE(packet.find("kept title"), std::string::npos);
    EXPECT_NE(packet.find("Label1199"), std::string::npos);
    EXPECT_EQ(packet.find("lost"), std::string::npos);
    EXPECT_EQ(zvtest::LogRecorder::count("the XMP property \"Xmp.xmpMM.History\" cannot be encoded"), 1)
        << zvtest::LogRecorder::lines().join('\n').toStdString();
}

// 12 500 IPTC keywords, beyond one APP13 segment, saved as JPEG from a TIFF
// and again from that JPEG: the resource block goes on over several
// segments, each within its size, and every keyword is read back, by
// exiftool and by the reader.
TEST_F(ImageFileMetadata, IptcBeyondOneSegmentKeptWhole)
{
    const int count = 12500;
    QStringList keywords;
    for (int i = 0; i < count; ++i)
        keywords << QString("keyword %1").arg(i);
    const QString list = QString::fromStdString(path("keywords.txt"));
    ASSERT_TRUE(writeBytes(list, keywords.join(',').toUtf8()));
    std::string source = photo("keywords.tif", {"-sep", ",", "-IPTC:Keywords<=" + list});
    for (const char* generation : {"first.jpg", "second.jpg"}) {
        SCOPED_TRACE(generation);
        ASSERT_TRUE(open(source));
        std::string failure;
        ASSERT_TRUE(save(path(generation), {}, failure)) << failure;
        int app13 = 0;
        for (const zvtest::JpegSegment& s : zvtest::jpegHeader(fileBytes(QString::fromStdString(path(generation))))) {
            app13 += s.marker == 0xED;
            EXPECT_LE(s.data.size() + 2, 65535) << int(s.marker);
        }
        EXPECT_GT(app13, 1);
        const QJsonArray read = zvtest::exiftoolRead(path(generation), {"Keywords"})["Keywords"].toArray();
        ASSERT_EQ(read.size(), count);
        EXPECT_EQ(read.last().toString(), keywords.last());
        EXPECT_EQ(zvtest::warningsBeyond(path(generation), {}), "");
        const Zanther::PhotoMetadata again = Imagecore::detail::MetadataReader::read(path(generation));
        const auto isKeyword = [](const Exiv2::Iptcdatum& d) { return d.key() == "Iptc.Application2.Keywords"; };
        EXPECT_EQ(std::count_if(again.iptc.begin(), again.iptc.end(), isKeyword), count);
        source = path(generation);
    }
}

// The photo's resolution in every header that states one, by every writer:
// a JPEG's JFIF density, a PNG's pHYs and the EXIF's three tags agree, from
// a 300 dpi camera JPEG, a 240 dpi TIFF, a JPEG with only its X resolution,
// a TIFF in pixels per centimetre, JPEGs whose JFIF alone states 300 dpi,
// 96 dpi or 118 per centimetre, a PNG whose pHYs alone states 300 dpi,
// ImageMagick's PNG of 240 dpi in its pHYs with its EXIF in texts, and a PNG
// with none (72 dpi); OpenImageIO reads the unit back.
TEST_F(ImageFileMetadata, ResolutionInEveryHeader)
{
    const std::string onlyX = photo("onlyx.jpg", {"-IFD0:XResolution=300", "-Make=Zanther Test Optics"});
    ASSERT_TRUE(zvtest::exiftoolWrite(onlyX, {"-IFD0:YResolution=", "-IFD0:ResolutionUnit="}));
    const auto jfifOnly = [this](const QString& name, int density, const char* unit) {
        const std::string file = bare(name, m_pixels);
        EXPECT_TRUE(zvtest::exiftoolWrite(file, {QString("-JFIF:XResolution=%1").arg(density),
                                                 QString("-JFIF:YResolution=%1").arg(density),
                                                 QString("-JFIF:ResolutionUnit=") + unit}));
        return file;
    };
    const std::string physOnly = bare("phys300.png", m_pixels);
    ASSERT_TRUE(zvtest::exiftoolWrite(physOnly, {"-PNG-pHYs:PixelsPerUnitX=11811", "-PNG-pHYs:PixelsPerUnitY=11811",
                                                 "-PNG-pHYs:PixelUnits=meters"}));
    const struct
    {
        const char* what;
        std::string source;
        double resolution;
        int exifUnit; // 2 inches, 3 centimetres
        bool exif;
    } sources[] = {
        {"300 dpi camera JPEG",
         photo("camera.jpg", {"-XResolution=300", "-YResolution=300", "-ResolutionUnit=inches", "-Make=Zanther"}), 300,
         2, true},
        {"240 dpi TIFF", photo("dpi240.tif", {"-XResolution=240", "-YResolution=240", "-ResolutionUnit=inches"}), 240,
         2, true},
        {"JPEG with its X resolution only", onlyX, 300, 2, true},
        {"TIFF per centimetre", photo("cm.tif", {"-XResolution=118", "-YResolution=118", "-ResolutionUnit=cm"}), 118, 3,
         true},
        {"300 dpi in a JPEG's JFIF only", jfifOnly("jfif300.jpg", 300, "inches"), 300, 2, false},
        {"96 dpi in a JPEG's JFIF only", jfifOnly("jfif96.jpg", 96, "inches"), 96, 2, false},
        {"118 per centimetre in a JPEG's JFIF only", jfifOnly("jfifcm.jpg", 118, "cm"), 118, 3, false},
        {"300 dpi in a PNG's pHYs only", physOnly, 300, 2, false},
        {"ImageMagick's PNG, 240 dpi in its pHYs", photoPath("magick-texts.png"), 240, 2, true},
        {"PNG without one", bare("bare.png", m_pixels), 72, 2, false},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.what);
        ASSERT_TRUE(open(source.source));
        const double perMetre = source.resolution / (source.exifUnit == 3 ? 0.01 : 0.0254);
        for (const Save& s : kSaves) {
            SCOPED_TRACE(s.name);
            const std::string saved = path(s.name);
            std::string failure;
            ASSERT_TRUE(save(saved, s.options, failure)) << failure;
            const QString name(s.name);
            if (name.endsWith(".tif") || source.exif) {
                const QJsonObject exif =
                    zvtest::exiftoolRead(saved, {"IFD0:XResolution", "IFD0:YResolution", "IFD0:ResolutionUnit"});
                EXPECT_EQ(exif["XResolution"].toDouble(), source.resolution);
                EXPECT_EQ(exif["YResolution"].toDouble(), source.resolution);
                EXPECT_EQ(exif["ResolutionUnit"].toInt(), source.exifUnit);
            }
            if (name.endsWith(".jpg")) {
                const QJsonObject jfif =
                    zvtest::exiftoolRead(saved, {"JFIF:XResolution", "JFIF:YResolution", "JFIF:ResolutionUnit"});
                EXPECT_EQ(jfif["XResolution"].toDouble(), source.resolution);
                EXPECT_EQ(jfif["YResolution"].toDouble(), source.resolution);
                EXPECT_EQ(jfif["ResolutionUnit"].toInt(), source.exifUnit - 1); // 1 inches, 2 centimetres
            }
            if (name.endsWith(".png")) {
                const QJsonObject phys = zvtest::exiftoolRead(saved, {"PixelsPerUnitX", "PixelsPerUnitY", "PixelUnits"});
                EXPECT_NEAR(phys["PixelsPerUnitX"].toDouble(), perMetre, 1);
                EXPECT_NEAR(phys["PixelsPerUnitY"].toDouble(), perMetre, 1);
                EXPECT_EQ(phys["PixelUnits"].toInt(), 1); // metres
            }
            // OpenImageIO gives a PNG's resolution per inch, within its rounding to a whole number per metre.
            const RawFile raw = readRaw(saved);
            const bool perInch = name.endsWith(".png") && source.exifUnit == 3;
            EXPECT_NEAR(raw.spec.get_float_attribute("XResolution"), source.resolution * (perInch ? 2.54 : 1), 0.05);
            EXPECT_NE(raw.spec.get_string_attribute("ResolutionUnit", "none"), "none");
        }
    }
}

// The record of the opened file comes from the reader process: a header
// resolution in it that is no resolution (not a number, not positive,
// beyond any header's, an aspect ratio) saves at 72 dpi, a sound one as it
// is.
TEST_F(ImageFileMetadata, HeaderResolutionFromTheReaderChecked)
{
    const std::string physOnly = bare("phys.png", m_pixels);
    ASSERT_TRUE(zvtest::exiftoolWrite(physOnly, {"-PNG-pHYs:PixelsPerUnitX=11811", "-PNG-pHYs:PixelsPerUnitY=11811",
                                                 "-PNG-pHYs:PixelUnits=meters"}));
    const float nan = std::numeric_limits<float>::quiet_NaN(), infinite = std::numeric_limits<float>::infinity();
    const struct
    {
        const char* what;
        float x;
        const char* unit;
        double saved;
    } cases[] = {
        {"as read", 300, "in", 300},      {"not a number", nan, "in", 72}, {"infinite", infinite, "in", 72},
        {"negative", -300, "in", 72},     {"zero", 0, "in", 72},           {"beyond any header's", 1e30f, "in", 72},
        {"an aspect ratio", 1, "none", 72}, {"in centimetres", 118, "cm", 118},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open(physOnly));
        m_info.spec.attribute("XResolution", c.x);
        m_info.spec.attribute("YResolution", c.x);
        m_info.spec.attribute("ResolutionUnit", c.unit);
        std::string failure;
        ASSERT_TRUE(save(path("checked.tif"), {}, failure)) << failure;
        EXPECT_EQ(zvtest::exiftoolRead(path("checked.tif"), {"XResolution"})["XResolution"].toDouble(), c.saved);
    }
}
