#version 330
// Vertex k of the standard rectangle at corner k of the element quad; vUV
// reads the same place of a source of the target's size.
uniform vec2 xyInBaseImage_vec2list[4];
out vec2 vUV;

void main()
{
    vec2 corner = xyInBaseImage_vec2list[gl_VertexID];
    vUV = (corner + 1.0) * 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
