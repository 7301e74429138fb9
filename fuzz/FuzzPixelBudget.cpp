#include "FuzzPixelBudget.h"

#include "BoundedImageInput.h"

#include <OpenImageIO/imageio.h>

#include <algorithm>

bool FuzzPixelBudget::fits(const std::string& path)
{
    // Opened as the core's reader opens it.
    const Imagecore::detail::BoundedImageInput input(path, OIIO::ImageSpec());
    if (!input)
        return true; // the reader fails on it before any allocation
    for (int level = 0; input->seek_subimage(0, level); ++level) {
        const OIIO::ImageSpec& spec = input->spec();
        const long long area = (long long)std::max(spec.width, 0) * std::max(spec.height, 0);
        if (area * std::clamp(spec.nchannels, 1, 4) > maxSamples)
            return false;
    }
    return true;
}
