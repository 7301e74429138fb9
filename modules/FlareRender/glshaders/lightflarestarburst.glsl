// Body of the star-burst ray shader pair: every ray made of five nested
// super-ellipse contours; the two rays around a pixel merged contour by
// contour with a smooth maximum, the level values interpolated over the
// merged radii by a monotone cubic. LINEAR_LIGHTNESS 1 decodes the level
// value from sRGB.
uniform float bLevels_array[100];
uniform float kMaxArray[100];
uniform float powerVal_array[5];
uniform float levelVal_array[5];
uniform float smoothKRatio_At0;
uniform float smoothKRatio_At1;
uniform float smoothKRatio_powerVal;
const float EPS = 0.0001;

// Signed distances from the centre of ray n's contours in the pixel's
// (fan-narrowed) direction; negative behind the ray.
void contourRadii(int n, float alpha, float rho, out float r[5])
{
    float an = fanAngle(n, alpha, rho);
    float T = abs(tan(an));
    for (int l = 0; l < levelNum; ++l) {
        float p = powerVal_array[l];
        float a = aLevels_array[l * axisNum + n];
        float b = bLevels_array[l * axisNum + n];
        float x = pow(1.0 / (1.0 / pow(a, p) + pow(T / b, p)), 1.0 / p);
        r[l] = sqrt(x * x + (x * T) * (x * T));
        if (an > PI / 2.0)
            r[l] = -r[l];
    }
}

float smax(float a, float b, float k)
{
    float h = clamp(0.5 + 0.5 * (a - b) / k, 0.0, 1.0);
    return b + h * (a - b + k * (1.0 - h));
}

float levelValue(float rho, float c[5])
{
    if (rho <= c[0])
        return 1.0;
    if (rho > c[4])
        return 0.0;
    float X[5];
    float m[5];
    float delta[4];
    X[0] = c[0];
    for (int k = 1; k < 5; ++k)
        X[k] = max(c[k], X[k - 1]);
    for (int k = 0; k < 4; ++k) {
        float w = X[k + 1] - X[k];
        delta[k] = w < EPS ? 0.0 : (levelVal_array[k + 1] - levelVal_array[k]) / w;
    }
    m[0] = delta[0];
    for (int k = 1; k < 4; ++k)
        m[k] = (delta[k - 1] + delta[k]) / 2.0;
    m[4] = 0.0;
    for (int k = 0; k < 4; ++k) {
        if (abs(delta[k]) < EPS) {
            m[k] = 0.0;
            m[k + 1] = 0.0;
        } else {
            float a = m[k] / delta[k];
            float b = m[k + 1] / delta[k];
            float s = a * a + b * b;
            if (s > 9.0) {
                float tau = 3.0 / sqrt(s);
                m[k] = tau * a * delta[k];
                m[k + 1] = tau * b * delta[k];
            }
        }
    }
    int k = 1;
    while (k < 4 && rho > X[k])
        ++k;
    float h = X[k] - X[k - 1];
    if (h < EPS)
        return levelVal_array[k];
    float t = (rho - X[k - 1]) / h;
    float t2 = t * t;
    float t3 = t2 * t;
    return levelVal_array[k - 1] * (2.0 * t3 - 3.0 * t2 + 1.0) + h * m[k - 1] * (t3 - 2.0 * t2 + t)
         + levelVal_array[k] * (-2.0 * t3 + 3.0 * t2) + h * m[k] * (t3 - t2);
}

void main()
{
    vec2 e = xyInElementTextureImage;
    float rho0 = length(e);
    float alpha = atan(e.y, e.x);
    float rho = squeezedRadius(rho0);
    int R = rightRay(alpha);
    int L = leftRay(R);
    float rL[5];
    float rR[5];
    contourRadii(L, alpha, rho, rL);
    contourRadii(R, alpha, rho, rR);
    float c[5];
    for (int l = 0; l < 5; ++l) {
        float lv = levelVal_array[l];
        float kRatio = lv <= 0.0 ? smoothKRatio_At0
                                 : pow(lv, smoothKRatio_powerVal) * (smoothKRatio_At1 - smoothKRatio_At0) + smoothKRatio_At0;
        float kmax = kMaxArray[axisNum * l + L] * kRatio;
        float aL = abs(rL[l]);
        float aR = abs(rR[l]);
        if (axisNum == 1)
            c[l] = rL[l];
        else if (abs(aL - aR) > kmax || kmax <= 0.0)
            c[l] = abs(max(rL[l], rR[l]));
        else
            c[l] = smax(aL, aR, kmax);
    }
    float v = clamp(levelValue(rho, c), 0.0, 1.0);
#if LINEAR_LIGHTNESS
    v = srgbToLinear(v);
#endif
    vColor = rayColour(v, rho0);
}
