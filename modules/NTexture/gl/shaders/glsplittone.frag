#version 330
// Split tone: highlights towards one hue, shadows towards another, both at
// the pixel's compressed luma.
in vec2 vUV;
out vec4 vColor;
uniform sampler2D inputTexture0;
uniform float hlHue;
uniform float hlSat;
uniform float sdHue;
uniform float sdSat;
uniform float transW;
uniform float midP;

@NTX_MICROSOFT_HSL@

float shiftedHue(float hue)
{
    float h = hue + 1.0 / 6.0;
    return h >= 1.0 ? h - 1.0 : h;
}

void main()
{
    vec4 src = texture(inputTexture0, vUV);
    float hlCutoff = 1.0 - 0.1 * hlSat;
    float sdCutoff = 0.05 * sdSat;
    float l = sdCutoff + dot(src.rgb, kMsLuma) * (hlCutoff - sdCutoff);
    vec3 highlight = MicrosoftHSL2RGB(shiftedHue(hlHue), 1.0, l);
    vec3 shadow = MicrosoftHSL2RGB(shiftedHue(sdHue), 1.0, l);
    float a = smoothstep(midP - transW, midP + transW, l);
    vec3 c = mix(src.rgb, highlight, hlSat * a);
    c = mix(c, shadow, sdSat * (1.0 - a));
    vColor = vec4(c, src.a);
}
