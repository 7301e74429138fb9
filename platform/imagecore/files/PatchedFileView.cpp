/*
 * Loads a whole file into memory, overlays patches on that copy and serves the result to a decoder
 * as an in-memory reader. Bytes come from a path or an open descriptor, pass through patched when
 * there are patches, and are then owned by the view. The decoder's reads are reported to
 * ReadProgress before the base reader answers them.
 */
#include "PatchedFileView.h"

#include "ReadProgress.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

FileBytes FileBytes::read(const std::string& path)
{
    const QFileInfo named(QString::fromStdString(path));
    const Found found = !named.exists() ? Found::Nothing : named.isFile() ? Found::File : Found::NotAFile;
    QFile file(named.filePath());
    // A file that exists but cannot be opened gives no bytes yet still Found::File, which tells it
    // from a missing one.
    if (!file.open(QIODevice::ReadOnly))
        return {{}, found};
    std::vector<unsigned char> bytes(size_t(std::max<qint64>(0, file.size())));
    const qint64 read = file.read(reinterpret_cast<char*>(bytes.data()), qint64(bytes.size()));
    bytes.resize(size_t(std::max<qint64>(0, read)));
    return {std::move(bytes), found};
}

FileBytes FileBytes::read(int fd)
{
    // In parts, each one progress: a large file takes a while.
    const size_t part = size_t(4) << 20;
    struct stat status{};
    if (fd < 0 || fstat(fd, &status) != 0)
        return {};
    const Found found = S_ISREG(status.st_mode) ? Found::File : Found::NotAFile;
    if (status.st_size <= 0)
        return {{}, found};
    std::vector<unsigned char> bytes(size_t(status.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        // pread takes its own position, so the descriptor's offset neither matters nor moves.
        const ssize_t got = pread(fd, bytes.data() + done, std::min(part, bytes.size() - done), off_t(done));
        if (got <= 0)
            break;
        done += size_t(got);
        ReadProgress::advance();
    }
    bytes.resize(done);
    return {std::move(bytes), found};
}

// FileBytes comes first in the base list, so the bytes are in place before IOMemReader is given
// their address.
PatchedFileView::PatchedFileView(FileBytes file)
    : FileBytes(std::move(file))
    , IOMemReader(bytes.data(), bytes.size())
{
}

PatchedFileView::PatchedFileView(const std::string& path, const std::vector<Patch>& patches)
    : PatchedFileView(patched(path, patches))
{
}

FileBytes PatchedFileView::patched(FileBytes file, const std::vector<Patch>& patches)
{
    std::vector<unsigned char>& out = file.bytes;
    for (const Patch& p : patches) {
        // Parts of a patch outside the file are dropped and the size never changes: in a 10-byte
        // file, 4 bytes at offset 8 replace only bytes 8 and 9.
        const qint64 end = std::min<qint64>(qint64(out.size()), p.offset + p.bytes.size());
        for (qint64 at = std::max<qint64>(0, p.offset); at < end; ++at)
            out[size_t(at)] = uchar(p.bytes[int(at - p.offset)]);
    }
    return file;
}

FileBytes PatchedFileView::patched(const std::string& path, const std::vector<Patch>& patches)
{
    return patched(FileBytes::read(path), patches);
}

size_t PatchedFileView::read(void* buf, size_t size)
{
    ReadProgress::bytesTaken();
    return IOMemReader::read(buf, size);
}

size_t PatchedFileView::pread(void* buf, size_t size, int64_t offset)
{
    ReadProgress::bytesTaken();
    return IOMemReader::pread(buf, size, offset);
}

} // namespace detail
} // namespace Imagecore
