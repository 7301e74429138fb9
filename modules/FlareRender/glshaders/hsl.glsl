// HSL (0..1 each) to RGB, each channel clamped to 0..1.
vec3 hslToRgb(float h, float s, float l)
{
    vec3 p = abs(fract(h + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    float c = (1.0 - abs(2.0 * l - 1.0)) * s;
    return clamp(clamp(p - 1.0, 0.0, 1.0) * c + l - c / 2.0, 0.0, 1.0);
}

// The sRGB decoding curve on one value.
float srgbToLinear(float v)
{
    return v <= 0.04045 ? v * 0.0773993808 : pow(v * 0.94786729857 + 0.05213270142, 2.4);
}
