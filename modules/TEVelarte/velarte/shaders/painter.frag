#version 150
// The brush mark: coverage from the atlas alpha (faded where the image
// departs from the stroke's centre colour), relief lighting from the atlas
// normal, the stroke's paint colour.
uniform sampler2D tex_image;
uniform sampler2D tex_normal;
uniform vec4 texPos[100];
uniform int texRotated[100];
uniform float strokeAbstract;
uniform float strokeTransparent;
uniform float light;
uniform vec2 lightdir;

in VS_OUT
{
    flat int brush;
    vec2 tc;
    vec2 ic;
    flat vec3 centreColour;
    flat vec3 paint;
    flat float reliefScale;
    float calpha;
} fs_in;

out vec4 color;

void main()
{
    int k = fs_in.brush;
    vec4 frame = texPos[k];
    vec2 atlas = texRotated[k] < 1 ? vec2(fs_in.tc.x * frame.w, fs_in.tc.y * frame.z) + frame.xy
                                   : vec2(fs_in.tc.x * frame.z, fs_in.tc.y * frame.w) + frame.xy;
    vec4 B = texture(tex_normal, atlas);
    vec3 P = texture(tex_image, fs_in.ic).rgb;
    vec3 C = fs_in.centreColour;

    float delta = clamp(distance(P, C), 0.0, 1.0);
    float a = max(B.a - delta * (1.0 - strokeAbstract), 0.0);
    a = a * a;
    float alpha = clamp(a * (1.0 + strokeTransparent) * fs_in.calpha, 0.0, 1.0);
    // A mark of no coverage leaves the canvas as it is under blending.
    if (alpha <= 0.0)
        discard;

    vec2 G = (B.rg - 0.5) * fs_in.reliefScale;
    // A strong relief tilts past the horizon: the normal then lies flat.
    float gz = 0.5 * sqrt(max(1.0 - G.x * G.x - G.y * G.y, 0.0));
    vec3 N = normalize(vec3(2.0 * G.x, 2.0 * G.y, gz));
    float L = max(dot(N, vec3(-lightdir.x, lightdir.y, 1.0)), 0.0);

    color = vec4(fs_in.paint * (1.0 + light), alpha) * L;
}
