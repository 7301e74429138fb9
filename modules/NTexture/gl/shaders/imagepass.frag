#version 330
in vec2 vUV;
uniform sampler2D ImageTex;
out vec4 vColor;

void main()
{
    vColor = texture(ImageTex, vUV);
}
