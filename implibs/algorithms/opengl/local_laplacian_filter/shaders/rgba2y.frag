#version 150
in vec2 vUV;
uniform sampler2D tex_img;
out vec4 color;

void main()
{
    vec4 c = texture(tex_img, vUV);
    float y = dot(c.rgb, vec3(0.21875, 0.71875, 0.0625));
    color = vec4(clamp(y, 0.0, 1.0), 0.0, 0.0, c.a);
}
