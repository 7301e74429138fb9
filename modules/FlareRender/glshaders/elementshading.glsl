// The round elements' last step, after the HSL helpers: the clip and fade
// circles on the lightness, then the tint, or a rainbow whose hue runs with t
// (0 at the centre, 1 at the outer radius). LINEAR_LIGHTNESS 1 decodes the
// lightness from sRGB first.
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

void shadeElement(vec2 e, float L, float rMax, float t)
{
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
        float h = fract((t + rainbowstart) * rainbowfrequency);
        vColor = vec4(hslToRgb(h, rainbowSaturation, HighBrightness * L * 0.5), 1.0);
    }
}
