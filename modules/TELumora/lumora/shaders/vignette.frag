#version 150
// Vignette: a superellipse distance from the centre, eased twice between
// amin and amax, mixes the image towards the vignette colour.
uniform sampler2D inputTexture0;
uniform vec2 center;
uniform float vpower;
uniform float amin;
uniform float amax;
uniform float amount;
uniform vec4 selectedColor;
in vec2 vUV;
out vec4 vColor;

void main()
{
    vec4 O = texture(inputTexture0, vUV);
    float d = pow(pow(abs(vUV.x - center.x), vpower) + pow(abs(vUV.y - center.y), vpower), 1.0 / vpower) / 0.5;
    float v = smoothstep(0.0, 1.0, smoothstep(amin, amax, d));
    vColor = vec4(mix(O.rgb, selectedColor.rgb, amount * v), O.a);
}
