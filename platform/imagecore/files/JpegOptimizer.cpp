/*
 * Re-codes a JPEG's coefficients with optimized Huffman tables through libjpeg, then joins header
 * segments of the input to the re-coded picture. recode() drives libjpeg and lets the output grow
 * through a caller's callback; splice() then walks both headers and concatenates byte ranges. The
 * two meet in the size recode() returns, which counts the valid bytes in the caller's buffer, 0
 * meaning failure. Libjpeg errors leave by longjmp, so the callbacks and recodeInto() keep nothing
 * in their frames that needs a destructor.
 */
#include "JpegOptimizer.h"

#include "JpegSegments.h"
#include "RawBytesDevice.h"

#include <QDebug>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <limits>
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
    RawBytesDevice device(jpeg);
    JpegSegments segments(device);
    for (JpegSegments::Segment segment; segments.next(segment);) {
        if (!isMetadata(segment.marker))
            return size_t(segment.offset);
        // The size covers marker, length and data. With an APP0 of length 16 at offset 2 and a DQT
        // right behind it, fn gets (2, 18, 0xE0) and the walk returns 20.
        fn(size_t(segment.offset), size_t(segment.size), segment.marker);
    }
    // Reached when a scan or EOI ends the header with only metadata before it, or when the header
    // is malformed and end() is still -1. 0 can stand for failure because SOI occupies offset 0.
    return segments.end() > 0 ? size_t(segments.end()) : 0;
}

struct JpegErrors
{
    // Has to stay first: logJpegError() casts the jpeg_error_mgr pointer back to this struct to
    // reach `jump`.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void logJpegError(j_common_ptr codec)
{
    char message[JMSG_LENGTH_MAX];
    codec->err->format_message(codec, message);
    qWarning() << "JpegOptimizer::optimize() - libjpeg:" << message;
    // libjpeg requires error_exit not to return. The qWarning() temporary is already destroyed at
    // this point; the jump would skip its destructor.
    std::longjmp(reinterpret_cast<JpegErrors*>(codec->err)->jump, 1);
}

// The encoder's output, written into a buffer that `grow` resizes: an error
// leaves by longjmp with the buffer whole, whatever it holds by then.
struct GrowingDestination
{
    jpeg_destination_mgr manager; // first: libjpeg sees only this
    const JpegOptimizer::Grow* grow;
    unsigned char* bytes;
    std::size_t size;
};

const std::size_t kFirstOutputChunk = 64 * 1024;

GrowingDestination& destinationOf(j_compress_ptr codec)
{
    return *reinterpret_cast<GrowingDestination*>(codec->dest);
}

// Grows the buffer to `size`; false when the memory says no.
bool growTo(GrowingDestination& destination, std::size_t size)
{
    // bad_alloc must not travel through libjpeg's C frames, so it becomes a return value that the
    // callers turn into a libjpeg error. `size` changes only once the call has succeeded.
    try {
        destination.bytes = (*destination.grow)(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    destination.size = size;
    return destination.bytes != nullptr;
}

void startOutput(j_compress_ptr codec)
{
    GrowingDestination& destination = destinationOf(codec);
    if (!growTo(destination, kFirstOutputChunk))
        ERREXIT1(codec, JERR_OUT_OF_MEMORY, 0);
    destination.manager.next_output_byte = destination.bytes;
    destination.manager.free_in_buffer = destination.size;
}

// libjpeg calls this when the buffer is full and expects all of it to be taken, whatever
// free_in_buffer says, so `used` is the full size. `grow` must preserve the bytes already written:
// 65536 becomes 131072, and writing resumes at offset 65536 with 65536 bytes free.
boolean growOutput(j_compress_ptr codec)
{
    GrowingDestination& destination = destinationOf(codec);
    const std::size_t used = destination.size;
    if (used > std::numeric_limits<std::size_t>::max() / 2 || !growTo(destination, used * 2))
        ERREXIT1(codec, JERR_OUT_OF_MEMORY, 1);
    destination.manager.next_output_byte = destination.bytes + used;
    destination.manager.free_in_buffer = destination.size - used;
    return TRUE;
}

void endOutput(j_compress_ptr codec)
{
    GrowingDestination& destination = destinationOf(codec);
    // Turns the capacity into the length written: 131072 with 31072 free gives 100000.
    destination.size -= destination.manager.free_in_buffer;
}

// The scan's coefficients written again with optimized Huffman tables into
// `destination`. Only plain data lives in this frame: libjpeg leaves it by
// longjmp on errors.
bool recodeInto(const std::vector<unsigned char>& jpeg, GrowingDestination* destination)
{
    JpegErrors errors;
    jpeg_decompress_struct in;
    jpeg_compress_struct recoded;
    in.err = recoded.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = logJpegError;
    jpeg_create_decompress(&in);
    jpeg_create_compress(&recoded);
    // Errors raised by the calls below return here with a nonzero value; both codecs have been
    // created by then, so both can be destroyed.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&recoded);
        jpeg_destroy_decompress(&in);
        return false;
    }
    jpeg_mem_src(&in, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&in, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
    jpeg_copy_critical_parameters(&in, &recoded);
    // Must follow jpeg_copy_critical_parameters(), which resets the compressor to defaults that
    // have this flag off.
    recoded.optimize_coding = TRUE;
    recoded.dest = &destination->manager;
    // Runs startOutput() through `dest`, which therefore has to be set before. The coefficient
    // arrays belong to `in` and are still read in jpeg_finish_compress(), so `in` is finished only
    // afterwards.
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

std::vector<unsigned char> JpegOptimizer::optimize(const std::vector<unsigned char>& jpeg)
{
    std::vector<unsigned char> buffer;
    return optimize(jpeg, buffer);
}

std::size_t JpegOptimizer::recode(const std::vector<unsigned char>& jpeg, const Grow& grow)
{
    GrowingDestination destination{{}, &grow, nullptr, 0};
    destination.manager.init_destination = startOutput;
    destination.manager.empty_output_buffer = growOutput;
    destination.manager.term_destination = endOutput;
    return recodeInto(jpeg, &destination) ? destination.size : 0;
}

std::vector<unsigned char> JpegOptimizer::splice(const std::vector<unsigned char>& jpeg, const unsigned char* recoded,
                                                 std::size_t size)
{
    const std::vector<unsigned char> optimized(recoded, recoded + size);
    const size_t scanStart = metadataEnd(optimized);
    std::vector<unsigned char> out{kMarker, kSOI};
    const size_t metadataStop = walkMetadata(jpeg, [&](size_t at, size_t length, unsigned char marker) {
        if (marker != kAPP14)
            out.insert(out.end(), jpeg.begin() + long(at), jpeg.begin() + long(at + length));
    });
    // Either offset is 0 when its header walk failed; what was already copied into `out` is then
    // discarded.
    if (scanStart == 0 || metadataStop == 0) {
        qWarning() << "JpegOptimizer::optimize() - malformed JPEG header";
        return {};
    }
    out.insert(out.end(), optimized.begin() + long(scanStart), optimized.end());
    return out;
}

} // namespace detail
} // namespace Imagecore
