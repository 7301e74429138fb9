#version 150
// Thresholded unsharp mask: the detail p - q of the image p over its blurred
// base q is added back with the gain 1 + sharpness where the detail's
// luminance passes the threshold, faded out beyond the coverage area; the base
// takes contrast, brightness and the saturation-to-colourisation ratio, the
// result the colourisation. A second, outer mask can fade to a grey level.
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform float sharpness;
uniform float threshold;
uniform float colorizationFactor;
uniform float saturation;
uniform float brightness;
uniform float contrast;
uniform float vignetteSize;
uniform float vignetteSpread;
uniform float vignetteSize1;
uniform float vignetteSpread1;
uniform float vignetteStrength;
uniform vec2 vignetteCenter;
uniform float hue;
in vec2 vUV;
out vec4 color;

float luma(vec3 c)
{
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Smooth step that also falls when e0 > e1.
float step3(float e0, float e1, float x)
{
    float t = clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

void main()
{
    vec3 p = texture(inputTexture0, vUV).rgb;
    vec3 q = texture(inputTexture1, vUV).rgb;

    vec3 c1 = (q - 0.5) * (1.0 + contrast) + 0.5 + brightness;
    vec3 c2 = mix(vec3(luma(c1)), c1, (saturation + 0.0001) / (colorizationFactor + 0.0001));

    vec3 diff = p - q;
    float dY = luma(diff);
    float d = distance(vUV, vec2(0.5)) / 0.5;
    float a = step3(vignetteSize + vignetteSpread + 0.05, vignetteSize - vignetteSpread - 0.05, d);
    float e = step3(0.0, threshold + 0.0001, abs(dY));
    float g = e * sharpness * a;

    vec3 o = c2 + (1.0 + g) * diff;
    o = mix(vec3(luma(o)), o, colorizationFactor + 0.0001);
    float top = max(max(o.r, o.g), o.b);
    if (top > 1.0)
        o /= top;

    float d1 = distance(vUV, vec2(0.5) + vignetteCenter) / 0.5;
    float v = step3(vignetteSize1 + vignetteSpread1 + 0.05, vignetteSize1 - vignetteSpread1 - 0.05, d1);
    float k = clamp(vignetteStrength, 0.0, 1.0);
    color = vec4(clamp(o * v, 0.0, 1.0) + k * (1.0 - v), 1.0);
}
