#version 330
// Adds the group's linear light (times brightness0) to the sRGB image below
// (times brightness1) in linear light and encodes the sum as sRGB; alpha is
// the mean of both.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform float brightness0;
uniform float brightness1;
out vec4 vColor;

void main()
{
    vec4 a = texture(inputTexture0, vUV);
    vec4 b = texture(inputTexture1, vUV);
    vec3 bs = b.rgb * brightness1;
    vec3 low = bs * 0.0773993808;
    vec3 high = pow(max(bs * 0.94786729857 + 0.05213270142, 0.0), vec3(2.4));
    vec3 sum = a.rgb * brightness0 + mix(high, low, vec3(lessThanEqual(bs, vec3(0.04045))));
    vec3 encLow = 12.92 * sum;
    vec3 encHigh = 1.055 * pow(max(sum, 0.0), vec3(0.41666666666)) - 0.055;
    vColor = vec4(mix(encHigh, encLow, vec3(lessThanEqual(sum, vec3(0.0031308)))), (a.a + b.a) * 0.5);
}
