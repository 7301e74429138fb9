#version 330
// A picture with its hue turned by Hue, its saturation changed by Sat and
// its colours mixed by CastStrength with the fully saturated colour of hue
// CastHue at the picture's own luma.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform float Hue;
uniform float Sat;
uniform float CastHue;
uniform float CastStrength;
out vec4 color;

const vec3 kLuma = vec3(0.30, 0.59, 0.11);

// Hue (0..1), saturation as the channel range, luma.
vec3 MicrosoftRGB2HSL(vec3 c)
{
    float M = max(c.r, max(c.g, c.b));
    float m = min(c.r, min(c.g, c.b));
    float S = M - m + 1e-6;
    float h;
    if (c.r >= c.g && c.r >= c.b)
        h = (c.g - c.b) / S;
    else if (c.g >= c.b)
        h = (c.b - c.r) / S + 2.0;
    else
        h = (c.r - c.g) / S + 4.0;
    return vec3((h + 1.0) / 6.0, S, dot(c, kLuma));
}

vec3 MicrosoftHSL2RGB(vec3 hsl)
{
    float h = (hsl.x * (1.0 - 1e-6) + 0.5e-6) * 6.0 - 1.0;
    vec3 u;
    if (h < 0.0)
        u = vec3(1.0, 0.0, -h);
    else if (h < 1.0)
        u = vec3(1.0, h, 0.0);
    else if (h < 2.0)
        u = vec3(2.0 - h, 1.0, 0.0);
    else if (h < 3.0)
        u = vec3(0.0, 1.0, h - 2.0);
    else if (h < 4.0)
        u = vec3(0.0, 4.0 - h, 1.0);
    else
        u = vec3(h - 4.0, 0.0, 1.0);
    float L = hsl.z;
    vec3 x = L + hsl.y * (u - dot(u, kLuma));
    float t = 0.0;
    for (int i = 0; i < 3; ++i) {
        if (x[i] <= 0.0)
            t = max(t, (0.0 - x[i]) / (L - x[i] + 1e-6));
        else if (x[i] >= 1.0)
            t = max(t, (1.0 - x[i]) / (L - x[i] + 1e-6));
    }
    return x + t * (L - x);
}

void main()
{
    vec4 rgba = texture(inputTexture0, vUV);
    vec3 hsl = MicrosoftRGB2HSL(clamp(rgba.rgb, 0.0, 1.0));
    float S = hsl.y;
    float s1 = Sat <= 0.0 ? S * (1.0 + Sat) : min(S * (1.0 + 3.0 * Sat), S + (1.0 - S) * Sat);
    vec3 changed = MicrosoftHSL2RGB(vec3(mod(hsl.x + Hue, 1.0), s1, hsl.z));
    float castHue = CastHue + 1.0 / 6.0 < 1.0 ? CastHue + 1.0 / 6.0 : CastHue + 1.0 / 6.0 - 1.0;
    vec3 castColour = MicrosoftHSL2RGB(vec3(castHue, 1.0, hsl.z));
    color = vec4(clamp(mix(changed, castColour, CastStrength), 0.0, 1.0), rgba.a);
}
