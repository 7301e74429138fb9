#include "ColorProfile.h"

#include "LcmsHandles.h"

#include <QDebug>
#include <QHash>
#include <cmath>
#include <lcms2.h>
#include <memory>
#include <vector>

namespace {

using Imagecore::detail::ProfilePtr;
using Imagecore::detail::TransformPtr;

QByteArray profileBytes(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile, nullptr, &size) || size == 0)
        return {};
    QByteArray bytes(int(size), Qt::Uninitialized);
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
        return {};
    return bytes;
}

void setDescription(cmsHPROFILE profile, const QString& text)
{
    cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(mlu, "en", "US", text.toLatin1().constData());
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, mlu);
    cmsMLUfree(mlu);
}

// An RGB profile from its white point, primaries (CIE xy) and a pure gamma.
QByteArray rgbProfile(const QString& name, cmsCIExyY white, cmsCIExyYTRIPLE primaries, double gamma)
{
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    const ProfilePtr profile(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(curve);
    if (!profile)
        return {};
    setDescription(profile.get(), name);
    return profileBytes(profile.get());
}

QByteArray namedProfileBytes(const QString& name)
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyY d50{0.3457, 0.3585, 1.0};
    const double adobeGamma = 563.0 / 256.0;
    if (name == "sRGB IEC61966-2.1") {
        const ProfilePtr profile(cmsCreate_sRGBProfile());
        return profileBytes(profile.get());
    }
    if (name == "Adobe RGB(1998)")
        return rgbProfile(name, d65, {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}}, adobeGamma);
    if (name == "ProPhoto RGB")
        return rgbProfile(name, d50, {{0.7347, 0.2653, 1.0}, {0.1596, 0.8404, 1.0}, {0.0366, 0.0001, 1.0}}, 1.8);
    if (name == "Apple RGB")
        return rgbProfile(name, d65, {{0.625, 0.34, 1.0}, {0.28, 0.595, 1.0}, {0.155, 0.07, 1.0}}, 1.8);
    if (name == "Wide Gamut RGB")
        return rgbProfile(name, d50, {{0.7347, 0.2653, 1.0}, {0.1152, 0.8264, 1.0}, {0.1566, 0.0177, 1.0}}, adobeGamma);
    return {};
}

// RGB colours on a grid over the cube, 17 steps a channel.
std::vector<float> gridColours()
{
    const int steps = 17;
    std::vector<float> colours;
    colours.reserve(size_t(steps * steps * steps * 3));
    for (int r = 0; r < steps; ++r)
        for (int g = 0; g < steps; ++g)
            for (int b = 0; b < steps; ++b)
                for (int c : {r, g, b})
                    colours.push_back(float(c) / float(steps - 1));
    return colours;
}

// Whether converting between the profile and sRGB, either way, moves no
// colour of the grid by more than one 8-bit level. Published sRGB profiles
// differ from each other by their fixed-point colorants and tabulated curves
// (up to about half a level, in dark saturated colours); a pure gamma of 2.2
// with sRGB's primaries already differs by eight levels.
bool matchesSRGB(cmsHPROFILE profile)
{
    static const std::vector<float> probes = gridColours();
    const cmsUInt32Number count = cmsUInt32Number(probes.size() / 3);
    const ProfilePtr srgb(cmsCreate_sRGBProfile());
    std::vector<float> converted(probes.size());
    for (const auto& [from, to] : {std::pair(profile, srgb.get()), std::pair(srgb.get(), profile)}) {
        const TransformPtr transform(
            cmsCreateTransform(from, TYPE_RGB_FLT, to, TYPE_RGB_FLT, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE));
        if (!transform)
            return false;
        cmsDoTransform(transform.get(), probes.data(), converted.data(), count);
        for (size_t i = 0; i < probes.size(); ++i)
            if (!(std::abs(converted[i] - probes[i]) <= 1.f / 255.f))
                return false;
    }
    return true;
}

} // namespace

ColorProfile::ColorProfile(const QByteArray& icc)
{
    if (icc.isEmpty())
        return;
    const ProfilePtr profile(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
    if (!profile) {
        qWarning() << "ColorProfile::ColorProfile() - not an ICC profile," << icc.size() << "bytes";
        return;
    }
    switch (cmsGetColorSpace(profile.get())) {
    case cmsSigRgbData: m_model = Model::Rgb; break;
    case cmsSigGrayData: m_model = Model::Grey; break;
    default:
        qWarning() << "ColorProfile::ColorProfile() - unsupported colour space of the profile";
        return;
    }
    m_icc = icc;
    m_describesSRGB = m_model == Model::Rgb && matchesSRGB(profile.get());
    char text[256] = {};
    if (cmsGetProfileInfoASCII(profile.get(), cmsInfoDescription, "en", "US", text, sizeof text) > 0)
        m_description = QString::fromLatin1(text);
}

ColorProfile ColorProfile::sRGB()
{
    static const ColorProfile profile = fromName("sRGB IEC61966-2.1");
    return profile;
}

ColorProfile ColorProfile::fromName(const QString& name)
{
    // Built once: a new profile carries its creation time, so the same name
    // would otherwise give different bytes.
    static const QHash<QString, QByteArray> profiles = [] {
        QHash<QString, QByteArray> table;
        for (const char* known : {"sRGB IEC61966-2.1", "Adobe RGB(1998)", "ProPhoto RGB", "Apple RGB", "Wide Gamut RGB"})
            table.insert(known, namedProfileBytes(known));
        return table;
    }();
    return ColorProfile(profiles.value(name));
}
