#version 330
// Weighted sum of two samples taken at pixel offsets from this fragment's
// pixel: weight0 * input0(p + offset0) + weight1 * input1(p + offset1), with
// p the fragment's pixel centre and the inputs addressed in their own pixels.
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform vec2 size0;
uniform vec2 size1;
uniform vec2 offset0;
uniform vec2 offset1;
uniform float weight0;
uniform float weight1;
out vec4 vColor;

void main()
{
    vec2 p = gl_FragCoord.xy;
    vec4 sum = weight0 * texture(inputTexture0, (p + offset0) / size0);
    if (weight1 != 0.0)
        sum += weight1 * texture(inputTexture1, (p + offset1) / size1);
    vColor = sum;
}
