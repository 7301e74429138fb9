#include "ProfileSafeInput.h"

#include "EmbeddedProfileCheck.h"

namespace Imagecore {
namespace detail {

namespace {

// The readers take their proxy from the configuration they open with.
OIIO::ImageSpec readingThrough(OIIO::ImageSpec config, OIIO::Filesystem::IOProxy* view)
{
    if (view)
        config.attribute("oiio:ioproxy", OIIO::TypeDesc::PTR, &view);
    return config;
}

} // namespace

ProfileSafeInput::ProfileSafeInput(const std::string& path, const OIIO::ImageSpec& config)
    : m_view(EmbeddedProfileCheck(path).view())
{
    const OIIO::ImageSpec withView = readingThrough(config, m_view.get());
    m_input = OIIO::ImageInput::open(path, &withView, m_view.get());
}

} // namespace detail
} // namespace Imagecore
