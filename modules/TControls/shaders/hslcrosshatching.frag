#version 330 core
// Hatches, in red with the pixel's saturation as alpha, the pixels of source
// whose hue lies inside hslrange (fractions of a turn; x < 0 wraps through 0).
// The scene graph blends premultiplied colours, so the red is scaled by that
// alpha too: a grey pixel (saturation 0) stays invisible.
in vec2 qt_TexCoord0;
out vec4 fragColor;

uniform sampler2D source;
uniform int showOriginal;
uniform vec2 hslrange;

// Branch-free RGB to hue, saturation, lightness, each clamped to 0..1.
vec3 rgb2hsl(vec3 c)
{
    const vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float m = min(q.w, q.y);
    float d = q.x - m;
    const float e = 1.0e-10;
    float hue = abs(q.z + (q.w - q.y) / (6.0 * d + e));
    float saturation = d / ((1.0 - abs(q.x + m - 1.0)) + e);
    float lightness = (q.x + m) / 2.0;
    return clamp(vec3(hue, saturation, lightness), 0.0, 1.0);
}

void main()
{
    vec4 texel = texture(source, qt_TexCoord0);
    if (showOriginal <= 0) {
        fragColor = texel;
        return;
    }
    vec3 hsl = rgb2hsl(texel.rgb);
    bool inBand = hslrange.x < 0.0 ? (hsl.x > hslrange.x + 1.0 || hsl.x < hslrange.y)
                                   : (hsl.x > hslrange.x && hsl.x < hslrange.y);
    bool onLine = mod(gl_FragCoord.x + gl_FragCoord.y, 10.0) == 0.0;
    fragColor = inBand && onLine ? vec4(hsl.y, 0.0, 0.0, hsl.y) : vec4(0.0);
}
