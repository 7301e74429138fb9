#version 330
// One axis of a separable Gaussian of the given radius (sigma, in pixels),
// taps out to twice the radius, all four channels.
in vec2 vUV;
out vec4 vColor;
uniform sampler2D img;
uniform vec2 imageSize;
uniform float radius;
uniform float isvertical;

void main()
{
    vec2 d = mix(vec2(1.0 / imageSize.x, 0.0), vec2(0.0, 1.0 / imageSize.y), isvertical);
    vec4 sum = texture(img, vUV);
    float norm = 1.0;
    for (float n = 1.0; n <= 2.0 * radius; n += 1.0) {
        float w = exp(-n * n / (2.0 * radius * radius));
        sum += w * (texture(img, vUV + n * d) + texture(img, vUV - n * d));
        norm += 2.0 * w;
    }
    vColor = sum / norm;
}
