#version 330
// Light through a mask, continuous: the glow at the pixel times the mean of
// num_samples mask samples on the segment from the light's centre towards
// the pixel, at most decay texture units long.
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
    vec2 v = vUV - lightPositionOnScreen;
    if (length(v) > decay)
        v = decay * normalize(v);
    vec2 delta = v / num_samples;
    vec3 sum = vec3(0.0);
    for (int k = 1; k <= num_samples; ++k)
        sum += texture(inputTexture1, lightPositionOnScreen + float(k) * delta).rgb;
    color = vec4(clamp(exposure * sum, 0.0, 1.0) * texture(inputTexture0, vUV).rgb, 1.0);
}
