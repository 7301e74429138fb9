#version 150
// Bilateral filter along a line across (pass 0) or along (pass 1) the flow,
// stepping one pixel along the line's dominant axis up to twice sigma_d.
uniform sampler2D img;
uniform sampler2D tfm;
uniform vec2 img_size;
uniform float sigma_d;
uniform float sigma_r;
uniform int pass;
in vec2 vUV;
out vec4 color;

void main()
{
    vec2 t = texture(tfm, vUV).xy;
    vec2 dir = pass == 0 ? vec2(t.y, -t.x) : t;
    vec3 c0 = texture(img, vUV).rgb;
    float dominant = max(abs(dir.x), abs(dir.y));
    if (dominant <= 0.0) {
        color = vec4(c0, 1.0);
        return;
    }
    float ds = 1.0 / dominant;
    dir /= img_size;
    vec3 sum = c0;
    float norm = 1.0;
    float twoSigmaD2 = 2.0 * sigma_d * sigma_d;
    float twoSigmaR2 = 2.0 * sigma_r * sigma_r;
    for (float d = ds; d <= 2.0 * sigma_d; d += ds) {
        for (int side = -1; side <= 1; side += 2) {
            vec3 c = texture(img, vUV + float(side) * d * dir).rgb;
            vec3 e = c - c0;
            float weight = exp(-d * d / twoSigmaD2) * exp(-dot(e, e) / twoSigmaR2);
            sum += weight * c;
            norm += weight;
        }
    }
    color = vec4(sum / norm, 1.0);
}
