#version 330
// The spot light: a cone from the element centre along +x, full inside the
// inner cone, falling off by angle to the outer cone, and radially from the
// centre to 0 at 0.9 of the element's half size; one flat tint.
in vec2 xyInElementTextureImage;
uniform float innerHalfAngleCos;
uniform float outerHalfAngleCos;
uniform float angleFallOffPowerVal;
uniform float kl;
uniform float kq;
uniform float HighBrightness;
uniform vec3 elementTintColorVec3;
out vec4 vColor;

float angularFactor(float c)
{
    if (c >= innerHalfAngleCos)
        return 1.0;
    if (c <= outerHalfAngleCos)
        return 0.0;
    return pow((c - outerHalfAngleCos) / (innerHalfAngleCos - outerHalfAngleCos), angleFallOffPowerVal);
}

// 1 / (1 + kl d + kq d^2) rescaled to run from 1 at the centre to 0 at 0.9;
// without attenuation (kl + kq = 0) it falls linearly.
float radialFactor(float r)
{
    if (r >= 0.9)
        return 0.0;
    float d = r / 0.9;
    float y0 = 1.0 / (1.0 + kl + kq);
    if (!(1.0 - y0 > 0.0))
        return 1.0 - d;
    float y = 1.0 / (1.0 + kl * d + kq * d * d);
    return (y - y0) / (1.0 - y0);
}

void main()
{
    vec2 e = xyInElementTextureImage;
    float c = cos(atan(e.y, e.x));
    vColor = vec4(HighBrightness * angularFactor(c) * radialFactor(length(e)) * elementTintColorVec3, 1.0);
}
