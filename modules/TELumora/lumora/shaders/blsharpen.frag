#version 150
// Detail boost: the difference d of the image p and its smoothed copy q is
// added back linearly (flag below 0) or through the power curve |d|^strength.
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform float strength;
uniform float flag;
in vec2 vUV;
out vec4 color;

void main()
{
    vec3 p = texture(inputTexture0, vUV).rgb;
    vec3 q = texture(inputTexture1, vUV).rgb;
    vec3 d = p - q;
    vec3 o = flag < 0.0 ? p + d * strength : p + pow(abs(d), vec3(strength)) * sign(d);
    color = vec4(clamp(o, 0.0, 1.0), 1.0);
}
