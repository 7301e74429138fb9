#pragma once

#include <OpenImageIO/filesystem.h>
#include <QByteArray>
#include <QtGlobal>
#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// The bytes of a file, read once for every reader of one open.
struct FileBytes
{
    // What the name or descriptor read was: nothing (no descriptor was
    // handed), something other than a file (a folder, a device), a file.
    enum class Found { Nothing, NotAFile, File };

    std::vector<unsigned char> bytes;
    Found found = Found::Nothing;

    // The file's bytes, no more than the size it has when opened; none when
    // it cannot be read.
    static FileBytes read(const std::string& path);
    // The same of the file open at `fd`, read from its start.
    static FileBytes read(int fd);
};

// A file read through OpenImageIO's I/O proxy with some of its bytes
// replaced: what a reader sees at a patch's offset are the patch's bytes.
// The file itself is not changed. It is read from memory: the JPEG reader
// takes no other proxy than a file's own or memory.
class PatchedFileView : private FileBytes, public OIIO::Filesystem::IOMemReader
{
public:
    struct Patch
    {
        qint64 offset;
        QByteArray bytes;
    };

    // A view of `file` as it is.
    explicit PatchedFileView(FileBytes file);
    PatchedFileView(const std::string& path, const std::vector<Patch>& patches);

    // The file's bytes with the patches in.
    static FileBytes patched(FileBytes file, const std::vector<Patch>& patches);
    static FileBytes patched(const std::string& path, const std::vector<Patch>& patches);

    // Each read of the decoder is progress (ReadProgress::bytesTaken).
    size_t read(void* buf, size_t size) override;
    size_t pread(void* buf, size_t size, int64_t offset) override;
};

} // namespace detail
} // namespace Imagecore
