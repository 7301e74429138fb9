#version 330
// Coarse pixel j sits on fine pixel 2j; 5-tap binomial (1 4 6 4 1)/16 per axis,
// as three bilinear taps at -1.2, 0, +1.2 fine pixels (weights 5, 6, 5 / 16).
uniform sampler2D inputTexture0;
uniform vec2 fineSize;
out vec4 vColor;

void main()
{
    vec2 centre = 2.0 * (gl_FragCoord.xy - 0.5) + 0.5;
    const float offsets[3] = float[3](-1.2, 0.0, 1.2);
    const float weights[3] = float[3](0.3125, 0.375, 0.3125);
    vec4 sum = vec4(0.0);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            sum += weights[i] * weights[j]
                 * texture(inputTexture0, (centre + vec2(offsets[i], offsets[j])) / fineSize);
    vColor = sum;
}
