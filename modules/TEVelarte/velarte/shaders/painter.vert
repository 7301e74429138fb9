#version 150
// One brush stroke per instance: the stroke record (centre, relative size)
// comes from the stroke info texture, the direction from the flow map; the
// quad is rotated along the flow and shaped by the brush frame.
uniform sampler2D tex_stroke_info;
uniform sampler2D tex_dir;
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

out VS_OUT
{
    flat int brush;
    vec2 tc;
    vec2 ic;
    vec3 cc;
    float calpha;
} vs_out;

const vec2 corners[4] = vec2[4](vec2(-0.5, -0.5), vec2(0.5, -0.5), vec2(-0.5, 0.5), vec2(0.5, 0.5));

float rand(vec2 p)
{
    return fract(sin(p.x * 12.9898 + p.y * 78.233) * 43758.5453);
}

void main()
{
    vec2 q = corners[gl_VertexID];
    vs_out.tc = q + vec2(0.5);
    vs_out.brush = 0;
    vs_out.ic = vec2(0.0);
    vs_out.cc = vec3(0.0);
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
    vs_out.cc = record.xyz;
    float d = distance(c, vec2(0.5) + revealCenter) / 0.5;
    float e0 = revealSize + revealSpread + 0.05;
    float e1 = revealSize - revealSpread - 0.05;
    float u = clamp((d - e0) / (e1 - e0), 0.0, 1.0);
    vs_out.calpha = u * u * (3.0 - 2.0 * u);
}
