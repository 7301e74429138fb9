#version 330
// Block means of the distance channels of two shift groups: bilinear samples
// half a pixel off the grid each average 2 x 2 pixels.
uniform sampler2D firstDistances;
uniform sampler2D secondDistances;
uniform vec2 inputPixelDxDy;
uniform float offsets[5];
uniform int count;
uniform float weight; // 1 / count^2
in vec4 vtUV;
layout(location = 0) out vec4 firstBlock;
layout(location = 1) out vec4 secondBlock;

vec4 blockMean(sampler2D distances)
{
    vec4 sum = vec4(0.0);
    for (int j = 0; j < count; ++j)
        for (int i = 0; i < count; ++i)
            sum += texture(distances, vtUV.zw + vec2(offsets[i], offsets[j]) * inputPixelDxDy);
    return sum * weight;
}

void main()
{
    firstBlock = blockMean(firstDistances);
    secondBlock = blockMean(secondDistances);
}
