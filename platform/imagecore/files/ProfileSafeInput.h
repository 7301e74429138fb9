#pragma once

#include "PatchedFileView.h"

#include <OpenImageIO/imageio.h>
#include <memory>
#include <string>

namespace Imagecore {
namespace detail {

// OpenImageIO's input of an image file that never shows OpenImageIO a
// damaged embedded colour profile (EmbeddedProfileCheck): such a file is read
// through a view in which the profile is hidden, so it opens as a file
// without one. Null when OpenImageIO cannot open the file (OIIO::geterror()
// says why).
class ProfileSafeInput
{
public:
    ProfileSafeInput() = default;
    ProfileSafeInput(const std::string& path, const OIIO::ImageSpec& config);

    explicit operator bool() const { return bool(m_input); }
    OIIO::ImageInput* operator->() const { return m_input.get(); }
    OIIO::ImageInput& operator*() const { return *m_input; }

    // Whether a damaged profile of the file was left out.
    bool profileLeftOut() const { return bool(m_view); }

private:
    std::unique_ptr<PatchedFileView> m_view; // outlives the input that reads it
    std::unique_ptr<OIIO::ImageInput> m_input;
};

} // namespace detail
} // namespace Imagecore
