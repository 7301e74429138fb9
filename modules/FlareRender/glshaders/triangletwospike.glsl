// Body of the two-spike triangle's shader pair: full brightness inside the
// diamond |x| / a1 + |y| / b1 = 1, falling off to nothing at that diamond
// scaled by a0 / a1. LINEAR_LIGHTNESS 1 decodes the lightness from sRGB
// before colouring.
in vec2 xyInElementTextureImage;
uniform float aTriangleAt1;
uniform float aTriangleAt0;
uniform float bTriangleAt1;
uniform float kl;
uniform float kq;
uniform float HighBrightness;
uniform vec3 elementTintColorVec3;
uniform float rainbowfrequency;
uniform float rainbowSaturation;
uniform float rainbowstart;
out vec4 vColor;

@LF_FALLOFF@
@LF_HSL@

void main()
{
    float a1 = aTriangleAt1;
    float b1 = bTriangleAt1;
    float ax = abs(xyInElementTextureImage.x);
    float ay = abs(xyInElementTextureImage.y);
    float rho = length(xyInElementTextureImage);
    // Distance from the centre to the inner diamond in this direction.
    float R1 = a1;
    if (ax == 0.0 && ay == 0.0) {
        R1 = a1;
    } else if (ax >= ay) {
        float k = ay / ax;
        R1 = sqrt((1.0 + k * k) * a1 * a1 * b1 * b1) / (k * a1 + b1);
    } else {
        float k = ax / ay;
        R1 = sqrt((1.0 + k * k) * b1 * b1 * a1 * a1) / (k * b1 + a1);
    }
    float R0 = R1 * aTriangleAt0 / a1;
    float L = rho <= R1 ? 1.0
            : rho >= R0 ? 0.0
            : falloffTerm((rho - R1) / (1.5 * R0 - R1), kl, kq);
#if LINEAR_LIGHTNESS
    L = srgbToLinear(L);
#endif
    if (rainbowfrequency == 0.0) {
        vColor = vec4(HighBrightness * L * elementTintColorVec3, 1.0);
    } else {
        float h = fract((rho / max(R0, 1e-6) + rainbowstart) * rainbowfrequency);
        vColor = vec4(hslToRgb(h, rainbowSaturation, HighBrightness * L * 0.5), 1.0);
    }
}
