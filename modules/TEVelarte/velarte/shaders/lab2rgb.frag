#version 150
// Scaled CIE L*a*b* (D65) back to sRGB, clamped to [0, 1].
uniform sampler2D tex_img;
in vec2 vUV;
out vec4 color;

float finv(float f)
{
    return f > 0.206897 ? f * f * f : (f - 16.0 / 116.0) / 7.787;
}

float encode(float v)
{
    return v > 0.0031308 ? 1.055 * pow(v, 1.0 / 2.4) - 0.055 : 12.92 * v;
}

void main()
{
    vec3 lab = clamp(texture(tex_img, vUV).rgb, 0.0, 1.0);
    float L = 100.0 * lab.x;
    float a = 254.0 * (lab.y - 0.5);
    float b = 254.0 * (lab.z - 0.5);
    float fy = (L + 16.0) / 116.0;
    float fx = a / 500.0 + fy;
    float fz = fy - b / 200.0;
    vec3 xyz = vec3(95.047 * finv(fx), 100.0 * finv(fy), 108.883 * finv(fz)) / 100.0;
    vec3 rgb = vec3(dot(xyz, vec3(3.2406, -1.5372, -0.4986)), dot(xyz, vec3(-0.9689, 1.8758, 0.0415)),
                    dot(xyz, vec3(0.0557, -0.2040, 1.0570)));
    color = vec4(clamp(vec3(encode(rgb.r), encode(rgb.g), encode(rgb.b)), 0.0, 1.0), 1.0);
}
