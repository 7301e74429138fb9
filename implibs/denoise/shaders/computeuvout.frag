#version 330
// As computeyout.frag for the colour channels (U, V).
uniform sampler2D inRGB;
uniform sampler2D accYorUVW;
uniform sampler2D maxW;
uniform float centerW;
uniform float mixOriginal;
in vec4 vtUV;
out vec4 uvOut;

void main()
{
    vec3 c = texture(inRGB, vtUV.xy).rgb;
    vec2 cuv = vec2(dot(c, vec3(-0.09991, -0.33609, 0.436)), dot(c, vec3(0.615, -0.55861, -0.05639)));
    vec3 acc = texture(accYorUVW, vtUV.xy).xyz;
    float cw = texture(maxW, vtUV.zw).x * centerW + 0.00001;
    uvOut = vec4(mix((cuv * cw + acc.xy) / (acc.z + cw), cuv, mixOriginal), 0.0, 1.0);
}
