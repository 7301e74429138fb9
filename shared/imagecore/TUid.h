#pragma once

#include "ImagecoreExport.h"

#include <QSize>
#include <QStringList>
#include <QVariantMap>

// A process-wide identity. Each construction takes a new id (never 0, which
// means "no uid"). The static hash functions build deterministic content ids:
// equal inputs give equal ids; only equality matters.
class IMAGECORE_EXPORT TUid
{
public:
    TUid();
    uint uid() const { return m_uid; }

    static uint hash(uint a, uint b);
    static uint hash(float value);
    static uint hash(const QSize& size, uint seed);
    static uint hash(uint seed, const QSize& size);
    // The seed, then the values of the listed keys in list order (a missing key
    // hashes as an invalid variant).
    static uint hash(const QStringList& keys, const QVariantMap& values, uint seed);
    static uint hash(uint seed, float a, float b, float c, float d, float e, float f, float g, float h);
    static uint hash(const QVariant& value, uint seed);

private:
    uint m_uid;
};
