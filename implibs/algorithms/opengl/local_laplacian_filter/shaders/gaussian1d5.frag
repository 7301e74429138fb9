#version 150
// One direction of the (1 4 6 4 1)/16 kernel in three bilinear taps.
in vec2 vUV;
in vec2 vUVPlus;
in vec2 vUVMinus;
uniform sampler2D inputImageTexture;
out vec4 color;

void main()
{
    color = 0.375 * texture(inputImageTexture, vUV)
          + 0.3125 * texture(inputImageTexture, vUVPlus)
          + 0.3125 * texture(inputImageTexture, vUVMinus);
}
