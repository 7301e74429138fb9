// Body of the spot light's shader pair: a cone along the element's +x axis
// times a fall-off with distance that ends at 0.9. LINEAR_LIGHTNESS 1
// decodes the lightness from sRGB and takes the rainbow hue from it.
in vec2 xyInElementTextureImage;
uniform float rainbowstart;
uniform float rainbowfrequency;
uniform float rainbowSaturation;
uniform vec3 elementTintColorVec3;
uniform float HighBrightness;
uniform float innerHalfAngleCos;
uniform float outerHalfAngleCos;
uniform float angleFallOffPowerVal;
uniform float kl;
uniform float kq;
out vec4 vColor;

@LF_FALLOFF@
@LF_HSL@

void main()
{
    vec2 e = xyInElementTextureImage;
    float r = length(e);
    float c = cos(atan(e.y, e.x));
    float A = c >= innerHalfAngleCos ? 1.0
            : c <= outerHalfAngleCos ? 0.0
            : pow((c - outerHalfAngleCos) / (innerHalfAngleCos - outerHalfAngleCos), angleFallOffPowerVal);
    float D = r >= 0.9 ? 0.0 : falloffTerm(r / (1.5 * 0.9), kl, kq);
    float L = A * D;
#if LINEAR_LIGHTNESS
    L = srgbToLinear(L);
    float along = L;
#else
    float along = r / 0.9;
#endif
    if (rainbowfrequency == 0.0) {
        vColor = vec4(HighBrightness * L * elementTintColorVec3, 1.0);
    } else {
        float h = fract((along + rainbowstart) * rainbowfrequency);
        vColor = vec4(hslToRgb(h, rainbowSaturation, HighBrightness * L * 0.5), 1.0);
    }
}
