#pragma once

// Owning handles of LittleCMS profiles and transforms.

#include <lcms2.h>
#include <memory>

namespace Imagecore {
namespace detail {

struct ProfileCloser
{
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using ProfilePtr = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter
{
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using TransformPtr = std::unique_ptr<void, TransformDeleter>;

} // namespace detail
} // namespace Imagecore
