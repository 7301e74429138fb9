#pragma once

// RGB profiles with sRGB's primaries, built with LittleCMS (users link it):
// sRGB under other descriptions and bytes, and near misses.
#include <QByteArray>
#include <cmath>
#include <lcms2.h>
#include <vector>

namespace zvtest {

// The profile's bytes under a new description; the profile is closed.
inline QByteArray describedAs(cmsHPROFILE profile, const char* description)
{
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", description);
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
    cmsUInt32Number size = 0;
    QByteArray bytes;
    if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
        bytes.resize(int(size));
        cmsSaveProfileToMem(profile, bytes.data(), &size);
    }
    cmsCloseProfile(profile);
    return bytes;
}

// sRGB's primaries and white with a curve of `entries` 16-bit samples (a
// version 2 profile, as cameras and editors embed), sRGB's own or a pure gamma.
inline QByteArray srgbPrimariesWithCurve(int entries, double gamma, const char* description)
{
    std::vector<cmsUInt16Number> table(size_t(entries), 0);
    for (size_t i = 0; i < table.size(); ++i) {
        const double v = double(i) / double(entries - 1);
        const double srgb = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        const double linear = gamma > 0 ? std::pow(v, gamma) : srgb;
        table[i] = cmsUInt16Number(std::lround(linear * 65535.0));
    }
    cmsToneCurve* curve = cmsBuildTabulatedToneCurve16(nullptr, cmsUInt32Number(entries), table.data());
    cmsToneCurve* curves[3] = {curve, curve, curve};
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    cmsSetProfileVersion(profile, 2.1);
    return describedAs(profile, description);
}

} // namespace zvtest
