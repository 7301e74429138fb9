#include "PatchedFileView.h"

#include <QFile>
#include <algorithm>

namespace Imagecore {
namespace detail {

FileBytes FileBytes::read(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<unsigned char> bytes(size_t(std::max<qint64>(0, file.size())));
    const qint64 read = file.read(reinterpret_cast<char*>(bytes.data()), qint64(bytes.size()));
    bytes.resize(size_t(std::max<qint64>(0, read)));
    return {std::move(bytes)};
}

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

} // namespace detail
} // namespace Imagecore
