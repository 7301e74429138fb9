#version 330
// Adds the remapped detail of four references to one output level, each
// weighted by its hat function around the pixel's Gaussian value (additive
// blending accumulates the groups).
in vec2 vUV;
uniform sampler2D gauss;
uniform sampler2D remap;
uniform vec4 refs;
uniform float stepInv;
uniform float fact;
out vec4 vColor;

void main()
{
    float g = texture(gauss, vUV).x;
    vec4 w = vec4(1.0) - min(abs(vec4(g) - refs) * stepInv, vec4(1.0));
    float ao = fact * dot(texture(remap, vUV) - 0.5, w);
    float aw = w.x + w.y + w.z + w.w;
    vColor = vec4(ao, ao, ao, aw);
}
