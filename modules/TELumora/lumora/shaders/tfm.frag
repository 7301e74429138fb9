#version 150
// Tangent flow from the smoothed structure tensor: the eigenvector of the
// larger eigenvalue's complement (direction of least change), (0, 1) where
// the tensor has no preferred direction.
uniform sampler2D img;
in vec2 vUV;
out vec4 color;

void main()
{
    vec3 t = texture(img, vUV).rgb;
    float E = t.r;
    float G = t.g;
    float F = t.b;
    // (E - G)^2 + 4 F^2 is never negative; max() keeps rounding from making it so.
    float lambda1 = 0.5 * (G + E + sqrt(max(G * G - 2.0 * E * G + E * E + 4.0 * F * F, 0.0)));
    vec2 v = vec2(E - lambda1, F);
    float len = length(v);
    float magnitude = sqrt(max(E + G, 0.0));
    color = len > 0.0 ? vec4(v / len, sqrt(max(lambda1, 0.0)), magnitude) : vec4(0.0, 1.0, 0.0, magnitude);
}
