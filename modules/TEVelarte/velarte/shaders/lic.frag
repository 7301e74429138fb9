#version 150
// Line integral convolution: two tracers follow the flow from the pixel in
// both directions, weighting the image with a Gaussian of the arc length,
// until each has walked twice sigma. img is declared and not read.
uniform sampler2D imnoise;
uniform sampler2D tfm;
uniform sampler2D img;
uniform float sigma;
uniform vec2 imgSize;
in vec2 vUV;
out vec4 color;

// One tracer step; false when the flow gives no direction to follow.
bool advance(inout vec2 p, inout vec2 tPrev, out float dw)
{
    vec2 t = texture(tfm, p).xy;
    if (dot(t, tPrev) < 0.0)
        t = -t;
    dw = 0.0;
    if (t.x == 0.0 && t.y == 0.0)
        return false;
    tPrev = t;
    dw = abs(t.x) > abs(t.y) ? abs((fract(p.x) - 0.5 - sign(t.x)) / t.x)
                             : abs((fract(p.y) - 0.5 - sign(t.y)) / t.y);
    p += t * dw / imgSize;
    return true;
}

void main()
{
    float twoSigma2 = 2.0 * sigma * sigma;
    float halfWidth = 2.0 * sigma;
    vec3 c = texture(imnoise, vUV).rgb;
    float w = 1.0;
    vec2 t0 = texture(tfm, vUV).xy;
    for (int side = 0; side < 2; ++side) {
        vec2 p = vUV;
        vec2 t = side == 0 ? t0 : -t0;
        float arc = 0.0;
        float dw;
        while (arc < halfWidth && advance(p, t, dw)) {
            arc += dw;
            float k = dw * exp(-arc * arc / twoSigma2);
            c += k * texture(imnoise, p).rgb;
            w += k;
        }
    }
    color = vec4(c / w, 1.0);
}
