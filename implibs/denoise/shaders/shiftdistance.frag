#version 330
// Squared RGB distances between each pixel and the pixels shifted by
// (ox, oy), (ox + dx, oy), (ox + 2dx, oy), (ox + 3dx, oy).
uniform sampler2D inRGB;
uniform vec3 dxxyOffset; // dx, ox, oy
in vec2 vUV;
out vec4 shiftDist4ch;

float distanceAt(vec3 centre, vec2 uv)
{
    vec3 d = texture(inRGB, uv).rgb - centre;
    return dot(d, d);
}

void main()
{
    vec3 centre = texture(inRGB, vUV).rgb;
    vec2 uv = vUV + dxxyOffset.yz;
    vec2 step = vec2(dxxyOffset.x, 0.0);
    shiftDist4ch = vec4(distanceAt(centre, uv), distanceAt(centre, uv + step),
                        distanceAt(centre, uv + 2.0 * step), distanceAt(centre, uv + 3.0 * step));
}
