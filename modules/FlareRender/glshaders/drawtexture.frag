#version 330
// The source texel at vUV.
uniform sampler2D inputTexture0;
in vec2 vUV;
out vec4 color;

void main()
{
    color = texture(inputTexture0, vUV);
}
