/*
 * Serialises one matrix into a MAT-file in a single forward pass. writeMat() maps the depth to its
 * type codes, reorders the pixels in memory, then writes the header, the array's size and its
 * sub-elements. Sizes are written before their data, so they are computed up front and must agree
 * with what follows.
 */
#include "MATWriter.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

// Two separate codes for one depth: dataType tags the stored numbers, classNumber goes into the
// array flags.
struct MatElementType
{
    int32_t dataType;
    int32_t classNumber;
};

bool elementTypeOf(int depth, MatElementType& out)
{
    switch (depth) {
    case CV_8U: out = {2, 9}; return true;
    case CV_8S: out = {1, 8}; return true;
    case CV_16U: out = {4, 11}; return true;
    case CV_16S: out = {3, 10}; return true;
    case CV_32S: out = {5, 12}; return true;
    case CV_32F: out = {7, 7}; return true;
    case CV_64F: out = {9, 6}; return true;
    default: return false;
    }
}

// Bytes that bring x up to the next multiple of 8.
uint32_t padding(uint32_t x)
{
    // The outer remainder turns 8 into 0 for lengths already aligned: 5 gives 3, 8 gives 0.
    return (8 - x % 8) % 8;
}

class LittleEndianFile
{
public:
    explicit LittleEndianFile(std::ofstream& out) : m_out(out) {}
    void i32(int32_t v) { m_out.write(reinterpret_cast<const char*>(&v), 4); }
    void u16(uint16_t v) { m_out.write(reinterpret_cast<const char*>(&v), 2); }
    void bytes(const void* data, size_t n) { m_out.write(static_cast<const char*>(data), std::streamsize(n)); }
    // The literal supplies eight zero bytes, so n must not exceed 8.
    void zeros(size_t n) { m_out.write("\0\0\0\0\0\0\0\0", std::streamsize(n)); }

private:
    std::ofstream& m_out;
};

void writeHeader(LittleEndianFile& file)
{
    // The header comes to 116 + 8 + 2 + 2 = 128 bytes. Spaces fill the text after the description,
    // which is copied without its terminator.
    char text[116];
    std::memset(text, ' ', sizeof(text));
    const char description[] = "MATLAB 5.0 MAT-file, Platform: PCWIN";
    std::memcpy(text, description, sizeof(description) - 1);
    text[115] = '\0';
    file.bytes(text, sizeof(text));
    file.zeros(8);
    file.u16(0x0100);
    file.bytes("IM", 2);
}

// Channel plane by plane, column by column, row by row: the order MAT-files
// store arrays in.
std::vector<char> columnMajorPlanes(const cv::Mat& mat, bool reversePlanes)
{
    const int channels = mat.channels();
    const size_t elemSize = mat.elemSize1();
    std::vector<char> data(elemSize * size_t(mat.rows) * size_t(mat.cols) * size_t(channels));
    char* out = data.data();
    for (int plane = 0; plane < channels; ++plane) {
        const int k = reversePlanes ? channels - 1 - plane : plane;
        for (int c = 0; c < mat.cols; ++c) {
            for (int r = 0; r < mat.rows; ++r) {
                // Going through ptr(r) for each row keeps this right for matrices with gaps
                // between rows. For reversed BGR, plane 0 reads k = 2, the red channel.
                const char* src = reinterpret_cast<const char*>(mat.ptr(r)) + (size_t(c) * channels + k) * elemSize;
                std::memcpy(out, src, elemSize);
                out += elemSize;
            }
        }
    }
    return data;
}

} // namespace

bool MATWriter::writeMat(const cv::Mat& mat, const char* path, const char* name, bool swapRB)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    MatElementType type;
    if (!elementTypeOf(mat.depth(), type))
        return false;

    const std::vector<char> data = columnMajorPlanes(mat, swapRB && mat.channels() == 3);
    const uint32_t nameLength = uint32_t(std::strlen(name));
    const uint32_t dataBytes = uint32_t(data.size());

    LittleEndianFile file(out);
    writeHeader(file);
    file.i32(14);
    // The 56 is made of the flags (8 + 8), the dimensions (8 + 12 + 4) and the two 8-byte tags of
    // name and data. A three-letter name adds 3 + 5 bytes.
    file.i32(int32_t(56 + nameLength + padding(nameLength) + dataBytes));
    file.i32(6);
    file.i32(8);
    file.i32(type.classNumber);
    file.i32(0);
    file.i32(5);
    file.i32(12);
    // Three dimensions are written even for one channel; their 12 bytes need 4 more to reach a
    // multiple of 8.
    file.i32(mat.rows);
    file.i32(mat.cols);
    file.i32(mat.channels());
    file.zeros(4);
    file.i32(1);
    file.i32(int32_t(nameLength));
    file.bytes(name, nameLength);
    file.zeros(padding(nameLength));
    file.i32(type.dataType);
    file.i32(int32_t(dataBytes));
    file.bytes(data.data(), data.size());
    file.zeros(padding(dataBytes));
    // False if the stream has recorded a failed write.
    return bool(out);
}
