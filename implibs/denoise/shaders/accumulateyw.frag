#version 330
// The accumulated (sum of weight * Y, sum of weight) plus those of the eight
// shifted pixels of two shift groups; the weights come from their block
// distances. Reads the previous sums and writes the next.
uniform sampler2D inRGB;
uniform sampler2D sums;
uniform sampler2D firstBlock;
uniform sampler2D secondBlock;
uniform vec4 shifts; // dx, first ox, second ox, oy
uniform float sigma2Inverse;
in vec4 vtUV;
out vec4 outYW;

const vec3 toY = vec3(0.2126, 0.7152, 0.0722);

vec2 weighted(sampler2D block, vec2 uv, vec2 step)
{
    vec4 y = vec4(dot(texture(inRGB, uv).rgb, toY), dot(texture(inRGB, uv + step).rgb, toY),
                  dot(texture(inRGB, uv + 2.0 * step).rgb, toY), dot(texture(inRGB, uv + 3.0 * step).rgb, toY));
    vec4 wt = exp(-texture(block, vtUV.zw) * sigma2Inverse);
    return vec2(dot(wt, y), dot(wt, vec4(1.0)));
}

void main()
{
    vec2 step = vec2(shifts.x, 0.0);
    vec2 sum = texelFetch(sums, ivec2(gl_FragCoord.xy), 0).xy;
    sum += weighted(firstBlock, vtUV.xy + shifts.yw, step);
    sum += weighted(secondBlock, vtUV.xy + shifts.zw, step);
    outYW = vec4(sum, 0.0, 0.0);
}
