// Writing image files with the export options map: format choice, every
// option written and read back (quality, encoding, depth, compression, alpha,
// interlace, colour profile), orientation and metadata, and failures.
#include "CameraPhoto.h"
#include "ImageFileTestSupport.h"
#include "ImageIOManager.h"
#include "PrivateMounts.h"
#include "SrgbLikeProfiles.h"
#include "WrittenFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

using namespace filetest;

namespace {

using Options = std::map<std::string, std::string>;

// GoogleTest builds a new fixture for every test, so the folder, the file information and the
// colour management start fresh and nothing carries over. Tests that need an "opened" file load
// one into m_info first and then save with that same m_info, which is how the save learns about
// the photo's profile and metadata.
class ImageFileSave : public ::testing::Test
{
protected:
    QString qpath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    std::string path(const QString& name) const { return qpath(name).toStdString(); }

    // Hands over m_info as it stands, so what a test loaded or set there beforehand affects the
    // result. The return value is the core's own verdict, which lets callers check refusals as
    // well as successes.
    bool save(const QString& name, const cv::Mat& image, const Options& options)
    {
        return ImageIOManager::saveFile(path(name), image, m_info, m_cms, options);
    }
    // Reads the saved file back through the core.
    cv::Mat load(const QString& name)
    {
        // The file information goes to a local object on purpose: reading back into m_info would
        // replace the opened file that later saves in the same test depend on.
        cv::Mat image;
        Zanther::FileInfo info;
        // An EXPECT rather than an ASSERT, because a GoogleTest ASSERT returns without a value and
        // cannot be used in a function that returns an image. After a failure the caller goes on
        // with whatever image came back.
        EXPECT_TRUE(ImageIOManager::loadFile(path(name), image, info, m_cms));
        return image;
    }

    // Deletes the folder and what the test wrote in it when the fixture is destroyed, so tests can
    // reuse plain file names without meeting each other's files.
    QTemporaryDir m_dir;
    Zanther::FileInfo m_info; // no file opened unless a test opens one
    ColorManagementSystem m_cms;
};

// --- JPEG segments and PNG chunks, read straight from the bytes ---

using zvtest::JpegSegment;
using zvtest::jpegHeader;
using zvtest::samplingFactors;
using zvtest::lumaQuantisation;
using zvtest::expectedLumaQuantisation;

// The marker is the byte after 0xFF: 0xC0 starts a baseline frame and 0xC2 a progressive one.
bool hasMarker(const std::vector<JpegSegment>& segments, uchar marker)
{
    return std::any_of(segments.begin(), segments.end(), [&](const JpegSegment& s) { return s.marker == marker; });
}

// Number of codes of the AC luminance Huffman table (162 in the standard one).
int lumaAcCodes(const std::vector<JpegSegment>& segments)
{
    // A Huffman segment (0xC4) may hold several tables back to back, so the inner loop steps
    // through them. Each table is one byte of class and number, sixteen bytes counting the codes
    // of length 1 to 16, then one byte per code.
    for (const JpegSegment& s : segments) {
        int at = 0;
        // Testing the marker here skips other segments without a separate branch, and at + 17
        // keeps the read of the sixteen counts inside the data.
        while (s.marker == 0xC4 && at + 17 <= s.data.size()) {
            int count = 0;
            for (int i = 1; i <= 16; ++i)
                count += uchar(s.data[at + i]);
            // The high half of the byte is the class (1 is AC) and the low half the table number,
            // so 0x10 is AC table 0, the one luminance normally uses.
            if (uchar(s.data[at]) == 0x10)
                return count;
            // Steps over the header and the codes to the next table: a DC table with 12 codes
            // takes 17 + 12 = 29 bytes.
            at += 17 + count;
        }
    }
    // No such table was found. A negative number cannot be mistaken for a count, which is zero or
    // more.
    return -1;
}

struct PngChunk
{
    QByteArray type;
    QByteArray data;
};

std::vector<PngChunk> pngChunks(const QByteArray& png)
{
    std::vector<PngChunk> chunks;
    // The first chunk follows the eight bytes of the PNG signature.
    int at = 8;
    // Twelve bytes is the smallest chunk: four of length, four of type and four of checksum. IEND
    // has no data and is exactly that long, so the bound still lets it in.
    while (at + 12 <= png.size()) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + at));
        chunks.push_back({png.mid(at + 4, 4), png.mid(at + 8, length)});
        // The stored length covers the data alone, so the twelve bytes around it are added. IHDR
        // holds 13 bytes and starts at 8, which puts the next chunk at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return chunks;
}

// Gives the first chunk of the type, which matters for IDAT: the compressed stream may be split
// over several, and its zlib header is in the first. The pointer leads into the caller's vector,
// so that vector has to outlive it and stay unchanged.
const PngChunk* findChunk(const std::vector<PngChunk>& chunks, const char* type)
{
    for (const PngChunk& c : chunks)
        if (c.type == type)
            return &c;
    return nullptr;
}

// Undoes the k x 257 widening of 8 bits to 16: 65535 / 257 = 255, and 51400 / 257 = 200 exactly.
// Values in between go to the nearest level, so 300 becomes 1.
cv::Mat to8(const cv::Mat& image16)
{
    cv::Mat out;
    image16.convertTo(out, CV_8U, 1.0 / 257.0);
    return out;
}

} // namespace

