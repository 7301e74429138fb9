#version 330
uniform float opacity;
out vec4 vColor;

void main()
{
    vColor = vec4(1.0, 1.0, 0.0, opacity);
}
