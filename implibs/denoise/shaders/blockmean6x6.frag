#version 330
// Block means (6x6) of the distance channels of two shift groups: bilinear
// samples half a pixel off the grid each average 2 x 2 pixels.
uniform sampler2D firstDistances;
uniform sampler2D secondDistances;
uniform vec2 inputPixelDxDy;
in vec4 vtUV;
layout(location = 0) out vec4 firstBlock;
layout(location = 1) out vec4 secondBlock;

const float offsets[3] = float[](-1.5, 0.5, 2.5);

vec4 blockMean(sampler2D distances)
{
    vec4 sum = vec4(0.0);
    for (int j = 0; j < offsets.length(); ++j)
        for (int i = 0; i < offsets.length(); ++i)
            sum += texture(distances, vtUV.zw + vec2(offsets[i], offsets[j]) * inputPixelDxDy);
    return sum * 0.1111111;
}

void main()
{
    firstBlock = blockMean(firstDistances);
    secondBlock = blockMean(secondDistances);
}
