#version 330
// One axis of a blur whose weights fall off by a smoothstep out to radius2X
// pixels; the centre alpha is kept.
in vec2 vUV;
out vec4 vColor;
uniform sampler2D inputTexture0;
uniform vec2 offsetOnePixel;
uniform float radius2X;

void main()
{
    vec4 centre = texture(inputTexture0, vUV);
    vec3 sum = centre.rgb;
    float norm = 1.0;
    for (float i = 1.0; i <= radius2X; i += 1.0) {
        float w = 1.0 - smoothstep(0.0, radius2X, i);
        sum += w * (texture(inputTexture0, vUV + i * offsetOnePixel).rgb
                    + texture(inputTexture0, vUV - i * offsetOnePixel).rgb);
        norm += 2.0 * w;
    }
    vColor = vec4(sum / norm, centre.a);
}
