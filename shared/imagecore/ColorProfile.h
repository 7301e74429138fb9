#pragma once

#include "ImagecoreExport.h"

#include <QByteArray>
#include <QString>

// An ICC colour profile as a value: its bytes, description and colour model.
// A default-constructed profile (or one made of bytes that do not parse) is
// invalid; the colour management treats an invalid profile, and one that
// describes sRGB, as the working space.
class IMAGECORE_EXPORT ColorProfile
{
public:
    enum class Model { Unknown, Rgb, Grey };

    ColorProfile() = default;
    explicit ColorProfile(const QByteArray& icc);

    // The working space of the whole system.
    static ColorProfile sRGB();
    // The export colour spaces by their option text ("sRGB IEC61966-2.1",
    // "Adobe RGB(1998)", "ProPhoto RGB", "Apple RGB", "Wide Gamut RGB"), built
    // from their published primaries, white points and gammas; invalid for any
    // other text.
    static ColorProfile fromName(const QString& name);

    bool isValid() const { return m_model != Model::Unknown; }
    Model model() const { return m_model; }
    QByteArray icc() const { return m_icc; }
    QString description() const { return m_description; }
    // An RGB matrix-shaper profile with sRGB's colorants and white (within
    // the rounding of published sRGB profiles) and curves within one 8-bit
    // level of sRGB's: sRGB under any description, bytes or version of the
    // profile format.
    bool describesSRGB() const { return m_describesSRGB; }

    bool operator==(const ColorProfile& other) const { return m_icc == other.m_icc; }
    bool operator!=(const ColorProfile& other) const { return m_icc != other.m_icc; }

private:
    QByteArray m_icc;
    QString m_description;
    Model m_model = Model::Unknown;
    bool m_describesSRGB = false;
};
