#version 330
in vec2 vUV;
uniform sampler2D src1;
uniform sampler2D src2;
uniform float weight;
out vec4 color;

void main()
{
    color = texture(src1, vUV) * weight + texture(src2, vUV);
}
