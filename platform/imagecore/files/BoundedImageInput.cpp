#include "BoundedImageInput.h"

#include "EmbeddedProfileCheck.h"
#include "ReadBounds.h"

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

// OpenImageIO reads an image at least 256 scanlines at a time, each as wide
// as the image, whatever its height (2.4 million pixels by 1: 1.9 GB set
// aside); at 1 it reads what fits 64 MB, at least a strip.
bool readInBoundedChunks()
{
    return OIIO::attribute("read_chunk", 1);
}

} // namespace

BoundedImageInput::BoundedImageInput(const std::string& path, const OIIO::ImageSpec& config)
{
    static const bool bounded = readInBoundedChunks();
    (void)bounded;
    const EmbeddedProfileCheck profiles(path);
    m_profileLeftOut = profiles.foundDamage();
    std::vector<Patch> patches = profiles.hiding();
    const std::vector<Patch> bounds = ReadBounds::patches(path);
    patches.insert(patches.end(), bounds.begin(), bounds.end());
    if (!patches.empty())
        m_view = std::make_unique<PatchedFileView>(path, patches);
    const OIIO::ImageSpec withView = readingThrough(config, m_view.get());
    m_input = OIIO::ImageInput::open(path, &withView, m_view.get());
}

} // namespace detail
} // namespace Imagecore
