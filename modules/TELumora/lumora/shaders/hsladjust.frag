#version 150
// Hue, saturation and lightness per colour band: the two mask textures give
// the pixel's band weights, the coefficient matrices one row per band.
uniform sampler2D textureMap;
uniform sampler1D inputUnit1;
uniform sampler1D inputUnit2;
uniform mat4 hslCoeff1;
uniform mat4 hslCoeff2;
uniform vec4 overallCoeff;
in vec2 vUV;
out vec4 color;

vec3 rgb2hsl(vec3 c)
{
    float mx = max(max(c.r, c.g), c.b);
    float mn = min(min(c.r, c.g), c.b);
    float d = mx - mn;
    float h;
    if (mx == c.r)
        h = (c.g - c.b) / (6.0 * d + 1e-10);
    else if (mx == c.g)
        h = (c.b - c.r) / (6.0 * d + 1e-10) + 1.0 / 3.0;
    else
        h = (c.r - c.g) / (6.0 * d + 1e-10) + 2.0 / 3.0;
    if (h < 0.0)
        h += 1.0;
    float s = d / (1.0 - abs(mx + mn - 1.0) + 1e-10);
    float l = (mx + mn) / 2.0;
    return clamp(vec3(h, s, l), 0.0, 1.0);
}

vec3 hsl2rgb(vec3 hsl)
{
    vec3 p = abs(fract(hsl.x + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    float c = (1.0 - abs(2.0 * hsl.z - 1.0)) * hsl.y;
    return clamp(clamp(p - 1.0, 0.0, 1.0) * c + hsl.z - c / 2.0, 0.0, 1.0);
}

void main()
{
    vec3 hsl = rgb2hsl(texture(textureMap, vUV).rgb);
    float inC = hsl.y * (1.0 - abs(2.0 * hsl.z - 1.0));
    float cMask = clamp(inC / 0.15, 0.0, 1.0);
    float sMask = min(inC / 0.20, 1.0);
    vec4 m1 = texture(inputUnit1, hsl.x);
    vec4 m2 = texture(inputUnit2, hsl.x);
    vec4 k = m1 * hslCoeff1 + m2 * hslCoeff2;
    k.z *= cMask;
    k += overallCoeff;

    // The hue wraps once; what is still outside 0..1 is clamped below.
    float h = hsl.x + k.x;
    if (h >= 1.0)
        h -= 1.0;
    if (h < 0.0)
        h += 1.0;

    float kL = clamp(k.z, -1.0, 1.0) * 0.8;
    float L = kL >= 0.0 ? hsl.z * (1.0 - kL) + kL : hsl.z * (1.0 + kL);

    float s0 = inC / (1.001 - abs(2.0 * L - 1.0));
    if (L < 0.000001 || L >= 1.0)
        s0 = 0.0;
    float kS = clamp(k.y, -1.0, 1.0);
    float S = kS >= 0.001 ? s0 * (1.0 - kS * sMask) + kS * sMask : s0 * (1.0 + kS);

    color = vec4(hsl2rgb(clamp(vec3(h, S, L), 0.0, 1.0)), 1.0);
}
