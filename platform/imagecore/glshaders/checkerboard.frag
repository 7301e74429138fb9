#version 330
// A cut-out as the views show it: the filtered colour (inputTexture0) over a
// checkerboard of grey squares, kCheck pixels wide, as far as the source's
// alpha (inputTexture1, which no filter touches) lets it through. Opaque.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
out vec4 vColor;

const float kCheck = 8.0;
const vec3 kCheckLight = vec3(0.8);
const vec3 kCheckDark = vec3(0.6);

void main()
{
    vec2 square = floor(gl_FragCoord.xy / kCheck);
    vec3 checker = mod(square.x + square.y, 2.0) < 1.0 ? kCheckLight : kCheckDark;
    float a = clamp(texture(inputTexture1, vUV).a, 0.0, 1.0);
    vColor = vec4(mix(checker, texture(inputTexture0, vUV).rgb, a), 1.0);
}
