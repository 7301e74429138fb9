#version 150
// Normalised CIE L*a*b* (D65) -> sRGB; input and output clamped to [0, 1].
uniform sampler2D src1;
in vec2 vUV;
out vec4 color;

float labCurveInverse(float t)
{
    return t > 0.206897 ? t * t * t : (t - 16.0 / 116.0) / 7.787;
}

// Branches per channel: pow() of a negative value is undefined.
float gamma(float v)
{
    return v > 0.0031308 ? 1.055 * pow(v, 1.0 / 2.4) - 0.055 : 12.92 * v;
}

void main()
{
    vec3 lab = clamp(texture(src1, vUV).rgb, 0.0, 1.0);
    float L = 100.0 * lab.x;
    float a = 2.0 * 127.0 * (lab.y - 0.5);
    float b = 2.0 * 127.0 * (lab.z - 0.5);
    float fy = (L + 16.0) / 116.0;
    vec3 f = vec3(a / 500.0 + fy, fy, fy - b / 200.0);
    vec3 xyz = vec3(95.047, 100.0, 108.883) * vec3(labCurveInverse(f.x), labCurveInverse(f.y), labCurveInverse(f.z));
    // Columns of the matrix with rows (3.2406, -1.5372, -0.4986),
    // (-0.9689, 1.8758, 0.0415), (0.0557, -0.2040, 1.0570).
    mat3 toRGB = mat3(3.2406, -0.9689, 0.0557,
                      -1.5372, 1.8758, -0.2040,
                      -0.4986, 0.0415, 1.0570);
    vec3 lin = toRGB * (xyz / 100.0);
    vec3 rgb = vec3(gamma(lin.r), gamma(lin.g), gamma(lin.b));
    color = vec4(clamp(rgb, 0.0, 1.0), 1.0);
}
