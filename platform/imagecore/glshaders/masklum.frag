#version 330
// Luminosity mask: 1 where |Y - lumValue| <= lumRange (Rec. 709 luma of the
// stored values), falling to 0 over a soft edge of kSoftEdge. Writes the mask
// into r (1 = the effect applies).
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform float lumValue;
uniform float lumRange;
uniform bool invertMask;
uniform float maskMin; // floor after inversion (0: none)
out vec4 vColor;

const float kSoftEdge = 0.1;

void main()
{
    float y = dot(texture(inputTexture0, vUV).rgb, vec3(0.2126, 0.7152, 0.0722));
    float m = 1.0 - smoothstep(lumRange, lumRange + kSoftEdge, abs(y - lumValue));
    if (invertMask)
        m = 1.0 - m;
    m = max(m, maskMin);
    vColor = vec4(m, 0.0, 0.0, 1.0);
}
