#version 330
// Edge exposure: each edge darkens (or brightens) with an exponential
// fall-off; the changed pixels can take on a cast colour. Vectors run top,
// left, bottom, right.
in vec2 vUV;
out vec4 vColor;
uniform sampler2D src;
uniform vec2 scale;
uniform vec2 offset;
uniform vec4 ee_size;
uniform vec4 ee_exposure;
uniform vec4 ee_transition;
uniform float castHue;
uniform float castStrength;

@NTX_MICROSOFT_HSL@

void main()
{
    vec4 c = texture(src, vUV);
    vec2 p = vUV * scale + offset;
    vec4 d = abs(vec4(p.y, p.x, p.y, p.x) - vec4(0.0, 0.0, 1.0, 1.0));
    vec4 a = exp(-d / (ee_size * (ee_size + ee_transition) + 0.00001)) * ee_exposure;
    vec3 o = clamp(c.rgb - (a.x + a.y + a.z + a.w), 0.0, 1.0);
    float lin = MicrosoftRGB2HSL(c.rgb).z;
    float lout = MicrosoftRGB2HSL(o).z;
    float h = castHue + 1.0 / 6.0;
    if (h >= 1.0)
        h -= 1.0;
    vec3 castColour = MicrosoftHSL2RGB(h, 1.0, lin);
    vColor = vec4(mix(o, castColour, abs(lout - lin) * castStrength), c.a);
}
