/*
 * Re-encodes pixels as an Adam7 PNG in memory, then splices the new header and image data into the
 * chunk sequence of an existing PNG, so its other chunks survive byte for byte. libpng writes
 * through callbacks into a vector, and its errors come back by longjmp as a plain false, which the
 * caller sees as an empty result.
 */
#include "PngInterlacer.h"

#include "PngChunks.h"
#include "RawBytesDevice.h"

#include <QDebug>
#include <QtEndian>
#include <csetjmp>
#include <cstring>
#include <png.h>

namespace Imagecore {
namespace detail {

namespace {

const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

void appendBytes(png_structp png, png_bytep data, png_size_t size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void flushNothing(png_structp) {}

// libpng requires that an error handler does not return; the jump lands at the setjmp in
// encodeInterlaced.
void logPngError(png_structp png, png_const_charp message)
{
    qWarning() << "PngInterlacer::interlace() - libpng:" << message;
    png_longjmp(png, 1);
}

void logPngWarning(png_structp, png_const_charp message)
{
    qDebug() << "PngInterlacer::interlace() - libpng:" << message;
}

// Only plain data lives in this frame: libpng leaves it by longjmp on errors.
bool encodeInterlaced(const cv::Mat& pixels, png_bytep* rows, int compressionLevel, std::vector<unsigned char>* out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, logPngError, logPngWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // An error in a libpng call below resumes here, frees both structs and returns false; `out`
    // may then hold part of a PNG.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_compression_level(png, compressionLevel);
    const int colourType = pixels.channels() == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    const int bitDepth = pixels.depth() == CV_16U ? 16 : 8;
    png_set_IHDR(png, info, png_uint_32(pixels.cols), png_uint_32(pixels.rows), bitDepth, colourType,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // PNG stores 16-bit samples high byte first, so little-endian rows are swapped as they are
    // written.
    if (bitDepth == 16 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        png_set_swap(png);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Copies the chunk whole, length and checksum included, so nothing is recomputed; the chunk's
// offset must refer to `from`.
void appendChunk(std::vector<unsigned char>& out, const std::vector<unsigned char>& from, const PngChunks::Chunk& chunk)
{
    out.insert(out.end(), from.begin() + long(chunk.offset), from.begin() + long(chunk.offset + chunk.size()));
}

// The chunks of a whole PNG; empty when the bytes are not one.
std::vector<PngChunks::Chunk> chunksOf(const std::vector<unsigned char>& png)
{
    RawBytesDevice device(png);
    return PngChunks(device).toEnd();
}

} // namespace

std::vector<unsigned char> PngInterlacer::interlace(const std::vector<unsigned char>& png, const cv::Mat& pixels,
                                                    int compressionLevel)
{
    const std::vector<PngChunks::Chunk> original = chunksOf(png);
    // The row table is built out here because a longjmp past a vector's destructor in
    // encodeInterlaced would be undefined behaviour.
    std::vector<png_bytep> rows(size_t(pixels.rows));
    for (int y = 0; y < pixels.rows; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(pixels.ptr<png_byte>(y));
    std::vector<unsigned char> encoded;
    if (original.empty() || !encodeInterlaced(pixels, rows.data(), compressionLevel, &encoded)) {
        qWarning() << "PngInterlacer::interlace() - cannot interlace the PNG";
        return {};
    }
    const std::vector<PngChunks::Chunk> fresh = chunksOf(encoded);

    std::vector<unsigned char> out(std::begin(kSignature), std::end(kSignature));
    auto appendFresh = [&](const char* type) {
        for (const PngChunks::Chunk& chunk : fresh)
            if (chunk.type == type)
                appendChunk(out, encoded, chunk);
    };
    // The header has to be the new one, as it states the interlace method: with an old
    // non-interlaced one a decoder would take the Adam7 data for plain rows.
    appendFresh("IHDR");
    bool dataWritten = false;
    for (const PngChunks::Chunk& chunk : original) {
        if (chunk.type == "IHDR" || chunk.type == "IEND")
            continue;
        // The new data goes in where the first old IDAT stood and later ones are dropped, so other
        // chunks stay on their side of it: IHDR, pHYs, IDAT, IDAT, tEXt, IEND becomes IHDR, pHYs,
        // new IDATs, tEXt, IEND.
        if (chunk.type == "IDAT") {
            if (!dataWritten)
                appendFresh("IDAT");
            dataWritten = true;
            continue;
        }
        appendChunk(out, png, chunk);
    }
    appendFresh("IEND");
    return out;
}

} // namespace detail
} // namespace Imagecore
