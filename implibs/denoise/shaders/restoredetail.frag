#version 330
// The denoised luminance with its finest pyramid level moved by amount
// towards the source's (both detail images hold difference + 0.5).
uniform sampler2D fullY;
uniform sampler2D sourceDetail;
uniform sampler2D denoisedDetail;
uniform float amount;
in vec2 vUV;
out vec4 yOut;

void main()
{
    float y = texture(fullY, vUV).x;
    float lost = texture(sourceDetail, vUV).x - texture(denoisedDetail, vUV).x;
    yOut = vec4(y + amount * lost);
}
