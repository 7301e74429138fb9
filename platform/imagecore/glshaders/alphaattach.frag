#version 330
// The filtered colour under the source's own alpha, which no filter touches.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
out vec4 vColor;

void main()
{
    vColor = vec4(texture(inputTexture0, vUV).rgb, texture(inputTexture1, vUV).a);
}
