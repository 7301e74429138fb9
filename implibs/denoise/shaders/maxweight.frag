#version 330
// Running maximum over the block distances of all shifts.
uniform sampler2D newW;
uniform sampler2D maxInW;
in vec2 vUV;
out vec4 maxWOut;

void main()
{
    vec4 n = texture(newW, vUV);
    float m = max(texture(maxInW, vUV).x, max(max(n.x, n.y), max(n.z, n.w)));
    maxWOut = vec4(m);
}