TEST_F(ImageFileSave, FormatComesFromTheMapOrTheExtension)
{
    const cv::Mat image = photo16("chelsea.png");
    struct Case
    {
        const char* file;
        Options options;
        const char* format; // nullptr: refused
    };
    // The rows cover a format named in either case, a URL whose extension is in either case, and
    // no options at all, where the destination's own extension decides. The URLs point to a folder
    // that is not used: the file is looked for at the path given to the save, so FILE_URL must not
    // redirect it.
    const std::vector<Case> cases = {
        {"a.jpg", {{"IMAGE_FORMAT", "JPEG"}}, "jpeg"},
        {"a.tif", {{"IMAGE_FORMAT", "TIFF"}}, "tiff"},
        {"a.png", {{"IMAGE_FORMAT", "PNG"}}, "png"},
        {"b.png", {{"IMAGE_FORMAT", "png"}}, "png"},
        {"host.jpeg", {{"FILE_URL", "file:///ignored/host.jpeg"}}, "jpeg"},
        {"host.TIFF", {{"FILE_URL", "file:///ignored/host.TIFF"}}, "tiff"},
        {"host.tif", {{"FILE_URL", "file:///ignored/host.tif"}}, "tiff"},
        {"host.png", {}, "png"},
        {"other.bmp", {}, nullptr},
        {"other.gif", {{"IMAGE_FORMAT", "GIF"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(save(c.file, image, c.options), c.format != nullptr);
        const RawFile raw = readRaw(path(c.file));
        EXPECT_EQ(raw.ok, c.format != nullptr);
        if (c.format) {
            // The format is asked of the reader that accepted the contents, so a file with the
            // right extension but the wrong encoding does not pass.
            auto in = OIIO::ImageInput::open(path(c.file));
            ASSERT_TRUE(in);
            EXPECT_STREQ(in->format_name(), c.format);
        } else {
            // A refusal must come before the destination is created, or an empty file would be
            // left behind.
            EXPECT_FALSE(QFileInfo::exists(qpath(c.file)));
        }
    }
}

TEST_F(ImageFileSave, DestinationMayBeAFileUrl)
{
    const QString local = qpath("with space.png");
    // The default text form of a URL keeps the space as it is, while the fully encoded form below
    // writes it as %20. Both have to lead to a local name with a real space.
    const std::string url = QUrl::fromLocalFile(local).toString().toStdString(); // "file:///…/with space.png"
    ASSERT_TRUE(ImageIOManager::saveFile(url, photo16("coffee.png"), m_info, m_cms, Options{}));
    EXPECT_TRUE(QFileInfo::exists(local));
    const std::string encoded = QUrl::fromLocalFile(qpath("encoded name.png")).toString(QUrl::FullyEncoded).toStdString();
    ASSERT_TRUE(ImageIOManager::saveFile(encoded, photo16("coffee.png"), m_info, m_cms, Options{}));
    EXPECT_TRUE(QFileInfo::exists(qpath("encoded name.png")));
}

TEST_F(ImageFileSave, JpegQualityAndEncoding)
{
    const cv::Mat image = photo16("coffee.png");
    // Chroma at full resolution only at "Maximum".
    struct Quality
    {
        const char* text;
        // The number on the 1 to 100 JPEG scale that the text must lead to. It is checked through
        // the quantisation table in the file, since a JPEG does not store the number itself.
        int value;
        std::string chroma;
    };
    // Must stay in rising order of quality, because the loop expects each error to be smaller than
    // the one before.
    const std::vector<Quality> qualities = {{"Low", 30, "4:2:0"},  {"Medium", 50, "4:2:0"},   {"Normal", 70, "4:2:0"},
                                            {"High", 85, "4:2:0"}, {"Maximum", 100, "4:4:4"}};
    // The last error is kept per encoding, so an optimized file is compared with optimized files
    // alone. The large start value lets the lowest quality pass its first comparison.
    std::map<std::string, double> lastError = {{"Optimized", 1e9}, {"Progressive", 1e9}};
    for (const Quality& quality : qualities) {
        for (const char* encoding : {"Optimized", "Progressive"}) {
            SCOPED_TRACE(std::string(quality.text) + " " + encoding);
            const QString name = QString("q%1%2.jpg").arg(quality.value).arg(encoding);
            ASSERT_TRUE(save(name, image,
                             {{"IMAGE_FORMAT", "JPEG"}, {"JPEG_QUALITY", quality.text}, {"JPEG_FORMAT", encoding}}));
            const QByteArray bytes = fileBytes(qpath(name));
            const auto segments = jpegHeader(bytes);
            EXPECT_EQ(lumaQuantisation(segments), expectedLumaQuantisation(quality.value));
            // Each byte is one component's horizontal and vertical sampling factor. 0x22 for
            // luminance beside 0x11 for chroma means 2 x 2 luminance samples to one of chroma,
            // which is 4:2:0; equal factors mean 4:4:4.
            const std::vector<int> full = {0x11, 0x11, 0x11}, halved = {0x22, 0x11, 0x11};
            EXPECT_EQ(samplingFactors(segments), quality.chroma == "4:4:4" ? full : halved);
            const bool progressive = std::string(encoding) == "Progressive";
            // The two frame markers are checked in opposite senses, so a file must have the one
            // that belongs to its encoding and lack the other.
            EXPECT_EQ(hasMarker(segments, 0xC2), progressive);
            EXPECT_EQ(hasMarker(segments, 0xC0), !progressive);

            // Valid, and closer to the source the higher the quality.
            const cv::Mat back = load(name);
            ASSERT_EQ(back.type(), CV_16UC3);
            cv::Mat diff;
            cv::absdiff(to8(back), to8(image), diff);
            // Mean difference in 8-bit levels, taken from the first channel.
            const double error = cv::mean(diff)[0];
            EXPECT_LT(error, lastError[encoding]);
            lastError[encoding] = error;
            if (quality.value == 100) {
                // 0.3 % of the full range at 4:4:4; 4:2:0 would be 1 %.
                const double rmse = cv::norm(back, image, cv::NORM_L2) / std::sqrt(double(image.total() * 3));
                // The norm was divided by the root of the sample count, three per pixel, to give
                // an error per sample. The bound of 0.005 is about 328 of 65535 levels, which lies
                // between the two figures above and so tells full chroma from halved.
                EXPECT_LT(rmse / 65535.0, 0.005);
            }

            if (!progressive) {
                // Optimized Huffman tables, and no larger than the standard
                // tables at the same quality.
                EXPECT_NE(lumaAcCodes(segments), 162);
                // A reference file written directly by OpenImageIO from the same pixels, with the
                // same quality and subsampling, so that the two sizes can be compared.
                const std::string baseline = path(QString("baseline%1.jpg").arg(quality.value));
                ASSERT_TRUE(writeWithOiio(baseline, to8(image), [&](OIIO::ImageSpec& s) {
                    s.attribute("Compression", "jpeg:" + std::to_string(quality.value));
                    s.attribute("jpeg:subsampling", quality.chroma);
                }));
                // Checks the reference itself: it has to carry the standard table, or the
                // comparisons with it would say nothing about the optimized one.
                EXPECT_EQ(lumaAcCodes(jpegHeader(fileBytes(QString::fromStdString(baseline)))), 162);
                EXPECT_LE(bytes.size(), QFileInfo(QString::fromStdString(baseline)).size());
            }
        }
    }
}

TEST_F(ImageFileSave, JpegDefaultsAndNoAlpha)
{
    // Four channels go in, although JPEG has no alpha channel, so the save has to bring the image
    // down to three by itself.
    const cv::Mat rgba = withAlphaRamp(photo16("coffee.png"));
    ASSERT_TRUE(save("defaults.jpg", rgba, {{"FILE_URL", "file:///x/defaults.jpg"}}));
    // With neither quality nor encoding in the options, the file shows which defaults the core
    // picked.
    const auto segments = jpegHeader(fileBytes(qpath("defaults.jpg")));
    EXPECT_EQ(lumaQuantisation(segments), 1); // "Maximum"
    EXPECT_TRUE(hasMarker(segments, 0xC0));   // "Optimized"
    EXPECT_NE(lumaAcCodes(segments), 162);
    EXPECT_EQ(readRaw(path("defaults.jpg")).spec.nchannels, 3);

    // The optimized scan keeps the metadata segments: here the profile.
    ASSERT_TRUE(save("adobe.jpg", rgba, {{"IMAGE_FORMAT", "JPEG"}, {"COLOR_SPACE", "Adobe RGB(1998)"}}));
    const std::vector<unsigned char> icc = iccOf(readRaw(path("adobe.jpg")).spec);
    // The whole profile is compared byte by byte, since a profile that lost its end could still
    // have the right length in its header or the right name.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(icc.data()), int(icc.size())),
              ColorProfile::fromName("Adobe RGB(1998)").icc());
    cv::Mat diff;
    // The expected picture is the source blended onto white, not the source with its alpha simply
    // dropped; the two differ wherever the ramp is not opaque. Loading also brings the Adobe RGB
    // pixels back to sRGB, so both sides are in one space.
    cv::absdiff(to8(load("adobe.jpg")), to8(ontoWhite(rgba)), diff);
    EXPECT_LT(cv::mean(diff)[0], 2.5);
}

TEST_F(ImageFileSave, TiffDepthCompressionAndAlpha)
{
    const cv::Mat rgba = withAlphaRamp(fine16("chelsea.png"));
    // The option's text on the left, the name OpenImageIO reports for the written file on the
    // right. "DEFAULT" has to end up uncompressed, just like "NONE".
    const std::vector<std::pair<const char*, const char*>> compressions = {
        {"NONE", "none"}, {"DEFAULT", "none"}, {"ADOBE_DEFLATE", "zip"}, {"LZW", "lzw"}};
    for (const char* depth : {"8 bits", "16 bits"}) {
        for (const auto& compression : compressions) {
            for (const char* alpha : {"true", "false", "YES"}) {
                SCOPED_TRACE(std::string(depth) + " " + compression.first + " alpha " + alpha);
                // depth[0] is a single character, '8' or '1', so the names run like t8LZWtrue.tif
                // and every combination gets a file of its own.
                const QString name = QString("t%1%2%3.tif").arg(depth[0]).arg(compression.first).arg(alpha);
                ASSERT_TRUE(save(name, rgba,
                                 {{"IMAGE_FORMAT", "TIFF"},
                                  {"COLOR_SPACE", "DEFAULT"},
                                  {"TIFF_BITDEPTH", depth},
                                  {"TIFF_COMPRESSION", compression.first},
                                  {"SAVE_ALPHA", alpha}}));
                const bool eight = depth[0] == '8';
                // Of the three texts tried, "false" alone drops the channel; "YES" has to count as
                // keeping it.
                const bool withAlpha = std::string(alpha) != "false";
                const RawFile raw = readRaw(path(name), false);
                ASSERT_TRUE(raw.ok);
                EXPECT_EQ(raw.spec.format, eight ? OIIO::TypeDesc::UINT8 : OIIO::TypeDesc::UINT16);
                EXPECT_EQ(raw.spec.get_string_attribute("compression"), compression.second);
                EXPECT_EQ(raw.spec.nchannels, withAlpha ? 4 : 3);
                const cv::Mat expected = withAlpha ? rgba : ontoWhite(rgba);
                // With alpha kept the samples pass through untouched and must match exactly.
                // Without it they are blended onto white, and rounding there may move a sample by
                // one level.
                EXPECT_LE(maxDiff(raw.pixels, eight ? to8(expected) : expected), withAlpha ? 0 : 1);
            }
        }
    }
}

// The catalogue host's save back names the handed file alone: a save over
// the file opened last, in its format, keeps its bit depth and TIFF
// compression; a save to another file, or over it in another format, takes
// the save dialogs' first choices (16 bits, uncompressed).
TEST_F(ImageFileSave, SaveOverTheOpenedFileKeepsItsDepthAndCompression)
{
    const cv::Mat image = photo16("coffee.png");
    const struct
    {
        // In each row, handed, bits and compression describe the file that is opened, and the
        // three saved fields what must be found in the result. An empty compression means a PNG,
        // for which none is set or checked.
        const char* what;
        const char* handed;
        int bits;
        const char* compression;
        const char* savedTo;
        int savedBits;
        const char* savedCompression;
    } cases[] = {
        {"8-bit LZW TIFF", "handed.tif", 8, "lzw", "handed.tif", 8, "lzw"},
        {"8-bit deflated TIFF", "handed.tif", 8, "zip", "handed.tif", 8, "zip"},
        {"16-bit uncompressed TIFF", "handed.tif", 16, "none", "handed.tif", 16, "none"},
        {"8-bit PNG", "handed.png", 8, "", "handed.png", 8, ""},
        {"16-bit PNG", "handed.png", 16, "", "handed.png", 16, ""},
        {"8-bit LZW TIFF saved to another file", "handed.tif", 8, "lzw", "other.tif", 16, "none"},
        {"8-bit TIFF saved as PNG", "handed.tif", 8, "lzw", "handed.png", 16, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last row opens a TIFF but saves to handed.png, which the PNG rows before it have
        // left behind. Removing it makes sure that row finds no 16-bit PNG from an earlier round.
        QFile::remove(qpath("handed.png"));
        ASSERT_TRUE(writeWithOiio(path(c.handed), c.bits == 8 ? to8(image) : image, [&](OIIO::ImageSpec& spec) {
            if (*c.compression)
                spec.attribute("compression", c.compression);
        }));
        cv::Mat opened;
        // Has to come before the save and fill the same m_info, as this is what makes the handed
        // file the one opened last.
        ASSERT_TRUE(ImageIOManager::loadFile(path(c.handed), opened, m_info, m_cms));
        const std::string url = QUrl::fromLocalFile(qpath(c.savedTo)).toString().toStdString();
        // The URL is the only option given. No depth or compression is named, so what the result
        // shows was taken from the opened file or from the defaults.
        ASSERT_TRUE(ImageIOManager::saveFile(url, opened, m_info, m_cms, Options{{"FILE_URL", url}}));
        const RawFile raw = readRaw(path(c.savedTo), false);
        ASSERT_TRUE(raw.ok);
        EXPECT_EQ(raw.spec.format, c.savedBits == 8 ? OIIO::TypeDesc::UINT8 : OIIO::TypeDesc::UINT16);
        if (*c.savedCompression)
            EXPECT_EQ(raw.spec.get_string_attribute("compression"), c.savedCompression);
    }
}

// A TIFF replaces its destination whole: the old file's permissions stay, a
// link keeps naming the file it named, and no temporary is left.
TEST_F(ImageFileSave, TiffReplacesTheFileItNames)
{
    const cv::Mat image = photo16("coffee.png");
    // The old content is not a TIFF at all, so the save must be able to replace a file it could
    // not read.
    ASSERT_TRUE(writeBytes(qpath("old.tif"), "an older photo"));
    ASSERT_TRUE(QFile::setPermissions(qpath("old.tif"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(qpath("old.tif"), qpath("link.tif")));
    // The order matters: the first name replaces an existing file, the second writes through the
    // link to that same file, and the third creates a file where there was none.
    for (const char* name : {"old.tif", "link.tif", "new.tif"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(save(name, image, {{"IMAGE_FORMAT", "TIFF"}}));
        EXPECT_EQ(maxDiff(readRaw(path(name)).pixels, image), 0);
    }
    // Writing a temporary and renaming it over the link's own name would turn the link into a
    // plain file. The link has to be followed first.
    EXPECT_TRUE(QFileInfo(qpath("link.tif")).isSymLink());
    // Qt keeps separate bits for the owner and for the user running the program. The mask leaves
    // the running user's bits (0x0700) out, because the expected value does not name them.
    const QFile::Permissions ownerGroupOther = QFile::Permissions(0x7077);
    EXPECT_EQ(QFile::permissions(qpath("old.tif")) & ownerGroupOther,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Three entries are old.tif, link.tif and new.tif. Hidden and system entries are listed too,
    // so a temporary with a leading dot would be counted.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

TEST_F(ImageFileSave, PngDepthCompressionAndInterlace)
{
    const cv::Mat rgba = withAlphaRamp(fine16("coffee.png"));
    struct Compression
    {
        const char* text;
        int zlibLevelClass; // FLEVEL of the zlib header
        bool stored;        // deflate without compression
    };
    // "Best Speed" and "No Compression" share level class 0 in the zlib header, which is why the
    // stored flag is needed to tell them apart.
    const std::vector<Compression> compressions = {{"DEFAULT", 2, false},
                                                   {"Best Speed", 0, false},
                                                   {"Default Compression", 2, false},
                                                   {"Best Compression", 3, false},
                                                   {"No Compression", 0, true}};
    // Makes sure the description set next is the only tag, since no file was opened. It is put in
    // by hand to see that metadata survives both the plain and the interlaced way of writing.
    ASSERT_TRUE(m_info.metadata.exif.empty());
    m_info.metadata.exif["Exif.Image.ImageDescription"] = "kept through the interlacing";
    // The singular "16 bit" is a spelling callers use as well, and it has to give the same depth
    // as "16 bits".
    for (const char* depth : {"8 bits", "16 bits", "16 bit"}) {
        for (const Compression& compression : compressions) {
            for (const char* interlace : {"NONE", "INTERLACED"}) {
                SCOPED_TRACE(std::string(depth) + " " + compression.text + " " + interlace);
                // Spaces are taken out of the whole name, so "16 bits" with "No Compression" gives
                // p16bitsNoCompressionNONE.png. The size comparison at the end spells two of these
                // names out and has to follow a change here.
                const QString name =
                    QString("p%1%2%3.png").arg(QString(depth).remove(' ')).arg(compression.text).arg(interlace).remove(' ');
                ASSERT_TRUE(save(name, rgba,
                                 {{"IMAGE_FORMAT", "PNG"},
                                  {"COLOR_SPACE", "sRGB IEC61966-2.1"},
                                  {"PNG_BITDEPTH", depth},
                                  {"PNG_COMPRESSION", compression.text},
                                  {"PNG_INTERLACE", interlace}}));
                const bool eight = depth[0] == '8';
                const bool interlaced = std::string(interlace) == "INTERLACED";
                const auto chunks = pngChunks(fileBytes(qpath(name)));
                const PngChunk* header = findChunk(chunks, "IHDR");
                const PngChunk* data = findChunk(chunks, "IDAT");
                ASSERT_TRUE(header && data);
                // IHDR starts with four bytes each of width and height, so the bit depth is at 8,
                // the colour type at 9 and the interlace method at 12.
                EXPECT_EQ(int(header->data[8]), eight ? 8 : 16);
                EXPECT_EQ(int(header->data[9]), 6); // RGBA
                EXPECT_EQ(int(header->data[12]), interlaced ? 1 : 0);
                // The second byte of the zlib stream keeps the level class in its top two bits:
                // 0x9C >> 6 is 2 and 0xDA >> 6 is 3.
                EXPECT_EQ((uchar(data->data[1]) >> 6), compression.zlibLevelClass);
                // The third byte opens the first deflate block. Bit 0 marks the last block and
                // bits 1 and 2 hold the block type, where 0 means stored, so the mask 0x06 picks
                // out the type.
                EXPECT_EQ((uchar(data->data[2]) & 0x06) == 0, compression.stored);
                EXPECT_NE(findChunk(chunks, "iCCP"), nullptr);

                const RawFile raw = readRaw(path(name), false);
                ASSERT_TRUE(raw.ok);
                EXPECT_EQ(raw.spec.get_string_attribute("ImageDescription"), "kept through the interlacing");
                EXPECT_EQ(maxDiff(raw.pixels, eight ? to8(rgba) : rgba), 0);
            }
        }
    }
    // The header bits only say which level was claimed; the sizes show that the compression really
    // differs for the same picture.
    EXPECT_GT(QFileInfo(qpath("p16bitsNoCompressionNONE.png")).size(),
              QFileInfo(qpath("p16bitsBestCompressionNONE.png")).size());
}

TEST_F(ImageFileSave, EightBitImageIntoSixteenBitPng)
{
    // The adjust node's frame dump hands an 8-bit image with "16 bit".
    const cv::Mat image8 = photo8("astronaut.png");
    ASSERT_TRUE(save("dump.png", image8,
                     {{"IMAGE_FORMAT", "PNG"},
                      {"PNG_COMPRESSION", "DEFAULT"},
                      {"PNG_BITDEPTH", "16 bit"},
                      {"COLOR_SPACE", "sRGB IEC61966-2.1"},
                      {"PNG_INTERLACE", "NONE"}}));
    const RawFile raw = readRaw(path("dump.png"));
    EXPECT_EQ(raw.spec.format, OIIO::TypeDesc::UINT16);
    // Widening has to be k x 257, so that 255 becomes 65535. A plain shift by eight bits would
    // stop at 65280.
    EXPECT_EQ(maxDiff(raw.pixels, to16(image8)), 0);
}

TEST_F(ImageFileSave, InputDepthsAndChannels)
{
    const cv::Mat image16 = fine16("chelsea.png");
    cv::Mat image32;
    // Float images are expected in the range 0 to 1, with 1.0 standing for 65535.
    image16.convertTo(image32, CV_32F, 1.0 / 65535.0);
    cv::Mat grey16;
    // Channel 1 is the middle one, so the choice is the same whether the image is in RGB or BGR
    // order.
    cv::extractChannel(image16, grey16, 1);
    const std::vector<std::tuple<const char*, cv::Mat, cv::Mat>> cases = {
        {"16U", image16, image16},
        {"32F", image32, image16},
        {"8U", photo8("chelsea.png"), photo16("chelsea.png")},
        {"grey 16U", grey16, greyToRgb(grey16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::get<0>(c));
        ASSERT_TRUE(save("depth.tif", std::get<1>(c), {{"IMAGE_FORMAT", "TIFF"}, {"TIFF_BITDEPTH", "16 bits"}}));
        // One level is allowed for the rounding of the float image on its way back to 16 bits.
        // Each round overwrites the same file.
        EXPECT_LE(maxDiff(readRaw(path("depth.tif")).pixels, std::get<2>(c)), 1);
    }
}

TEST_F(ImageFileSave, EmbedsTheChosenProfile)
{
    const cv::Mat image = fine16("coffee.png");
    struct Case
    {
        const char* space;
        bool roundTrips; // the space holds every sRGB colour
    };
    // Apple RGB does not hold every sRGB colour, so colours outside it are changed for good on
    // saving. For that row the embedded profile is checked and the round trip is not.
    for (const Case& c : {Case{"sRGB IEC61966-2.1", true}, Case{"Adobe RGB(1998)", true}, Case{"ProPhoto RGB", true},
                          Case{"Wide Gamut RGB", true}, Case{"Apple RGB", false}}) {
        SCOPED_TRACE(c.space);
        ASSERT_TRUE(save("space.tif", image, {{"IMAGE_FORMAT", "TIFF"}, {"COLOR_SPACE", c.space}}));
        const RawFile raw = readRaw(path("space.tif"));
        const std::vector<unsigned char> icc = iccOf(raw.spec);
        const QByteArray expected = ColorProfile::fromName(c.space).icc();
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(icc.data()), int(icc.size())), expected);
        if (c.roundTrips) {
            // 0.002 of the full range is about 131 of 65535 levels, room for two conversions and
            // their rounding.
            EXPECT_LE(maxDiff(load("space.tif"), image), 0.002 * 65535);
        }
    }
}

TEST_F(ImageFileSave, AdobeRgbRoundTrip)
{
    // sRGB -> Adobe RGB (1998) in the file, checked against the published
    // matrices, and back to sRGB through the reader.
    const cv::Mat image = fine16("chelsea.png");
    for (const char* format : {"TIFF", "PNG"}) {
        SCOPED_TRACE(format);
        const QString name = QString("adobe.") + QString(format).toLower();
        ASSERT_TRUE(save(name, image, {{"IMAGE_FORMAT", format}, {"COLOR_SPACE", "Adobe RGB(1998)"}}));
        const RawFile raw = readRaw(path(name));
        // The pixels in the file must really have moved, by more than 1310 levels somewhere. A
        // file that had the profile attached but kept its sRGB numbers would fail here.
        EXPECT_GT(maxDiff(raw.pixels, image), 0.02 * 65535);
        // The test's own matrix conversion is the independent reference, so an error that the core
        // made alike in both directions, and that a round trip would hide, still shows.
        EXPECT_LE(maxDiff(raw.pixels, convertAdobe(image, true)), 0.004 * 65535);
        cv::Mat back;
        Zanther::FileInfo info;
        ASSERT_TRUE(ImageIOManager::loadFile(path(name), back, info, m_cms));
        EXPECT_LE(maxDiff(back, image), 0.002 * 65535);
        // The reader converts the pixels to sRGB but hands back the file's own profile in
        // info.icc, which is what a later "Default" save relies on.
        const ColorProfile profile(QByteArray(reinterpret_cast<const char*>(info.icc.data()), int(info.icc.size())));
        EXPECT_EQ(profile.description(), "Adobe RGB(1998)");
    }
}

TEST_F(ImageFileSave, DefaultSpaceIsTheOpenedFilesProfile)
{
    // Opened: a file in Adobe RGB. "Default" writes it back in Adobe RGB.
    const cv::Mat adobe = convertAdobe(fine16("coffee.png"), true);
    const QByteArray adobeIcc = ColorProfile::fromName("Adobe RGB(1998)").icc();
    ASSERT_TRUE(writeWithOiio(path("opened.tif"), adobe, [&](OIIO::ImageSpec& s) {
        s.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, adobeIcc.size()), adobeIcc.constData());
    }));
    cv::Mat image;
    ASSERT_TRUE(ImageIOManager::loadFile(path("opened.tif"), image, m_info, m_cms));
    // Both spellings occur as option values and must mean the same.
    for (const char* space : {"Default", "DEFAULT"}) {
        SCOPED_TRACE(space);
        ASSERT_TRUE(save("back.tif", image, {{"IMAGE_FORMAT", "TIFF"}, {"COLOR_SPACE", space}}));
        const RawFile raw = readRaw(path("back.tif"));
        const std::vector<unsigned char> icc = iccOf(raw.spec);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(icc.data()), int(icc.size())), adobeIcc);
        // The pixels have gone from Adobe RGB to sRGB on opening and back on saving, so they match
        // within a small tolerance and not exactly.
        EXPECT_LE(maxDiff(raw.pixels, adobe), 0.002 * 65535);
    }
    // Opened: a file without a profile. "Default" is sRGB, pixels unchanged.
    ASSERT_TRUE(ImageIOManager::loadFile(photoPath("coffee.png"), image, m_info, m_cms));
    // The second load has replaced the Adobe RGB profile held in m_info, so "Default" must no
    // longer lead there.
    ASSERT_TRUE(save("plain.tif", image, {{"IMAGE_FORMAT", "TIFF"}, {"COLOR_SPACE", "Default"}}));
    const RawFile raw = readRaw(path("plain.tif"));
    const std::vector<unsigned char> icc = iccOf(raw.spec);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(icc.data()), int(icc.size())), ColorProfile::sRGB().icc());
    EXPECT_EQ(maxDiff(raw.pixels, photo16("coffee.png")), 0);
}

// A photo whose own profile describes sRGB (chelsea.png embeds an
// "sRGB IEC61966-2.1" other than the working profile's bytes; Debian's and
// Ghostscript's sRGB profiles) is not converted on opening nor on saving: a
// painting of it keeps its 8-bit levels as k x 257 at 16 bits, and "Default"
// still embeds the photo's own profile. A near one, sRGB's primaries with a
// pure 2.2 curve, converts.
TEST_F(ImageFileSave, PhotoInItsOwnSrgbProfileKeepsItsLevels)
{
    const auto profileFile = [](const char* name) {
        return fileBytes(QString::fromStdString(photoPath("profiles/")) + name);
    };
    const std::vector<unsigned char> own = iccOf(readRaw(photoPath("chelsea.png")).spec);
    const QByteArray chelsea(reinterpret_cast<const char*>(own.data()), int(own.size()));
    ASSERT_EQ(ColorProfile(chelsea).description(), "sRGB IEC61966-2.1");
    // The row is only worth something if the bytes differ under the same description: the core
    // then has to recognise sRGB by what the profile describes, not by comparing it with its own.
    ASSERT_NE(chelsea, ColorProfile::sRGB().icc());
    const struct
    {
        const char* what;
        QByteArray icc;
        // Whether the profile must be taken as sRGB, and so leave the pixels alone on opening and
        // on saving.
        bool srgb;
    } profiles[] = {
        {"chelsea.png's own", chelsea, true},
        {"colord's v4", profileFile("colord-sRGB-v4.icc"), true},
        {"icc-profiles-free's v2", profileFile("icc-profiles-free-sRGB-v2.icc"), true},
        {"Ghostscript's v2", profileFile("ghostscript-srgb-v2.icc"), true},
        {"sRGB primaries, pure 2.2 gamma", zvtest::srgbPrimariesWithCurve(4096, 2.2, "sRGB gamma 2.2"), false},
    };
    const cv::Mat photo = photo8("chelsea.png");
    for (const auto& profile : profiles) {
        SCOPED_TRACE(profile.what);
        // Without this an unreadable profile file would go on as an empty profile, and the row
        // would no longer test what its name says.
        ASSERT_FALSE(profile.icc.isEmpty());
        ASSERT_TRUE(writeWithOiio(path("opened.png"), photo, [&](OIIO::ImageSpec& s) {
            s.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, profile.icc.size()), profile.icc.constData());
        }));
        cv::Mat image;
        ASSERT_TRUE(ImageIOManager::loadFile(path("opened.png"), image, m_info, m_cms));
        // The profile must be kept byte for byte even where no conversion was needed, as "Default"
        // embeds it again.
        ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(m_info.icc.data()), int(m_info.icc.size())), profile.icc);
        // Holds in both directions: an sRGB profile must leave every sample at k x 257, and the
        // 2.2 curve must change at least one.
        EXPECT_EQ(maxDiff(image, to16(photo)) == 0, profile.srgb);
        // Stands for an 8-bit painting of the opened photo. For the 2.2 row its levels are the
        // converted ones, so they differ from the photo's.
        const cv::Mat painting = to8(image);
        // No format is named in these options, so the extension decides. Two saves use the opened
        // photo's profile and the third names sRGB outright.
        const struct
        {
            const char* name;
            Options options;
            QByteArray icc;
        } saves[] = {
            {"default.tif", {{"COLOR_SPACE", "DEFAULT"}, {"TIFF_BITDEPTH", "16 bits"}}, profile.icc},
            {"default.png", {{"COLOR_SPACE", "Default"}, {"PNG_BITDEPTH", "16 bits"}}, profile.icc},
            {"named.png", {{"COLOR_SPACE", "sRGB IEC61966-2.1"}, {"PNG_BITDEPTH", "16 bits"}}, ColorProfile::sRGB().icc()},
        };
        for (const auto& s : saves) {
            SCOPED_TRACE(s.name);
            ASSERT_TRUE(save(s.name, painting, s.options));
            const RawFile raw = readRaw(path(s.name));
            ASSERT_EQ(raw.spec.format, OIIO::TypeDesc::UINT16);
            // k x 257 in every sample: the painting's own levels.
            cv::Mat levels;
            raw.pixels.convertTo(levels, CV_8U, 1.0 / 257.0);
            // Rounding to 8 bits and widening again changes nothing exactly when every sample is a
            // multiple of 257. 51400 gives 200 and 51400 again, while 51500 also gives 200 and
            // comes back 100 lower.
            const bool keeps = maxDiff(raw.pixels, to16(levels)) == 0;
            // Under the 2.2 curve a "Default" save converts back and leaves the 257 steps. The
            // save named sRGB does not, since the painting is already in that space.
            EXPECT_EQ(keeps, profile.srgb || std::string(s.name) == "named.png");
            if (profile.srgb)
                EXPECT_EQ(maxDiff(raw.pixels, to16(photo)), 0);
            const std::vector<unsigned char> icc = iccOf(raw.spec);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(icc.data()), int(icc.size())), s.icc);
        }
    }
}

