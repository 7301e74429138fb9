#version 150
// Full-screen quad from the vertex index; attribute 0 is bound but not read.
out vec2 vUV;

const vec2 corners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));

void main()
{
    vec2 corner = corners[gl_VertexID];
    vUV = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
