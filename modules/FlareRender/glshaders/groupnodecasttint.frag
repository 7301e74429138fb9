#version 330
// Moves each pixel's hue and saturation towards the cast colour (hue,
// saturation) by tintstrength at its own lightness; the result lies in 0..1.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform float hue;
uniform float saturation;
uniform float tintstrength;
out vec4 vColor;

vec3 rgb2hsl(vec3 c)
{
    float M = max(c.r, max(c.g, c.b));
    float m = min(c.r, min(c.g, c.b));
    float d = M - m;
    float L = (M + m) * 0.5;
    float S = d / (1.0 - abs(M + m - 1.0) + 1e-10);
    vec4 p = (c.g >= c.b) ? vec4(c.g, c.b, 0.0, -1.0 / 3.0) : vec4(c.b, c.g, -1.0, 2.0 / 3.0);
    vec4 q = (c.r >= p.x) ? vec4(c.r, p.y, p.z, p.x) : vec4(p.x, p.y, p.w, c.r);
    float H = abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10));
    return clamp(vec3(H, S, L), 0.0, 1.0);
}

@LF_HSL@

void main()
{
    vec4 c = texture(inputTexture0, vUV);
    vec3 hsl = rgb2hsl(c.rgb);
    vec3 castColour = vec3(hue, saturation, hsl.z);
    vec3 t = clamp(mix(hsl, castColour, tintstrength), 0.0, 1.0);
    vColor = vec4(hslToRgb(t.x, t.y, t.z), c.a);
}
