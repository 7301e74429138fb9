#version 150
// Additive blending sums (colour, 1) per grid cell.
uniform sampler2D data;
in vec2 vUV;
out vec4 color;

void main()
{
    color = vec4(texture(data, vUV).rgb, 1.0);
}
