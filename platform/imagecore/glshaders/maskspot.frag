#version 330
// Spot mask: an ellipse with a smooth inner edge, optionally limited to colours
// like the one at its centre. Writes the mask into r (1 = the effect applies).
in vec2 vUV;
uniform sampler2D inputTexture0; // the image the mask is made for
uniform vec2 imageSize;          // pixels
uniform vec2 center;             // fractions of the image, from the top-left
uniform float radius;            // pixels: half the diameter before stretching
uniform vec2 stretch;            // horizontal and vertical stretch
uniform float angle;             // radians, counter-clockwise as seen
uniform float transition;        // edge width as a fraction of the radius, 0..1
uniform float colorAware;        // 0..1
uniform bool invertMask;
uniform float maskMin; // floor after inversion (0: none)
out vec4 vColor;

// Colour distances (0..1, scaled RGB distance) beyond this count as unlike.
const float kColorReach = 0.25;

void main()
{
    vec2 d = (vUV - center) * imageSize;
    d.y = -d.y; // y up, so that a positive angle turns counter-clockwise as seen
    float c = cos(angle);
    float s = sin(angle);
    vec2 e = vec2(c * d.x + s * d.y, -s * d.x + c * d.y) / max(radius * stretch, vec2(1e-6));
    float r = length(e);
    float m = transition > 1e-4 ? 1.0 - smoothstep(1.0 - transition, 1.0, r) : (r <= 1.0 ? 1.0 : 0.0);
    vec3 centerColor = texture(inputTexture0, clamp(center, 0.0, 1.0)).rgb;
    float colorDistance = length(texture(inputTexture0, vUV).rgb - centerColor) / sqrt(3.0);
    float similarity = 1.0 - smoothstep(0.0, kColorReach, colorDistance);
    m *= mix(1.0, similarity, colorAware);
    if (invertMask)
        m = 1.0 - m;
    m = max(m, maskMin);
    vColor = vec4(m, 0.0, 0.0, 1.0);
}
