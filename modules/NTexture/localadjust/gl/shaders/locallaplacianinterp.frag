#version 330
// One group of the local Laplacian interpolation: pixels whose level index
// falls into 3 k1 + 1 ... 3 k1 + 3 take the coefficient interpolated between
// the two bracketing remapped pyramids (a sel component of 1 keeps it).
in vec2 vUV;
uniform sampler2D pyramidTexture1;
uniform sampler2D imTexture;
uniform sampler2D mimLTexture;
uniform int m_K;
uniform int k1;
uniform vec3 sel;
uniform float coeff;
out vec4 color;

void main()
{
    float i = texture(imTexture, vUV).x;
    vec4 a = texture(pyramidTexture1, vUV);
    float l = texture(mimLTexture, vUV).x;
    float level = i * float(m_K);
    int index = int(clamp(level, 0.0, float(m_K - 2)));
    float t = clamp(level - float(index), 0.0, 1.0);
    float v = l;
    if (index == 3 * k1 + 1)
        v = mix(mix(a.x, a.y, t), l, sel.x);
    else if (index == 3 * k1 + 2)
        v = mix(mix(a.y, a.z, t), l, sel.y);
    else if (index == 3 * k1 + 3)
        v = mix(mix(a.z, a.w, t), l, sel.z);
    color = vec4(v, v, v, 1.0);
}
