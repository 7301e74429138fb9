#version 330
// The brighter of two images per pixel by Rec. 709 luma; on a tie the first.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
out vec4 vColor;

void main()
{
    const vec3 luma = vec3(0.2126, 0.7152, 0.0722);
    vec4 a = texture(inputTexture0, vUV);
    vec4 b = texture(inputTexture1, vUV);
    vColor = dot(b.rgb, luma) > dot(a.rgb, luma) ? b : a;
}
