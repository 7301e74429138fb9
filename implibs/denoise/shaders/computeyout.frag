#version 330
// Weighted mean with the centre pixel weighted by the largest block distance
// times centerW, then mixed back with the unfiltered luminance.
uniform sampler2D inRGB;
uniform sampler2D accYorUVW;
uniform sampler2D maxW;
uniform float centerW;
uniform float mixOriginal;
in vec4 vtUV;
out vec4 yOut;

void main()
{
    float cy = dot(texture(inRGB, vtUV.xy).rgb, vec3(0.2126, 0.7152, 0.0722));
    vec2 acc = texture(accYorUVW, vtUV.xy).xy;
    float cw = texture(maxW, vtUV.zw).x * centerW + 0.00001;
    yOut = vec4(mix((cy * cw + acc.x) / (acc.y + cw), cy, mixOriginal));
}
