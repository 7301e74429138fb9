#pragma once

#include <OpenImageIO/filesystem.h>
#include <QByteArray>
#include <QtGlobal>
#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// The bytes of a file held for reading through OpenImageIO's I/O proxy.
struct FileBytes
{
    std::vector<unsigned char> bytes;
};

// A file read through OpenImageIO's I/O proxy with some of its bytes
// replaced: what a reader sees at a patch's offset are the patch's bytes.
// The file itself is not changed. It is read into memory: the JPEG reader
// takes no other proxy than a file's own or memory.
class PatchedFileView : private FileBytes, public OIIO::Filesystem::IOMemReader
{
public:
    struct Patch
    {
        qint64 offset;
        QByteArray bytes;
    };

    PatchedFileView(const std::string& path, const std::vector<Patch>& patches);

    // The file's bytes with the patches in.
    static FileBytes patched(const std::string& path, const std::vector<Patch>& patches);
};

} // namespace detail
} // namespace Imagecore
