#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The readers take paths: each input is written to one file of this process
// (in TMPDIR or /tmp), which is rewritten for every input and removed at exit.
class FuzzInputFile
{
public:
    explicit FuzzInputFile(const std::string& suffix);
    ~FuzzInputFile();

    // The file's path after writing the bytes; empty when it cannot be written.
    std::string write(const uint8_t* data, size_t size) const;

    // An image file named by its first bytes, as its maker would have named
    // it (.jpg, .png, else .tif), written as above.
    static std::string writeImage(const uint8_t* data, size_t size);

private:
    std::string m_path;
};
