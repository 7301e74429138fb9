// Body of the edge rings' shader pair: bright and dark bands between the
// radii rArray (from the rim inward) over a disc whose lightness runs from
// 0.25 at the centre to 0.5 (bright) or 0.05 (dark) at the rim, clipped and
// faded, then tint or rainbow. LINEAR_LIGHTNESS 1 decodes the lightness
// from sRGB. The including shader puts the HSL helpers first.
in vec2 xyInElementTextureImage;
uniform int rNum;
uniform float rArray[13];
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

bool inDarkBand(float r)
{
    for (int i = 0; i < rNum; ++i)
        if (r > rArray[i])
            return i % 2 == 0;
    return false;
}

void main()
{
    vec2 e = xyInElementTextureImage;
    float r = length(e);
    float rMax = rArray[0];
    float L = 0.25 + (r / rMax) * ((inDarkBand(r) ? 0.05 : 0.5) - 0.25);
    if (r > rMax)
        L = 0.0;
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
        float h = fract((r / rArray[rNum - 1] + rainbowstart) * rainbowfrequency);
        vColor = vec4(hslToRgb(h, rainbowSaturation, HighBrightness * L * 0.5), 1.0);
    }
}
