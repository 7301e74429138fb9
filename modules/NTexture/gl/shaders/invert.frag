#version 330
in vec2 vUV;
uniform sampler2D inputTexture0;
out vec4 vColor;

void main()
{
    vec4 c = texture(inputTexture0, vUV);
    vColor = vec4(1.0 - c.rgb, c.a);
}
