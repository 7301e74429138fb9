#version 330
// RGB clamped to 0..1, then scaled; alpha kept.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform float brightness;
out vec4 vColor;

void main()
{
    vec4 c = texture(inputTexture0, vUV);
    vColor = vec4(clamp(c.rgb, 0.0, 1.0) * brightness, c.a);
}
