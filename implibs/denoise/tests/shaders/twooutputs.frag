#version 330
// Test program: a different constant colour on each of two outputs.
layout(location = 0) out vec4 first;
layout(location = 1) out vec4 second;

void main()
{
    first = vec4(0.25, 0.5, 0.75, 1.0);
    second = vec4(1.0, 0.125, 0.0, 0.5);
}
