#version 150
// The two-sided flow (inputTexture0) blended towards the mean of the backward
// and forward ones (inputTexture1, inputTexture2) by scarify, not clamped.
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform sampler2D inputTexture2;
uniform float scarify;
in vec2 vUV;
out vec4 color;

void main()
{
    vec3 a = texture(inputTexture0, vUV).rgb;
    vec3 b = texture(inputTexture1, vUV).rgb;
    vec3 c = texture(inputTexture2, vUV).rgb;
    color = vec4(mix(a, (b + c) / 2.0, scarify), 1.0);
}
