#version 150
// Full-screen quad from the vertex index, with the texture coordinates of the
// eight neighbours one texel away (y grows upwards in texture space).
uniform vec2 imgSize;
out vec2 vUV;
out vec2 vRight;
out vec2 vLeft;
out vec2 vUp;
out vec2 vDown;
out vec2 vUpLeft;
out vec2 vUpRight;
out vec2 vDownRight;
out vec2 vDownLeft;

const vec2 corners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));

void main()
{
    vec2 corner = corners[gl_VertexID];
    vec2 dx = vec2(1.0 / imgSize.x, 0.0);
    vec2 dy = vec2(0.0, 1.0 / imgSize.y);
    vUV = corner * 0.5 + 0.5;
    vRight = vUV + dx;
    vLeft = vUV - dx;
    vUp = vUV + dy;
    vDown = vUV - dy;
    vUpLeft = vUV - dx + dy;
    vUpRight = vUV + dx + dy;
    vDownRight = vUV + dx - dy;
    vDownLeft = vUV - dx - dy;
    gl_Position = vec4(corner, 0.0, 1.0);
}
