#version 330
// Four remapped copies of the guide intensity, one per channel, around the
// references (3 k1 + 1 + c) / m_K. The table runs over differences -1 ... 1;
// its value 0.5 means no change.
in vec2 vUV;
uniform sampler2D inputImage;
uniform sampler2D lookupTable;
uniform float k1;
uniform float m_K;
out vec4 color;

void main()
{
    float I = texture(inputImage, vUV).r;
    vec4 o;
    for (int c = 0; c < 4; ++c) {
        float r = (3.0 * k1 + 1.0 + float(c)) / m_K;
        float e = texture(lookupTable, vec2((I - r) / 2.0 + 0.5, 0.5)).r;
        o[c] = 3.0 * k1 + float(c) <= m_K - 1.0 ? I + 2.0 * e - 1.0 : 0.0;
    }
    color = o;
}
