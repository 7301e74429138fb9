// Body of the glow disc's shader pair: the radial profile, clip and fade,
// then tint or rainbow. LINEAR_LIGHTNESS 1 decodes the lightness from sRGB.
in vec2 xyInElementTextureImage;
uniform int rNum;
uniform int rArrayBeginIndex;
uniform float rArray[10];
uniform float vArray[10];
uniform float powerValArray[10];
uniform float kl_lastSegment;
uniform float kq_lastSegment;
// The last segment ends at lastSegmentReach x R[6]: 1.5, or 1 in the node
// library's linear drawing.
uniform float lastSegmentReach;

@LF_FALLOFF@
@LF_HSL@
@LF_ELEMENTSHADING@

float profileLightness(float rho)
{
    int last = rNum - 1;
    if (rho >= rArray[last])
        return 0.0;
    for (int i = rArrayBeginIndex; i < rNum; ++i) {
        if (rho < rArray[i]) {
            if (i < last) {
                float t = (rho - rArray[i - 1]) / (rArray[i] - rArray[i - 1]);
                return vArray[i - 1] + (vArray[i] - vArray[i - 1]) * pow(t, powerValArray[i - 1]);
            }
            float d = (rho - rArray[i - 1]) / (lastSegmentReach * rArray[i] - rArray[i - 1]);
            return vArray[i]
                   + falloffTermReaching(d, kl_lastSegment, kq_lastSegment, lastSegmentReach)
                         * (vArray[i - 1] - vArray[i]);
        }
    }
    return 0.0;
}

void main()
{
    vec2 e = xyInElementTextureImage;
    float rho = length(e);
    float rMax = rArray[rNum - 1];
    float L = profileLightness(rho);
    shadeElement(e, L, rMax, rho / rMax);
}
