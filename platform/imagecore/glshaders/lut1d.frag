#version 330
// Per-channel 1-D look-up: lut is a 64 x 1 table whose texel i holds the value
// for the input i / 63 (linear filtering between texels).
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler2D lut;
out vec4 vColor;

const float kEntries = 64.0;

float lookUp(float x)
{
    float position = clamp(x, 0.0, 1.0) * (kEntries - 1.0);
    return texture(lut, vec2((position + 0.5) / kEntries, 0.5)).r;
}

void main()
{
    vec4 c = texture(inputTexture0, vUV);
    vColor = vec4(lookUp(c.r), lookUp(c.g), lookUp(c.b), c.a);
}