TEST_F(ImageFileSave, UprightWithOrientationOneAndTheOtherMetadata)
{
    // Opened: a camera JPEG stored on its side (orientation 6) with EXIF.
    const cv::Mat upright = photo8("chelsea.png");
    cv::Mat stored;
    // Orientation 6 asks a reader to turn the picture 90 degrees clockwise, so it is stored turned
    // the other way to come out upright.
    cv::rotate(upright, stored, cv::ROTATE_90_COUNTERCLOCKWISE);
    ASSERT_TRUE(writeWithOiio(path("camera.jpg"), stored, [](OIIO::ImageSpec& s) {
        s.attribute("Compression", "jpeg:100");
        s.attribute("Orientation", 6);
        s.attribute("ImageDescription", "cat");
        s.attribute("Artist", "photographer");
        s.attribute("ExposureTime", 0.01f);
    }));
    cv::Mat image;
    ASSERT_TRUE(ImageIOManager::loadFile(path("camera.jpg"), image, m_info, m_cms));
    // Confirms that the EXIF was read on opening; otherwise a tag absent from the outputs could
    // not be blamed on the save.
    ASSERT_NEAR(m_info.metadata.exif["Exif.Photo.ExposureTime"].toFloat(), 0.01f, 1e-5);
    for (const char* format : {"TIFF", "JPEG", "PNG"}) {
        SCOPED_TRACE(format);
        const QString name = QString("out.") + QString(format).toLower();
        ASSERT_TRUE(save(name, image, {{"IMAGE_FORMAT", format}}));
        const RawFile raw = readRaw(path(name));
        // Width and height would be swapped if the save wrote the picture as the camera stored it.
        EXPECT_EQ(raw.spec.width, upright.cols);
        EXPECT_EQ(raw.spec.height, upright.rows);
        // A file without the tag counts as 1, the meaning a missing orientation has. A leftover 6
        // would have viewers turn the upright pixels a second time.
        EXPECT_EQ(raw.spec.get_int_attribute("Orientation", 1), 1);
        EXPECT_EQ(raw.spec.get_string_attribute("ImageDescription"), "cat");
        if (std::string(format) != "PNG") {
            EXPECT_EQ(raw.spec.get_string_attribute("Artist"), "photographer");
        }
        if (std::string(format) != "PNG") {
            EXPECT_NEAR(raw.spec.get_float_attribute("ExposureTime"), 0.01f, 1e-5);
        }
        cv::Mat again;
        Zanther::FileInfo info;
        ASSERT_TRUE(ImageIOManager::loadFile(path(name), again, info, m_cms));
        cv::Mat diff;
        cv::absdiff(to8(again), to8(image), diff);
        // 2.5 of 255 levels leaves room for two rounds of JPEG loss, while a picture turned or
        // mirrored the wrong way would be far beyond it.
        EXPECT_LT(cv::mean(diff)[0], 2.5);
    }
}

