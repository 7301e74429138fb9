// Body of the fixed-width star-burst ray shader pair: every ray and level of
// one half-width bfixed and exponent powerValfixed; the pixel's contour
// length from the two rays around it, merged by a smooth minimum, gives the
// brightness through the attenuation curve between the ray's inner and
// outer length. LINEAR_LIGHTNESS 1 decodes the brightness from sRGB.
uniform float bfixed;
uniform float powerValfixed;
uniform float kl;
uniform float kq;
uniform float smin_kfixed;

// The length of ray n's contour through the pixel; 10000 off the ray.
float contourLength(int n, float alpha, float rho)
{
    float an = fanAngle(n, alpha, rho);
    float p = powerValfixed;
    float t = pow(rho * sin(an) / bfixed, p);
    if (t > 1.0 || an > PI / 2.0)
        return 10000.0;
    return pow(pow(rho * cos(an), p) / (1.0 - t), 1.0 / p);
}

float smin(float a, float b, float k)
{
    if (k <= 0.0)
        return min(a, b);
    float d = b - a;
    float h = clamp(0.5 + 0.5 * d / k, 0.0, 1.0);
    return b - h * (d + k * (1.0 - h));
}

void main()
{
    vec2 e = xyInElementTextureImage;
    float rho0 = length(e);
    float alpha = atan(e.y, e.x);
    float rho = squeezedRadius(rho0);
    int R = rightRay(alpha);
    int L = leftRay(R);
    float A = smin(contourLength(L, alpha, rho), contourLength(R, alpha, rho), smin_kfixed);
    float aIn = aLevels_array[R];
    float aOut = outerLength(R);
    float B = A < aIn ? 1.0 : A > aOut ? 0.0 : falloffTerm((A - aIn) / (1.5 * aOut - aIn), kl, kq);
    B = clamp(B, 0.0, 1.0);
#if LINEAR_LIGHTNESS
    B = srgbToLinear(B);
#endif
    vColor = rayColour(B, rho0);
}
