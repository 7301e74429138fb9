// Body of the chroma hoop's shader pair: a fan of radial spikes from the
// hoop origin at element-local (-2/3, 0), one soft ellipse per segment of
// the group being drawn. LINEAR_LIGHTNESS 1 decodes the lightness from sRGB
// before colouring.
in vec2 xyInElementTextureImage;
uniform float singleSpikeAngle;
uniform float circle_d1Start;
uniform float circle_d2End;
uniform float HighBrightness;
uniform float rainbowfrequency;
uniform float rainbowSaturation;
uniform vec3 elementTintColorVec3;
uniform int axisNum;
uniform float startAngle;
uniform float endAngle;
uniform float axisArray[91];
uniform float axisAngleArray[91];
uniform float circle_d1Array[91];
uniform float circle_d2Array[91];
out vec4 color;

@LF_HSL@

// The first of i0 - 1, i0, i0 + 1 whose segment holds angle, or -1.
int segmentAt(float angle)
{
    int i0 = int((angle - startAngle) / singleSpikeAngle);
    for (int i = i0 - 1; i <= i0 + 1; ++i) {
        if (i < 0 || i >= axisNum)
            continue;
        float halfWidth = axisAngleArray[i] / 2.0;
        if (axisArray[i] - halfWidth <= angle && angle <= axisArray[i] + halfWidth)
            return i;
    }
    return -1;
}

void main()
{
    vec2 h = vec2(0.6 * xyInElementTextureImage.x + 0.4, 0.6 * xyInElementTextureImage.y);
    float rho = length(h);
    float alpha = atan(h.y, h.x);
    color = vec4(0.0, 0.0, 0.0, 1.0);
    if (alpha <= startAngle || alpha > endAngle || rho < circle_d1Start || rho > circle_d2End)
        return;
    int i = segmentAt(alpha);
    if (i < 0)
        return;

    float A = axisArray[i];
    float W = axisAngleArray[i];
    float d1 = circle_d1Array[i];
    float d2 = circle_d2Array[i];
    float a = (d2 - d1) / 2.0;
    float R = d1 + a;
    float bS = R * W / 2.0 * 2.5;
    vec2 d = h - vec2(R * cos(A), R * sin(A));
    float xn = d.x * cos(A) + d.y * sin(A);
    float yn = sqrt(max(0.0, dot(d, d) - xn * xn));
    float yn2 = bS * pow(yn / bS, 1.2);
    float e = sqrt(xn * xn / (a * a) + yn2 * yn2 / (bS * bS));
    float L = e >= 1.0 ? 0.0 : e < 0.2 ? 1.0 : ((e - 1.0) / 0.8) * ((e - 1.0) / 0.8);
#if LINEAR_LIGHTNESS
    L = srgbToLinear(L);
#endif
    if (rainbowfrequency == 0.0) {
        color = vec4(HighBrightness * L * elementTintColorVec3, 1.0);
        return;
    }
    float hue = fract((a - xn) / (2.0 * a) * rainbowfrequency);
    if (rainbowfrequency <= 1.0)
        hue = smoothstep(0.0, 1.0, smoothstep(0.0, 1.0, hue)) * 2.0 / 3.0;
    color = vec4(hslToRgb(hue, rainbowSaturation, 0.5) * HighBrightness * L, 1.0);
}
