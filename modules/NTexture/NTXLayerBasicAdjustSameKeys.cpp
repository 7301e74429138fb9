/*
 * Carries the adjustment values whose names did not change from an old preset into a new one. The
 * key list is shared by the whole program and filled by the first copy.
 */
#include "NTXPresetConverters.h"

QStringList NTXLayerBasicAdjust_sameKeys;

void NTXLayerBasicAdjust_sameKeysSetup()
{
    // Appends, so a second call would list every key twice.
    NTXLayerBasicAdjust_sameKeys << QStringLiteral("shadow") << QStringLiteral("midtone")
                                 << QStringLiteral("highlight") << QStringLiteral("details")
                                 << QStringLiteral("saturation") << QStringLiteral("vibrance")
                                 << QStringLiteral("temperature") << QStringLiteral("tint");
}

void NTXLayerBasicAdjust_copySameKeys(const QVariantMap& preset, QVariantMap& result)
{
    if (NTXLayerBasicAdjust_sameKeys.isEmpty())
        NTXLayerBasicAdjust_sameKeysSetup();
    // A key missing from the preset is still written, as an invalid QVariant, and replaces a value
    // already in the result.
    for (const QString& key : qAsConst(NTXLayerBasicAdjust_sameKeys))
        result.insert(key, preset.value(key));
}
