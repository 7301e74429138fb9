#version 330
// A mask (r) as an opaque grey image for its thumbnail view.
in vec2 vUV;
uniform sampler2D inputTexture0;
out vec4 vColor;

void main()
{
    vColor = vec4(vec3(clamp(texture(inputTexture0, vUV).r, 0.0, 1.0)), 1.0);
}
