// The metadata a saved file carries, read back by an outside reader
// (exiftool): each field of a JPEG, TIFF or PNG photo kept where the saved
// format holds it, with no validation warning the photo lacks; texts blank,
// empty or larger than any segment; the JPEG's segments fitted one by one
// without touching the encoder's settings.
#include "ExiftoolFiles.h"
#include "ImageFileTestSupport.h"
#include "ImageIOManager.h"
#include "WrittenFiles.h"

#include <QDir>
#include <QTemporaryDir>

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

    QTemporaryDir m_dir;
    cv::Mat m_pixels;
    cv::Mat m_image;
    Zanther::FileInfo m_info;
    ColorManagementSystem m_cms;
};

// A camera's fields in a JPEG, TIFF and PNG photo, saved by every writer:
// each is read back as it was, the saved file has no validation warning that
// neither the photo nor an outside writer's file of the saved format has,
// and a JPEG keeps the chosen quality and chroma sampling.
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
            const QString format = QString(s.name).section('.', 1);
            const QSet<QString> allowed = warningsOf[source.first] + warningsOf[format];
            for (const QString& warning : zvtest::validationWarnings(saved))
                EXPECT_TRUE(allowed.contains(warning)) << warning.toStdString();
            if (s.quality)
                expectJpegSettings(saved, s);
        }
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
// Extended XMP packet, a PNG's Comment text and texts named as EXIF tags, a
// TIFF text over 65 536 characters; kept whole where the saved format holds them; an XMP
// description beside the EXIF one replaces neither.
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
    const struct
    {
        const char* what;
        std::string source;
        const char* tag;
        std::string value;
        const char* lostIn; // the format that cannot hold it
    } cases[] = {
        {"two comments", twoComments, "Comment", "second comment\nfirst comment", ""}, // one text in PNG, TIFF
        {"extended XMP", photo("extended.jpg", {"-XMP:Description<=" + longFile}), "Description", longText,
         "jpg"},
        {"PNG comment", photo("comment.png", {"-PNG:Comment=from the PNG"}), "Comment", "from the PNG", ""},
        {"PNG texts of EXIF names", texts, "DateTimeOriginal", "2021:05:04 10:11:12", ""},
        {"long TIFF text", photo("long.tif", {"-ImageDescription<=" + longFile}), "ImageDescription", longText,
         "jpg"},
        {"EXIF and XMP descriptions",
         photo("descriptions.jpg", {"-ImageDescription=A rocket at dusk", "-XMP:Description=the XMP text"}),
         "ImageDescription", "A rocket at dusk", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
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
