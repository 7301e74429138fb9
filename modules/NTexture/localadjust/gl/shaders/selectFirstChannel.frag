#version 330
in vec2 vUV;
uniform sampler2D src1;
out vec4 color;

void main()
{
    float r = texture(src1, vUV).r;
    color = vec4(r, r, r, 1.0);
}
