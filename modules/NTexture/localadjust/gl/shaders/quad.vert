#version 330
// The full-screen quad of every local-adjust pass (the qrc gives it each
// pass's vertex-shader name).
in vec2 vPosition;
out vec2 vUV;

void main()
{
    vUV = (vPosition + 1.0) / 2.0;
    gl_Position = vec4(vPosition, 0.0, 1.0);
}
