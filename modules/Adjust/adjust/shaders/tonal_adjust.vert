#version 150
in vec2 vPosition;
out vec2 vUV;

void main()
{
    vUV = (vPosition + 1.0) / 2.0;
    gl_Position = vec4(vPosition, 0.0, 1.0);
}
