#version 330
// Limits a composite to the mask: the base where the mask is 0, the composite where it is 1.
in vec2 vUV;
uniform sampler2D baseTexture;
uniform sampler2D compositeTexture;
uniform sampler2D maskTexture; // r, any size (sampled across the whole image)
out vec4 vColor;

void main()
{
    float m = clamp(texture(maskTexture, vUV).r, 0.0, 1.0);
    vColor = mix(texture(baseTexture, vUV), texture(compositeTexture, vUV), m);
}
