#version 330
layout(location = 0) in vec3 vPosition;
uniform mat3 vTransform;
out vec2 vUV;

void main()
{
    gl_Position = vec4(vTransform * vec3(vPosition.x, vPosition.y, 1.0), 1.0);
    vUV = vPosition.xy * 0.5 + 0.5;
}
