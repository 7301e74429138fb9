#version 150
// Detail-preserving tone adjustment on the luma of the smoothed base layer,
// applied to the image as a gain.
uniform sampler2D src;
uniform sampler2D src_s;
uniform float exposure;
uniform float contrast;
uniform float highlight;
uniform float shadow;
in vec2 vUV;
out vec4 color;

const vec3 lumaWeights = vec3(0.299, 0.587, 0.114);

void main()
{
    vec4 O = texture(src, vUV);
    vec4 S = texture(src_s, vUV);
    float Y = dot(O.rgb, lumaWeights);
    float sY = dot(S.rgb, lumaWeights);
    float detail = Y - sY;
    float Yin = Y;

    sY = exp(log(sY + 0.001) + detail * (exposure + 1.0)) - 0.001;
    // The curves take powers: a base below 0 has none.
    float h = pow(max(sY, 0.0), mix(1.0, 2.0, highlight));
    sY = mix(sY, h, exp(-(sY - 0.9) * (sY - 0.9) / 0.1));
    h = pow(max(sY, 0.0), mix(1.0, 0.5, shadow / 2.0));
    sY = mix(sY, h, exp(-(sY - 0.1) * (sY - 0.1) / 0.04));

    float x = clamp(sY, 0.0, 1.0);
    float t = x > 0.5 ? 2.0 - 2.0 * x : 2.0 * x;
    t = pow(t, contrast + 1.0) * 0.5;
    Y = x > 0.5 ? 1.0 - t : t;

    float gain = clamp((Y + 0.01) / (Yin + 0.01), 0.0, 4.0);
    color = vec4(O.rgb * gain, O.a);
}
