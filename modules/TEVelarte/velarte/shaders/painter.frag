#version 150
// The brush mark: coverage from the atlas alpha (faded where the image
// departs from the stroke's centre colour), relief lighting from the atlas
// normal, colour from the image at the stroke centre.
uniform sampler2D tex_image;
uniform sampler2D tex_normal;
uniform vec4 texPos[100];
uniform int texRotated[100];
uniform float normalScale;
uniform float strokeBalance;
uniform float strokeAbstract;
uniform float strokeTransparent;
uniform float strokeColorJitter;
uniform float light;
uniform vec2 lightdir;

in VS_OUT
{
    flat int brush;
    vec2 tc;
    vec2 ic;
    vec3 cc;
    float calpha;
} fs_in;

out vec4 color;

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

void main()
{
    int k = fs_in.brush;
    vec4 frame = texPos[k];
    vec2 atlas = texRotated[k] < 1 ? vec2(fs_in.tc.x * frame.w, fs_in.tc.y * frame.z) + frame.xy
                                   : vec2(fs_in.tc.x * frame.z, fs_in.tc.y * frame.w) + frame.xy;
    vec4 B = texture(tex_normal, atlas);
    vec3 P = texture(tex_image, fs_in.ic).rgb;
    vec2 centre = fs_in.cc.xy;
    float z = fs_in.cc.z;
    vec3 C = texture(tex_image, centre).rgb;

    float s = normalScale * mix(1.0, clamp(1.0 - 5.0 * z * z, 0.0, 1.0), 0.5 + 0.5 * strokeBalance);
    vec2 G = (B.rg - 0.5) * s;
    // A strong relief tilts past the horizon: the normal then lies flat.
    float gz = 0.5 * sqrt(max(1.0 - G.x * G.x - G.y * G.y, 0.0));
    vec3 N = normalize(vec3(2.0 * G.x, 2.0 * G.y, gz));
    float L = max(dot(N, vec3(-lightdir.x, lightdir.y, 1.0)), 0.0);

    float delta = clamp(distance(P, C), 0.0, 1.0);
    float a = max(B.a - delta * (1.0 - strokeAbstract), 0.0);
    a = a * a;

    vec3 hsl = rgb2hsl(C);
    hsl.x *= 1.0 - strokeColorJitter * (2.0 * rand(centre) - 1.0);
    hsl.y *= 1.0 - strokeColorJitter * (2.0 * rand(centre + vec2(0.1, 0.1)) - 1.0);
    vec3 paint = hsl2rgb(hsl);

    color = vec4(paint * (1.0 + light), clamp(a * (1.0 + strokeTransparent) * fs_in.calpha, 0.0, 1.0)) * L;
}
