#version 330
// Display pass: maps the image's colour through the display look-up table.
// The table is a lutSize^3 RGB cube (red along s, green along t, blue along r);
// texel centres sit at (i + 0.5) / lutSize. Rows are not flipped: image row 0
// goes to the frame buffer's row 0, which Qt Quick shows at the top of the
// item and hands to shader effects as t = 0.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler3D lut;
uniform int lutSize;
out vec4 vColor;

void main()
{
    vec4 colour = texture(inputTexture0, vUV);
    float n = float(lutSize);
    vec3 coord = clamp(colour.rgb, 0.0, 1.0) * ((n - 1.0) / n) + 0.5 / n;
    vColor = vec4(texture(lut, coord).rgb, colour.a);
}
