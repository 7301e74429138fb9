#version 330
// As accumulateyw.frag for the colour channels: (sum of weight * U, sum of
// weight * V, sum of weight).
uniform sampler2D inRGB;
uniform sampler2D sums;
uniform sampler2D firstBlock;
uniform sampler2D secondBlock;
uniform vec4 shifts; // dx, first ox, second ox, oy
uniform float sigma2Inverse;
in vec4 vtUV;
out vec4 outUVW;

vec2 toUV(vec3 c)
{
    return vec2(dot(c, vec3(-0.09991, -0.33609, 0.436)), dot(c, vec3(0.615, -0.55861, -0.05639)));
}

vec3 weighted(sampler2D block, vec2 uv, vec2 step)
{
    vec4 wt = exp(-texture(block, vtUV.zw) * sigma2Inverse);
    vec2 sum = vec2(0.0);
    for (int i = 0; i < 4; ++i)
        sum += wt[i] * toUV(texture(inRGB, uv + float(i) * step).rgb);
    return vec3(sum, dot(wt, vec4(1.0)));
}

void main()
{
    vec2 step = vec2(shifts.x, 0.0);
    vec3 sum = texelFetch(sums, ivec2(gl_FragCoord.xy), 0).xyz;
    sum += weighted(firstBlock, vtUV.xy + shifts.yw, step);
    sum += weighted(secondBlock, vtUV.xy + shifts.zw, step);
    outUVW = vec4(sum, 0.0);
}
