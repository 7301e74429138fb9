#version 150
// Four remapped copies of the input at once, one per channel, for the
// reference levels 3 k1 + 1 ... 3 k1 + 4 (intensity r / m_K). The table
// holds the detail offset over the difference to the reference, mapped
// from [-1, 1] to [0, 1]; channels whose reference lies beyond m_K are 0.
in vec2 vUV;
uniform sampler2D inputImage;
uniform sampler2D lookupTable;
uniform float k1;
uniform float m_K;
out vec4 color;

void main()
{
    float I = texture(inputImage, vUV).r;
    vec4 c;
    for (int j = 0; j < 4; ++j) {
        float r = 3.0 * k1 + 1.0 + float(j);
        float v = texture(lookupTable, vec2((I - r / m_K) / 2.0 + 0.5, 0.5)).r;
        c[j] = (m_K - 1.0 >= 3.0 * k1 + float(j)) ? I + 2.0 * v - 1.0 : 0.0;
    }
    color = c;
}
