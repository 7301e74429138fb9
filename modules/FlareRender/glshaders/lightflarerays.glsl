// What the two star-burst ray shaders share: the element coordinate, the
// radial squeeze, the search of the two rays around a direction, the fan
// widening of a ray towards its tip and the colour of a brightness.
// axisArray holds a set's ray angles, ascending, in radians.
const float PI = 3.14159;
in vec2 xyInElementTextureImage;
uniform int axisNum;
uniform int levelNum;
uniform float axisArray[20];
uniform float fanWidth_array[20];
uniform float aLevels_array[100];
uniform float alphanew_k_powerVal;
uniform float rho_k_powerVal;
uniform float rhoExpand_k;
uniform float HighBrightness;
uniform vec3 elementTintColorVec3;
uniform float rainbowfrequency;
uniform float rainbowstart;
uniform float rainbowSaturation;
out vec4 vColor;

float squeezedRadius(float rho0)
{
    return rho0 / (1.0 + (max(1.0, rhoExpand_k) - 1.0) * pow(rho0, rho_k_powerVal));
}

// The first ray past the direction, counter-clockwise from angle 0.
int rightRay(float alpha)
{
    float a = alpha < 0.0 ? alpha + 2.0 * PI : alpha;
    for (int i = 0; i < axisNum; ++i) {
        if (a < axisArray[i])
            return i;
    }
    return 0;
}

int leftRay(int right)
{
    return right == 0 ? axisNum - 1 : right - 1;
}

float outerLength(int ray)
{
    return aLevels_array[(levelNum - 1) * axisNum + ray];
}

// The angle of the direction alpha from ray n, narrowed by the ray's fan.
float fanAngle(int n, float alpha, float rho)
{
    float theta = axisArray[n];
    float d = min(abs(alpha - theta), min(abs(alpha + 2.0 * PI - theta), abs(alpha - 2.0 * PI - theta)));
    float kf = max(0.5, 1.0 + pow(min(1.0, rho / outerLength(n)), alphanew_k_powerVal) * (fanWidth_array[n] - 1.0));
    if (d < PI / 2.0)
        return min(PI / 2.0, d / kf);
    if (d > PI)
        return PI + min(PI / 2.0, (d - PI) / kf);
    return PI - min(PI / 2.0, (PI - d) / kf);
}

// Tint, or hue bands along the first ray's outer length (at least 1e-6, so
// a ray of no length gives no NaN).
vec4 rayColour(float v, float rho0)
{
    if (rainbowfrequency == 0.0)
        return vec4(HighBrightness * v * elementTintColorVec3, 1.0);
    float h = fract((rho0 / max(outerLength(0), 1e-6) + rainbowstart) * rainbowfrequency);
    float l = HighBrightness * v * 0.5;
    vec3 q = abs(fract(h + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    vec3 rgb = clamp(q - 1.0, 0.0, 1.0) * (1.0 - abs(2.0 * l - 1.0)) * rainbowSaturation;
    return vec4(clamp(rgb + (l - dot(rgb, vec3(0.299, 0.587, 0.114))), 0.0, 1.0), 1.0);
}
