// Body of the edge rings' shader pair: bright and dark bands between the
// radii rArray (from the rim inward) over a disc whose lightness runs from
// 0.25 at the centre to 0.5 (bright) or 0.05 (dark) at the rim, clipped and
// faded, then tint or rainbow. LINEAR_LIGHTNESS 1 decodes the lightness
// from sRGB. The including shader puts the HSL helpers first.
in vec2 xyInElementTextureImage;
uniform int rNum;
uniform float rArray[13];
@LF_ELEMENTSHADING@

bool inDarkBand(float r)
{
    for (int i = 0; i < rNum; ++i)
        if (r > rArray[i])
            return i % 2 == 0;
    return false;
}

void main()
{
    vec2 e = xyInElementTextureImage;
    float r = length(e);
    float rMax = rArray[0];
    float L = 0.25 + (r / rMax) * ((inDarkBand(r) ? 0.05 : 0.5) - 0.25);
    if (r > rMax)
        L = 0.0;
    shadeElement(e, L, rMax, r / rArray[rNum - 1]);
}
