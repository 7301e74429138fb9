#include "BoundedImageInput.h"

#include "EmbeddedProfileCheck.h"
#include "PngChunks.h"

#include <QFile>
#include <QtEndian>

namespace Imagecore {
namespace detail {

namespace {

using Patch = PatchedFileView::Patch;

// The readers take their proxy from the configuration they open with.
OIIO::ImageSpec readingThrough(OIIO::ImageSpec config, OIIO::Filesystem::IOProxy* view)
{
    if (view)
        config.attribute("oiio:ioproxy", OIIO::TypeDesc::PTR, &view);
    return config;
}

// The length of a PNG's ancillary chunk cut short by the file's end, set to
// the data the file holds after its header, less a checksum's four bytes.
std::vector<Patch> cutChunkLength(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    PngChunks chunks(file);
    for (PngChunks::Chunk chunk; chunks.next(chunk);) {
    }
    const std::optional<PngChunks::Chunk>& cut = chunks.cutShort();
    const bool ancillary = cut && !cut->type.isEmpty() && (cut->type[0] & 0x20);
    if (!ancillary)
        return {};
    QByteArray length(4, '\0');
    qToBigEndian(quint32(std::max<qint64>(0, file.size() - cut->dataOffset() - 4)), length.data());
    return {{cut->offset, length}};
}

} // namespace

BoundedImageInput::BoundedImageInput(const std::string& path, const OIIO::ImageSpec& config)
{
    const EmbeddedProfileCheck profiles(path);
    m_profileLeftOut = profiles.foundDamage();
    std::vector<Patch> patches = profiles.hiding();
    const std::vector<Patch> cut = cutChunkLength(path);
    patches.insert(patches.end(), cut.begin(), cut.end());
    if (!patches.empty())
        m_view = std::make_unique<PatchedFileView>(path, patches);
    const OIIO::ImageSpec withView = readingThrough(config, m_view.get());
    m_input = OIIO::ImageInput::open(path, &withView, m_view.get());
}

} // namespace detail
} // namespace Imagecore
