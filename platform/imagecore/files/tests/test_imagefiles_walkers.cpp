// The one walk of a JPEG's header and of a PNG's chunks that the metadata
// reader, the profile check and the writers share: tables of headers, each
// with the segments or chunks the walk gives and where it ends; and the
// reading of a PNG's profile texts; the parts of a file each reader is
// shown; the bounds of an XMP packet's structure.
#include "EmbeddedProfiles.h"
#include "JpegSegments.h"
#include "KeptParts.h"
#include "PngChunks.h"
#include "PngRawProfile.h"
#include "RawBytesDevice.h"
#include "XmpBounds.h"

#include <gtest/gtest.h>

using namespace Imagecore::detail;

namespace {

std::vector<unsigned char> bytesOf(const QByteArray& bytes)
{
    return {bytes.begin(), bytes.end()};
}

QByteArray segment(unsigned char marker, const QByteArray& data)
{
    QByteArray head("\xFF\0\0\0", 4);
    head[1] = char(marker);
    qToBigEndian<quint16>(quint16(data.size() + 2), head.data() + 2);
    return head + data;
}

// Stray bytes, fill bytes, a stuffed zero and the markers without a length
// are passed over as libjpeg passes them, and a length under two gives a
// segment without data as libjpeg reads it (which goes on to the segments
// after it); a segment cut short or a second start of image end the walk as
// malformed.
TEST(ImageFileWalkers, JpegSegmentsAsLibjpegWalksThem)
{
    const QByteArray soi("\xFF\xD8", 2), comment = segment(0xFE, "text"), exif = segment(0xE1, QByteArray("Exif\0\0", 6));
    const QByteArray scan = segment(0xDA, QByteArray(10, '\1'));
    const struct
    {
        const char* what;
        QByteArray file;
        std::vector<std::pair<int, qint64>> segments; // marker, offset
        qint64 end;
    } cases[] = {
        {"plain", soi + comment + exif + scan, {{0xFE, 2}, {0xE1, 10}}, 20},
        {"stray bytes between segments", soi + comment + QByteArray("\0junk", 5) + exif + scan, {{0xFE, 2}, {0xE1, 15}}, 25},
        {"stray bytes after the start", soi + QByteArray("\0\x20", 2) + comment + scan, {{0xFE, 4}}, 12},
        {"fill bytes before a marker", soi + "\xFF\xFF" + comment + scan, {{0xFE, 4}}, 12},
        {"stuffed zero, restart and TEM markers", soi + QByteArray("\xFF\0\xFF\xD0\xFF\x01", 6) + comment + scan,
         {{0xFE, 8}},
         16},
        {"picture's end before a scan", soi + comment + "\xFF\xD9", {{0xFE, 2}}, 10},
        {"segment cut short", soi + comment + segment(0xE1, "abc").left(6), {{0xFE, 2}}, -1},
        {"length under two", soi + QByteArray("\xFF\xE1\0\x01", 4) + comment + scan, {{0xE1, 2}, {0xFE, 6}}, 14},
        {"second start of image", soi + comment + soi + scan, {{0xFE, 2}}, -1},
        {"no scan", soi + comment, {{0xFE, 2}}, -1},
        {"not a JPEG", QByteArray("\0\xD8", 2) + comment + scan, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> bytes = bytesOf(c.file);
        RawBytesDevice device(bytes);
        JpegSegments segments(device);
        std::vector<std::pair<int, qint64>> walked;
        for (JpegSegments::Segment s; segments.next(s);) {
            walked.emplace_back(s.marker, s.offset);
            const QByteArray data = s.marker == 0xFE ? QByteArray("text") : QByteArray("Exif\0\0", 6);
            EXPECT_EQ(segments.data(s), s.dataSize() == 0 ? QByteArray() : data);
        }
        EXPECT_EQ(walked, c.segments);
        EXPECT_EQ(segments.end(), c.end);
    }
}

// Chunks are taken at the length their headers give, without reading their
// data: one whose length passes the file's end or the format's ends the walk,
// and the walk is whole only at an IEND.
TEST(ImageFileWalkers, PngChunksByTheirHeaders)
{
    const QByteArray signature("\x89PNG\r\n\x1A\n", 8);
    const QByteArray header = zvtest::pngChunk("IHDR", QByteArray(13, '\1')), text = zvtest::pngChunk("tEXt", "a\0b");
    const QByteArray pixels = zvtest::pngChunk("IDAT", "pixels"), end = zvtest::pngChunk("IEND", "");
    QByteArray lying = zvtest::pngChunk("zvLg", "short"), beyondFormat = lying;
    qToBigEndian<quint32>(80u << 20, lying.data());
    qToBigEndian<quint32>(0x80000000u, beyondFormat.data());
    const struct
    {
        const char* what;
        QByteArray file;
        std::vector<QByteArray> types;
        bool whole;
    } cases[] = {
        {"whole", signature + header + text + pixels + end, {"IHDR", "tEXt", "IDAT", "IEND"}, true},
        {"a length beyond the file", signature + header + lying + pixels + end, {"IHDR"}, false},
        {"a length beyond the format's", signature + header + beyondFormat + pixels + end, {"IHDR"}, false},
        {"cut before its end", signature + header + pixels, {"IHDR", "IDAT"}, false},
        {"bytes after its end", signature + header + pixels + end + "junk", {"IHDR", "IDAT", "IEND"}, true},
        {"not a PNG", QByteArray("\x89PNX\r\n\x1A\n", 8) + header + end, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> bytes = bytesOf(c.file);
        RawBytesDevice device(bytes);
        PngChunks chunks(device);
        std::vector<QByteArray> walked;
        for (PngChunks::Chunk chunk; chunks.next(chunk);) {
            walked.push_back(chunk.type);
            EXPECT_EQ(chunks.data(chunk), c.file.mid(int(chunk.dataOffset()), int(chunk.length)));
        }
        EXPECT_EQ(walked, c.types);
        RawBytesDevice again(bytes);
        EXPECT_EQ(PngChunks(again).toEnd().size(), c.whole ? c.types.size() : 0u);
    }
}

// A profile text as its writers write it (a line break, the name, the length
// padded, the digits in lines), and the texts that are none or fall short.
TEST(ImageFileWalkers, PngRawProfileDigits)
{
    const struct
    {
        const char* what;
        QByteArray text;
        QByteArray bytes;
    } cases[] = {
        {"in lines", "\niptc\n       5\n1c0201\n00FF\n", QByteArray("\x1c\x02\x01\x00\xff", 5)},
        {"digits beyond the length", "\nexif\n2\n4578696600", "Ex"},
        {"no leading line break", "exif\n1\n41", "A"},
        {"fewer digits than the length", "\niptc\n4\n1c02", ""},
        {"a length beyond the text", "\niptc\n99999999999\n1c02", ""},
        {"no length", "\niptc\n\n1c02", ""},
        {"a length of none", "\niptc\n0\n", ""},
        {"not a digit", "\niptc\n2\n1c0x", ""},
        {"no name line", "1c02", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PngRawProfile::decode(c.text).toHex().toStdString(), c.bytes.toHex().toStdString());
    }
}

// A JPEG's segments kept or dropped before its first scan and between its
// scans, the scans' data whole (a stuffed zero and a restart marker within
// it), the bytes between segments that are no marker dropped, and a JPEG
// cut short kept as it is from where its walk ends.
TEST(ImageFileWalkers, JpegKeepsTheScansAndTheSegmentsAsked)
{
    const QByteArray soi("\xFF\xD8", 2), eoi("\xFF\xD9", 2);
    const QByteArray scanData("\x12\xFF\x00\x34\xFF\xD0\x56", 7);
    const QByteArray sos = segment(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6)) + scanData;
    const QByteArray dqt = segment(0xDB, QByteArray(65, '\x01'));
    const QByteArray comment = segment(0xFE, "dropped");
    const QByteArray kept = segment(0xE5, "kept");
    const struct
    {
        const char* what;
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {"before the first scan", soi + comment + dqt + kept + sos + eoi, soi + dqt + kept + sos + eoi},
        {"between scans", soi + dqt + sos + comment + kept + sos + eoi, soi + dqt + sos + kept + sos + eoi},
        {"stray and fill bytes", soi + QByteArray("ab", 2) + dqt + QByteArray("\xFF\xFF", 2) + sos + eoi,
         soi + dqt + sos + eoi},
        {"a segment cut short", soi + dqt + comment.left(5), soi + dqt + comment.left(5)},
        {"no end", soi + dqt + sos, soi + dqt + sos},
        {"not a JPEG", "GIF89a", "GIF89a"},
    };
    const KeptParts::SegmentTest keep = [](unsigned char marker, const QByteArray& data) {
        return marker != 0xFE && (marker != 0xE5 || data == "kept");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FileBytes out = KeptParts::jpeg(FileBytes{bytesOf(c.in)}, keep);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out.bytes.data()), int(out.bytes.size())).toHex().toStdString(),
                  c.out.toHex().toStdString());
    }
}

