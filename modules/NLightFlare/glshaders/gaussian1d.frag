#version 330
// One direction of a separable Gaussian with the weights exp(-i^2 / (2 sigma^2)),
// built up incrementally; 2.2 sigma taps on each side. Alpha becomes 1.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform float sigma;
uniform vec2 offsetOnePixel;
out vec4 vColor;

void main()
{
    float taps = floor(2.2 * sigma + 0.5);
    float r = exp(-0.5 / (sigma * sigma));
    float q = r * r;
    float w = 1.0;
    vec3 sum = texture(inputTexture0, vUV).rgb;
    float norm = 1.0;
    w *= r;
    r *= q;
    for (float i = 1.0; i < taps + 0.01; i += 1.0) {
        sum += w * (texture(inputTexture0, vUV + i * offsetOnePixel).rgb
                    + texture(inputTexture0, vUV - i * offsetOnePixel).rgb);
        norm += 2.0 * w;
        w *= r;
        r *= q;
    }
    vColor = vec4(sum / norm, 1.0);
}
