#version 330
// Pulls the image towards a colour with the distance (of order vpower) from
// the centre; the ramp runs from amin to amax.
in vec2 vUV;
out vec4 vColor;
uniform sampler2D inputTexture0;
uniform vec2 toFullOffset;
uniform vec2 toFullScale;
uniform vec4 selectedColor;
uniform float amount;
uniform vec2 fullCenter;
uniform float vpower;
uniform float amin;
uniform float amax;

void main()
{
    vec4 rgba = texture(inputTexture0, vUV);
    vec2 p = vUV * toFullScale + toFullOffset;
    vec2 q = abs(p - fullCenter);
    float d = pow(pow(q.x, vpower) + pow(q.y, vpower), 1.0 / vpower);
    // A transition of 0 is a hard edge at the ramp's centre.
    float ramp = amax > amin ? smoothstep(amin, amax, d) : step(amin, d);
    float w = smoothstep(0.0, 1.0, ramp);
    vColor = vec4(mix(rgba.rgb, selectedColor.rgb, amount * w), rgba.a);
}
