#version 150
// Full-screen quad from the quad buffer (attribute 0). imgSize is declared
// for the pass's interface and not read.
in vec2 vPosition;
uniform vec2 imgSize;
out vec2 vUV;

void main()
{
    vUV = vPosition * 0.5 + 0.5;
    gl_Position = vec4(vPosition, 0.0, 1.0);
}
