#version 330
// Packed L*a*b* (see rgb2lab.frag) back to sRGB, clamped to 0 ... 1.
in vec2 vUV;
uniform sampler2D tex_img;
out vec4 color;

float finv(float f)
{
    return f > 0.206897 ? f * f * f : (f - 16.0 / 116.0) / 7.787;
}

float encode(float v)
{
    return clamp(v > 0.0031308 ? 1.055 * pow(v, 1.0 / 2.4) - 0.055 : 12.92 * v, 0.0, 1.0);
}

void main()
{
    vec3 c = clamp(texture(tex_img, vUV).rgb, 0.0, 1.0);
    float L = 100.0 * c.x;
    float A = 2.0 * 127.0 * (c.y - 0.5);
    float B = 2.0 * 127.0 * (c.z - 0.5);
    float fy = (L + 16.0) / 116.0;
    float fx = A / 500.0 + fy;
    float fz = fy - B / 200.0;
    vec3 xyz = vec3(finv(fx), finv(fy), finv(fz)) * vec3(95.047, 100.0, 108.883) / 100.0;
    vec3 rgb = vec3(dot(vec3(3.2406, -1.5372, -0.4986), xyz), dot(vec3(-0.9689, 1.8758, 0.0415), xyz),
                    dot(vec3(0.0557, -0.2040, 1.0570), xyz));
    color = vec4(encode(rgb.r), encode(rgb.g), encode(rgb.b), 1.0);
}
