#version 330
// Light through a mask, decaying: the glow at the pixel times the mask
// sampled num_samples times from next to the pixel to the light's centre,
// sample k weighted by decay^(k-1).
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform float exposure;
uniform float decay;
uniform float num_samples;
uniform vec2 lightPositionOnScreen;
out vec4 color;

void main()
{
    vec2 delta = (vUV - lightPositionOnScreen) / num_samples;
    vec2 t = vUV;
    float weight = 1.0;
    vec3 sum = vec3(0.0);
    for (int k = 0; k < num_samples; ++k) {
        t -= delta;
        sum += weight * texture(inputTexture1, t).rgb;
        weight *= decay;
    }
    color = vec4(exposure * sum * texture(inputTexture0, vUV).rgb, 1.0);
}
