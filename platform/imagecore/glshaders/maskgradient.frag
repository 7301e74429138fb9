#version 330
// Gradient mask: a linear ramp from 0 to 1 across a band of width `width`
// (pixels) centred at `center`, rising along the direction `angle` (radians,
// counter-clockwise as seen; 0 rises to the right). Writes the mask into r.
in vec2 vUV;
uniform vec2 imageSize; // pixels
uniform vec2 center;    // fractions of the image, from the top-left
uniform float width;    // pixels
uniform float angle;
uniform bool invertMask;
uniform float maskMin; // floor after inversion (0: none)
out vec4 vColor;

void main()
{
    vec2 d = (vUV - center) * imageSize;
    d.y = -d.y; // y up
    float along = dot(d, vec2(cos(angle), sin(angle)));
    float m = clamp(along / max(width, 1e-6) + 0.5, 0.0, 1.0);
    if (invertMask)
        m = 1.0 - m;
    m = max(m, maskMin);
    vColor = vec4(m, 0.0, 0.0, 1.0);
}
