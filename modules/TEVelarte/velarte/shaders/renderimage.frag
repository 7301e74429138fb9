#version 150
// Textured copy with an offset and scale of the texture coordinate; alpha 1.
uniform sampler2D tex_img;
uniform vec2 offset;
uniform vec2 scale;
in vec2 vUV;
out vec4 color;

void main()
{
    color = vec4(texture(tex_img, offset + vUV * scale).rgb, 1.0);
}
