#version 330
// q = mean a * I + mean b per channel; alpha from the filtered image.
in vec2 vUV;
uniform sampler2D inputTexture0; // mean a
uniform sampler2D inputTexture1; // mean b
uniform sampler2D inputTexture2; // guide I
uniform sampler2D inputTexture3; // filtered image p
out vec4 vColor;

void main()
{
    vec4 q = texture(inputTexture0, vUV) * texture(inputTexture2, vUV) + texture(inputTexture1, vUV);
    vColor = vec4(q.rgb, texture(inputTexture3, vUV).a);
}
