#version 330
// Fills the target with one RGBA value.
uniform vec4 initializationValueVec4;
in vec2 vUV;
out vec4 color;

void main()
{
    color = initializationValueVec4;
}
