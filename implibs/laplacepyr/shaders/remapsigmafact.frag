#version 330
// Detail of the input around four reference intensities at once: the
// difference to each reference, damped by a Gaussian window, + 0.5 so the
// detail pyramid of the result keeps its sign in any format.
in vec2 vUV;
uniform sampler2D inputImage;
uniform vec4 refs;
uniform float invSigma2;
out vec4 vColor;

void main()
{
    vec4 d = vec4(texture(inputImage, vUV).x) - refs;
    vColor = d * exp(-d * d * invSigma2) + 0.5;
}
