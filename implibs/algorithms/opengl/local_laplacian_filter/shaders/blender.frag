#version 150
// src1 * weight + src2: a Laplacian level with weight -1, a collapse step with +1.
in vec2 vUV;
uniform sampler2D src1;
uniform sampler2D src2;
uniform float weight;
out vec4 color;

void main()
{
    color = texture(src1, vUV) * weight + texture(src2, vUV);
}
