#version 330
// Full-target pass: vUV runs 0..1 across the target, v = 0 at clip y = -1 (image row 0).
layout(location = 0) in vec3 vPosition;
out vec2 vUV;

void main()
{
    vUV = (vPosition.xy + 1.0) * 0.5;
    gl_Position = vec4(vPosition.xy, 0.0, 1.0);
}
