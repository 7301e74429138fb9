#version 330
in vec2 vUV;
out vec4 vColor;

uniform float brightness;
uniform float contrast;
uniform sampler2D inputTexture0;

void main()
{
    vec4 s = texture(inputTexture0, vUV);
    vColor = vec4((s.rgb - 0.5) * contrast + brightness + 0.5, s.a);
}
