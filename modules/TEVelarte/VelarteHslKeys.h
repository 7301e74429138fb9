#pragma once

#include <QStringList>

// The 27 colour-adjustment parameter keys "hsl_<property>_<channel>": property
// hue, sat, lum (outer), channel all, red, orange, yellow, green, aqua, blue,
// purple, magenta (inner). Legacy presets and the worker's snapshot spell the
// same keys with dots ("hsl.hue.red").
namespace VelarteHslKeys {

QStringList paramKeys();
QStringList dottedKeys();

} // namespace VelarteHslKeys
