#version 330
// Colour mask: how close each pixel's hue lies to hueValue on the hue circle
// (distance wraps at red), falling to 0 at hueRange. Greys have no hue and are
// left out. Writes the mask into r (1 = the effect applies).
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform float hueValue; // 0 red, 1/3 green, 2/3 blue, 1 red
uniform float hueRange;
uniform bool invertMask;
uniform float maskMin; // floor after inversion (0: none)
out vec4 vColor;

void main()
{
    vec3 c = texture(inputTexture0, vUV).rgb;
    float top = max(c.r, max(c.g, c.b));
    float chroma = top - min(c.r, min(c.g, c.b));
    float h = 0.0;
    if (chroma > 0.0) {
        if (top == c.r)
            h = mod((c.g - c.b) / chroma, 6.0);
        else if (top == c.g)
            h = (c.b - c.r) / chroma + 2.0;
        else
            h = (c.r - c.g) / chroma + 4.0;
        h /= 6.0;
    }
    float dh = abs(h - hueValue);
    dh = min(dh, 1.0 - dh);
    float m = hueRange > 1e-4 ? 1.0 - smoothstep(0.0, hueRange, dh) : (dh <= 1e-4 ? 1.0 : 0.0);
    m *= smoothstep(0.02, 0.1, chroma);
    if (invertMask)
        m = 1.0 - m;
    m = max(m, maskMin);
    vColor = vec4(m, 0.0, 0.0, 1.0);
}
