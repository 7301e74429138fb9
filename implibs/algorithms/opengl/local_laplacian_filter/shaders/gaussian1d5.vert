#version 150
// The two side taps sit 1.2 texels out: bilinear sampling there weighs the
// texels at distance 1 and 2 as 4 : 1, giving the 5-tap binomial kernel.
in vec2 vPosition;
uniform vec2 offset;
out vec2 vUV;
out vec2 vUVPlus;
out vec2 vUVMinus;

void main()
{
    vUV = (vPosition + 1.0) / 2.0;
    vUVPlus = vUV + 1.2 * offset;
    vUVMinus = vUV - 1.2 * offset;
    gl_Position = vec4(vPosition, 0.0, 1.0);
}
