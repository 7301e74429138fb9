#include "PatchedFileView.h"

#include <QFile>
#include <algorithm>

namespace Imagecore {
namespace detail {

PatchedFileView::PatchedFileView(const std::string& path, const std::vector<Patch>& patches)
    : FileBytes(patched(path, patches))
    , IOMemReader(bytes.data(), bytes.size())
{
}

FileBytes PatchedFileView::patched(const std::string& path, const std::vector<Patch>& patches)
{
    QFile file(QString::fromStdString(path));
    const QByteArray read = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    FileBytes out{std::vector<unsigned char>(read.begin(), read.end())};
    for (const Patch& p : patches) {
        const qint64 end = std::min<qint64>(qint64(out.bytes.size()), p.offset + p.bytes.size());
        for (qint64 at = std::max<qint64>(0, p.offset); at < end; ++at)
            out.bytes[size_t(at)] = uchar(p.bytes[int(at - p.offset)]);
    }
    return out;
}

} // namespace detail
} // namespace Imagecore
