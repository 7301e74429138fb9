#version 150
// One brush stroke per instance: the stroke record (centre, relative size)
// comes from the stroke info texture, the direction from the flow map; the
// quad is rotated along the flow and shaped by the brush frame. What is the
// same over the whole stroke (its paint colour, its relief scale) is worked
// out here once rather than for every fragment.
uniform sampler2D tex_stroke_info;
uniform sampler2D tex_dir;
uniform sampler2D tex_image;
uniform int batch;
uniform int brushnum_per_batch;
uniform int brushsetNum;
uniform vec4 texPos[100];
uniform int texRotated[100];
uniform vec2 imageScale;
uniform vec2 brushScale;
uniform float strokeSize;
uniform float strokeRotation;
uniform float strokeRotationJitter;
uniform float revealSize;
uniform float revealSpread;
uniform vec2 revealCenter;
uniform float normalScale;
uniform float strokeBalance;
uniform float strokeColorJitter;

out VS_OUT
{
    flat int brush;
    vec2 tc;
    vec2 ic;
    flat vec3 centreColour;
    flat vec3 paint;
    flat float reliefScale;
    float calpha;
} vs_out;

const vec2 corners[4] = vec2[4](vec2(-0.5, -0.5), vec2(0.5, -0.5), vec2(-0.5, 0.5), vec2(0.5, 0.5));

float rand(vec2 p)
{
    return fract(sin(p.x * 12.9898 + p.y * 78.233) * 43758.5453);
}

vec3 rgb2hsl(vec3 c)
{
    float mx = max(max(c.r, c.g), c.b);
    float mn = min(min(c.r, c.g), c.b);
    float d = mx - mn;
    float h;
    if (mx == c.r)
        h = (c.g - c.b) / (6.0 * d + 1e-10);
    else if (mx == c.g)
        h = (c.b - c.r) / (6.0 * d + 1e-10) + 1.0 / 3.0;
    else
        h = (c.r - c.g) / (6.0 * d + 1e-10) + 2.0 / 3.0;
    if (h < 0.0)
        h += 1.0;
    float s = d / (1.0 - abs(mx + mn - 1.0) + 1e-10);
    float l = (mx + mn) / 2.0;
    return clamp(vec3(h, s, l), 0.0, 1.0);
}

vec3 hsl2rgb(vec3 hsl)
{
    vec3 p = abs(fract(hsl.x + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    float c = (1.0 - abs(2.0 * hsl.z - 1.0)) * hsl.y;
    return clamp(clamp(p - 1.0, 0.0, 1.0) * c + hsl.z - c / 2.0, 0.0, 1.0);
}

// The stroke's colour: the image at its centre, hue and saturation jittered.
vec3 paintOf(vec3 centreColour, vec2 centre)
{
    vec3 hsl = rgb2hsl(centreColour);
    hsl.x *= 1.0 - strokeColorJitter * (2.0 * rand(centre) - 1.0);
    hsl.y *= 1.0 - strokeColorJitter * (2.0 * rand(centre + vec2(0.1, 0.1)) - 1.0);
    return hsl2rgb(hsl);
}

void main()
{
    vec2 q = corners[gl_VertexID];
    vs_out.tc = q + vec2(0.5);
    vs_out.brush = 0;
    vs_out.ic = vec2(0.0);
    vs_out.centreColour = vec3(0.0);
    vs_out.paint = vec3(0.0);
    vs_out.reliefScale = 0.0;
    vs_out.calpha = 0.0;
    // Without a brush there is nothing to draw: the quad lies outside clip space.
    int brushes = min(brushsetNum, 100);
    if (brushes < 1) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }

    int n = gl_InstanceID + batch * brushnum_per_batch;
    vec4 record = texelFetch(tex_stroke_info, ivec2(n % 1024, n / 1024), 0);
    vec2 c = record.xy;
    float z = record.z;
    vec2 t = texture(tex_dir, c).xy;
    int k = gl_InstanceID % brushes;
    float rho = rand(c);
    float J = 1.0 - 2.0 * rho * strokeRotationJitter;
    vec4 frame = texPos[k];
    float aspect = frame.z / frame.w;

    float theta;
    mat2 S;
    if (texRotated[k] < 1) {
        theta = (atan(t.y, t.x) + strokeRotation) * J;
        S = mat2(1.0 + brushScale.y, 0.0, 0.0, aspect * (1.0 + brushScale.x));
    } else {
        theta = (atan(t.y, t.x) - 3.1415926 / 2.0 + strokeRotation) * J;
        S = mat2(aspect * (1.0 + brushScale.x), 0.0, 0.0, 1.0 + brushScale.y);
    }
    // Column-major: the first column is the image of (1, 0).
    mat2 R = mat2(cos(theta), sin(theta), -sin(theta), cos(theta));
    mat2 A = mat2(imageScale.x, 0.0, 0.0, imageScale.y);
    mat2 M = strokeSize * z * A * R * S;
    vec2 position = M * q + 2.0 * c - 1.0;
    gl_Position = vec4(position, 0.5, 1.0);

    vs_out.brush = k;
    vs_out.ic = position * 0.5 + 0.5;
    vs_out.centreColour = texture(tex_image, c).rgb;
    vs_out.paint = paintOf(vs_out.centreColour, c);
    vs_out.reliefScale = normalScale * mix(1.0, clamp(1.0 - 5.0 * z * z, 0.0, 1.0), 0.5 + 0.5 * strokeBalance);
    float d = distance(c, vec2(0.5) + revealCenter) / 0.5;
    float e0 = revealSize + revealSpread + 0.05;
    float e1 = revealSize - revealSpread - 0.05;
    float u = clamp((d - e0) / (e1 - e0), 0.0, 1.0);
    vs_out.calpha = u * u * (3.0 - 2.0 * u);
}
