#version 150
// Separable Gaussian of sigma radius along x (isVertical 0) or y (1), reading
// up to twice the radius on each side.
uniform sampler2D img;
uniform vec2 imageSize;
uniform float radius;
uniform float isVertical;
in vec2 vUV;
out vec4 color;

void main()
{
    vec2 o = mix(vec2(1.0 / imageSize.x, 0.0), vec2(0.0, 1.0 / imageSize.y), isVertical);
    vec4 sum = texture(img, vUV);
    float norm = 1.0;
    for (float n = 1.0; n <= 2.0 * radius; n += 1.0) {
        float weight = exp(-n * n / (2.0 * radius * radius));
        sum += weight * (texture(img, vUV + n * o) + texture(img, vUV - n * o));
        norm += 2.0 * weight;
    }
    color = sum / norm;
}
