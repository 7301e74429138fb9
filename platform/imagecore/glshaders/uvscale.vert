#version 330
// As default.vert, plus vtUV.zw = vUV * vUVScale to address an image of another resolution.
layout(location = 0) in vec3 vPosition;
uniform vec2 vUVScale;
out vec2 vUV;
out vec4 vtUV;

void main()
{
    vUV = (vPosition.xy + 1.0) * 0.5;
    vtUV = vec4(vUV, vUV * vUVScale);
    gl_Position = vec4(vPosition.xy, 0.0, 1.0);
}
