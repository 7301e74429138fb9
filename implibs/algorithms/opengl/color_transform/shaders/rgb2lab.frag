#version 150
// sRGB -> CIE L*a*b* (D65), stored normalised: (L/100, 0.5+0.5a/127, 0.5+0.5b/127).
// Neither input nor output is clamped, so float images keep values above 1.
uniform sampler2D src1;
in vec2 vUV;
out vec4 color;

// Branches per channel: pow() of a negative value is undefined and must not
// reach the result through a mix().
float linearise(float c)
{
    return c > 0.04045 ? pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
}

float labCurve(float t)
{
    return t > 0.008856 ? pow(t, 1.0 / 3.0) : 7.787 * t + 16.0 / 116.0;
}

void main()
{
    vec3 c = texture(src1, vUV).rgb;
    vec3 rgb = vec3(linearise(c.r), linearise(c.g), linearise(c.b));
    // GLSL matrices are column-major: these columns give rows
    // (0.4124, 0.3576, 0.1805), (0.2126, 0.7152, 0.0722), (0.0193, 0.1192, 0.9505).
    mat3 toXYZ = mat3(0.4124, 0.2126, 0.0193,
                      0.3576, 0.7152, 0.1192,
                      0.1805, 0.0722, 0.9505);
    vec3 xyz = 100.0 * (toXYZ * rgb);
    vec3 t = xyz / vec3(95.047, 100.0, 108.883);
    vec3 f = vec3(labCurve(t.x), labCurve(t.y), labCurve(t.z));
    float L = 116.0 * f.y - 16.0;
    float a = 500.0 * (f.x - f.y);
    float b = 200.0 * (f.y - f.z);
    color = vec4(L / 100.0, 0.5 + 0.5 * a / 127.0, 0.5 + 0.5 * b / 127.0, 1.0);
}
