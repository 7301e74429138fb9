#version 330
// Mixes the blurred image in by the brightness of each pixel.
in vec2 vUV;
out vec4 vColor;
uniform sampler2D blur;
uniform sampler2D src;
uniform float strength;

void main()
{
    vec4 s = texture(src, vUV);
    vec4 b = texture(blur, vUV);
    float mask = dot(s.rgb, vec3(0.299, 0.587, 0.114));
    vColor = vec4(mix(s.rgb, b.rgb, mask * strength), s.a);
}
