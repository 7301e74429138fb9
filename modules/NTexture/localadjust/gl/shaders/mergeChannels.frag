#version 330
in vec2 vUV;
uniform sampler2D src1;
uniform sampler2D src2;
out vec4 color;

void main()
{
    vec4 b = texture(src2, vUV);
    color = vec4(texture(src1, vUV).x, b.y, b.z, 1.0);
}
