#version 330
// Vertex k of the standard rectangle at corner k of the element quad; vUV
// runs over the whole source (0, 0) .. (1, 1) across the quad.
uniform vec2 xyInBaseImage_vec2list[4];
out vec2 vUV;

const vec2 sourceCorners[4] = vec2[4](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 1.0));

void main()
{
    vUV = sourceCorners[gl_VertexID];
    gl_Position = vec4(xyInBaseImage_vec2list[gl_VertexID], 0.0, 1.0);
}
