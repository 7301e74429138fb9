#version 330
// BT.709 Y (inY) and U, V (inUV2, possibly of another resolution) back to RGB.
uniform sampler2D inY;
uniform sampler2D inUV2;
in vec4 vtUV;
out vec4 outRGB;

void main()
{
    float y = texture(inY, vtUV.xy).x;
    vec2 uv = texture(inUV2, vtUV.zw).xy;
    outRGB = vec4(y - 0.000005767485569 * uv.x + 1.280324266293523 * uv.y,
                  y - 0.214819843611307 * uv.x - 0.380589675732042 * uv.y,
                  y + 2.127983079199983 * uv.x + 0.000011039744505 * uv.y,
                  1.0);
}
