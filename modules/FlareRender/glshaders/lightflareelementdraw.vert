#version 330
// Vertex k at corner k of the element quad, carrying the element-local
// corner k (-1..1).
uniform vec2 xyInBaseImage_vec2list[4];
out vec2 xyInElementTextureImage;

const vec2 localCorners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));

void main()
{
    xyInElementTextureImage = localCorners[gl_VertexID];
    gl_Position = vec4(xyInBaseImage_vec2list[gl_VertexID], 0.0, 1.0);
}
