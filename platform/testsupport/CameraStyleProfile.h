#pragma once

// A version 2 RGB profile as cameras embed: wide primaries and a tabulated
// (1024-entry) Rec. 709 transfer curve per channel. Built with LittleCMS, so
// users of this header link it.
#include <QByteArray>
#include <cmath>
#include <lcms2.h>
#include <vector>

namespace zvtest {

inline QByteArray cameraStyleProfile()
{
    std::vector<cmsUInt16Number> table(1024);
    for (size_t i = 0; i < table.size(); ++i) {
        const double v = double(i) / double(table.size() - 1);
        const double linear = v < 0.081 ? v / 4.5 : std::pow((v + 0.099) / 1.099, 1.0 / 0.45);
        table[i] = cmsUInt16Number(std::lround(linear * 65535.0));
    }
    cmsToneCurve* curve = cmsBuildTabulatedToneCurve16(nullptr, cmsUInt32Number(table.size()), table.data());
    cmsToneCurve* curves[3] = {curve, curve, curve};
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.68, 0.31, 1.0}, {0.20, 0.73, 1.0}, {0.14, 0.05, 1.0}};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    QByteArray bytes;
    cmsUInt32Number size = 0;
    if (profile) {
        cmsSetProfileVersion(profile, 2.1);
        cmsMLU* text = cmsMLUalloc(nullptr, 1);
        cmsMLUsetASCII(text, "en", "US", "Camera RGB");
        cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
        cmsMLUfree(text);
        if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
            bytes.resize(int(size));
            cmsSaveProfileToMem(profile, bytes.data(), &size);
        }
        cmsCloseProfile(profile);
    }
    return bytes;
}

} // namespace zvtest
