#version 330
// Products of the guided filter: I * I (inputTexture0 alone) or I * p.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform int selfGuided;
out vec4 vColor;

void main()
{
    vec4 i = texture(inputTexture0, vUV);
    vColor = i * (selfGuided != 0 ? i : texture(inputTexture1, vUV));
}
