#version 330
// Contrast around mid grey, then brightness added; alpha unchanged.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform float brightness;
uniform float contrast;
out vec4 vColor;

void main()
{
    vec4 c = texture(inputTexture0, vUV);
    vColor = vec4((c.rgb - 0.5) * contrast + 0.5 + brightness, c.a);
}
