#pragma once

#include "PatchedFileView.h"

#include <QByteArray>
#include <QIODevice>
#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// The colour profiles a JPEG, PNG or TIFF file embeds, found where the
// file's structure keeps them (the APP2 "ICC_PROFILE" segments before a
// JPEG's first scan, a PNG's iCCP chunk, the ICC tag of each TIFF directory),
// and whether each is sound. OpenImageIO 2.4 decodes a profile's text tags
// trusting the lengths the profile gives, and a saved file carries the
// profile that was read: a damaged profile is hidden from OpenImageIO by
// reading the file with the patches of hiding() in (BoundedImageInput).
class EmbeddedProfileCheck
{
public:
    explicit EmbeddedProfileCheck(const std::string& path);
    explicit EmbeddedProfileCheck(QIODevice& file);

    // Whether the file embeds a profile that is not sound.
    bool foundDamage() const { return !m_hiding.empty(); }
    // The changes to the marks of the file's damaged profiles that make no
    // reader take them for profiles; none when nothing is damaged.
    const std::vector<PatchedFileView::Patch>& hiding() const { return m_hiding; }

    // Whether a profile can be read within its bounds: the size its header
    // gives is no more than its bytes, its tag table and tags lie within
    // that size, each tag LittleCMS knows reads from the tag's own bytes, the
    // texts OpenImageIO decodes and the tables and grids LittleCMS sets aside
    // for lie within their tags.
    static bool isSound(const QByteArray& icc);

private:
    std::vector<PatchedFileView::Patch> m_hiding;
};

} // namespace detail
} // namespace Imagecore
