#version 150
// Brute-force bilateral filter over a (2r + 1)^2 window, r = ceil(2 sigma).
// The centre sample is part of the sum; alpha passes through.
uniform sampler2D src;
uniform vec2 imgSize;
uniform float spatialSigma;
uniform float rangeSigma;
in vec2 vUV;
out vec4 color;

void main()
{
    vec4 c = texture(src, vUV);
    int r = int(ceil(2.0 * spatialSigma));
    float spatialDenom = 2.0 * spatialSigma * spatialSigma;
    float rangeDenom = 2.0 * rangeSigma * rangeSigma;
    vec3 sum = vec3(0.0);
    float norm = 0.0;
    for (int j = -r; j <= r; ++j) {
        for (int i = -r; i <= r; ++i) {
            vec3 n = texture(src, vUV + vec2(i, j) / imgSize).rgb;
            vec3 d = c.rgb - n;
            float k = exp(-float(i * i + j * j) / spatialDenom) * exp(-dot(d, d) / rangeDenom);
            sum += k * n;
            norm += k;
        }
    }
    color = vec4(sum / norm, c.a);
}
