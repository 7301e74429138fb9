#version 150
// Output coefficient of one level: the remapped coefficients of the two
// reference levels bracketing the pixel's Gaussian value, mixed linearly.
// Only the group holding that pair (references 3 k1 + 1 ... 3 k1 + 4)
// changes the pixel; sel keeps the current value where the pair's upper
// reference lies beyond m_K.
in vec2 vUV;
uniform sampler2D pyramidTexture1;
uniform sampler2D imTexture;
uniform sampler2D mimLTexture;
uniform int m_K;
uniform int k1;
uniform vec3 sel;
out vec4 color;

void main()
{
    float g = texture(imTexture, vUV).x;
    vec4 a = texture(pyramidTexture1, vUV);
    float l = texture(mimLTexture, vUV).x;
    float level = g * float(m_K);
    int n = int(clamp(level, 0.0, float(m_K) - 2.0));
    float f = clamp(level - float(n), 0.0, 1.0);
    float c = l;
    if (n == 3 * k1 + 1)
        c = mix(mix(a.x, a.y, f), l, sel.x);
    else if (n == 3 * k1 + 2)
        c = mix(mix(a.y, a.z, f), l, sel.y);
    else if (n == 3 * k1 + 3)
        c = mix(mix(a.z, a.w, f), l, sel.z);
    color = vec4(c, c, c, 1.0);
}
