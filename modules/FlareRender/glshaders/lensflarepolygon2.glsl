// Body of the polygon's shader pair: a regular polygon with corners rounded
// by a smooth maximum, lit by the radial profile over the polygon distance,
// clipped and faded, then tint or rainbow. LINEAR_LIGHTNESS 1 decodes the
// lightness from sRGB.
in vec2 xyInElementTextureImage;
uniform float smoothmax_k;
uniform float Theta;
uniform float rhoMaxInSquare;
uniform int rNum;
uniform int rArrayBeginIndex;
uniform float rArray[10];
uniform float vArray[10];
uniform float powerValArray[10];
uniform float kl_lastSegment;
uniform float kq_lastSegment;

@LF_HSL@
@LF_ELEMENTSHADING@

// Polynomial smooth maximum of width k; k 0 is the plain maximum.
float smax(float a, float b, float k)
{
    if (k <= 0.0)
        return max(a, b);
    float h = clamp(0.5 + 0.5 * (a - b) / k, 0.0, 1.0);
    return b + h * ((a - b) + k * (1.0 - h));
}

float axisDistance(vec2 p, float angle)
{
    return dot(p, vec2(cos(angle), sin(angle)));
}

// Distance to the centre measured across the polygon's edges.
float polygonDistance(vec2 p)
{
    float alpha = (p.x == 0.0 && p.y == 0.0) ? 0.0 : atan(p.y, p.x);
    float phi = floor(alpha / Theta) * Theta + Theta / 2.0;
    float neighbours = max(axisDistance(p, phi - Theta), axisDistance(p, phi + Theta));
    return smax(neighbours, axisDistance(p, phi), smoothmax_k);
}

// The last segment falls from 1 to 0 along 1 / (1 + kl t + kq t^2); without
// attenuation (kl + kq = 0) it falls linearly.
float lastSegment(float t)
{
    float ymin = 1.0 / (1.0 + kl_lastSegment + kq_lastSegment);
    if (!(1.0 - ymin > 0.0))
        return 1.0 - t;
    float y = 1.0 / (1.0 + kl_lastSegment * t + kq_lastSegment * t * t);
    return (y - ymin) / (1.0 - ymin);
}

float profileLightness(float r)
{
    int last = rNum - 1;
    if (r >= rArray[last])
        return 0.0;
    for (int i = rArrayBeginIndex; i < rNum; ++i) {
        if (r < rArray[i]) {
            float t = (r - rArray[i - 1]) / (rArray[i] - rArray[i - 1]);
            if (i < last)
                return vArray[i - 1] + (vArray[i] - vArray[i - 1]) * pow(t, powerValArray[i - 1]);
            return (vArray[last - 1] - vArray[last]) * lastSegment(t) + vArray[last];
        }
    }
    return 0.0;
}

void main()
{
    vec2 e = xyInElementTextureImage;
    float r = polygonDistance(e) / rhoMaxInSquare;
    float rMax = rArray[rNum - 1];
    float L = profileLightness(r);
    shadeElement(e, L, rMax, r / rMax);
}
