#version 330
// Hue shift, saturation and a colour cast at the pixel's own luma, in the
// luma-weighted HSL model.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform float Hue;
uniform float Sat;
uniform float CastHue;
uniform float CastStrength;
out vec4 vColor;

@NTX_MICROSOFT_HSL@

void main()
{
    vec4 src = texture(inputTexture0, vUV);
    vec3 hsl = MicrosoftRGB2HSL(clamp(src.rgb, 0.0, 1.0));
    float h = fract(hsl.x + Hue);
    float c = Sat <= 0.0 ? hsl.y * (1.0 + Sat) : min(hsl.y * (1.0 + 3.0 * Sat), hsl.y + (1.0 - hsl.y) * Sat);
    float castHue = CastHue + 1.0 / 6.0;
    if (castHue >= 1.0)
        castHue -= 1.0;
    vec3 adjusted = MicrosoftHSL2RGB(h, c, hsl.z);
    vec3 castColour = MicrosoftHSL2RGB(castHue, 1.0, hsl.z);
    vColor = vec4(clamp(mix(adjusted, castColour, CastStrength), 0.0, 1.0), src.a);
}
