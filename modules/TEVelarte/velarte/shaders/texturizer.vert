#version 150
// Full-screen quad from the vertex index, plus the eight neighbours of the
// tiled canvas coordinate (the canvas repeats by its wrap mode).
uniform vec2 imgSize;
uniform vec2 texSize;

out vec2 v_texCoord;
out vec2 v_r;
out vec2 v_l;
out vec2 v_u;
out vec2 v_b;
out vec2 v_ul;
out vec2 v_ur;
out vec2 v_br;
out vec2 v_bl;

const vec2 corners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));

void main()
{
    vec2 corner = corners[gl_VertexID];
    v_texCoord = corner * 0.5 + 0.5;
    float dx = 1.0 / texSize.x;
    float dy = 1.0 / texSize.y;
    vec2 t = v_texCoord * imgSize / texSize;
    v_r = t + vec2(dx, 0.0);
    v_l = t - vec2(dx, 0.0);
    v_u = t + vec2(0.0, dy);
    v_b = t - vec2(0.0, dy);
    v_ul = t + vec2(-dx, dy);
    v_ur = t + vec2(dx, dy);
    v_br = t + vec2(dx, -dy);
    v_bl = t + vec2(-dx, -dy);
    gl_Position = vec4(corner, 0.0, 1.0);
}
