#version 150
// Difference of Gaussians as a line image: 0.98 on flat ground, darker where
// the finer blur is brighter than the coarser one.
uniform sampler2D imgE;
uniform sampler2D imgR;
in vec2 vUV;
out vec4 color;

void main()
{
    float h = 100.0 * (texture(imgE, vUV).r - texture(imgR, vUV).r);
    float v = clamp(1.0 - h, 0.0, 0.98);
    color = vec4(v, v, v, 1.0);
}
