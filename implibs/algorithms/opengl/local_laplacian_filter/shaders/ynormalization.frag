#version 150
// Puts the processed luminance yprime back into the colour image; the
// chroma differences follow the luminance gain (limited to 0.75 ... 3).
// yorig is bound by the filter but not needed by the formula.
in vec2 vUV;
uniform sampler2D inputimg;
uniform sampler2D yorig;
uniform sampler2D yprime;
out vec4 color;

void main()
{
    vec4 c = texture(inputimg, vUV);
    float y = dot(c.rgb, vec3(0.21875, 0.71875, 0.0625));
    float u = c.r - y;
    float v = c.b - y;
    float yp = texture(yprime, vUV).r;
    float gain = clamp((max(yp, 0.0) + 0.02) / (max(y, 0.0) + 0.02), 0.75, 3.0);
    u *= gain;
    v *= gain;
    color = vec4(yp + u, yp - 0.3043 * u - 0.0870 * v, yp + v, c.a);
}
