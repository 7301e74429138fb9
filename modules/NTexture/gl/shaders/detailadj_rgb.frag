#version 330
// Detail around a smoothed base: base + alpha (image - base); alpha 0 gives
// the base, 1 the image, 4 four times its detail.
in vec2 vUV;
uniform sampler2D inputTexture0; // smoothed base
uniform sampler2D inputTexture1; // image
uniform float alpha;
out vec4 vColor;

void main()
{
    vec4 base = texture(inputTexture0, vUV);
    vec4 image = texture(inputTexture1, vUV);
    vColor = vec4(mix(base.rgb, image.rgb, alpha), base.a);
}
