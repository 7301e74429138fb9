#version 330
// Places the layer quad: transform maps the quad corners (-1..1) into the base's
// clip space. vUV addresses the layer, vUVBase the base under the fragment.
layout(location = 0) in vec3 vPosition;
uniform mat3 transform;
out vec2 vUV;
out vec2 vUVBase;

void main()
{
    vec3 p = transform * vec3(vPosition.xy, 1.0);
    vUV = (vPosition.xy + 1.0) * 0.5;
    vUVBase = (p.xy + 1.0) * 0.5;
    gl_Position = vec4(p.xy, 0.0, 1.0);
}
