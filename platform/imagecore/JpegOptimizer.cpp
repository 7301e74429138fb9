#include "JpegOptimizer.h"

#include <QDebug>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <new>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace Imagecore {
namespace detail {

namespace {

const unsigned char kMarker = 0xFF;
const unsigned char kSOI = 0xD8;
const unsigned char kAPP0 = 0xE0;
const unsigned char kAPP14 = 0xEE; // Adobe colour transform: belongs to the scan's encoder
const unsigned char kAPP15 = 0xEF;
const unsigned char kCOM = 0xFE;

bool isMetadata(unsigned char marker)
{
    return (marker >= kAPP0 && marker <= kAPP15) || marker == kCOM;
}

// Calls fn(offset, size, marker) for the header segments after SOI until one
// that is not metadata; returns that segment's offset (0 if malformed).
template <typename Fn>
size_t walkMetadata(const std::vector<unsigned char>& jpeg, Fn fn)
{
    if (jpeg.size() < 4 || jpeg[0] != kMarker || jpeg[1] != kSOI)
        return 0;
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == kMarker) {
        const unsigned char marker = jpeg[at + 1];
        if (!isMetadata(marker))
            return at;
        const size_t size = 2 + (size_t(jpeg[at + 2]) << 8 | jpeg[at + 3]);
        if (size < 4 || at + size > jpeg.size())
            return 0;
        fn(at, size, marker);
        at += size;
    }
    return 0;
}

struct JpegErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void logJpegError(j_common_ptr codec)
{
    char message[JMSG_LENGTH_MAX];
    codec->err->format_message(codec, message);
    qWarning() << "JpegOptimizer::optimize() - libjpeg:" << message;
    std::longjmp(reinterpret_cast<JpegErrors*>(codec->err)->jump, 1);
}

// The encoder's output, written into a vector the caller owns: an error
// leaves by longjmp with the vector whole, whatever it holds by then.
struct VectorDestination
{
    jpeg_destination_mgr manager; // first: libjpeg sees only this
    std::vector<unsigned char>* bytes;
    std::size_t limit;
};

const std::size_t kFirstOutputChunk = 64 * 1024;

VectorDestination& destinationOf(j_compress_ptr codec)
{
    return *reinterpret_cast<VectorDestination*>(codec->dest);
}

// Grows the vector to `size`; false when the limit or the memory says no.
bool growTo(VectorDestination& destination, std::size_t size)
{
    if (size > destination.limit)
        return false;
    try {
        destination.bytes->resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void startOutput(j_compress_ptr codec)
{
    VectorDestination& destination = destinationOf(codec);
    if (!growTo(destination, std::min(kFirstOutputChunk, destination.limit)) || destination.bytes->empty())
        ERREXIT1(codec, JERR_OUT_OF_MEMORY, 0);
    destination.manager.next_output_byte = destination.bytes->data();
    destination.manager.free_in_buffer = destination.bytes->size();
}

boolean growOutput(j_compress_ptr codec)
{
    VectorDestination& destination = destinationOf(codec);
    const std::size_t used = destination.bytes->size();
    const std::size_t wanted = used > destination.limit / 2 ? destination.limit : used * 2;
    if (wanted <= used || !growTo(destination, wanted))
        ERREXIT1(codec, JERR_OUT_OF_MEMORY, 1);
    destination.manager.next_output_byte = destination.bytes->data() + used;
    destination.manager.free_in_buffer = destination.bytes->size() - used;
    return TRUE;
}

void endOutput(j_compress_ptr codec)
{
    VectorDestination& destination = destinationOf(codec);
    destination.bytes->resize(destination.bytes->size() - destination.manager.free_in_buffer);
}

// The scan's coefficients written again with optimized Huffman tables into
// `destination`. Only plain data lives in this frame: libjpeg leaves it by
// longjmp on errors.
bool recode(const std::vector<unsigned char>& jpeg, VectorDestination* destination)
{
    JpegErrors errors;
    jpeg_decompress_struct in;
    jpeg_compress_struct recoded;
    in.err = recoded.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = logJpegError;
    jpeg_create_decompress(&in);
    jpeg_create_compress(&recoded);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&recoded);
        jpeg_destroy_decompress(&in);
        return false;
    }
    jpeg_mem_src(&in, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&in, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
    jpeg_copy_critical_parameters(&in, &recoded);
    recoded.optimize_coding = TRUE;
    recoded.dest = &destination->manager;
    jpeg_write_coefficients(&recoded, coefficients);
    jpeg_finish_compress(&recoded);
    jpeg_finish_decompress(&in);
    jpeg_destroy_compress(&recoded);
    jpeg_destroy_decompress(&in);
    return true;
}

} // namespace

size_t JpegOptimizer::metadataEnd(const std::vector<unsigned char>& jpeg)
{
    return walkMetadata(jpeg, [](size_t, size_t, unsigned char) {});
}

std::vector<unsigned char> JpegOptimizer::optimize(const std::vector<unsigned char>& jpeg, std::size_t outputLimit)
{
    std::vector<unsigned char> optimized;
    VectorDestination destination{{}, &optimized, outputLimit};
    destination.manager.init_destination = startOutput;
    destination.manager.empty_output_buffer = growOutput;
    destination.manager.term_destination = endOutput;
    if (!recode(jpeg, &destination))
        return {};
    const size_t scanStart = metadataEnd(optimized);
    std::vector<unsigned char> out{kMarker, kSOI};
    const size_t metadataStop = walkMetadata(jpeg, [&](size_t at, size_t size, unsigned char marker) {
        if (marker != kAPP14)
            out.insert(out.end(), jpeg.begin() + long(at), jpeg.begin() + long(at + size));
    });
    if (scanStart == 0 || metadataStop == 0) {
        qWarning() << "JpegOptimizer::optimize() - malformed JPEG header";
        return {};
    }
    out.insert(out.end(), optimized.begin() + long(scanStart), optimized.end());
    return out;
}

} // namespace detail
} // namespace Imagecore
