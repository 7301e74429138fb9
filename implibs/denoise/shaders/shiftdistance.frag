#version 330
// Squared RGB distances between each pixel and the pixels shifted by
// (ox + i dx, oy), i = 0 .. 3, for the first shifts ox of two groups.
uniform sampler2D inRGB;
uniform vec4 shifts; // dx, first ox, second ox, oy
in vec2 vUV;
layout(location = 0) out vec4 firstDistances;
layout(location = 1) out vec4 secondDistances;

float distanceAt(vec3 centre, vec2 uv)
{
    vec3 d = texture(inRGB, uv).rgb - centre;
    return dot(d, d);
}

vec4 distances(vec3 centre, vec2 uv, vec2 step)
{
    return vec4(distanceAt(centre, uv), distanceAt(centre, uv + step), distanceAt(centre, uv + 2.0 * step),
                distanceAt(centre, uv + 3.0 * step));
}

void main()
{
    vec3 centre = texture(inRGB, vUV).rgb;
    vec2 step = vec2(shifts.x, 0.0);
    firstDistances = distances(centre, vUV + shifts.yw, step);
    secondDistances = distances(centre, vUV + shifts.zw, step);
}
