#pragma once

#include "PatchedFileView.h"

#include <OpenImageIO/imageio.h>
#include <memory>
#include <string>

namespace Imagecore {
namespace detail {

// OpenImageIO's input of an image file that never shows OpenImageIO what
// would make it read or allocate beyond the file: a damaged embedded colour
// profile (EmbeddedProfileCheck), hidden so that the file opens as one
// without a profile, and what a file claims beyond what it holds, shown at
// what it holds (ReadBounds). Such a file is read through a view with those
// changes in. Null when OpenImageIO cannot open the file (OIIO::geterror()
// says why).
class BoundedImageInput
{
public:
    BoundedImageInput() = default;
    BoundedImageInput(const std::string& path, const OIIO::ImageSpec& config);

    explicit operator bool() const { return bool(m_input); }
    OIIO::ImageInput* operator->() const { return m_input.get(); }
    OIIO::ImageInput& operator*() const { return *m_input; }

    // Whether a damaged profile of the file was left out.
    bool profileLeftOut() const { return m_profileLeftOut; }

private:
    bool m_profileLeftOut = false;
    std::unique_ptr<PatchedFileView> m_view; // outlives the input that reads it
    std::unique_ptr<OIIO::ImageInput> m_input;
};

} // namespace detail
} // namespace Imagecore
