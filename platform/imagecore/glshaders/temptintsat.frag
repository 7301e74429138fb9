#version 330
// Colour adaptation and saturation of an sRGB-encoded image, in linear light.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform mat3 adaptation; // linear sRGB to linear sRGB
uniform float saturation;
out vec4 vColor;

vec3 toLinear(vec3 c)
{
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));
}

vec3 toSrgb(vec3 c)
{
    c = max(c, vec3(0.0));
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}

void main()
{
    vec4 c = texture(inputTexture0, vUV);
    vec3 rgb = adaptation * toLinear(max(c.rgb, vec3(0.0)));
    float y = dot(rgb, vec3(0.2126, 0.7152, 0.0722));
    rgb = vec3(y) + saturation * (rgb - vec3(y));
    vColor = vec4(toSrgb(rgb), c.a);
}
