/*
 * Builds every pairing of property and channel name, then derives the dotted spelling from that
 * list, so both lists keep the same order.
 */
#include "VelarteHslKeys.h"

namespace VelarteHslKeys {

QStringList paramKeys()
{
    static const QStringList properties = {"hue", "sat", "lum"};
    static const QStringList channels = {"all", "red", "orange", "yellow", "green",
                                         "aqua", "blue", "purple", "magenta"};
    QStringList keys;
    for (const QString& property : properties)
        for (const QString& channel : channels)
            keys << QStringLiteral("hsl_%1_%2").arg(property, channel);
    return keys;
}

QStringList dottedKeys()
{
    QStringList keys = paramKeys();
    // None of the words contains an underscore, so only the two separators change.
    for (QString& key : keys)
        key.replace('_', '.');
    return keys;
}

} // namespace VelarteHslKeys
