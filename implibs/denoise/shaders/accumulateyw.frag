#version 330
// Adds (sum of weight * Y, sum of weight) of four shifted pixels; the
// weights come from their block distances. Drawn with additive blending.
uniform sampler2D inRGB;
uniform sampler2D bluredDistDs2;
uniform vec3 dxxyOffset; // dx, ox, oy
uniform float sigma2Inverse;
in vec4 vtUV;
out vec4 outYW;

const vec3 toY = vec3(0.2126, 0.7152, 0.0722);

void main()
{
    vec2 uv = vtUV.xy + dxxyOffset.yz;
    vec2 step = vec2(dxxyOffset.x, 0.0);
    vec4 y = vec4(dot(texture(inRGB, uv).rgb, toY), dot(texture(inRGB, uv + step).rgb, toY),
                  dot(texture(inRGB, uv + 2.0 * step).rgb, toY), dot(texture(inRGB, uv + 3.0 * step).rgb, toY));
    vec4 wt = exp(-texture(bluredDistDs2, vtUV.zw) * sigma2Inverse);
    outYW = vec4(dot(wt, y), dot(wt, vec4(1.0)), 0.0, 0.0);
}
