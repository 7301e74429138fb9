#version 150
// Tones on the smoothed luminance (exposure, contrast, highlights, shadows),
// the detail added back (clarity mixes it out of the reference), then
// saturation, the white-point matrix and vibrance.
in vec2 vUV;
out vec4 color;

uniform sampler2D src;
uniform sampler2D src_s;
uniform mat3 adaptationMatrix;
uniform float exposure;
uniform float contrast;
uniform float shadow;
uniform float highlight;
uniform float clarity;
uniform float saturation;
uniform float vibrance;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kLn2 = 0.6931471805599453;

// An S-curve around 0.5 whose steepness grows with k (k = 1 keeps l).
float addContrast(float l, float k)
{
    l = clamp(l, 0.0, 1.0);
    bool upper = l > 0.5;
    float t = upper ? 2.0 - 2.0 * l : 2.0 * l;
    t = pow(t, k) * 0.5;
    return upper ? 1.0 - t : t;
}

void main()
{
    vec4 c = texture(src, vUV);
    vec4 s = texture(src_s, vUV);
    float Y = dot(c.rgb, kLuma);
    float sY = dot(s.rgb, kLuma);
    float details = Y - sY;
    float Yin = mix(Y, sY, clarity);

    float ly = log(sY + 0.001);
    ly += exposure > 0.0 ? exposure * kLn2 : 4.0 * exposure * kLn2;
    sY = exp(ly) - 0.001;

    sY = addContrast(sY, contrast + 1.0);

    float hY = pow(sY, mix(1.0, 2.0, highlight));
    sY = mix(sY, hY, exp(-(sY - 0.9) * (sY - 0.9) / 0.1));
    hY = pow(sY, mix(1.0, 0.5, shadow / 2.0));
    sY = mix(sY, hY, exp(-(sY - 0.1) * (sY - 0.1) / 0.04));

    float Yout = sY + details;
    float gain = clamp((Yout + 0.01) / (Yin + 0.01), 0.0, 4.0);
    vec3 rgb = mix(c.rgb * gain, vec3(Yout), -saturation);
    rgb = adaptationMatrix * rgb;

    float mx = max(rgb.r, max(rgb.g, rgb.b));
    float mn = min(rgb.r, min(rgb.g, rgb.b));
    float lum = (mx + mn) / 2.0;
    float psat = lum <= 0.5 ? (mx - mn) / (0.00001 + mx + mn) : (mx - mn) / (0.00001 + max(0.0, 2.0 - mx - mn));
    float pweight = clamp(((1.0 - 1.5 * psat) + (1.0 + 2.0 * abs(lum - 0.5))) / 2.0, 0.0, 1.0);
    float cv = vibrance * pweight;
    vec3 others = vec3(rgb.g + rgb.b, rgb.r + rgb.b, rgb.r + rgb.g) / 2.0;
    rgb = clamp(rgb + cv * (rgb - others), 0.0, 1.0);

    color = vec4(rgb, c.a);
}
