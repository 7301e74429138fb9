#pragma once

#include <OpenImageIO/filesystem.h>

namespace Imagecore {
namespace detail {

// An encoder's output onto an open file (a descriptor of its own on it) that
// stops at its first failed write: every later read, write and seek fails at
// once. An encoder's close after a refused write then ends at once (libtiff's
// close went on walking the file for minutes on a card that refused a write).
// Unbuffered, so a refusal is seen at the write that met it; error() keeps
// its errno.
class EncoderFile : public OIIO::Filesystem::IOProxy
{
public:
    explicit EncoderFile(int descriptor);
    ~EncoderFile() override;

    EncoderFile(const EncoderFile&) = delete;
    EncoderFile& operator=(const EncoderFile&) = delete;

    // 0 while every call succeeded.
    int error() const { return m_error; }
    // The length the file has once every write landed: what it held when
    // opened, or the end of the furthest write.
    int64_t end() const { return m_end; }

    const char* proxytype() const override { return "encoderfile"; }
    void close() override;
    bool seek(int64_t offset) override;
    size_t read(void* buf, size_t size) override;
    size_t write(const void* buf, size_t size) override;
    size_t pread(void* buf, size_t size, int64_t offset) override;
    size_t pwrite(const void* buf, size_t size, int64_t offset) override;
    size_t size() const override;

private:
    void stop();

    int m_fd = -1;
    int m_error = 0;
    int64_t m_end = 0;
};

} // namespace detail
} // namespace Imagecore
