#version 330
// One direction of a separable Gaussian; the two nearest neighbours weigh
// as much as the centre. Alpha becomes 1.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform float sigma;
uniform vec2 offsetOnePixel;
out vec4 vColor;

void main()
{
    float halfWidth = floor(2.2 * sigma + 0.5);
    vec3 g = vec3(1.0, exp(-0.5 / (sigma * sigma)), 0.0);
    g.z = g.y * g.y;
    vec4 sum = texture(inputTexture0, vUV);
    float norm = 1.0;
    for (float i = 1.0; i < halfWidth + 0.01; i += 1.0) {
        sum += texture(inputTexture0, vUV + i * offsetOnePixel) * g.x;
        sum += texture(inputTexture0, vUV - i * offsetOnePixel) * g.x;
        norm += 2.0 * g.x;
        g.x *= g.y;
        g.y *= g.z;
    }
    vColor = vec4(sum.rgb / norm, 1.0);
}
