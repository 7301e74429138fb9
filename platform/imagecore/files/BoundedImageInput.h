#pragma once

#include "PatchedFileView.h"

#include <OpenImageIO/imageio.h>
#include <memory>
#include <string>

namespace Imagecore {
namespace detail {

// OpenImageIO's input of an image file that never shows OpenImageIO what
// would make it read or allocate beyond the file: it sees the file's
// PixelView only, never its metadata; a damaged embedded colour profile
// (EmbeddedProfileCheck) is hidden, so that the file opens as one without a
// profile; what a file claims beyond what it holds is shown at what it holds
// (ReadBounds); and a file that cannot hold the pixels it declares
// (PixelClaims) is not opened. Null when the file is not opened: failure()
// says why, else OIIO::geterror().
class BoundedImageInput
{
public:
    BoundedImageInput() = default;
    BoundedImageInput(const std::string& path, const OIIO::ImageSpec& config);
    // The file of `path` as `file` holds it, read once by the caller.
    BoundedImageInput(const FileBytes& file, const std::string& path, const OIIO::ImageSpec& config);

    explicit operator bool() const { return bool(m_input); }
    OIIO::ImageInput* operator->() const { return m_input.get(); }
    OIIO::ImageInput& operator*() const { return *m_input; }

    // Whether a damaged profile of the file was left out.
    bool profileLeftOut() const { return m_profileLeftOut; }
    // Why a file was refused before OpenImageIO saw it, in words for the
    // person who chose it; empty otherwise.
    const std::string& failure() const { return m_failure; }

private:
    bool m_profileLeftOut = false;
    std::string m_failure;
    std::unique_ptr<PatchedFileView> m_view; // outlives the input that reads it
    std::unique_ptr<OIIO::ImageInput> m_input;
};

} // namespace detail
} // namespace Imagecore
