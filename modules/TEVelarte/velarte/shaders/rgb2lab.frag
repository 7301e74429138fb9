#version 150
// sRGB to CIE L*a*b* (D65), scaled so that every channel lies in [0, 1].
uniform sampler2D tex_img;
in vec2 vUV;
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
    vec3 lin = vec3(linearise(c.r), linearise(c.g), linearise(c.b)) * 100.0;
    float X = dot(lin, vec3(0.4124, 0.3576, 0.1805)) / 95.047;
    float Y = dot(lin, vec3(0.2126, 0.7152, 0.0722)) / 100.0;
    float Z = dot(lin, vec3(0.0193, 0.1192, 0.9505)) / 108.883;
    float L = 116.0 * f(Y) - 16.0;
    float a = 500.0 * (f(X) - f(Y));
    float b = 200.0 * (f(Y) - f(Z));
    color = vec4(L / 100.0, 0.5 + 0.5 * a / 127.0, 0.5 + 0.5 * b / 127.0, 1.0);
}
