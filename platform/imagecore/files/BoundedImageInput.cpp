#include "BoundedImageInput.h"

#include "EmbeddedProfileCheck.h"
#include "PixelClaims.h"
#include "PixelView.h"
#include "RawBytesDevice.h"
#include "ReadBounds.h"

namespace Imagecore {
namespace detail {

namespace {

using Patch = PatchedFileView::Patch;

// The readers take their proxy from the configuration they open with.
OIIO::ImageSpec readingThrough(OIIO::ImageSpec config, OIIO::Filesystem::IOProxy* view)
{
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

// The name OpenImageIO opens the view by: the file's extension picks the
// reader; when that reader fails OpenImageIO tries others by the name, which
// must then reach no file (the file itself would be read whole).
std::string viewName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    const std::string extension = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                      ? std::string()
                                      : path.substr(dot);
    return path + "/view" + extension;
}

} // namespace

BoundedImageInput::BoundedImageInput(const std::string& path, const OIIO::ImageSpec& config)
    : BoundedImageInput(FileBytes::read(path), path, config)
{
}

BoundedImageInput::BoundedImageInput(const FileBytes& file, const std::string& path, const OIIO::ImageSpec& config)
{
    static const bool bounded = readInBoundedChunks();
    (void)bounded;
    RawBytesDevice device(file.bytes);
    const EmbeddedProfileCheck profiles(device);
    m_profileLeftOut = profiles.foundDamage();
    std::vector<Patch> patches = profiles.hiding();
    const std::vector<Patch> bounds = ReadBounds::patches(device);
    patches.insert(patches.end(), bounds.begin(), bounds.end());
    // The file's bytes are copied once, into the view.
    const FileBytes patched = patches.empty() ? FileBytes() : PatchedFileView::patched(file, patches);
    const FileBytes& seen = patches.empty() ? file : patched;
    if (!PixelClaims::held(seen, m_failure))
        return;
    m_view = std::make_unique<PatchedFileView>(PixelView::of(seen));
    const OIIO::ImageSpec withView = readingThrough(config, m_view.get());
    m_input = OIIO::ImageInput::open(viewName(path), &withView, m_view.get());
}

} // namespace detail
} // namespace Imagecore
