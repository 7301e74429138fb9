#version 330
// BT.709 luminance in every colour channel.
in vec2 vUV;
uniform sampler2D inputTexture0;
out vec4 vColor;

void main()
{
    float y = dot(texture(inputTexture0, vUV).rgb, vec3(0.2126, 0.7152, 0.0722));
    vColor = vec4(y, y, y, 1.0);
}
