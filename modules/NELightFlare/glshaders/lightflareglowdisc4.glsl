// Body of the glow disc's shader pair: the radial profile, clip and fade,
// then tint or rainbow. LINEAR_LIGHTNESS 1 decodes the lightness from sRGB.
in vec2 xyInElementTextureImage;
uniform int rNum;
uniform int rArrayBeginIndex;
uniform float rArray[10];
uniform float vArray[10];
uniform float powerValArray[10];
uniform float kl_lastSegment;
uniform float kq_lastSegment;
uniform float HighBrightness;
uniform vec3 elementTintColorVec3;
uniform float rainbowfrequency;
uniform float rainbowSaturation;
uniform float rainbowstart;
uniform float clip_center_onx;
uniform float clip_r;
uniform bool clip_YN;
uniform float fading_center_onx;
uniform float fading_r;
uniform bool fading_YN;
out vec4 vColor;

@LF_FALLOFF@
@LF_HSL@

float profileLightness(float rho)
{
    int last = rNum - 1;
    if (rho >= rArray[last])
        return 0.0;
    for (int i = rArrayBeginIndex; i < rNum; ++i) {
        if (rho < rArray[i]) {
            if (i < last) {
                float t = (rho - rArray[i - 1]) / (rArray[i] - rArray[i - 1]);
                return vArray[i - 1] + (vArray[i] - vArray[i - 1]) * pow(t, powerValArray[i - 1]);
            }
            float d = (rho - rArray[i - 1]) / (1.5 * rArray[i] - rArray[i - 1]);
            return vArray[i] + falloffTerm(d, kl_lastSegment, kq_lastSegment) * (vArray[i - 1] - vArray[i]);
        }
    }
    return 0.0;
}

void main()
{
    vec2 e = xyInElementTextureImage;
    float rho = length(e);
    float rMax = rArray[rNum - 1];
    float L = profileLightness(rho);
    if (clip_YN)
        L *= smoothstep(clip_r, clip_r - 0.1 * rMax, length(e - vec2(clip_center_onx, 0.0)));
    if (fading_YN)
        L *= smoothstep(fading_r, rMax + fading_center_onx, length(e - vec2(fading_center_onx, 0.0)));
#if LINEAR_LIGHTNESS
    L = srgbToLinear(L);
#endif
    if (rainbowfrequency == 0.0) {
        vColor = vec4(HighBrightness * L * elementTintColorVec3, 1.0);
    } else {
        float h = fract((rho / rMax + rainbowstart) * rainbowfrequency);
        vColor = vec4(hslToRgb(h, rainbowSaturation, HighBrightness * L * 0.5), 1.0);
    }
}
