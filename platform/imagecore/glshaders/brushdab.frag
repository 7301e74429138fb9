#version 330
// One brush dab. Drawn over the dab's bounding box (viewport) with blending
// mask = mask * (1 - a) + strength * a, so the mask is never read here.
// a = flow * falloff * colour weight; the falloff is 1 inside hardness * radius
// and falls off as a Gaussian to about 1 % at the radius, 0 beyond.
uniform sampler2D inputTexture0; // the image painted on (colour awareness)
uniform vec2 imageSize;          // pixels
uniform vec2 center;             // pixels, from the top-left
uniform float radius;            // pixels
uniform float hardness;          // 0..1
uniform float flow;
uniform float strength;          // 1 paints, 0 erases
uniform float colorAware;        // 0 or 1
uniform vec3 refColor;           // the colour at the stroke's press point
out vec4 vColor;

const float kColorReach = 0.25;

void main()
{
    vec2 p = gl_FragCoord.xy; // pixel centres; row 0 is the image's top row
    float r = distance(p, center) / max(radius, 1e-3);
    float falloff = 0.0;
    if (r < 1.0) {
        float t = (r - hardness) / max(1.0 - hardness, 1e-3);
        falloff = r <= hardness ? 1.0 : exp(-4.6 * t * t);
    }
    vec3 c = texture(inputTexture0, p / imageSize).rgb;
    float similarity = 1.0 - smoothstep(0.0, kColorReach, distance(c, refColor) / sqrt(3.0));
    float a = clamp(flow * falloff * mix(1.0, similarity, colorAware), 0.0, 1.0);
    vColor = vec4(strength, 0.0, 0.0, a);
}