// A camera photo (on its side, make, model, date taken, position, a profile
// of its own) saved in each format, with each of its encodings, under each
// colour choice: the file keeps the camera's metadata, stands upright at
// orientation 1 and holds the chosen profile, "Default" being the photo's,
// read back by OpenImageIO and by an outside reader.
TEST_F(ImageFileSave, CameraPhotoKeepsItsMetadataUnderEveryFormatAndOption)
{
    const cv::Mat upright = photo8("chelsea.png");
    ASSERT_TRUE(zvtest::writeCameraPhoto(path("camera.jpg"), upright));
    cv::Mat image;
    ASSERT_TRUE(ImageIOManager::loadFile(path("camera.jpg"), image, m_info, m_cms));
    // The extension chooses the format here too. Some rows leave an option out, such as the depth
    // of deflate.tif, so defaults are mixed with explicit choices.
    const struct
    {
        const char* name;
        Options options;
    } encodings[] = {
        {"optimized.jpg", {{"JPEG_FORMAT", "Optimized"}, {"JPEG_QUALITY", "Maximum"}}},
        {"progressive.jpg", {{"JPEG_FORMAT", "Progressive"}, {"JPEG_QUALITY", "Normal"}}},
        {"plain.tif", {{"TIFF_COMPRESSION", "NONE"}, {"TIFF_BITDEPTH", "16 bit"}}},
        {"lzw.tif", {{"TIFF_COMPRESSION", "LZW"}, {"TIFF_BITDEPTH", "8 bit"}}},
        {"deflate.tif", {{"TIFF_COMPRESSION", "ADOBE_DEFLATE"}, {"SAVE_ALPHA", "false"}}},
        {"plain.png", {{"PNG_BITDEPTH", "16 bit"}, {"PNG_INTERLACE", "NONE"}}},
        {"interlaced.png", {{"PNG_BITDEPTH", "8 bit"}, {"PNG_INTERLACE", "INTERLACED"}}},
    };
    const struct
    {
        const char* space;
        // The description the embedded profile must carry. For "Default" it is the camera's own
        // profile and not the sRGB that the pixels were converted to on opening.
        QString profile;
    } spaces[] = {{"Default", zvtest::kCameraProfile},
                  {"sRGB IEC61966-2.1", ColorProfile::sRGB().description()},
                  {"Adobe RGB(1998)", ColorProfile::fromName("Adobe RGB(1998)").description()}};
    for (const auto& e : encodings) {
        for (const auto& s : spaces) {
            SCOPED_TRACE(std::string(e.name) + " " + s.space);
            // A copy, so that the colour space chosen for one round does not reach the table.
            // Seven encodings under three spaces give 21 saves, and each name is overwritten by
            // the next space.
            Options options = e.options;
            options["COLOR_SPACE"] = s.space;
            ASSERT_TRUE(save(e.name, image, options));
            zvtest::expectCameraRecord(path(e.name), upright, s.profile.toStdString());
            zvtest::expectOutsideRecord(path(e.name), s.profile.toStdString());
        }
    }
}

