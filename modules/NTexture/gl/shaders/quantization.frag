#version 330
// Reduces every colour channel to pdepth levels.
in vec2 vUV;
out vec4 vColor;
uniform sampler2D blur;
uniform float pdepth;

void main()
{
    vec4 b = texture(blur, vUV);
    vColor = vec4(floor(b.rgb * pdepth) / pdepth, b.a);
}
