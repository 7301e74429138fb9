/*
 * Keeps one scratch file per process and suffix: the constructor only fixes the path, a write
 * truncates and refills the file, and the destructor removes it.
 */
#include "FuzzInputFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

FuzzInputFile::FuzzInputFile(const std::string& suffix)
{
    const char* dir = std::getenv("TMPDIR");
    m_path = std::string(dir && *dir ? dir : "/tmp") + "/zv_fuzz_" + std::to_string(getpid()) + suffix;
}

FuzzInputFile::~FuzzInputFile()
{
    std::remove(m_path.c_str());
}

std::string FuzzInputFile::write(const uint8_t* data, size_t size) const
{
    std::FILE* file = std::fopen(m_path.c_str(), "wb");
    if (!file)
        return std::string();
    const bool written = std::fwrite(data, 1, size, file) == size;
    // fclose runs even after a short write, so the handle is released either way, and a flush that
    // fails at close also yields the empty path.
    return std::fclose(file) == 0 && written ? m_path : std::string();
}

std::string FuzzInputFile::writeImage(const uint8_t* data, size_t size)
{
    static const FuzzInputFile jpeg(".jpg"), png(".png"), tiff(".tif");
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8)
        return jpeg.write(data, size);
    if (size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0)
        return png.write(data, size);
    return tiff.write(data, size);
}
