#version 330
// sRGB-encoded colour to linear light (IEC 61966-2-1); alpha unchanged.
in vec2 vUV;
uniform sampler2D inputTexture0;
out vec4 vColor;

void main()
{
    vec4 c = texture(inputTexture0, vUV);
    vec3 low = c.rgb / 12.92;
    vec3 high = pow((max(c.rgb, 0.0) + 0.055) / 1.055, vec3(2.4));
    vColor = vec4(mix(high, low, vec3(lessThanEqual(c.rgb, vec3(0.04045)))), c.a);
}
