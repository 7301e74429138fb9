#version 150
in vec2 vUV;
out vec4 color;

uniform sampler2D src;
uniform mat3 adaptationMatrix;

void main()
{
    vec4 c = texture(src, vUV);
    color = vec4(adaptationMatrix * c.rgb, c.a);
}
