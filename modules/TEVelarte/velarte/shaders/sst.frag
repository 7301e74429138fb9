#version 150
// Structure tensor: Sobel gradients (scaled by 1/4) per colour channel,
// summed over the channels: (E, G, F, Gx of red) of [[E, F], [F, G]].
uniform sampler2D tex_img;
uniform vec2 imgSize;
in vec2 vUV;
out vec4 color;

vec3 at(float x, float y)
{
    return texture(tex_img, vUV + vec2(x, y)).rgb;
}

void main()
{
    float dx = 1.0 / imgSize.x;
    float dy = 1.0 / imgSize.y;
    vec3 l = at(-dx, 0.0);
    vec3 r = at(dx, 0.0);
    vec3 u = at(0.0, dy);
    vec3 b = at(0.0, -dy);
    vec3 ul = at(-dx, dy);
    vec3 ur = at(dx, dy);
    vec3 bl = at(-dx, -dy);
    vec3 br = at(dx, -dy);
    vec3 gx = (ur - ul + 2.0 * (r - l) + br - bl) / 4.0;
    vec3 gy = (ul - bl + 2.0 * (u - b) + ur - br) / 4.0;
    color = vec4(dot(gx, gx), dot(gy, gy), dot(gx, gy), gx.r);
}
