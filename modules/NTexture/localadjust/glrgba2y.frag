#version 330
in vec2 vUV;
uniform sampler2D inputTexture0;
out vec4 vColor;

void main()
{
    vec4 c = texture(inputTexture0, vUV);
    float y = clamp(dot(c.rgb, vec3(0.21875, 0.71875, 0.0625)), 0.0, 1.0);
    vColor = vec4(y, 0.0, 0.0, c.a);
}
