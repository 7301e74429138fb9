#version 150
// Line average over the half-line behind the pixel along one of 16 directions.
// Gaussian weights of the distance n; the line turns by pi * diffusion /
// radius per step, so diffusion 0 gives a straight line at the direction's
// angle (index + 0.05) * pi / 16.
uniform sampler2D inputTexture0;
uniform float radius;
uniform float diffusion;
uniform float currdirection;
uniform vec2 imageSize;
uniform float imginv;
in vec2 vUV;
out vec4 color;

void main()
{
    const float w = 0.1963495375;
    float turn = diffusion / radius * 16.0;
    float theta0 = (currdirection + 0.05) * w;
    float sigma2 = 2.0 * radius * radius;
    vec2 px = vec2(1.0 / imageSize.x, 1.0 / imageSize.y);
    vec3 sum = vec3(0.0);
    float norm = 0.0;
    for (float n = 0.0; n < radius; n += 1.0) {
        float a = n * turn * w + theta0;
        vec2 d = n * vec2(cos(a), sin(a)) * px;
        float k = exp(-n * n / sigma2);
        sum += k * (texture(inputTexture0, vUV - d).rgb);
        norm += k;
    }
    color = vec4(sum / norm, 1.0);
}
