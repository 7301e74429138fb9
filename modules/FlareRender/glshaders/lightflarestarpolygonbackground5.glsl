// Body of the star burst's polygon background pair: full brightness inside
// aLevelAt1_base_Background, falling to 0 at aLevelAt0_base_Background,
// measured along the bisector of the two primary rays around the pixel so
// that lines of equal value are straight edges between the rays.
// LINEAR_LIGHTNESS 1 decodes the value from sRGB.
const float PI = 3.14159;
in vec2 xyInElementTextureImage;
uniform int primaryAxisNum;
uniform float primaryAxisArray[100];
uniform float aLevelAt1_base_Background;
uniform float aLevelAt0_base_Background;
uniform float kl_polygonBackground;
uniform float kq_polygonBackground;
uniform float polygonbackgroundRelativeBrightness;
uniform float HighBrightness;
uniform vec3 elementTintColorVec3;
out vec4 vColor;

float wrapTurn(float a)
{
    return a - floor(a / (2.0 * PI)) * 2.0 * PI;
}

void main()
{
    vec2 e = xyInElementTextureImage;
    float rho = length(e);
    float alpha = atan(e.y, e.x);
    float ap = alpha < 0.0 ? alpha + 2.0 * PI : alpha;
    int R = 0;
    for (int i = 0; i < primaryAxisNum; ++i) {
        if (ap < primaryAxisArray[i]) {
            R = i;
            break;
        }
    }
    int L = R == 0 ? primaryAxisNum - 1 : R - 1;
    float halfGap = wrapTurn((primaryAxisArray[R] - primaryAxisArray[L]) / 2.0);
    float centre = wrapTurn(primaryAxisArray[L] + halfGap);
    float rhoA = rho * cos(abs(ap - centre)) / cos(halfGap);
    float xa = aLevelAt1_base_Background;
    float xb = aLevelAt0_base_Background;
    float kl = kl_polygonBackground;
    float kq = kq_polygonBackground;
    float v = 0.0;
    if (rhoA < xa) {
        v = 1.0;
    } else if (rhoA <= xb) {
        float ymin = 1.0 / (1.0 + kl + kq);
        float d = (rhoA - xa) / (xb - xa);
        v = (1.0 / (1.0 + kl * d + kq * d * d) - ymin) / (1.0 - ymin);
    }
#if LINEAR_LIGHTNESS
    v = srgbToLinear(v);
#endif
    vColor = vec4(polygonbackgroundRelativeBrightness * HighBrightness * v * elementTintColorVec3, 1.0);
}
