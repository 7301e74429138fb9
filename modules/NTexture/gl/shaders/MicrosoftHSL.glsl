// Luma-weighted HSL: hue with red at 1/6 (green 1/2, blue 5/6), chroma, and
// luma 0.30 R + 0.59 G + 0.11 B. One copy for every shader that needs it.
const vec3 kMsLuma = vec3(0.30, 0.59, 0.11);

// (hue, chroma, luma) of a colour in 0..1.
vec3 MicrosoftRGB2HSL(vec3 c)
{
    float mx = max(c.r, max(c.g, c.b));
    float chroma = mx - min(c.r, min(c.g, c.b)) + 0.000001;
    float h6;
    if (c.r >= mx)
        h6 = (c.g - c.b) / chroma;
    else if (c.g >= mx)
        h6 = (c.b - c.r) / chroma + 2.0;
    else
        h6 = (c.r - c.g) / chroma + 4.0;
    return vec3((h6 + 1.0) / 6.0, chroma, dot(c, kMsLuma));
}

// The colour of hue h, chroma s and luma l, pulled towards the grey l just far
// enough to lie in 0..1.
vec3 MicrosoftHSL2RGB(float h, float s, float l)
{
    float x = (h * (1.0 - 0.000001) + 0.0000005) * 6.0 - 1.0;
    vec3 pure;
    if (x < 0.0)
        pure = vec3(1.0, 0.0, -x);
    else if (x < 1.0)
        pure = vec3(1.0, x, 0.0);
    else if (x < 2.0)
        pure = vec3(2.0 - x, 1.0, 0.0);
    else if (x < 3.0)
        pure = vec3(0.0, 1.0, x - 2.0);
    else if (x < 4.0)
        pure = vec3(0.0, 4.0 - x, 1.0);
    else
        pure = vec3(x - 4.0, 0.0, 1.0);
    vec3 rgb = (pure - dot(pure, kMsLuma)) * s + l;
    vec3 below = max(-rgb / (l - rgb + 0.000001), 0.0) * vec3(lessThan(rgb, vec3(0.0)));
    vec3 above = max((1.0 - rgb) / (l - rgb + 0.000001), 0.0) * vec3(greaterThan(rgb, vec3(1.0)));
    vec3 t3 = max(below, above);
    float t = max(t3.r, max(t3.g, t3.b));
    return rgb + (l - rgb) * t;
}
