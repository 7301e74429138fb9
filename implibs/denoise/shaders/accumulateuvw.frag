#version 330
// Adds (sum of weight * U, sum of weight * V, sum of weight) of four shifted
// pixels. Drawn with additive blending.
uniform sampler2D inRGB;
uniform sampler2D bluredDistDs2;
uniform vec3 dxxyOffset; // dx, ox, oy
uniform float sigma2Inverse;
in vec4 vtUV;
out vec4 outUVW;

vec2 toUV(vec3 c)
{
    return vec2(dot(c, vec3(-0.09991, -0.33609, 0.436)), dot(c, vec3(0.615, -0.55861, -0.05639)));
}

void main()
{
    vec2 uv = vtUV.xy + dxxyOffset.yz;
    vec2 step = vec2(dxxyOffset.x, 0.0);
    vec4 wt = exp(-texture(bluredDistDs2, vtUV.zw) * sigma2Inverse);
    vec2 sum = vec2(0.0);
    for (int i = 0; i < 4; ++i)
        sum += wt[i] * toUV(texture(inRGB, uv + float(i) * step).rgb);
    outUVW = vec4(sum, dot(wt, vec4(1.0)), 0.0);
}
