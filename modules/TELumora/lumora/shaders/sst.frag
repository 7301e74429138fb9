#version 150
// Structure tensor: Sobel gradients (scaled by 1/4) per colour channel,
// summed over the channels: (E, G, F, Gx of red) of [[E, F], [F, G]].
uniform sampler2D tex_img;
in vec2 vUV;
in vec2 vRight;
in vec2 vLeft;
in vec2 vUp;
in vec2 vDown;
in vec2 vUpLeft;
in vec2 vUpRight;
in vec2 vDownRight;
in vec2 vDownLeft;
out vec4 color;

void main()
{
    vec3 r = texture(tex_img, vRight).rgb;
    vec3 l = texture(tex_img, vLeft).rgb;
    vec3 u = texture(tex_img, vUp).rgb;
    vec3 b = texture(tex_img, vDown).rgb;
    vec3 ul = texture(tex_img, vUpLeft).rgb;
    vec3 ur = texture(tex_img, vUpRight).rgb;
    vec3 br = texture(tex_img, vDownRight).rgb;
    vec3 bl = texture(tex_img, vDownLeft).rgb;
    vec3 gx = (ur - ul + 2.0 * (r - l) + br - bl) / 4.0;
    vec3 gy = (ul - bl + 2.0 * (u - b) + ur - br) / 4.0;
    color = vec4(dot(gx, gx), dot(gy, gy), dot(gx, gy), gx.r);
}
