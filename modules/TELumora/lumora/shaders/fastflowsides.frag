#version 330
// The three line averages of one direction from the same samples: both
// sides (location 0), the half-line behind the pixel (1) and the half-line
// ahead of it (2), each computed as its own single-output program does.
uniform sampler2D inputTexture0;
uniform float radius;
uniform float diffusion;
uniform float currentdirection;
uniform vec2 imageSize;
in vec2 vUV;
layout(location = 0) out vec4 color;
layout(location = 1) out vec4 behind;
layout(location = 2) out vec4 ahead;

void main()
{
    const float w = 0.1963495375;
    float turn = diffusion / radius * 16.0;
    float theta0 = (currentdirection + 0.05) * w;
    float sigma2 = 2.0 * radius * radius;
    vec2 px = vec2(1.0 / imageSize.x, 1.0 / imageSize.y);
    vec3 sum = vec3(0.0);
    vec3 sumBehind = vec3(0.0);
    vec3 sumAhead = vec3(0.0);
    float norm = 0.0;
    for (float n = 0.0; n < radius; n += 1.0) {
        float a = n * turn * w + theta0;
        vec2 d = n * vec2(cos(a), sin(a)) * px;
        float k = exp(-n * n / sigma2);
        vec3 back = texture(inputTexture0, vUV - d).rgb;
        vec3 front = texture(inputTexture0, vUV + d).rgb;
        sum += k * (back + front);
        sumBehind += k * (back);
        sumAhead += k * (front);
        norm += k;
    }
    color = vec4(sum / (2.0 * norm), 1.0);
    behind = vec4(sumBehind / norm, 1.0);
    ahead = vec4(sumAhead / norm, 1.0);
}
