#version 330
// 1 - mask, into a new buffer.
in vec2 vUV;
uniform sampler2D inputTexture0;
out vec4 vColor;

void main()
{
    vColor = vec4(1.0 - texture(inputTexture0, vUV).r, 0.0, 0.0, 1.0);
}
