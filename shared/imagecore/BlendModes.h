#pragma once

// The blend modes in the compositing table's numbering (0..27), one table
// for the layers, the older framework's nodes and the compositor; one
// enumerator each: enum BlendMode { TL_BLEND_MODES(TL_ENUMERATOR) };
#define TL_BLEND_MODES(X) \
    X(Normal)             \
    X(Dissolve)           \
    X(Darken)             \
    X(Multiply)           \
    X(ColorBurn)          \
    X(LinearBurn)         \
    X(DarkerColor)        \
    X(Lighten)            \
    X(Screen)             \
    X(ColorDodge)         \
    X(LinearDodge)        \
    X(LighterColor)       \
    X(Overlay)            \
    X(SoftLight)          \
    X(HardLight)          \
    X(VividLight)         \
    X(LinearLight)        \
    X(PinLight)           \
    X(HardMix)            \
    X(Difference)         \
    X(Exclusion)          \
    X(Hue)                \
    X(Saturation)         \
    X(Color)              \
    X(Luminosity)         \
    X(Subtract)           \
    X(Division)           \
    X(InverseScreen)
#define TL_ENUMERATOR(name) name,
