#version 330
// sRGB to CIE L*a*b* (D65), packed: L* / 100, 0.5 + 0.5 a* / 127, 0.5 + 0.5 b* / 127.
in vec2 vUV;
uniform sampler2D tex_img;
out vec4 color;

float linearise(float c)
{
    return c > 0.04045 ? pow((c + 0.055) / 1.055, 2.4) : c / 12.92;
}

float f(float n)
{
    return n > 0.008856 ? pow(n, 1.0 / 3.0) : 7.787 * n + 16.0 / 116.0;
}

void main()
{
    vec3 c = texture(tex_img, vUV).rgb;
    vec3 l = vec3(linearise(c.r), linearise(c.g), linearise(c.b));
    vec3 xyz = 100.0 * vec3(dot(vec3(0.4124, 0.3576, 0.1805), l), dot(vec3(0.2126, 0.7152, 0.0722), l),
                            dot(vec3(0.0193, 0.1192, 0.9505), l));
    vec3 n = xyz / vec3(95.047, 100.0, 108.883);
    float fx = f(n.x);
    float fy = f(n.y);
    float fz = f(n.z);
    float L = 116.0 * fy - 16.0;
    float A = 500.0 * (fx - fy);
    float B = 200.0 * (fy - fz);
    color = vec4(L / 100.0, 0.5 + 0.5 * A / 127.0, 0.5 + 0.5 * B / 127.0, 1.0);
}
