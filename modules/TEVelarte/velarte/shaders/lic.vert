#version 150
// Full-screen quad from the quad buffer (attribute 0).
in vec2 vPosition;
out vec2 vUV;

void main()
{
    vUV = vPosition * 0.5 + 0.5;
    gl_Position = vec4(vPosition, 0.0, 1.0);
}
