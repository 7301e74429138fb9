#version 330
// Linear coefficients of the guided filter, per channel: a (coefficient 0) or b (coefficient 1).
in vec2 vUV;
uniform sampler2D inputTexture0; // mean I
uniform sampler2D inputTexture1; // mean p
uniform sampler2D inputTexture2; // mean I * I
uniform sampler2D inputTexture3; // mean I * p
uniform float eps;
uniform int coefficient;
out vec4 vColor;

void main()
{
    vec4 meanI = texture(inputTexture0, vUV);
    vec4 meanP = texture(inputTexture1, vUV);
    vec4 variance = texture(inputTexture2, vUV) - meanI * meanI;
    vec4 covariance = texture(inputTexture3, vUV) - meanI * meanP;
    vec4 a = covariance / (variance + eps);
    vColor = coefficient == 0 ? a : meanP - a * meanI;
}