// Text tags that together outgrow a JPEG segment (64 KB), as a description
// written by a tool that repeats its command line in "Software": the JPEG
// leaves out, whole, the largest until the rest fits and keeps the camera's
// record; TIFF and PNG keep all. (The camera's TIFF, written by OpenImageIO,
// holds no position.)
TEST_F(ImageFileSave, TagsBeyondAJpegSegmentAreLeftOutWhole)
{
    const cv::Mat upright = photo8("chelsea.png");
    const std::string a33(33000, 'a'), a40(40000, 'a'), b40(40000, 'b');
    const std::string tool = "oiiotool photo.png --attrib ImageDescription ";
    const struct
    {
        const char* what;
        std::vector<std::pair<const char*, std::string>> tags;
        // One of two large tags is left out in the first two rows and in the fourth, where both
        // are 40 000 characters and the test does not mind which goes. The other rows fit and lose
        // nothing.
        size_t keptInJpeg; // of the tags, how many a JPEG keeps
    } cases[] = {
        {"33 000 character description by a tool", {{"ImageDescription", a33}, {"Software", tool + a33}}, 1},
        {"40 000 character description by a tool", {{"ImageDescription", a40}, {"Software", tool + a40}}, 1},
        {"40 000 character description alone", {{"ImageDescription", a40}}, 1},
        {"40 KB artist and copyright", {{"Artist", a40}, {"Copyright", b40}}, 1},
        {"short description and 40 KB artist", {{"ImageDescription", "cat"}, {"Artist", a40}}, 2},
    };
    // The second text is passed as JPEG_FORMAT, and is empty for the two formats that have no use
    // for it.
    const char* const saves[][2] = {{"optimized.jpg", "Optimized"}, {"progressive.jpg", "Progressive"},
                                    {"plain.tif", ""}, {"plain.png", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(zvtest::writeCameraPhoto(path("camera.tif"), upright));
        {
            // The camera's file with the tags added.
            auto in = OIIO::ImageInput::open(path("camera.tif"));
            ASSERT_TRUE(in);
            // Starting from the camera file's own spec carries its existing tags and profile into
            // the new file, with the long texts added on top.
            OIIO::ImageSpec spec = in->spec();
            cv::Mat stored(spec.height, spec.width, CV_8UC3);
            ASSERT_TRUE(in->read_image(0, 0, 0, 3, OIIO::TypeDesc::UINT8, stored.data));
            in->close();
            for (const auto& tag : c.tags)
                spec.attribute(tag.first, tag.second);
            auto out = OIIO::ImageOutput::create(path("described.tif"));
            ASSERT_TRUE(out && out->open(path("described.tif"), spec));
            // The close is checked as well, since a writer may complete the file only then. The
            // load that follows needs it whole.
            ASSERT_TRUE(out->write_image(OIIO::TypeDesc::UINT8, stored.data) && out->close());
        }
        cv::Mat image;
        ASSERT_TRUE(ImageIOManager::loadFile(path("described.tif"), image, m_info, m_cms));
        for (const auto& save : saves) {
            SCOPED_TRACE(save[0]);
            const bool jpeg = QString(save[0]).endsWith(".jpg");
            std::string failure;
            const Options options = {{"JPEG_FORMAT", save[1]}};
            // Inside this loop the name save is the table row and hides the fixture's helper, so
            // the core is called directly. This overload also gives the reason, which is printed
            // on failure.
            ASSERT_TRUE(ImageIOManager::saveFile(path(save[0]), image, m_info, m_cms, options, failure)) << failure;
            zvtest::expectCameraRecord(path(save[0]), upright, zvtest::kCameraProfile);
            zvtest::expectOutsideRecord(path(save[0]), zvtest::kCameraProfile, false);
            const RawFile raw = readRaw(path(save[0]));
            size_t kept = 0;
            for (const auto& tag : c.tags) {
                const std::string value = raw.spec.get_string_attribute(tag.first);
                // A tag may be missing or complete, but never shortened. The message gives the
                // length it was cut to, as the text itself would flood the log.
                EXPECT_TRUE(value.empty() || value == tag.second) << tag.first << " cut to " << value.size();
                kept += value == tag.second;
            }
            // TIFF and PNG have no such limit on a tag, so there every one has to be kept.
            EXPECT_EQ(kept, jpeg ? c.keptInJpeg : c.tags.size());
            if (QString(save[0]).endsWith(".png")) {
                // The eXIf chunk holds them all too, past any JPEG bound.
                const auto chunks = pngChunks(fileBytes(qpath(save[0])));
                const PngChunk* exif = findChunk(chunks, "eXIf");
                ASSERT_NE(exif, nullptr);
                for (const auto& tag : c.tags)
                    EXPECT_TRUE(exif->data.contains(QByteArray::fromStdString(tag.second))) << tag.first;
            }
            if (jpeg) {
                for (const JpegSegment& segment : jpegHeader(fileBytes(qpath(save[0]))))
                    EXPECT_LE(segment.data.size() + 2, 65535) << int(segment.marker);
            }
        }
    }
}

TEST_F(ImageFileSave, QtMapGivesTexts)
{
    const cv::Mat rgba = withAlphaRamp(photo16("coffee.png"));
    // The values are a URL, texts and a bool, as Qt code would hand them over. The bool false must
    // arrive as the text "false", the one that drops the alpha channel.
    const QVariantMap options = {{"FILE_URL", QUrl::fromLocalFile(qpath("qt.tif"))},
                                 {"IMAGE_FORMAT", "TIFF"},
                                 {"SAVE_ALPHA", false},
                                 {"TIFF_BITDEPTH", "8 bits"}};
    ASSERT_TRUE(ImageIOManager::saveFile(path("qt.tif"), rgba, m_info, m_cms, options));
    const RawFile raw = readRaw(path("qt.tif"), false);
    // Three channels show that the bool was understood; any other text for it could have left the
    // alpha in.
    EXPECT_EQ(raw.spec.nchannels, 3);
    EXPECT_EQ(raw.spec.format, OIIO::TypeDesc::UINT8);
}

// Each failure says why in a sentence for the person saving, and writes nothing.
TEST_F(ImageFileSave, FailuresWriteNothingAndSayWhy)
{
    const cv::Mat image = photo16("coffee.png");
    cv::Mat twoChannels(10, 10, CV_16UC2, cv::Scalar(1000, 2000));
    const Options png = {{"IMAGE_FORMAT", "PNG"}};
    // Made before the table runs, so that one row finds a folder where its file should go.
    QDir(m_dir.path()).mkdir("folder.png");
    // The sentences are compared word for word, so changing one in the core means changing it
    // here. The JPEG row is 65 501 pixels wide, one more than libjpeg accepts, and a single row
    // high to keep the image small.
    const struct
    {
        const char* what;
        std::string path;
        cv::Mat image;
        Options options;
        const char* failure;
    } cases[] = {
        {"vanished folder", path("no/such/folder/x.png"), image, png, "The folder does not exist."},
        {"empty image", path("empty.png"), cv::Mat(), png, "There is no image to save."},
        {"two channels", path("two.png"), twoChannels, png, "The image cannot be stored in that format."},
        {"no destination", "", image, png, "No file was chosen."},
        {"folder in the way", path("folder.png"), image, png, "A folder of that name is in the way."},
        {"no extension, no format", path("noext"), image, {}, "The file name does not end in .jpg, .tif or .png."},
        {"wider than a JPEG", path("wide.jpg"), cv::Mat(1, 65501, CV_16UC3, cv::Scalar::all(30000)), {},
         "The image is too large for a JPEG file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string failure;
        EXPECT_FALSE(ImageIOManager::saveFile(c.path, c.image, m_info, m_cms, c.options, failure));
        EXPECT_EQ(failure, c.failure);
    }
    // Counts files alone, so folder.png, which the test made itself, does not disturb the check.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 0);

    // A failed save over an existing file leaves it whole.
    ASSERT_TRUE(save("kept.png", image, png));
    const QByteArray before = fileBytes(qpath("kept.png"));
    // The two-channel image is refused for its channels, while the destination is a good PNG that
    // could have been overwritten.
    EXPECT_FALSE(save("kept.png", twoChannels, png));
    EXPECT_EQ(fileBytes(qpath("kept.png")), before);
}

// A full disk and a read-only folder, made for the test: the file system's
// own refusal is the reason, and the file already there stays whole.
TEST_F(ImageFileSave, FileSystemRefusalsAreTheReason)
{
    std::string reason;
    // Making such file systems needs support that not every machine gives, so the test is skipped
    // with the reason and does not fail there.
    if (!PrivateMounts::enter(reason))
        GTEST_SKIP() << reason;
    const cv::Mat image = photo16("coffee.png");
    const QByteArray old = "the photo saved before";
    for (const char* extension : {"jpg", "tif"}) {
        // Each extension gets its own two folders, so the second round does not meet the first
        // one's.
        const QString full = QString("full-%1").arg(extension), locked = QString("locked-%1").arg(extension);
        const QString photo = QString("photo.%1").arg(extension);
        ASSERT_TRUE(PrivateMounts::fullFileSystem(qpath(full), 256, photo, old, reason)) << reason;
        ASSERT_TRUE(QDir().mkpath(qpath(locked)));
        // The older photo has to be in place before the folder is made read-only, as it could not
        // be written afterwards.
        ASSERT_TRUE(writeBytes(qpath(locked + "/" + photo), old));
        ASSERT_TRUE(PrivateMounts::readOnlyFolder(qpath(locked), reason)) << reason;

        const struct
        {
            QString folder;
            const char* failure;
        } cases[] = {{full, "The disk is full."}, {locked, "The folder cannot be written."}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.folder.toStdString());
            // Tries a name that already exists and one that does not: the reason must be the same
            // for replacing a photo and for creating one.
            for (const QString& name : {photo, QString("new.%1").arg(extension)}) {
                std::string failure;
                EXPECT_FALSE(
                    ImageIOManager::saveFile(path(c.folder + "/" + name), image, m_info, m_cms, Options{}, failure));
                EXPECT_EQ(failure, c.failure) << name.toStdString();
            }
            EXPECT_EQ(fileBytes(qpath(c.folder + "/" + photo)), old);
            // Hidden files are listed so that a temporary with a leading dot is noticed. The
            // .filler file is then taken out of the list, because it is not something a save
            // leaves.
            QStringList left = QDir(qpath(c.folder)).entryList(QDir::Files | QDir::Hidden);
            left.removeAll(".filler");
            EXPECT_EQ(left, QStringList{photo}) << "no temporary left behind";
            // Comes last in the round because the checks above still read what the folder holds.
            PrivateMounts::release(qpath(c.folder));
        }
    }
}
