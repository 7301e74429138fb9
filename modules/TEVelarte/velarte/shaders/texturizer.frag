#version 150
// Canvas relief: the Sobel gradient of the canvas height (red) becomes a
// surface normal that lights the painting from lightdir.
uniform sampler2D tex_img;
uniform sampler2D tex_tex;
uniform float texStength;
uniform vec2 lightdir;
in vec2 v_texCoord;
in vec2 v_r;
in vec2 v_l;
in vec2 v_u;
in vec2 v_b;
in vec2 v_ul;
in vec2 v_ur;
in vec2 v_br;
in vec2 v_bl;
out vec4 color;

float height(vec2 p)
{
    return texture(tex_tex, p).r;
}

void main()
{
    vec4 C = texture(tex_img, v_texCoord);
    float ul = height(v_ul);
    float ur = height(v_ur);
    float bl = height(v_bl);
    float br = height(v_br);
    float gx = (ul - ur + 2.0 * (height(v_l) - height(v_r)) + bl - br) * texStength;
    float gy = (ul - bl + 2.0 * (height(v_u) - height(v_b)) + ur - br) * texStength;
    // A strong relief tilts past the horizon: the normal then lies flat.
    float gz = 0.5 * sqrt(max(1.0 - gx * gx - gy * gy, 0.0));
    vec3 N = normalize(vec3(2.0 * gx, 2.0 * gy, gz));
    float f = max(dot(N, vec3(lightdir, 1.0)), 0.0);
    color = vec4(C.rgb * f, C.a);
}