// Nesting and the elements and attributes of a packet counted in one pass:
// what lies in comments, CDATA, processing instructions and quoted values
// does not count; the file's packets share one count.
TEST(ImageFileWalkers, XmpBoundsCountNestingElementsAndAttributes)
{
    const auto nested = [](int depth) {
        std::string packet;
        for (int i = 0; i < depth; ++i)
            packet += "<a:n>";
        for (int i = 0; i < depth; ++i)
            packet += "</a:n>";
        return packet;
    };
    const auto attributes = [](int count) {
        std::string packet = "<a:d";
        for (int i = 0; i < count; ++i)
            packet += " a:p" + std::to_string(i) + "='1'";
        return packet + "/>";
    };
    const long long all = XmpBounds::maxNodes;
    const struct
    {
        const char* what;
        std::string packet;
        long long nodesLeft;
        bool admitted;
        long long left;
    } cases[] = {
        {"as deep as allowed", nested(XmpBounds::maxDepth), all, true, all - XmpBounds::maxDepth},
        {"a level deeper", nested(XmpBounds::maxDepth + 1), all, false, -1},
        {"100 000 deep", nested(100000), all, false, -1},
        {"closed in themselves", std::string(size_t(3 * XmpBounds::maxDepth), 'x') + "<a:e/><a:e/>", all, true,
         all - 2},
        {"as many attributes as allowed", attributes(int(all) - 1), all, true, 0},
        {"one more", attributes(int(all)), all, false, -1},
        {"beyond what another packet left", attributes(10), 5, false, -1},
        {"markup that is no element", "<?xpacket begin='<a:x>'?><!-- <a:y> --><![CDATA[<a:z>]]><a:e v='a>b<c'/>",
         all, true, all - 2},
        {"malformed", "<a:e v='never closed", all, true, all - 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        long long left = c.nodesLeft;
        std::string why;
        EXPECT_EQ(XmpBounds::admits(c.packet, left, why), c.admitted) << why;
        EXPECT_EQ(why.empty(), c.admitted);
        if (c.admitted)
            EXPECT_EQ(left, c.left);
    }
}

} // namespace
