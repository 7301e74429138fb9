// Body of the straight ray's shader pair: a bar through the burst centre,
// at full brightness across the inner half of its width, dark within
// 0.6 fading_r of the centre, brightest at fading_r and fading to its tips.
// ALONG_X 1 runs the ray along the element's x axis and decodes the
// product from sRGB; ALONG_X 0 exchanges the axes and keeps display values.
in vec2 xyInElementTextureImage;
uniform vec3 elementTintColorVec3;
uniform float HighBrightness;
uniform float fading_r;
out vec4 vColor;

@LF_HSL@

float alongRay(float t, float r)
{
    float d = abs(t) - r;
    return d > 0.0 ? 1.0 - d / (1.0 - r) : clamp(1.0 + d / (0.4 * r), 0.0, 1.0);
}

void main()
{
    // A dark radius of 0 would divide by zero on the centre line.
    float r = max(fading_r, 1e-4);
#if ALONG_X
    float along = xyInElementTextureImage.x;
    float across = xyInElementTextureImage.y;
#else
    float along = xyInElementTextureImage.y;
    float across = xyInElementTextureImage.x;
#endif
    float v = alongRay(along, r) * clamp(2.0 - 2.0 * abs(across), 0.0, 1.0);
#if ALONG_X
    v = srgbToLinear(v);
#endif
    vColor = vec4(HighBrightness * v * elementTintColorVec3, 1.0);
}
