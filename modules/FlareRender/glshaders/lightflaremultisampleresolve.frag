#version 330
// Resolves a multisampled image into the bound target of the same size: the
// mean of the pixel's samples, alpha 1.
uniform sampler2DMS inputTexture0;
uniform int sampleCount;
out vec4 vColor;

void main()
{
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < sampleCount; ++i)
        sum += texelFetch(inputTexture0, p, i).rgb;
    vColor = vec4(sum / float(sampleCount), 1.0);
}
