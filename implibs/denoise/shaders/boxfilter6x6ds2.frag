#version 330
// Block mean of the four distance channels: bilinear samples half a pixel
// off the grid each average 2 x 2 pixels.
uniform sampler2D inputTexture0;
uniform vec2 inputPixelDxDy;
in vec4 vtUV;
out vec4 distOut;

const float offsets[3] = float[](-1.5, 0.5, 2.5);

void main()
{
    vec4 sum = vec4(0.0);
    for (int j = 0; j < offsets.length(); ++j)
        for (int i = 0; i < offsets.length(); ++i)
            sum += texture(inputTexture0, vtUV.zw + vec2(offsets[i], offsets[j]) * inputPixelDxDy);
    distOut = sum * 0.1111111;
}
