#version 330
// Blends the placed layer (inputTexture0 at vUV) onto the base (inputTexture1 at
// vUVBase). blendMode indexes the table of GLBlendMode; 28 (None) puts the layer
// in place of the base.
in vec2 vUV;
in vec2 vUVBase;
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform int blendMode;
uniform float opacity;
out vec4 vColor;

float lum(vec3 c) { return dot(c, vec3(0.3, 0.59, 0.11)); }

vec3 clipColor(vec3 c)
{
    float l = lum(c);
    float n = min(min(c.r, c.g), c.b);
    float x = max(max(c.r, c.g), c.b);
    if (n < 0.0)
        c = l + (c - l) * l / (l - n);
    if (x > 1.0)
        c = l + (c - l) * (1.0 - l) / (x - l);
    return c;
}

vec3 setLum(vec3 c, float l) { return clipColor(c + (l - lum(c))); }

float sat(vec3 c) { return max(max(c.r, c.g), c.b) - min(min(c.r, c.g), c.b); }

vec3 setSat(vec3 c, float s)
{
    float mx = max(max(c.r, c.g), c.b);
    float mn = min(min(c.r, c.g), c.b);
    float range = mx - mn;
    if (range <= 0.0)
        return vec3(0.0);
    return (c - mn) * s / range;
}

float colorBurn(float a, float b)
{
    if (a >= 1.0) return 1.0;
    if (b <= 0.0) return 0.0;
    return 1.0 - min(1.0, (1.0 - a) / b);
}

float colorDodge(float a, float b)
{
    if (a <= 0.0) return 0.0;
    if (b >= 1.0) return 1.0;
    return min(1.0, a / (1.0 - b));
}

float softLight(float a, float b)
{
    if (b <= 0.5)
        return a - (1.0 - 2.0 * b) * a * (1.0 - a);
    float d = a <= 0.25 ? ((16.0 * a - 12.0) * a + 4.0) * a : sqrt(a);
    return a + (2.0 * b - 1.0) * (d - a);
}

float vividLight(float a, float b)
{
    return b < 0.5 ? colorBurn(a, 2.0 * b) : colorDodge(a, 2.0 * (b - 0.5));
}

float division(float a, float b)
{
    if (b <= 0.0) return a > 0.0 ? 1.0 : 0.0;
    return min(1.0, a / b);
}

// a = base, b = layer.
float separable(int mode, float a, float b)
{
    switch (mode) {
    case 2: return min(a, b);
    case 3: return a * b;
    case 4: return colorBurn(a, b);
    case 5: return max(a + b - 1.0, 0.0);
    case 7: return max(a, b);
    case 8: return a + b - a * b;
    case 9: return colorDodge(a, b);
    case 10: return a + b;
    case 12: return a < 0.5 ? 2.0 * a * b : 1.0 - 2.0 * (1.0 - a) * (1.0 - b);
    case 13: return softLight(a, b);
    case 14: return b < 0.5 ? 2.0 * a * b : 1.0 - 2.0 * (1.0 - a) * (1.0 - b);
    case 15: return vividLight(a, b);
    case 16: return clamp(a + 2.0 * b - 1.0, 0.0, 1.0);
    case 17: return b < 0.5 ? min(a, 2.0 * b) : max(a, 2.0 * (b - 0.5));
    case 18: return a + b >= 1.0 ? 1.0 : 0.0;
    case 19: return abs(a - b);
    case 20: return a + b - 2.0 * a * b;
    case 25: return max(a - b, 0.0);
    case 26: return division(a, b);
    case 27: return 1.0 - (1.0 - a) * b;
    default: return b;
    }
}

vec3 blend(int mode, vec3 a, vec3 b)
{
    switch (mode) {
    case 6: return lum(b) < lum(a) ? b : a;
    case 11: return lum(b) > lum(a) ? b : a;
    case 21: return setLum(setSat(b, sat(a)), lum(a));
    case 22: return setLum(setSat(a, sat(b)), lum(a));
    case 23: return setLum(b, lum(a));
    case 24: return setLum(a, lum(b));
    default:
        return vec3(separable(mode, a.r, b.r), separable(mode, a.g, b.g), separable(mode, a.b, b.b));
    }
}

float noise(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main()
{
    vec4 layer = texture(inputTexture0, vUV);
    if (blendMode == 28) {
        vColor = layer;
        return;
    }
    vec4 base = texture(inputTexture1, vUVBase);
    float a = clamp(opacity * layer.a, 0.0, 1.0);
    if (blendMode == 1)
        a = noise(gl_FragCoord.xy) < a ? 1.0 : 0.0;
    vec3 rgb = mix(base.rgb, blend(blendMode, base.rgb, layer.rgb), a);
    vColor = vec4(rgb, a + base.a * (1.0 - a));
}
