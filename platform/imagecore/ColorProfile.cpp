#include "ColorProfile.h"

#include "LcmsHandles.h"

#include <QDebug>
#include <QHash>
#include <cmath>
#include <lcms2.h>
#include <algorithm>
#include <memory>

namespace {

using Imagecore::detail::ProfilePtr;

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

// sRGB's encoding of a linear value.
double srgbEncoded(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

bool nearXYZ(const cmsCIEXYZ& a, const cmsCIEXYZ& b, double tolerance)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance && std::abs(a.Z - b.Z) <= tolerance;
}

const cmsCIEXYZ* xyzTag(cmsHPROFILE profile, cmsTagSignature tag)
{
    return static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tag));
}

// Whether the profile converts as sRGB does: a matrix-shaper profile (no
// tables for the perceptual intent) with sRGB's colorants, a white of D50 or
// D65, and curves that give sRGB's encoding of every linear value within one
// 8-bit level. Published sRGB profiles differ from sRGB by the fixed-point
// rounding and chromatic adaptation of their colorants (up to 0.0002, which
// moves pure green by 1.4 levels in its red channel) and their white (up to
// 0.0006), and by their tabulated curves (0.05 level with 1024 entries, 0.6
// with 26); a pure 2.2 gamma with sRGB's primaries is 8.6 levels off.
bool matchesSRGB(cmsHPROFILE profile)
{
    const double colorantTolerance = 0.001, whiteTolerance = 0.002;
    if (!cmsIsMatrixShaper(profile) || cmsIsCLUT(profile, INTENT_PERCEPTUAL, LCMS_USED_AS_INPUT)
        || cmsIsCLUT(profile, INTENT_PERCEPTUAL, LCMS_USED_AS_OUTPUT))
        return false;
    const ProfilePtr srgb(cmsCreate_sRGBProfile());
    for (const cmsTagSignature tag : {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag}) {
        const cmsCIEXYZ* colorant = xyzTag(profile, tag);
        if (!colorant || !nearXYZ(*colorant, *xyzTag(srgb.get(), tag), colorantTolerance))
            return false;
    }
    if (const cmsCIEXYZ* white = xyzTag(profile, cmsSigMediaWhitePointTag)) {
        cmsCIEXYZ d65;
        const cmsCIExyY d65xyY{0.3127, 0.3290, 1.0};
        cmsxyY2XYZ(&d65, &d65xyY);
        if (!nearXYZ(*white, *cmsD50_XYZ(), whiteTolerance) && !nearXYZ(*white, d65, whiteTolerance))
            return false;
    }
    for (const cmsTagSignature tag : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) {
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, tag));
        if (!curve)
            return false;
        const int steps = 4096;
        for (int i = 0; i <= steps; ++i) {
            const double encoded = double(i) / steps;
            const double linear = cmsEvalToneCurveFloat(curve, cmsFloat32Number(encoded));
            if (!(std::abs(srgbEncoded(std::max(0.0, linear)) - encoded) <= 1.0 / 255.0))
                return false;
        }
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
